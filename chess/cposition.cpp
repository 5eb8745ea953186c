#include "chess/cposition.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/csquare.h"
#include "chess/menrules.h"

#include "common/cdebug.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace chess {

namespace {

constexpr const char* kObject = "cposition";

// The e.p. square of a search that takes none.
const std::string& no_ep_square() {
    static const std::string none;
    return none;
}

// The state of the kings, pawns and men counted on the image, or 0.
int32_t count_kings(const std::string& image) {
    if (image.find_first_not_of(' ') == std::string::npos) return psNoWhiteKing;
    auto white = std::count(image.begin(), image.end(), 'K');
    auto black = std::count(image.begin(), image.end(), 'k');
    int32_t state = 0;
    if (white > 1 || black > 1) state = psTooManyKings;
    if (white == 0) state = psNoWhiteKing;
    if (black == 0) state = psNoBlackKing;
    return state;
}

int32_t count_pawns(const std::string& image) {
    int32_t state = 0;
    if (std::count(image.begin(), image.end(), 'p') > 8) state = psTooManyBlackPawns;
    if (std::count(image.begin(), image.end(), 'P') > 8) state = psTooManyWhitePawns;
    return state;
}

int32_t count_men(const std::string& image) {
    int white = 0, black = 0;
    for (char c : image) {
        if (c == ' ') continue;
        if (c == static_cast<char>(std::toupper(static_cast<unsigned char>(c))))
            ++white;
        else
            ++black;
    }
    int32_t state = 0;
    if (black > 16) state = psTooManyBlackMen;
    if (white > 16) state = psTooManyWhiteMen;
    return state;
}

int32_t count_pawns_X1(const std::string& image) {
    for (size_t i = 0; i < image.size() && i < 64; ++i) {
        if (i >= 8 && i < 56) continue;
        if (image[i] == 'P' || image[i] == 'p') return psPawnOnX1;
    }
    return 0;
}

// For each square, the squares on its file, rank and diagonals, itself included (bit n - 1
// for square n).
const std::array<uint64_t, 65> kKingLines = [] {
    std::array<uint64_t, 65> t{};
    for (int32_t k = 1; k <= 64; ++k)
        for (int32_t i = 1; i <= 64; ++i) {
            const int32_t df = menrules::FileOf(i) - menrules::FileOf(k);
            const int32_t dr = menrules::RankOf(i) - menrules::RankOf(k);
            if (df == 0 || dr == 0 || df == dr || df == -dr) t[k] |= uint64_t{1} << (i - 1);
        }
    return t;
}();

// The pawns of color off the lines with the square ahead empty, bit n - 1 for square n.
uint64_t pawn_pushes(const CBoard& board, int32_t color, uint64_t lines) {
    const uint64_t pawns = board.Holding(color == 1 ? 'P' : 'p') & ~lines;
    const uint64_t empty = board.Holding(menrules::kEmpty);
    return color == 1 ? pawns & (empty >> 8) : pawns & (empty << 8);
}

// The side's men off the lines (from its own end of the board, where they mostly stand):
// the first with a move, 0 for none. pushes: the board's pawn pushes (pawn_pushes), which
// come first.
int32_t first_unpinned_mover(const menrules::Men& men, int32_t color, uint64_t lines,
                             const CBoard* board, uint64_t pushes) {
    if (pushes) return color == 1 ? std::countr_zero(pushes) + 1 : 64 - std::countl_zero(pushes);
    const uint64_t men_of = board ? board->MenOf(color) : menrules::MenOf(men, color);
    for (uint64_t own = men_of & ~lines; own;) {
        const int32_t i = color == 1 ? std::countr_zero(own) + 1 : 64 - std::countl_zero(own);
        own &= ~(uint64_t{1} << (i - 1));
        if (menrules::HasFreeTarget(men, i, men_of)) return i;
    }
    return 0;
}

// Whether a man of color off every line through its only king on ks (which is not in check)
// has a move: no such move can open a line to the king or add an attacker, so it leaves the
// king safe. freeMover (if any) is the square to look at first, and takes the square found.
// The board (if any) holds the men, and gives the squares of its men.
inline bool has_unpinned_mover(const menrules::Men& men, int32_t color, int32_t ks,
                               int32_t* freeMover, const CBoard* board = nullptr) {
    // The king's square and every square on a line through it are passed over.
    const uint64_t lines = kKingLines[ks];
    // A pawn free to step is found at once from the board's squares of the men.
    const uint64_t pushes = board ? pawn_pushes(*board, color, lines) : 0;
    if (pushes) return true;
    // The man found last time mostly has a move still.
    if (freeMover && *freeMover >= 1 && *freeMover <= 64) {
        const int32_t i = *freeMover;
        if (menrules::ColorOf(men[i]) == color && !((lines >> (i - 1)) & 1) &&
            menrules::HasFreeTarget(men, i))
            return true;
    }
    const int32_t found = first_unpinned_mover(men, color, lines, board, pushes);
    if (found && freeMover) *freeMover = found;
    return found != 0;
}

// Whether the side's only king on ks may step to a square where no man of the other side
// attacks it, as the search's can_move_king finds.
bool king_steps_out(const CBoard& board, int32_t color, int32_t ks) {
    const menrules::Attackers enemy = board.AttackersOf(BStatic::OtherColor(color));
    for (uint64_t steps = menrules::KingSteps(ks) & ~board.MenOf(color); steps;
         steps &= steps - 1) {
        const int32_t t = std::countr_zero(steps) + 1;
        menrules::Attackers after = enemy;
        after.Move(ks, t);
        if (!menrules::AttackedBy(after, t)) return true;
    }
    return false;
}

// The search over one position: every trial is made on a copy of the men, so the board
// itself is never changed. A board whose squares are gone has no man objects to ask: no
// man moves or attacks on it.
class search {
    using Men = menrules::Men;

public:
    // epSquare must outlive the search; freeMover (if any) is the square to look at first for
    // a man with a move that leaves its king safe, and takes the square found.
    search(CBoard& board, int32_t color, const std::string& epSquare, int32_t* freeMover = nullptr)
        : men_(board.ManCodes()), color_(color), enemy_(BStatic::OtherColor(color)), ep_(epSquare),
          live_(board.HasSquares()), free_mover_(freeMover) {
        king_square_ = board.KingSquare(color_, single_king_);
    }

    // The first square holding the king, 0 for none.
    int32_t king_square() const { return king_square_; }
    bool single_king() const { return single_king_; }
    // Whether the board has its squares and men to ask.
    bool live() const { return live_; }

    // The king's radial check or any enemy man's path to it.
    bool is_check(const Men& men, int32_t square) const {
        return live_ && menrules::InCheck(men, square, color_, single_king_);
    }

    // Whether no enemy man has a path to square.
    bool no_paths(const Men& men, int32_t square) const {
        return !live_ || !menrules::Attacked(men, square, enemy_, single_king_);
    }

    bool is_checkmate(int32_t ks) {
        if (can_move_king(ks)) return false;
        // Only a single checker can be taken or blocked.
        int32_t checker = 0, count = 0;
        for (int32_t i = 1; i <= 64 && count < 2; ++i) {
            if (menrules::ColorOf(men_[i]) != enemy_ || !menrules::Attacks(men_, i, ks)) continue;
            checker = i;
            ++count;
        }
        if (count == 1) {
            if (can_capture_checker(ks, checker)) return false;
            if (can_block_checker(ks, checker)) return false;
        }
        return !can_capture_ep(ks);
    }

    bool can_move_king(int32_t ks) {
        menrules::Squares targets;
        eligible(ks, targets);
        Men men = men_;
        men[ks] = menrules::kEmpty;
        for (int32_t n = 0; n < targets.n; ++n) {
            const int32_t t = targets.sq[n];
            if (menrules::ColorOf(men[t]) == color_) continue;
            const int32_t man = men[t];
            men[t] = menrules::KingCode(color_);
            const bool can = no_paths(men, t);
            men[t] = man;
            if (can) return true;
        }
        return false;
    }

    bool can_capture_checker(int32_t ks, int32_t checker) {
        menrules::Squares targets;
        for (int32_t i = 1; i <= 64; ++i) {
            if (menrules::ColorOf(men_[i]) != color_) continue;
            eligible(i, targets);
            if (!targets.has(checker)) continue;
            const bool isKing = men_[i] == menrules::KingCode(color_);
            if (trial(i, checker,
                      [&](const Men& men) { return no_paths(men, isKing ? checker : ks); }))
                return true;
        }
        return false;
    }

    bool can_block_checker(int32_t ks, int32_t checker) {
        const char kind = menrules::Kind(men_[checker]);
        if (kind != 'Q' && kind != 'R' && kind != 'B') return false;
        menrules::Squares between, targets;
        menrules::Between(checker, ks, between);
        if (between.n == 0) return false;
        for (int32_t i = 1; i <= 64; ++i) {
            if (menrules::ColorOf(men_[i]) != color_ || men_[i] == menrules::KingCode(color_))
                continue;
            eligible(i, targets);
            for (int32_t n = 0; n < between.n; ++n)
                if (targets.has(between.sq[n]) &&
                    trial(i, between.sq[n], [&](const Men& men) { return no_paths(men, ks); }))
                    return true;
        }
        return false;
    }

    // Whether an en passant capture leaves the king (on ks) safe.
    bool can_capture_ep(int32_t ks) {
        const int32_t target = BStatic::ANSquareIndex(ep_);
        if (target < 1) return false;
        const int32_t rank = menrules::RankOf(target), file = menrules::FileOf(target);
        if (rank != (color_ == 1 ? 6 : 3) || menrules::ColorOf(men_[target]) != 0) return false;
        const int32_t victim = color_ == 1 ? target - 8 : target + 8;
        if (men_[victim] != (color_ == 1 ? 'p' : 'P')) return false;
        const int32_t pawn = color_ == 1 ? 'P' : 'p';
        for (int32_t df : {-1, 1}) {
            if (file + df < 1 || file + df > 8) continue;
            const int32_t from = victim + df;
            if (men_[from] != pawn) continue;
            Men men = men_;
            men[target] = pawn;
            men[from] = menrules::kEmpty;
            men[victim] = menrules::kEmpty;
            if (!is_check(men, ks)) return true;
        }
        return false;
    }

    // Stops at the first move that leaves the king safe. The king is not in check.
    bool is_stalemate(int32_t ks) {
        if (has_unpinnable_move(ks)) return false;
        menrules::Squares targets;
        for (int32_t i = 1; i <= 64; ++i) {
            if (menrules::ColorOf(men_[i]) != color_) continue;
            const bool isKing = men_[i] == menrules::KingCode(color_);
            eligible(i, targets);
            for (int32_t n = 0; n < targets.n; ++n) {
                const int32_t t = targets.sq[n];
                if (menrules::ColorOf(men_[t]) == color_) continue;
                if (trial(i, t, [&](const Men& men) { return !is_check(men, isKing ? t : ks); }))
                    return false;
            }
        }
        return !can_capture_ep(ks);
    }

    // Whether a man off every line through the king (which is not in check) has a move.
    bool has_unpinnable_move(int32_t ks) const {
        return live_ && single_king_ && has_unpinned_mover(men_, color_, ks, free_mover_);
    }

    bool castling_allowed(bool kingSide, const std::string& flags, bool testAttacks) {
        const char letter = color_ == 1 ? (kingSide ? 'K' : 'Q') : (kingSide ? 'k' : 'q');
        if (flags.find(letter) == std::string::npos) return false;
        const int32_t r = color_ == 1 ? 1 : 8;
        const int32_t e = menrules::At(5, r);
        if (men_[e] != menrules::KingCode(color_)) return false;
        if (men_[menrules::At(kingSide ? 8 : 1, r)] != (color_ == 1 ? 'R' : 'r')) return false;
        static constexpr int32_t kKingSide[] = {6, 7}, kQueenSide[] = {2, 3, 4};
        for (int32_t f :
             kingSide ? std::span<const int32_t>(kKingSide) : std::span<const int32_t>(kQueenSide))
            if (menrules::ColorOf(men_[menrules::At(f, r)]) != 0) return false;
        if (!testAttacks) return true;
        static constexpr int32_t kKingPath[] = {5, 6, 7}, kQueenPath[] = {5, 4, 3};
        for (int32_t f : kingSide ? std::span<const int32_t>(kKingPath)
                                  : std::span<const int32_t>(kQueenPath)) {
            const int32_t sq = menrules::At(f, r);
            const bool check =
                sq == e ? is_check(men_, sq)
                        : trial(e, sq, [&](const Men& men) { return is_check(men, sq); });
            if (check) return false;
        }
        return true;
    }

private:
    void eligible(int32_t square, menrules::Squares& out) const {
        out.n = 0;
        if (live_) menrules::Eligible(men_, square, out);
    }

    // The answer of ask on the men with the man on from moved to to; the scratch men equal
    // the board's again afterwards.
    template <class Ask> bool trial(int32_t from, int32_t to, Ask&& ask) {
        if (!scratch_made_) {
            scratch_ = men_;
            scratch_made_ = true;
        }
        const int32_t moved = scratch_[from], taken = scratch_[to];
        scratch_[to] = moved;
        scratch_[from] = menrules::kEmpty;
        const bool answer = ask(static_cast<const Men&>(scratch_));
        scratch_[from] = moved;
        scratch_[to] = taken;
        return answer;
    }

    const Men& men_;
    Men scratch_;
    bool scratch_made_ = false; // made at the first trial
    int32_t color_;
    int32_t enemy_;
    const std::string& ep_;
    bool live_;
    int32_t* free_mover_;
    bool single_king_ = true; // trials move the side's kings but never take one
    int32_t king_square_ = 0;
};

} // namespace

void cposition::FreeObjects() {
    common::Guarded(BStatic::Tracer, kObject, "FreeObjects", [] {});
}

int32_t cposition::Get_KingStatus(CBoard& board, int32_t kingColor, int32_t lastMoverColor,
                                  const std::string& epSquare) {
    return king_status(board, kingColor, lastMoverColor, epSquare, nullptr);
}

int32_t cposition::Get_KingStatus(CBoard& board, int32_t kingColor, int32_t lastMoverColor,
                                  const std::string& epSquare, bool check) {
    return king_status(board, kingColor, lastMoverColor, epSquare, &check);
}

inline int32_t cposition::quiet_status(CBoard& board, int32_t kingColor, int32_t lastMoverColor,
                                       int32_t ks) {
    board.Facts().Let_KingSight({kingColor, ks, true, false});
    if (kingColor == lastMoverColor ||
        has_unpinned_mover(board.ManCodes(), kingColor, ks, &free_movers_[kingColor == 1 ? 0 : 1],
                           &board))
        return ksSafe;
    // Nor is a side stalemated whose king may step to a square no man of the other side
    // attacks: the search would stop at that step.
    return king_steps_out(board, kingColor, ks) ? ksSafe : -1;
}

int32_t cposition::QuietKingStatus(CBoard& board, int32_t kingColor, int32_t lastMoverColor) {
    if ((kingColor != 1 && kingColor != 2) || !board.HasSquares() || board.Tracer().Tracing())
        return -1;
    bool single = false;
    const int32_t ks = board.KingSquare(kingColor, single);
    return ks && single ? quiet_status(board, kingColor, lastMoverColor, ks) : -1;
}

int32_t cposition::QuietKingStatusAt(CBoard& board, int32_t kingColor, int32_t lastMoverColor,
                                     int32_t ks) {
    if ((kingColor != 1 && kingColor != 2) || !board.HasSquares() || board.Tracer().Tracing())
        return -1;
    return quiet_status(board, kingColor, lastMoverColor, ks);
}

int32_t cposition::king_status(CBoard& board, int32_t kingColor, int32_t lastMoverColor,
                               const std::string& epSquare, const bool* knownCheck) {
    // Untraced, the check of a side's only king is found from the squares of the other
    // side's men, and a king not in check whose side has a man free to move without
    // uncovering it is safe without a search.
    bool found = false;
    if ((kingColor == 1 || kingColor == 2) && board.HasSquares() && !board.Tracer().Tracing()) {
        bool single = false;
        const int32_t ks = board.KingSquare(kingColor, single);
        if (ks && single) {
            if (!knownCheck) {
                found = menrules::AttackedBy(board.AttackersOf(BStatic::OtherColor(kingColor)), ks);
                knownCheck = &found;
            }
            if (!*knownCheck && quiet_status(board, kingColor, lastMoverColor, ks) == ksSafe)
                return ksSafe;
            // A king in check with a square to step to that no man of the other side attacks
            // is not mated.
            if (*knownCheck && king_steps_out(board, kingColor, ks)) {
                board.Facts().Let_KingSight({kingColor, ks, true, true});
                return ksCheck;
            }
        }
    }
    return common::Guarded(
        board.Tracer(), kObject, "Get_KingStatus", int32_t{ksSafe},
        [&](int32_t& status) {
            // En passant belongs to the side to move only.
            search s(board, kingColor, kingColor != lastMoverColor ? epSquare : no_ep_square(),
                     &free_movers_[kingColor == 1 ? 0 : 1]);
            const int32_t ks = s.king_square();
            if (ks) {
                const bool check =
                    s.live() && (knownCheck ? *knownCheck : s.is_check(board.ManCodes(), ks));
                if (s.live()) board.Facts().Let_KingSight({kingColor, ks, s.single_king(), check});
                if (check) {
                    status = ksCheck;
                    if (s.is_checkmate(ks)) status = ksMate;
                } else if (kingColor != lastMoverColor && s.is_stalemate(ks)) {
                    status = ksDraw;
                }
            }
        },
        kingColor, lastMoverColor);
}

int32_t cposition::Get_PositionState(CBoard& board, int32_t colorToMove,
                                     const std::string& epSquare) {
    return common::Guarded(
        board.Tracer(), kObject, "Get_PositionState", int32_t{psValid},
        [&](int32_t& state) {
            // From the men themselves: the board's image cache may lag behind trial settings.
            const std::string image = BStatic::BoardArrayToImage(board.Get_BoardArray());
            for (auto count : {count_kings, count_pawns, count_men, count_pawns_X1}) {
                state = count(image);
                if (state != 0) return;
            }
            const int32_t lastMover = BStatic::OtherColor(colorToMove);
            int32_t ks = Get_KingStatus(board, 1, lastMover, epSquare);
            if (ks == ksMate) state = psWhiteMate;
            if (ks == ksDraw) state = psWhiteStalemate;
            if (state != 0) return;
            ks = Get_KingStatus(board, 2, lastMover, epSquare);
            if (ks == ksMate) state = psBlackMate;
            if (ks == ksDraw) state = psBlackStalemate;
        },
        colorToMove);
}

bool cposition::Get_CastlingAllowed(CBoard& board, int32_t color, bool kingSide,
                                    const std::string& castlingFlags, bool testAttacks) {
    return common::Guarded(
        board.Tracer(), kObject, "Get_CastlingAllowed", false,
        [&](bool& allowed) {
            allowed = search(board, color, no_ep_square())
                          .castling_allowed(kingSide, castlingFlags, testAttacks);
        },
        color, kingSide, castlingFlags);
}

} // namespace chess
