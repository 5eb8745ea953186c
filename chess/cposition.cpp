#include "chess/cposition.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/csquare.h"

#include "common/cdebug.h"

#include <algorithm>

namespace chess {

namespace {

constexpr const char* kObject = "cposition";

std::string king_letter(int32_t color) {
    return color == 1 ? "K" : "k";
}

bool is_own(CBoard& board, int32_t square, int32_t color) {
    return board.Get_IXManColor(square) == color;
}

// The two-character names of a square list.
std::vector<std::string> names_of(const std::string& list) {
    std::vector<std::string> names;
    for (size_t i = 0; i + 1 < list.size(); i += 2)
        names.push_back(list.substr(i, 2));
    return names;
}

bool list_has(const std::string& list, const std::string& name) {
    for (size_t i = 0; i + 1 < list.size(); i += 2)
        if (list.compare(i, 2, name) == 0) return true;
    return false;
}

std::string eligible(CBoard& board, int32_t square) {
    csquare* sq = board.Get_IXSquare(square);
    return sq ? sq->Get_EligibleSquares() : std::string();
}

// Moves the man from one square to another on the board (a trial; the caller restores).
void trial_move(CBoard& board, const std::string& from, const std::string& to) {
    std::string man = board.Get_ANMan(from);
    board.Let_ANMan(to, man);
    board.Let_ANMan(from, " ");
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

// The search over one board: every trial stands inside a TrialPosition and is undone.
class search {
public:
    search(CBoard& board, int32_t color, std::string epSquare)
        : board_(board), color_(color), enemy_(BStatic::OtherColor(color)),
          ep_(std::move(epSquare)) {}

    std::string king_square() {
        const std::string k = king_letter(color_);
        for (int32_t i = 1; i <= 64; ++i)
            if (board_.Get_IXMan(i) == k) return BStatic::SquareAN(i);
        return {};
    }

    // The paths of every enemy man that attacks square, joined with ",".
    std::string king_check_paths(const std::string& square) {
        std::string paths;
        for (int32_t i = 1; i <= 64; ++i) {
            if (board_.Get_IXManColor(i) != enemy_) continue;
            csquare* sq = board_.Get_IXSquare(i);
            if (!sq) continue;
            std::string path = sq->Get_PathToKing(square);
            if (path.empty()) continue;
            if (!paths.empty()) paths += ',';
            paths += path;
        }
        return paths;
    }

    bool is_check(const std::string& square) {
        csquare* sq = board_.Get_ANSquare(square);
        if (sq && sq->Get_KingInCheckRadial()) return true;
        return !king_check_paths(square).empty();
    }

    bool is_checkmate(const std::string& ks, const std::string& paths) {
        if (can_move_king(ks)) return false;
        if (paths.find(',') == std::string::npos) {
            if (can_capture_checker(ks, paths)) return false;
            if (can_block_checker(ks, paths)) return false;
        }
        return !can_capture_ep(ks);
    }

    bool can_move_king(const std::string& ks) {
        const BoardArray saved = board_.Get_BoardArray();
        bool can = false;
        const std::string targets = board_.Get_ANSquare(ks)->Get_EligibleSquares();
        board_.Let_ANMan(ks, " ");
        for (const std::string& t : names_of(targets)) {
            if (board_.Get_ANManColor(t) == color_) continue;
            std::string man = board_.Get_ANMan(t);
            board_.Let_ANMan(t, king_letter(color_));
            can = king_check_paths(t).empty();
            board_.Let_ANMan(t, man);
            if (can) break;
        }
        board_.Let_BoardArray(saved);
        return can;
    }

    bool can_capture_checker(const std::string& ks, const std::string& path) {
        if (path.size() < 3) return false;
        const std::string checker = path.substr(1, 2);
        const BoardArray saved = board_.Get_BoardArray();
        bool can = false;
        for (int32_t i = 1; i <= 64 && !can; ++i) {
            if (!is_own(board_, i, color_)) continue;
            if (!list_has(eligible(board_, i), checker)) continue;
            const bool isKing = board_.Get_IXMan(i) == king_letter(color_);
            trial_move(board_, BStatic::SquareAN(i), checker);
            can = king_check_paths(isKing ? checker : ks).empty();
            board_.Let_BoardArray(saved);
        }
        return can;
    }

    bool can_block_checker(const std::string& ks, const std::string& path) {
        if (path.size() <= 5) return false;
        const std::vector<std::string> between = names_of(path.substr(3, path.size() - 5));
        const BoardArray saved = board_.Get_BoardArray();
        bool can = false;
        for (int32_t i = 1; i <= 64 && !can; ++i) {
            if (!is_own(board_, i, color_) || board_.Get_IXMan(i) == king_letter(color_)) continue;
            const std::string targets = eligible(board_, i);
            if (targets.empty()) continue;
            for (const std::string& b : between) {
                if (!list_has(targets, b)) continue;
                trial_move(board_, BStatic::SquareAN(i), b);
                can = king_check_paths(ks).empty();
                board_.Let_BoardArray(saved);
                if (can) break;
            }
        }
        return can;
    }

    // Whether an en passant capture leaves the king (on ks) safe.
    bool can_capture_ep(const std::string& ks) {
        const int32_t target = BStatic::ANSquareIndex(ep_);
        if (target < 1) return false;
        const int32_t rank = (target - 1) / 8 + 1, file = (target - 1) % 8 + 1;
        if (rank != (color_ == 1 ? 6 : 3) || board_.Get_IXManColor(target) != 0) return false;
        const int32_t victim = color_ == 1 ? target - 8 : target + 8;
        if (board_.Get_IXMan(victim) != (color_ == 1 ? "p" : "P")) return false;
        const std::string pawn = color_ == 1 ? "P" : "p";
        const BoardArray saved = board_.Get_BoardArray();
        bool can = false;
        for (int32_t df : {-1, 1}) {
            if (file + df < 1 || file + df > 8) continue;
            const int32_t from = victim + df;
            if (board_.Get_IXMan(from) != pawn) continue;
            board_.Let_IXMan(target, pawn);
            board_.Let_IXMan(from, " ");
            board_.Let_IXMan(victim, " ");
            can = !is_check(ks);
            board_.Let_BoardArray(saved);
            if (can) break;
        }
        return can;
    }

    bool is_stalemate(const std::string& ks) {
        const BoardArray saved = board_.Get_BoardArray();
        bool stalemate = true;
        for (int32_t i = 1; i <= 64 && stalemate; ++i) {
            if (!is_own(board_, i, color_)) continue;
            const std::string from = BStatic::SquareAN(i);
            const bool isKing = board_.Get_IXMan(i) == king_letter(color_);
            for (const std::string& t : names_of(eligible(board_, i))) {
                if (board_.Get_ANManColor(t) == color_) continue;
                trial_move(board_, from, t);
                stalemate = is_check(isKing ? t : ks);
                board_.Let_BoardArray(saved);
                if (!stalemate) break;
            }
        }
        if (stalemate && can_capture_ep(ks)) stalemate = false;
        return stalemate;
    }

    bool castling_allowed(bool kingSide, const std::string& flags, bool testAttacks) {
        const char letter = color_ == 1 ? (kingSide ? 'K' : 'Q') : (kingSide ? 'k' : 'q');
        if (flags.find(letter) == std::string::npos) return false;
        const std::string r = color_ == 1 ? "1" : "8";
        if (board_.Get_ANMan("e" + r) != king_letter(color_)) return false;
        if (board_.Get_ANMan((kingSide ? "h" : "a") + r) != (color_ == 1 ? "R" : "r")) return false;
        for (const char* f : kingSide ? std::vector<const char*>{"f", "g"}
                                      : std::vector<const char*>{"b", "c", "d"})
            if (board_.Get_ANManColor(f + r) != 0) return false;
        if (!testAttacks) return true;
        const BoardArray saved = board_.Get_BoardArray();
        bool allowed = true;
        for (const char* f : kingSide ? std::vector<const char*>{"e", "f", "g"}
                                      : std::vector<const char*>{"e", "d", "c"}) {
            const std::string sq = f + r;
            if (sq != "e" + r) trial_move(board_, "e" + r, sq);
            allowed = !is_check(sq);
            board_.Let_BoardArray(saved);
            if (!allowed) break;
        }
        return allowed;
    }

private:
    CBoard& board_;
    int32_t color_;
    int32_t enemy_;
    std::string ep_;
};

} // namespace

void cposition::FreeObjects() {
    common::Guarded(BStatic::Tracer, kObject, "FreeObjects", [] {});
}

int32_t cposition::Get_KingStatus(CBoard& board, int32_t kingColor, int32_t lastMoverColor,
                                  const std::string& epSquare) {
    return common::Guarded(
        board.Tracer(), kObject, "Get_KingStatus", int32_t{ksSafe},
        [&](int32_t& status) {
            CBoard::TrialPosition trial(board);
            const BoardArray saved = board.Get_BoardArray();
            // En passant belongs to the side to move only.
            search s(board, kingColor, kingColor != lastMoverColor ? epSquare : "");
            const std::string ks = s.king_square();
            if (!ks.empty()) {
                if (s.is_check(ks)) {
                    status = ksCheck;
                    if (s.is_checkmate(ks, s.king_check_paths(ks))) status = ksMate;
                } else if (kingColor != lastMoverColor && s.is_stalemate(ks)) {
                    status = ksDraw;
                }
            }
            board.Let_BoardArray(saved);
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
            CBoard::TrialPosition trial(board);
            const BoardArray saved = board.Get_BoardArray();
            allowed =
                search(board, color, "").castling_allowed(kingSide, castlingFlags, testAttacks);
            board.Let_BoardArray(saved);
        },
        color, kingSide, castlingFlags);
}

} // namespace chess
