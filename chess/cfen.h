// The FEN codec. Holds one position as separate values, reads them from FEN text (bare or in
// the tag form [FEN "..."]), writes them back as the tag line, and converts between the FEN
// board field and the 64-character board image (square a1 first).
//
// The codec's full-move convention: FullMoves holds the number of the line's first move
// minus 1 while a start is edited. The FEN tag of a line, as the PGN writer writes it and
// the PGN reader reads it, holds the number of its first move, as in every other PGN
// program (the standard start is "... w KQkq - 0 1"); 0 is read as 1.
//
// Malformed input (a board field without exactly eight ranks of eight squares, a bad
// character, a bad side to move, castling, en passant or counter field, too many fields, a
// board image not of 64 man letters and blanks) is refused: the codec keeps its values and
// Get_ErrorText gives the reason. A write that is accepted clears the error text.
#pragma once

#include <cstdint>
#include <string>

namespace common {
class cdebug;
}

namespace chess {

class igameline;

class cfen {
public:
    // tracer: the control's trace writer; nullptr: the chess model's.
    explicit cfen(common::cdebug* tracer = nullptr);

    // 0 the standard start, 1 set up by hand; only stored.
    int32_t Get_BoardSetup() const { return board_setup_; }
    void Let_BoardSetup(int32_t v) { board_setup_ = v; }
    // Letters as written, normally a subset of "KQkq"; empty or "-" means none.
    std::string Get_CastlingFlags() const { return castling_flags_; }
    void Let_CastlingFlags(const std::string& v) { castling_flags_ = v; }
    // Lower-case square name, empty for none.
    std::string Get_EPSquare() const { return ep_square_; }
    void Let_EPSquare(const std::string& v);
    int32_t Get_FiftyMoveClock() const { return fifty_move_clock_; }
    void Let_FiftyMoveClock(int32_t v) { fifty_move_clock_ = v; }
    int32_t Get_FullMoves() const { return full_moves_; }
    void Let_FullMoves(int32_t v) { full_moves_ = v; }
    // The full-move number written for a line whose first move has this number: the
    // number itself, as every PGN program reads it, and at least 1.
    static int32_t WrittenFullMoves(int32_t firstMoveNumber) {
        return firstMoveNumber > 1 ? firstMoveNumber : 1;
    }
    // 1 White, 2 Black, 0 none.
    int32_t Get_ColorToMove() const { return color_to_move_; }
    void Let_ColorToMove(int32_t v) { color_to_move_ = v; }

    // Builds the tag line [FEN "board side castling ep clock fullmoves"] from the values.
    std::string Get_FENString();
    // Reads the values from FEN text; a field that is missing keeps its value.
    void Let_FENString(const std::string& text);
    // The 64-character image; an empty text stands for the empty board.
    std::string Get_B64Board() const { return b64_board_; }
    void Let_B64Board(const std::string& image);
    // The board field; an empty text stands for "8/8/8/8/8/8/8/8".
    std::string Get_FENBoard() const { return fen_board_; }
    void Let_FENBoard(const std::string& board);

    // Why the last write of FENString, FENBoard or B64Board was refused; empty when it was
    // accepted.
    std::string Get_ErrorText() const { return error_text_; }

    // Runs the New Game dialog for line and takes the values it closes with.
    void Edit(igameline& line);
    // The standard start, White to move, "KQkq", no en passant square, clock 0, full move 1.
    void SetStartingPosition();
    // The empty board and cleared values; BoardSetup and FENString stay.
    void ClearBoard();
    std::string Get_Module() const { return "cfen"; }

    // The conversions; each gives an empty text and the reason in error when the input is
    // malformed.
    static std::string fenboard_to_b64board(const std::string& board, std::string& error);
    static std::string b64board_to_fenboard(const std::string& image, std::string& error);

private:
    void clear_mvars();
    bool fen_string_parse(const std::string& text);
    std::string fen_string_build();
    static int32_t wb_to_wbc(const std::string& s);
    static std::string wbc_to_wb(int32_t color);

    std::string b64_board_;
    std::string fen_string_;
    std::string fen_board_;
    int32_t board_setup_ = 0;
    int32_t color_to_move_ = 0;
    std::string castling_flags_;
    std::string ep_square_;
    int32_t full_moves_ = 0;
    int32_t fifty_move_clock_ = 0;
    std::string error_text_;
    common::cdebug* tracer_ = nullptr;
    common::cdebug& tracer() const;
};

// The castling rights of flags (letters of "KQkq") that the position of the board image
// (square a1 first) can have: those whose king and rook stand on their starting squares, in
// the order K, Q, k, q; "-" when none is left.
std::string CastlingRightsOnBoard(const std::string& flags, const std::string& image);

} // namespace chess
