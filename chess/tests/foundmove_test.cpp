// The short route of an untraced load: a plain move found on the men (FindPlainMove) and
// played on them (MoveFound) must give what the decoder and the executor give through the
// squares, and every move it cannot take must be left to them.
#include "chess/cgamemove.h"
#include "chess/cgamemove_found.h"
#include "chess/cpgnmove.h"
#include "chess/menrules.h"

#include "chess/cposition.h"
#include "move_fixture.h"
#include "plain_moves.h"

#include <optional>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace chess::movetest {
namespace {

struct Case {
    const char* fen;
    const char* text;
    bool found; // whether the short route takes the move
};

const Case kCases[] = {
    // Plain moves: pawn steps, captures, the long pawn forms, a piece's capture, checks.
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e4", true},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e2e4", true},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "Nf3", true},
    {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -", "exd5", true},
    // A pawn's capture written with the target alone.
    {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -", "d5", true},
    {"rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -", "Nxe5", true},
    {"rnbqkbnr/pppp1ppp/8/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq -", "Bxf7+", true},
    {"rnbqkbnr/pppp1ppp/8/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq -", "Qxf7#", true},
    // Rights struck by a king's step, a rook's move and a rook taken on its corner.
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "Kf1", true},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "Rb1", true},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "Rxa8+", true},
    // Two knights onto one square: the qualifier picks one; the text shows it either way.
    {"4k3/8/8/8/8/8/8/1N2KN2 w - -", "Nbd2", true},
    {"4k3/8/8/8/8/8/8/1N2KN2 w - -", "Nfd2", true},
    {"4k3/8/8/8/8/8/8/1N2KN2 w - -", "Nb1d2", true},
    {"4k3/8/8/8/1N6/8/8/1N2K3 w - -", "N1d2", true},
    {"4k3/8/8/8/1N6/8/8/1N2K3 w - -", "N4d3", true},
    // One of the two is pinned: the other is the only mover and needs no qualifier.
    {"4k3/4r3/8/8/8/8/2N1N3/4K3 w - -", "Nd4", true},
    {"4k3/4r3/8/8/8/8/2N1N3/4K3 w - -", "Ncd4", true},
    // A double step leaves its e.p. square; stalemate.
    {"4k3/8/8/8/8/8/4P3/4K3 w - -", "e4", true},
    {"7k/8/6Q1/8/8/8/8/K7 w - -", "Qf7", true},
    // Left to the long route: ambiguity, castling, e.p. captures, promotions, a man of the
    // mover's own on the target, a pinned mover, no mover, texts that are not plain.
    {"4k3/8/8/8/8/8/8/1N2KN2 w - -", "Nd2", false},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "Kg1", false},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "O-O", false},
    {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6", "exf6", false},
    {"4k3/P7/8/8/8/8/8/4K3 w - -", "a8", false},
    {"4k3/P7/8/8/8/8/8/4K3 w - -", "a8=Q", false},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "Rb1", false},
    {"4k3/4r3/8/8/8/8/4N3/4K3 w - -", "Nd4", false},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e5", false},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "Ng1-f3", false},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e4!", false},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e4 ", false},
};

// What a move leaves: its squares, text, king status, position, rights and e.p. square.
struct Outcome {
    std::string from, to, san, fen;
    int32_t king = -1;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << o.from << '-' << o.to << ' ' << o.san << ' ' << o.king << ' ' << o.fen;
}

class FoundMove : public MoveTest {
protected:
    FoundMove() { executor.Initialize(&line); }
    ~FoundMove() override { executor.FreeObjects(); }

    void Start(const Case& c) {
        Load(c.fen);
        decoder.Let_Board(line.Board);
        decoder.Let_EPSquare(line.EP);
        decoder.Let_CastlingFlags(line.Flags);
    }
    int32_t Side(const Case& c) const {
        return std::string(c.fen).find(" b ") == std::string::npos ? 1 : 2;
    }
    // Through the decoder and the executor, as a load plays a move it checked.
    Outcome Long(const Case& c) {
        Start(c);
        decoder.Let_PlayMove(false);
        decoder.Let_PGNMove(Side(c), c.text);
        Outcome o;
        o.from = decoder.Get_FromSquare();
        o.to = decoder.Get_ToSquare();
        if (o.from.empty() || !decoder.Get_ErrorText().empty()) return o;
        executor.Let_MovesChecked(true);
        executor.Move(Sq(o.from), Sq(o.to), decoder.Get_PromoteTo());
        executor.Let_MovesChecked(false);
        o.san = executor.Get_PGNMove();
        o.king = executor.Get_KingStatus();
        o.fen = Fen(3 - Side(c));
        return o;
    }
    // Through the short route; nullopt when it leaves the move to the long one.
    std::optional<Outcome> Short(const Case& c) {
        Start(c);
        int32_t from = 0, to = 0;
        bool sole = false;
        if (!decoder.FindPlainMove(Side(c), c.text, line.EP, from, to, sole)) return std::nullopt;
        executor.MoveFound(from, to, sole);
        return Outcome{BStatic::SquareNames[from], BStatic::SquareNames[to], executor.Get_PGNMove(),
                       Fen(3 - Side(c)), executor.Get_KingStatus()};
    }

    // The move of Short(c) found once more from its position and handed to play; false when
    // it is not found.
    template <class Play> bool Replay(const Case& c, Play&& play) {
        Start(c);
        int32_t from = 0, to = 0;
        bool sole = false;
        if (!decoder.FindPlainMove(Side(c), c.text, line.EP, from, to, sole)) return false;
        play(from, to, sole);
        return true;
    }

    // A castling or promotion of the short route, found by find(from, to) on the board Start(c)
    // sets and played by play(from, to, san, owed): found where c says, and then as Long(c).
    template <class Find, class Play> void ExpectAsLong(const Case& c, Find&& find, Play&& play) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.text);
        const Outcome expected = Long(c);
        Start(c);
        int32_t from = 0, to = 0;
        const bool found = find(from, to);
        ASSERT_EQ(found, c.found);
        if (!found) return;
        std::string san = "old text";
        OwedMoveText owed(from, to, 'K', false, 0);
        play(from, to, san, owed);
        EXPECT_FALSE(owed);
        EXPECT_FALSE(expected.san.empty());
        EXPECT_EQ(executor.Get_PGNMove(), "");
        EXPECT_EQ((Outcome{BStatic::SquareNames[from], BStatic::SquareNames[to], san,
                           Fen(3 - Side(c)), executor.Get_KingStatus()}),
                  expected);
    }

    cpgnmove decoder;
    cgamemove executor;
};

// A found move's text written into a text of the caller's (a record's) is the text the executor
// keeps otherwise, and the executor keeps none then. Left owed, the move plays the same and the
// text written from what it owes is that text; a man told apart from others writes it at once.
TEST_F(FoundMove, TextWrittenIntoTheCallersTextIsTheOneKeptOtherwise) {
    bool owedSome = false, writtenSome = false;
    for (const bool owing : {false, true})
        for (const Case& c : kCases) {
            if (!c.found) continue;
            SCOPED_TRACE(std::string(c.fen) + " " + c.text + (owing ? " owing" : ""));
            const std::optional<Outcome> kept = Short(c);
            ASSERT_TRUE(kept);
            std::string san = "old text";
            OwedMoveText owed;
            bool played = true;
            ASSERT_TRUE(Replay(c, [&](int32_t from, int32_t to, bool sole) {
                if (owing)
                    played = executor.PlayFoundMove(from, to, sole, san, owed, false);
                else
                    executor.MoveFound(from, to, sole, san);
            }));
            ASSERT_TRUE(played);
            if (owed) {
                owedSome = true;
                EXPECT_EQ(san, "");
                std::string written = "old text";
                owed.WriteTo(written);
                EXPECT_EQ(written, kept->san);
            } else {
                writtenSome = writtenSome || owing;
                EXPECT_EQ(san, kept->san);
            }
            EXPECT_EQ(executor.Get_PGNMove(), "");
            EXPECT_EQ(executor.Get_KingStatus(), kept->king);
            EXPECT_EQ(Fen(3 - Side(c)), kept->fen);
        }
    EXPECT_TRUE(owedSome);
    EXPECT_TRUE(writtenSome);
}

TEST_F(FoundMove, PlainMovesComeOutAsTheLongRouteGivesThem) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.text);
        const Outcome expected = Long(c);
        const std::optional<Outcome> found = Short(c);
        ASSERT_EQ(found.has_value(), c.found);
        if (found) {
            EXPECT_FALSE(expected.san.empty());
            EXPECT_EQ(*found, expected);
        }
    }
}

// Two kings on squares of their own and up to eight other men anywhere, so that checks,
// pins, mates and stalemates come often.
BoardArray few_men(std::mt19937& rng) {
    static constexpr char kMen[] = "QRBNPPqrbnpp";
    menrules::Men men;
    men.fill(menrules::kEmpty);
    std::uniform_int_distribution<int> square(1, 64), count(0, 8), man(0, 11);
    const int white = square(rng);
    int black = square(rng);
    while (black == white)
        black = square(rng);
    men[white] = 'K';
    men[black] = 'k';
    for (int n = count(rng); n > 0; --n) {
        const int s = square(rng);
        if (men[s] == menrules::kEmpty) men[s] = kMen[man(rng)];
    }
    return BoardArray(men.begin(), men.end());
}

// The ordinary moves of color that leave its king unattacked: no promotion, no king taken.
std::vector<std::pair<int32_t, int32_t>> safe_moves(const menrules::Men& men, int32_t color) {
    int32_t ks = 0;
    for (int32_t i = 1; i <= 64; ++i)
        if (men[i] == menrules::KingCode(color)) ks = i;
    std::vector<std::pair<int32_t, int32_t>> moves;
    for (const auto& [from, to] : plain_safe_moves(men, color, ks, true)) {
        const int32_t rank = menrules::RankOf(to);
        const bool promotes = menrules::Kind(men[from]) == 'P' && (rank == 1 || rank == 8);
        if (!promotes && menrules::Kind(men[to]) != 'K') moves.emplace_back(from, to);
    }
    return moves;
}

// Random games of found moves from random positions: after each move the executor's status
// of the other side's king (safe, check, mate or stalemate, with the e.p. square the move
// leaves) is the one the full search of the traced board finds on the same men.
TEST_F(FoundMove, TheKingStatusAfterAFoundMoveIsTheOneTheFullSearchFinds) {
    std::mt19937 rng(1022027);
    int32_t reached[4] = {};
    for (int32_t game = 0; game < 2500; ++game) {
        board->Let_BoardArray(few_men(rng));
        line.Flags = "-";
        line.EP = "-";
        int32_t color = 1 + game % 2;
        for (int32_t ply = 0; ply < 8; ++ply) {
            const auto moves = safe_moves(board->ManCodes(), color);
            if (moves.empty()) break;
            const auto [from, to] =
                moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)];
            const std::string before = Board();
            executor.MoveFound(from, to, false);
            const int32_t found = executor.Get_KingStatus();
            tracer.TraceOn = true;
            tracer.TraceLevel = 1;
            const int32_t searched = board->Get_KingStatus(3 - color, color, line.EP);
            tracer.TraceOn = false;
            tracer.TraceLevel = 0;
            ASSERT_EQ(found, searched) << before << ' ' << BStatic::SquareNames[from] << '-'
                                       << BStatic::SquareNames[to] << " e.p. " << line.EP;
            ++reached[found];
            if (found == ksMate || found == ksDraw) break;
            color = 3 - color;
        }
    }
    // Every status is reached, so none of them is passed over by the shortcuts.
    for (int32_t status : {ksSafe, ksCheck, ksMate, ksDraw})
        EXPECT_GT(reached[status], 0) << status;
}

// Random positions, every man of the side to move sent to every square in each plain
// spelling: whatever the short route takes comes out as the long route gives it, and every
// ordinary move the long route finds for a single man (not the king's two-square step) the
// short route takes too.
TEST_F(FoundMove, AgreesWithTheLongRouteOnRandomPositions) {
    std::mt19937 random(20270102);
    const std::string pieces = "QRBNPqrbnp";
    int32_t taken = 0, left = 0;
    for (int32_t round = 0; round < 400; ++round) {
        char squares[8][8];
        for (auto& rank : squares)
            for (char& c : rank)
                c = '.';
        const auto place = [&](char man, int32_t lowRank, int32_t highRank) {
            for (;;) {
                const int32_t f = static_cast<int32_t>(random() % 8);
                const int32_t r =
                    lowRank + static_cast<int32_t>(random() % (highRank - lowRank + 1));
                if (squares[r][f] != '.') continue;
                squares[r][f] = man;
                return;
            }
        };
        place('K', 0, 7);
        place('k', 0, 7);
        const int32_t men = 3 + static_cast<int32_t>(random() % 10);
        for (int32_t m = 0; m < men; ++m) {
            const char man = pieces[random() % pieces.size()];
            if (man == 'P' || man == 'p')
                place(man, 1, 6);
            else
                place(man, 0, 7);
        }
        std::string fen;
        for (int32_t r = 7; r >= 0; --r) {
            int32_t blanks = 0;
            for (int32_t f = 0; f < 8; ++f) {
                if (squares[r][f] == '.') {
                    ++blanks;
                    continue;
                }
                if (blanks) fen += static_cast<char>('0' + blanks);
                blanks = 0;
                fen += squares[r][f];
            }
            if (blanks) fen += static_cast<char>('0' + blanks);
            if (r) fen += '/';
        }
        const bool white = random() % 2 == 0;
        fen += white ? " w - -" : " b - -";
        Load(fen);
        // The side not to move may not stand in check.
        const int32_t other = white ? 2 : 1;
        bool single = false;
        const int32_t otherKing = board->KingSquare(other, single);
        if (menrules::InCheck(board->ManCodes(), otherKing, other, true)) continue;
        const menrules::Men before = board->ManCodes();
        for (int32_t from = 1; from <= 64; ++from) {
            const int32_t code = before[from];
            if (menrules::ColorOf(code) != (white ? 1 : 2)) continue;
            const char kind = static_cast<char>(menrules::Kind(code));
            const std::string name = BStatic::SquareNames[from];
            for (int32_t to = 1; to <= 64; ++to) {
                if (to == from) continue;
                const std::string target = BStatic::SquareNames[to];
                const std::string x = before[to] == menrules::kEmpty ? "" : "x";
                const std::string letter = kind == 'P' ? "" : std::string(1, kind);
                const std::string texts[] = {letter + x + target,
                                             letter + name.substr(0, 1) + x + target,
                                             letter + name.substr(1, 1) + x + target,
                                             letter + name + x + target, letter + target + "+"};
                for (const std::string& text : texts) {
                    const Case c{fen.c_str(), text.c_str(), false};
                    SCOPED_TRACE(fen + " " + text);
                    const std::optional<Outcome> found = Short(c);
                    const Outcome expected = Long(c);
                    const bool kingsStep =
                        kind == 'K' &&
                        (std::abs(menrules::FileOf(from) - menrules::FileOf(to)) > 1);
                    const bool ordinary = !expected.san.empty() && decoder.Get_MoveKind() == 1 &&
                                          decoder.Get_PromoteTo().empty() && !kingsStep;
                    if (found) {
                        ++taken;
                        EXPECT_EQ(*found, expected);
                    } else {
                        ++left;
                        EXPECT_FALSE(ordinary) << expected;
                    }
                }
            }
        }
    }
    // Both routes were walked.
    EXPECT_GT(taken, 0);
    EXPECT_GT(left, 0);
}

// Castlings written "O-O" or "O-O-O", with a check or mate sign or none: found by the short
// route only where the long one plays them, and then with the same outcome.
const Case kCastlings[] = {
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "O-O", true},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "O-O-O", true},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "O-O", true},
    {"r3k2r/8/8/8/8/8/8/R3K2R b Qq -", "O-O-O", true},
    // The rook's new square gives check or mate.
    {"5k2/8/8/8/8/8/8/4K2R w K -", "O-O+", true},
    {"3k4/8/8/8/8/8/8/R3K3 w Q -", "O-O-O+", true},
    {"4rkr1/4p1p1/8/8/8/8/8/4K2R w K -", "O-O#", true},
    // The sign is what the text claims; the outcome is the executor's.
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "O-O+", true},
    // No right, a man between, no rook, the king in check or crossing an attacked square,
    // noughts and glyphs: the long route decides.
    {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq -", "O-O", false},
    {"r3k2r/8/8/8/8/8/8/RN2K2R w KQkq -", "O-O-O", false},
    {"r3k2r/8/8/8/8/8/8/4K3 w KQkq -", "O-O", false},
    {"r3k2r/8/8/8/8/8/4q3/R3K2R w KQkq -", "O-O", false},
    {"r3k2r/8/8/8/8/5q2/8/R3K2R w KQkq -", "O-O", false},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "0-0", false},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "O-O!", false},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "O-O++", false},
};

TEST_F(FoundMove, CastlingsComeOutAsTheLongRouteGivesThem) {
    for (const Case& c : kCastlings)
        ExpectAsLong(
            c,
            [&](int32_t& from, int32_t& to) {
                return decoder.FindCastling(Side(c), c.text, line.Flags, from, to);
            },
            [&](int32_t from, int32_t to, std::string& san, OwedMoveText& owed) {
                executor.PlayFoundCastling(from, to, san, owed, false);
            });
}

// Promotions written as the target or the pawn's file, "x" and the target, with "=" or not,
// then the man: found only where the long route plays them, and then as it plays them.
const Case kPromotions[] = {
    {"4k3/1P6/8/8/8/8/8/4K3 w - -", "b8=Q+", true},
    {"4k3/1P6/8/8/8/8/8/4K3 w - -", "b8Q", true},
    {"4k3/1P6/8/8/8/8/8/4K3 w - -", "b8=N", true},
    {"r3k3/1P6/8/8/8/8/8/4K3 w q -", "bxa8=Q+", true},
    {"4k3/8/8/8/8/8/6p1/4K2R b K -", "gxh1=Q+", true},
    {"4k3/8/8/8/8/8/p7/2K5 b - -", "a1=R+", true},
    // Blocked (twice), no pawn, a pinned pawn, no capture to make, no man or a king named, no "x",
    // glyphs: the long route decides.
    {"1n2k3/1P6/8/8/8/8/8/4K3 w - -", "b8=Q", false},
    {"4k3/8/8/8/8/8/8/4K3 w - -", "b8=Q", false},
    {"4k3/K1P4r/8/8/8/8/8/8 w - -", "c8=Q", false},
    {"4k3/8/8/8/8/8/p7/K7 b - -", "a1=Q", false},
    {"4k3/1P6/8/8/8/8/8/4K3 w - -", "bxa8=Q", false},
    {"4k3/1P6/8/8/8/8/8/4K3 w - -", "b8", false},
    {"4k3/1P6/8/8/8/8/8/4K3 w - -", "b8=K", false},
    {"r3k3/1P6/8/8/8/8/8/4K3 w q -", "ba8=Q", false},
    {"4k3/1P6/8/8/8/8/8/4K3 w - -", "b8=Q!", false},
};

TEST_F(FoundMove, PromotionsComeOutAsTheLongRouteGivesThem) {
    for (const Case& c : kPromotions) {
        char man = 0;
        ExpectAsLong(
            c,
            [&](int32_t& from, int32_t& to) {
                return decoder.FindPromotion(Side(c), c.text, from, to, man);
            },
            [&](int32_t from, int32_t to, std::string& san, OwedMoveText& owed) {
                EXPECT_EQ(std::string(1, man), decoder.Get_PromoteTo());
                executor.PlayFoundPromotion(from, to, man, san, owed);
            });
    }
}

} // namespace
} // namespace chess::movetest
