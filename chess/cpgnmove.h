// Decodes the text of one move, as PGN movetext writes it (SAN and the looser forms of PGN
// files: capture signs "x", "X", ":" or none, "+", "++", "#", trailing "!?=" glyphs,
// promotion with or without "=", castling with "O" or "0", qualified and long piece moves,
// pawn captures given by two files, the null move "nul"), against a board, and plays it on
// that board.
//
// Per move the caller sets the board (holding the position before the move), EPSquare and
// CastlingFlags, then PGNMove to "W" or "B" followed by the move text. Then:
//   ErrorText not empty: no move; it says why ("ambiguous move", "Invalid target square",
//     "illegal move").
//   ErrorText empty, FromSquare empty: no move that can be played (or the null move).
//   Otherwise the move was played: FromSquare, ToSquare, PromoteTo, Opinion describe it.
// A move that is not played leaves the board as it was.
#pragma once

#include "chess/shorttext.h"
#include "common/sametext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace chess {

class CBoard;

class cpgnmove {
public:
    cpgnmove() = default;
    // The squares may name texts of the decoder's own.
    cpgnmove(const cpgnmove&) = delete;
    cpgnmove& operator=(const cpgnmove&) = delete;

    // Decodes text and plays the move (only decodes it while PlayMove is off).
    void Let_PGNMove(const std::string& text);
    // The same for the text colour letter ('W' for 1, else 'B') followed by move.
    void Let_PGNMove(int32_t color, const std::string& move);
    // Off: the move is found and checked but the board is left as it is, for a caller that
    // plays it itself.
    void Let_PlayMove(bool play) { play_move_ = play; }
    const std::string& Get_PGNMove() const;
    // The board the moves are decoded against; it belongs to the caller.
    void Let_Board(const std::shared_ptr<CBoard>& board) { board_ = board; }
    const std::shared_ptr<CBoard>& Get_Board() const { return board_; }
    // Castling rights of the position before the move: letters of "KQkq".
    void Let_CastlingFlags(const std::string& flags) {
        take_owed();
        if (!common::SameText(flags, castling_flags_))
            take_castling_flags(flags); // the rights follow the text
    }
    const std::string& Get_CastlingFlags() const {
        take_owed();
        return castling_flags_;
    }
    // En passant square of the position before the move, a square name or "-".
    void Let_EPSquare(const std::string& square) {
        take_owed();
        if (!common::SameText(ep_square_, square)) ep_square_ = square;
    }
    const std::string& Get_EPSquare() const {
        take_owed();
        return ep_square_;
    }
    // Let_EPSquare and Let_CastlingFlags with texts as a move record keeps them (ep not
    // empty), made only once anything reads or sets either or decodes a move: a load that
    // finds its moves itself passes them on every move and seldom reads them.
    void OweEPSquareAndFlags(const ShortText& ep, const ShortText& flags) {
        owed_ep_.take(ep);
        owed_flags_.take(flags);
        owed_ = true;
    }

    // The move of a plain text ([piece][file][rank][x]square[+ or #], no promotion, castling
    // or e.p. capture) for colour (1 White, 2 Black) on the board, with the e.p. square
    // before it, when exactly one man may make it: from and to as Let_PGNMove would find
    // them, sole when no qualifier passed other men over. False for any other text or
    // outcome, which Let_PGNMove is to decode. Nothing is played or kept.
    bool FindPlainMove(int32_t color, std::string_view text, std::string_view epSquare,
                       int32_t& from, int32_t& to, bool& sole);
    // The castling of the text "O-O" or "O-O-O" (either with one "+" or "#" after it) for
    // colour on the board, with the castling rights before it: the king's squares from and to
    // as Let_PGNMove finds them, when it is allowed. False for any other text or outcome,
    // which Let_PGNMove is to decode. Nothing is played or kept.
    bool FindCastling(int32_t color, std::string_view text, const std::string& rights,
                      int32_t& from, int32_t& to);
    // The same for a pawn's promotion written as its target, or its file, "x" and its target,
    // then "=" or nothing and the man's letter (either with one "+" or "#" after it): from, to
    // and the man it becomes (lower case for Black) when the pawn may make it.
    bool FindPromotion(int32_t color, std::string_view text, int32_t& from, int32_t& to, char& man);

    const std::string& Get_FromSquare() const { return *from_; }
    const std::string& Get_ToSquare() const { return *to_; }
    // "Q", "R", "B" or "N", lower case for Black; empty for no promotion.
    const std::string& Get_PromoteTo() const { return promote_to_; }
    // The annotation glyphs taken off the end of the text.
    const std::string& Get_Opinion() const { return opinion_; }
    // What the suffix claims: 0 none, 1 check, 2 mate.
    int32_t Get_KingStatus() const { return king_status_; }
    const std::string& Get_ErrorText() const { return error_text_; }
    std::string Get_Module() const { return "cpgnmove"; }

    // Kind of the last text: 0 undecided, 1 ordinary, 2 castling, 3 en passant, 4 promotion,
    // 5 null move.
    int32_t Get_MoveKind() const { return move_kind_; }

private:
    void take_castling_flags(const std::string& flags) const;
    // The owed e.p. square and rights set as the setters set them.
    void take_owed() const {
        if (owed_) [[unlikely]]
            take_owed_texts();
    }
    void take_owed_texts() const;
    // Decodes move_text_, the text after its colour letter.
    void decode();
    bool read_plain_move(std::string& s);
    void strip_x(std::string& s);
    void strip_opinion_string(std::string& s);
    void check_move_suffix(std::string& s);
    void check_null_move(std::string& s);
    void check_promote(std::string& s);
    void check_castle(std::string& s);
    void check_apc(std::string& s);
    void check_ep_capture(std::string& s);
    void set_move_qualifier();
    int32_t plain_movers(int32_t code, int32_t target, uint64_t held, int32_t& candidate);
    int32_t find_movers(int32_t code, int32_t target, std::string_view qualifier,
                        int32_t& candidate);
    void do_standard_move();
    void do_castle();
    void do_ep_capture();
    void do_promotion();
    bool test_move(const std::string& from, const std::string& to, const std::string& man,
                   const std::string& takenSquare);
    bool test_indices(int32_t from, int32_t to, int32_t code, int32_t taken);
    bool moves_safely(int32_t from, int32_t to, int32_t code);
    std::string find_pawn(const std::string& pawn, char file, const std::string& takenSquare);
    bool is_apc(const std::string& s) const;
    // Sets a man on the board when the move is played.
    void put(const std::string& square, const std::string& man);
    // The squares found: a square's own name, else a text of the decoder's.
    void set_from(std::string_view square);
    void set_to(std::string_view square);

    // The text as given; the colour letter and move are joined only when asked for.
    mutable std::string pgn_move_;
    mutable char pgn_letter_ = 0; // the colour letter still to put before pgn_move_, or 0
    std::shared_ptr<CBoard> board_;
    std::string from_square_;
    std::string to_square_;
    const std::string* from_ = &from_square_;
    const std::string* to_ = &to_square_;
    // The e.p. square and rights, and the four rights they give: set late while owed.
    mutable std::string ep_square_;
    mutable std::string castling_flags_;
    mutable ShortText owed_ep_;
    mutable ShortText owed_flags_;
    mutable bool owed_ = false;
    int32_t king_status_ = 0;
    std::string promote_to_;
    std::string opinion_;
    std::string error_text_;
    mutable bool white_king_side_ = false;
    mutable bool white_queen_side_ = false;
    mutable bool black_king_side_ = false;
    mutable bool black_queen_side_ = false;
    std::string move_text_;
    int32_t move_kind_ = 0;
    // A part of move_text_, which stays as it is while the move is found.
    std::string_view qualifier_;
    int32_t move_color_ = 0;
    bool play_move_ = true;
};

} // namespace chess
