// Plays one move, given as a from-square and a to-square, on the board of one game line:
// classifies it through the man, checks what the men do not (castling rights and the
// squares the king crosses, the en passant square, the safety of the mover's own king),
// moves the rook when castling, removes the pawn taken en passant, places the promoted man,
// keeps the line's castling rights and en passant square up to date and makes the SAN text
// with its promotion suffix and "+" or "++" mark. A refused move shows "Illegal move"
// (not while a PGN load runs), leaves board, rights and en passant square as they were and
// gives an empty text.
#pragma once

#include "chess/nextmove.h"
#include "chess/owedmovetext.h"
#include "chess/spareblocks.h"

#include <cstdint>
#include <memory>
#include <string>

namespace chess {

class CBoard;
class cgameline;
class csquare;
class igameline;

class cgamemove : public MadeFromSpares<cgamemove> {
public:
    // viewer: the viewer control's executor, which has no promotion picker and promotes to
    // a queen when no man is named.
    explicit cgamemove(bool viewer = false) : viewer_(viewer) {}

    // Binds the executor to its line (not owned) and takes the line's board.
    void Initialize(igameline* line);
    void FreeObjects();
    // As Initialize leaves it, still bound to the same line and board: for a line made new.
    void Renew() {
        pgn_move_.clear();
        king_status_ = 0;
        moves_checked_ = false;
    }

    // from and to are squares of the line's board; promoteTo is "Q", "R", "B" or "N" in
    // either case (the mover's colour decides), or empty to let the user pick.
    // The outcome is read from Get_PGNMove (empty: refused) and Get_KingStatus.
    void Move(csquare& from, csquare& to, const std::string& promoteTo);

    // An ordinary move (no castling, e.p. capture or promotion) of the man on from, which the
    // caller found legal on the board's men: played and judged on the men alone, as Move
    // plays it with MovesChecked on. sole: no other man of its kind may go to to. Untraced
    // use only: it writes no trace lines.
    void MoveFound(int32_t from, int32_t to, bool sole) { MoveFound(from, to, sole, pgn_move_); }
    // The same with the SAN text written into san (a move record's) rather than kept:
    // Get_PGNMove then reads empty.
    // hidden: the caller knows the board shows nothing (its game loads untraced).
    void MoveFound(int32_t from, int32_t to, bool sole, std::string& san, bool hidden = false);
    // The same for a record that writes its text when it is read: a man that needs no telling
    // apart from others of its kind (sole, a pawn or a king) leaves san empty and its text's
    // facts in owed; any other writes the text into san and leaves owed empty. False when
    // nothing was played. Inline where the load plays its found moves (cgamemove_found.h).
    // next (if any): the line's next move, which the opponent's king status may look for.
    inline bool PlayFoundMove(int32_t from, int32_t to, bool sole, std::string& san,
                              OwedMoveText& owed, bool hidden, NextMove* next = nullptr);
    // The same for a castling the caller found allowed (the king's squares): the king and its
    // rook played, the text written into san.
    void PlayFoundCastling(int32_t from, int32_t to, std::string& san, OwedMoveText& owed,
                           bool hidden);
    // The same for a promotion the caller found allowed: the pawn on from becomes man (its
    // code, the mover's case) on to.
    void PlayFoundPromotion(int32_t from, int32_t to, char man, std::string& san,
                            OwedMoveText& owed);
    // On: the moves are known to leave the mover's king safe (a decoder checked them), so
    // that test is not made again.
    void Let_MovesChecked(bool checked) { moves_checked_ = checked; }
    // The SAN text of the last move, empty when it was refused.
    const std::string& Get_PGNMove() const { return pgn_move_; }
    // The status of the opponent's king after the last move that stood.
    int32_t Get_KingStatus() const { return king_status_; }
    // The status found later for the last move, whose test was left to the move after it.
    void MendKingStatus(int32_t status) { king_status_ = status; }
    std::string Get_Module() const { return "cgamemove"; }

private:
    void move_body(csquare& from, csquare& to, const std::string& promoteTo);
    bool is_castling_ok(csquare& from, csquare& to);
    bool is_promotion_ok(csquare& from, csquare& to);
    void do_stock_move(csquare& from, csquare& to);
    void do_castling(csquare& from, csquare& to);
    bool do_ep_capture(csquare& from, csquare& to);
    std::string do_pawn_promotion(csquare& from, csquare& to, const std::string& promoteTo);
    // What every move that stands does last: the e.p. square, the opponent's king status,
    // the SAN text from the man's text, the castling rights.
    void finish(int32_t from, int32_t to, int32_t color, int32_t type, bool opponentSafe,
                const std::string& text) {
        finish(from, to, color, type, opponentSafe, text, pgn_move_);
    }
    // The same with the SAN text written into san (text itself, or another text).
    void finish(int32_t from, int32_t to, int32_t color, int32_t type, bool opponentSafe,
                const std::string& text, std::string& san);
    // finish without the text: the e.p. square, the opponent's king status, the rights.
    inline void settle(int32_t from, int32_t to, int32_t color, int32_t type, bool opponentSafe,
                       NextMove* next = nullptr);
    // The status of the opponent's king after the move, with the e.p. square it left.
    inline int32_t opponent_status(int32_t from, int32_t to, int32_t color, int32_t type,
                                   bool opponentSafe, const std::string& ep, NextMove* next);
    // The man's text for its ordinary move (before the move is made), written into text.
    void write_found_move(int32_t from, int32_t to, bool sole, std::string& text);
    // Sets the line's e.p. square after the move and returns it.
    inline const std::string& set_ep_square(int32_t from, int32_t to);
    // Strikes the castling rights a move between the two squares takes away.
    void set_castling_flags(int32_t from, int32_t to);
    int32_t king_status(int32_t kingColor, int32_t lastMover);
    // With the e.p. square known (read from the line when traced).
    int32_t king_status(int32_t kingColor, int32_t lastMover, const std::string& epSquare);
    bool pgn_loading();
    void illegal_move();

    bool viewer_ = false;
    igameline* line_ = nullptr;
    cgameline* game_line_ = nullptr; // line_ when it is a game line
    std::shared_ptr<CBoard> board_;
    std::string pgn_move_;
    int32_t king_status_ = 0;
    bool moves_checked_ = false;
};

} // namespace chess
