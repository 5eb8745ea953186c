// The executor's steps for an ordinary move found on the men (the move, its e.p. square, the
// opponent's king status, the rights it strikes), inline where such moves are played: the
// load plays each of them in one frame.
#pragma once

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgameline.h"
#include "chess/cgamemove.h"
#include "chess/cposition.h"
#include "chess/ichessman.h"
#include "chess/menrules.h"
#include "common/cdebug.h"

#include <cstdint>
#include <string>

namespace chess {

namespace foundmove {

// The castling rights a move from or onto a square takes away: both of a side on its king's
// square (e1, e8), a rook's own on its corner (h1, a1, h8, a8), none elsewhere.
constexpr const char* rights_struck(int32_t square) {
    switch (square) {
    case 5:
        return "KQ";
    case 8:
        return "K";
    case 1:
        return "Q";
    case 61:
        return "kq";
    case 64:
        return "k";
    case 57:
        return "q";
    default:
        return nullptr;
    }
}

// The squares rights_struck names: square n as bit n - 1.
inline constexpr uint64_t kRightSquares = [] {
    uint64_t bits = 0;
    for (int32_t square = 1; square <= 64; ++square)
        if (rights_struck(square)) bits |= uint64_t{1} << (square - 1);
    return bits;
}();

// Whether a move from or onto the square takes rights away, without a search.
inline bool strikes_rights(int32_t square) {
    const uint32_t bit = static_cast<uint32_t>(square - 1);
    return bit < 64 && ((kRightSquares >> bit) & 1) != 0;
}

// No square's name.
inline const std::string kNoSquare;

} // namespace foundmove

inline bool CBoard::QuietStatusOpen() const {
    return position_ && !fast_load_ && !freed_ && !Tracer().Tracing();
}

inline int32_t CBoard::QuietKingStatusAt(int32_t kingColor, int32_t moverColor, int32_t ks) {
    if (!QuietStatusOpen()) return -1;
    return position_->QuietKingStatusAt(*this, kingColor, moverColor, ks);
}

[[gnu::always_inline]] inline bool cgamemove::PlayFoundMove(int32_t from, int32_t to, bool sole,
                                                            std::string& san, OwedMoveText& owed,
                                                            bool hidden, NextMove* next) {
    owed = OwedMoveText();
    if (!board_ || !line_) {
        pgn_move_.clear();
        san.clear();
        return false;
    }
    const menrules::Men& men = board_->ManCodes();
    const char kind = menrules::Kind(men[from]);
    if (!sole && kind != 'P' && kind != 'K') {
        MoveFound(from, to, sole, san, hidden);
        return !san.empty();
    }
    pgn_move_.clear();
    san.clear();
    const int32_t color = menrules::ColorOf(men[from]);
    const bool opponentSafe = board_->Facts().KingSafe(BStatic::OtherColor(color));
    const bool takes = men[to] != menrules::kEmpty;
    board_->MoveMan(from, to, hidden);
    settle(from, to, color, mtStandard, opponentSafe, next);
    owed = OwedMoveText(from, to, kind, takes, king_status_);
    return true;
}

[[gnu::always_inline]] inline void cgamemove::settle(int32_t from, int32_t to, int32_t color,
                                                     int32_t type, bool opponentSafe,
                                                     NextMove* next) {
    const std::string& ep = set_ep_square(from, to);
    king_status_ = opponent_status(from, to, color, type, opponentSafe, ep, next);
    if (foundmove::strikes_rights(from) || foundmove::strikes_rights(to))
        set_castling_flags(from, to);
    // Checked by the decoder or by the test above.
    if (!board_->Get_FastLoad()) board_->Facts().Let_KingSafe(color);
}

[[gnu::always_inline]] inline int32_t
cgamemove::opponent_status(int32_t from, int32_t to, int32_t color, int32_t type, bool opponentSafe,
                           const std::string& ep, NextMove* next) {
    if (board_->Get_FastLoad()) return ksSafe;
    const int32_t opponent = BStatic::OtherColor(color);
    bool single = false;
    const int32_t king = type == mtStandard ? board_->KingSquare(opponent, single) : 0;
    if (!king || !single || king == to) return king_status(opponent, color, ep);
    // Whether the move checks follows from the move itself while the king stood safe before
    // it; else the mover's men are asked, as the status test asks them.
    bool check = false;
    if (opponentSafe)
        check = menrules::GivesCheck(board_->ManCodes(), king, from, to);
    else if (!board_->Tracer().Tracing())
        check = menrules::AttackedBy(board_->AttackersOf(color), king);
    else
        return king_status(opponent, color, ep);
    if (!check) {
        // A side whose next move the line still plays may move, unless that move is refused:
        // the line makes the test then (NextMove).
        if (next && board_->QuietStatusOpen()) {
            board_->Facts().Let_KingSight({opponent, king, true, false});
            *next = {true, opponent, king, color, &ep, board_->Facts().Version()};
            return ksSafe;
        }
        // The king's square is known: the quiet test starts there.
        const int32_t quiet = board_->QuietKingStatusAt(opponent, color, king);
        if (quiet >= 0) return quiet;
    }
    return board_->Get_KingStatus(opponent, color, ep, check);
}

// The square a pawn's double step passes over (a square name), else an empty text.
[[gnu::always_inline]] inline const std::string& cgamemove::set_ep_square(int32_t from,
                                                                          int32_t to) {
    const std::string* ep = &foundmove::kNoSquare;
    // A step of two ranks up the file (16 squares) from the pawn's own second rank.
    const int32_t step = to - from;
    if (step == 16 || step == -16) {
        const int32_t man = board_->ManCodes()[to];
        if (man == 'P' && step == 16 && menrules::RankOf(from) == 2)
            ep = &BStatic::SquareNames[from + 8];
        if (man == 'p' && step == -16 && menrules::RankOf(from) == 7)
            ep = &BStatic::SquareNames[from - 8];
    }
    // A line that holds no e.p. square already is not told so again, unless it traces.
    const std::string* held = game_line_ ? &game_line_->EPSquareText() : nullptr;
    if (!ep->empty() || !held || held->size() != 1 || (*held)[0] != '-' ||
        game_line_->Tracer().Tracing())
        line_->Let_EPSquare(*ep);
    return *ep;
}

} // namespace chess
