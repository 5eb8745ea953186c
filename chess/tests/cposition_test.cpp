#include "chess/cposition.h"

#include "chess/menrules.h"
#include "move_fixture.h"

#include <random>

namespace chess::movetest {
namespace {

struct StateCase {
    const char* name;
    const char* fen; // board, side to move, rights, en passant square
    int32_t state;
};

class PositionState : public MoveTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(PositionState, IsFoundAndTheBoardStaysAsItWas) {
    const StateCase& c = GetParam();
    Load(c.fen);
    const BoardArray before = board->Get_BoardArray();
    cposition position;
    const int32_t side = std::string(c.fen).find(" w") != std::string::npos ? 1 : 2;
    EXPECT_EQ(position.Get_PositionState(*board, side, line.EP), c.state) << c.fen;
    EXPECT_EQ(board->Get_BoardArray(), before);
    EXPECT_TRUE(abends.Calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PositionState,
    ::testing::Values(
        StateCase{"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", psValid},
        StateCase{"EmptyBoard", "8/8/8/8/8/8/8/8 w - -", psNoWhiteKing},
        StateCase{"OnlyWhiteKing", "8/8/8/8/8/8/8/4K3 w - -", psNoBlackKing},
        StateCase{"TwoWhiteKingsNoBlack", "8/8/8/8/8/8/8/3KK3 w - -", psNoBlackKing},
        StateCase{"TwoBlackKings", "3kk3/8/8/8/8/8/8/4K3 w - -", psTooManyKings},
        StateCase{"NinePawnsEach", "4k3/pppppppp/p7/8/8/P7/PPPPPPPP/4K3 w - -",
                  psTooManyWhitePawns},
        StateCase{"NineBlackPawns", "4k3/pppppppp/p7/8/8/8/8/4K3 w - -", psTooManyBlackPawns},
        StateCase{"PawnsBeforeMen", "rnbqkbnr/pppppppp/n7/8/8/P7/PPPPPPPP/4K3 w - -",
                  psTooManyWhitePawns},
        StateCase{"SeventeenBlackMen", "rnbqkbnr/pppppppp/n7/8/8/8/8/4K3 w - -", psTooManyBlackMen},
        StateCase{"BlackPawnOnA1", "4k3/8/8/8/8/8/8/p3K3 w - -", psPawnOnX1},
        StateCase{"WhitePawnOnH8", "4k2P/8/8/8/8/8/8/4K3 w - -", psPawnOnX1},
        StateCase{"FoolsMateWhiteToMove",
                  "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -", psWhiteMate},
        StateCase{"FoolsMateBlackToMove",
                  "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR b KQkq -", psWhiteMate},
        StateCase{"WhiteStalematedWhiteToMove", "4k3/8/8/8/8/8/2q5/K7 w - -", psWhiteStalemate},
        StateCase{"WhiteStalematedBlackToMove", "4k3/8/8/8/8/8/2q5/K7 b - -", psValid},
        StateCase{"BlackStalemated", "k7/2Q5/8/8/8/8/8/4K3 b - -", psBlackStalemate},
        // The rook is White's only man besides the king, pinned on the diagonal: no move.
        StateCase{"OnlyManPinned", "7k/8/8/8/3b4/8/1R1n4/K1n5 w - -", psWhiteStalemate},
        StateCase{"PinnedManMovesOnItsLine", "7k/8/8/8/3b4/8/1B1n4/K1n5 w - -", psValid},
        StateCase{"BlackMated", "k7/1Q6/1K6/8/8/8/8/8 w - -", psBlackMate},
        // The knight could take the checker, but it is pinned against its king.
        StateCase{"OnlyCapturerPinned", "k5r1/1b6/8/8/4N3/8/5n1P/6RK w - -", psWhiteMate},
        StateCase{"CapturerFree", "k5r1/8/8/8/4N3/8/5n1P/6RK w - -", psValid},
        // The queen can take either checker, never both.
        StateCase{"DoubleCheck", "k7/8/8/8/8/8/4QnPP/4r2K w - -", psWhiteMate},
        StateCase{"SingleCheckCapturable", "k7/8/8/8/8/8/4Q1PP/4r2K w - -", psValid},
        // A check by the pawn that just stepped two squares: only cxb6 e.p. answers it.
        StateCase{"CheckAnsweredOnlyEnPassant", "1r5k/2b5/8/1pPn4/K7/7r/8/8 w - b6", psValid},
        StateCase{"SameCheckWithoutEnPassant", "1r5k/2b5/8/1pPn4/K7/7r/8/8 w - -", psWhiteMate},
        // exd6 e.p. is White's only legal move.
        StateCase{"OnlyMoveEnPassant", "k7/8/4p3/3pP3/8/8/5q2/7K w - d6", psValid},
        StateCase{"NoMoveWithoutEnPassant", "k7/8/4p3/3pP3/8/8/5q2/7K w - -", psWhiteStalemate},
        // The e.p. capture would open the rank to the rook: it is no legal move.
        StateCase{"EnPassantPinnedOnTheRank", "k4b2/8/4p3/r2pP2K/8/8/8/4b1r1 w - d6",
                  psWhiteStalemate}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(MoveTest, KingStatusAsksStalemateOnlyOfTheSideToMove) {
    Load("4k3/8/8/8/8/8/2q5/K7 w - -");
    cposition position;
    EXPECT_EQ(position.Get_KingStatus(*board, 1, 2), ksDraw);
    EXPECT_EQ(position.Get_KingStatus(*board, 1, 1), ksSafe);
    Load("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -");
    EXPECT_EQ(position.Get_KingStatus(*board, 1, 1), ksMate);
    EXPECT_EQ(position.Get_KingStatus(*board, 2, 1), ksSafe);
    Load("4k3/8/8/8/8/8/8/4K2r w - -");
    EXPECT_EQ(position.Get_KingStatus(*board, 1, 2), ksCheck);
    // A colour without a king is safe.
    Load("8/8/8/8/8/8/8/4K2r w - -");
    EXPECT_EQ(position.Get_KingStatus(*board, 2, 1), ksSafe);
}

struct KingCase {
    const char* name;
    const char* fen;
    int32_t king, mover, status;
};

class KingStatusCases : public MoveTest, public ::testing::WithParamInterface<KingCase> {};

TEST_P(KingStatusCases, AreFoundAndTheBoardStaysAsItWas) {
    const KingCase& c = GetParam();
    Load(c.fen);
    const BoardArray before = board->Get_BoardArray();
    cposition position;
    EXPECT_EQ(position.Get_KingStatus(*board, c.king, c.mover), c.status) << c.fen;
    EXPECT_EQ(board->Get_BoardArray(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kings, KingStatusCases,
    ::testing::Values(
        KingCase{"BackRankMate", "R5k1/5ppp/8/8/8/8/8/6K1 b - -", 2, 1, ksMate},
        KingCase{"CheckerTaken", "R5k1/1b3ppp/8/8/8/8/8/6K1 b - -", 2, 1, ksCheck},
        KingCase{"CheckBlocked", "R5k1/5ppp/8/8/8/8/8/3r2K1 b - -", 2, 1, ksCheck},
        KingCase{"CheckerGuarded", "R5k1/5ppp/8/8/8/8/1B6/1R4K1 b - -", 2, 1, ksMate},
        KingCase{"GuardedKnightCheck", "k7/2N5/1Q6/8/8/8/8/K7 b - -", 2, 1, ksMate},
        KingCase{"PawnCheckStepAside", "k7/1P6/KN6/8/8/8/8/8 b - -", 2, 1, ksCheck},
        KingCase{"Stalemate", "7k/5Q2/6K1/8/8/8/8/8 b - -", 2, 1, ksDraw},
        KingCase{"StalemateNotAskedOfTheMover", "7k/5Q2/6K1/8/8/8/8/8 b - -", 2, 2, ksSafe},
        // White's only pawn may step but is pinned on the rank of its king: no move. Another
        // pawn off the king's lines may.
        KingCase{"OnlyPawnPinnedOnTheRank", "1r1b3k/8/8/8/KP5r/8/3n4/2b5 w - -", 1, 2, ksDraw},
        KingCase{"PawnOffTheKingsLines", "1r1b3k/8/8/8/KP5r/8/3n2P1/2b5 w - -", 1, 2, ksSafe},
        // A king or a pawn that touches any king of the other side gives check, even to
        // another king of that side than the one looked at (here the one on d1).
        KingCase{"KingTouchingTheOtherKing", "K7/1k6/8/8/8/8/8/3K4 w - -", 1, 1, ksCheck},
        KingCase{"PawnTouchingTheOtherKing", "8/1p6/K7/8/8/8/8/3K4 w - -", 1, 1, ksCheck}),
    [](const ::testing::TestParamInfo<KingCase>& info) { return std::string(info.param.name); });

TEST_F(MoveTest, CastlingIsRefusedThroughOrOntoAnAttackedSquare) {
    cposition position;
    const auto allowed = [&](const char* fen, bool kingSide) {
        Load(fen);
        return position.Get_CastlingAllowed(*board, 1, kingSide, "KQkq");
    };
    EXPECT_TRUE(allowed("4k3/8/8/8/8/8/8/R3K2R w KQ -", true));
    EXPECT_FALSE(allowed("4k3/8/8/8/8/6r1/8/R3K2R w KQ -", true)); // lands on g1
    EXPECT_TRUE(allowed("4k3/8/8/8/8/1r6/8/R3K2R w KQ -", false)); // b1 is not crossed
    EXPECT_FALSE(allowed("4k3/8/8/8/8/2r5/8/R3K2R w KQ -", false));
    EXPECT_FALSE(allowed("4k3/8/8/b7/8/8/8/R3K2R w KQ -", true)); // the king is in check
    // Without the attack tests only the men and the rights count.
    Load("4k3/8/8/b7/8/8/8/R3K2R w KQ -");
    EXPECT_TRUE(position.Get_CastlingAllowed(*board, 1, true, "KQkq", false));
}

} // namespace
} // namespace chess::movetest

namespace chess::movetest {
namespace {

// The king status by the plain search: check, then mate or, for the side to move, whether
// any man has a move that leaves its king safe.
int32_t plain_status(const menrules::Men& men, int32_t color, bool toMove) {
    const int32_t king = menrules::KingCode(color);
    int32_t ks = 0, kings = 0;
    for (int32_t i = 64; i >= 1; --i)
        if (men[i] == king) {
            ks = i;
            ++kings;
        }
    if (!ks) return ksSafe;
    const bool single = kings == 1;
    if (menrules::InCheck(men, ks, color, single)) return -1; // mate search not compared
    if (!toMove) return ksSafe;
    menrules::Squares targets;
    for (int32_t i = 1; i <= 64; ++i) {
        if (menrules::ColorOf(men[i]) != color) continue;
        menrules::Eligible(men, i, targets);
        for (int32_t n = 0; n < targets.n; ++n) {
            const int32_t t = targets.sq[n];
            if (menrules::ColorOf(men[t]) == color) continue;
            menrules::Men trial = men;
            trial[t] = trial[i];
            trial[i] = menrules::kEmpty;
            if (!menrules::InCheck(trial, men[i] == king ? t : ks, color, single)) return ksSafe;
        }
    }
    return ksDraw;
}

// Random positions with few men, so that a side often has no safe move.
// Two kings and up to seven other men anywhere.
BoardArray random_men(std::mt19937& rng) {
    static constexpr char kMen[] = "QRBNPqrbnp";
    menrules::Men men;
    men.fill(menrules::kEmpty);
    std::uniform_int_distribution<int> square(1, 64), count(0, 7), man(0, 9);
    men[square(rng)] = 'K';
    men[square(rng)] = 'k';
    for (int n = count(rng); n > 0; --n) {
        const int s = square(rng);
        if (men[s] == menrules::kEmpty) men[s] = kMen[man(rng)];
    }
    return BoardArray(men.begin(), men.end());
}

// Compares the status of each side's king in 4000 random positions with the plain search,
// asked of kept (one object for all) or of a fresh object each time; counts the stalemates.
// knownOut asks with the king known to be out of check, and compares the king sight left.
int stalemates_as_the_plain_search_finds(CBoard& board, uint32_t seed, cposition* kept,
                                         bool knownOut = false) {
    std::mt19937 rng(seed);
    int stalemates = 0;
    for (int round = 0; round < 4000; ++round) {
        board.Let_BoardArray(random_men(rng));
        const menrules::Men& set = board.ManCodes();
        for (int32_t color : {1, 2}) {
            const int32_t plain = plain_status(set, color, true);
            if (plain < 0) continue;
            cposition fresh;
            cposition& asked = kept ? *kept : fresh;
            const int32_t status = knownOut
                                       ? asked.Get_KingStatus(board, color, 3 - color, "", false)
                                       : asked.Get_KingStatus(board, color, 3 - color, "");
            EXPECT_EQ(status, plain)
                << BStatic::BoardArrayToImage(board.Get_BoardArray()) << " colour " << color;
            if (status != plain) return -1;
            if (knownOut) {
                bool single = false;
                const int32_t ks = board.KingSquare(color, single);
                const MenFacts::KingSight* sight = board.Facts().KingSightOf(color);
                EXPECT_EQ(sight != nullptr, ks != 0);
                if (sight && (sight->square != ks || sight->single != single || sight->check))
                    ADD_FAILURE() << "king sight of colour " << color;
            }
            stalemates += status == ksDraw;
        }
    }
    return stalemates;
}

TEST_F(MoveTest, KingStatusAgreesWithThePlainSearch) {
    // The positions reach the case the shortcut must not hide.
    EXPECT_GT(stalemates_as_the_plain_search_finds(*board, 31122026, nullptr), 0);
}

// A position object looks first where it last found a man free to move: what stands there
// now (a man of the other side, a pinned man, a man without a move) decides nothing.
TEST_F(MoveTest, APositionAskedAgainAnswersAsAFreshOne) {
    cposition position;
    // White's pawn on a2 moves in the start; then a2 holds a pinned knight, White's only man.
    Load("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    EXPECT_EQ(position.Get_KingStatus(*board, 1, 2), ksSafe);
    Load("rr5k/8/8/8/8/8/N7/K7 w - -");
    EXPECT_EQ(position.Get_KingStatus(*board, 1, 2), ksDraw);
    // Black's pawn on h7 moves in the start; then h7 holds a white knight, free to move.
    Load("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq -");
    EXPECT_EQ(position.Get_KingStatus(*board, 2, 1), ksSafe);
    Load("k7/7N/1Q6/8/8/8/8/7K b - -");
    EXPECT_EQ(position.Get_KingStatus(*board, 2, 1), ksDraw);
    EXPECT_GT(stalemates_as_the_plain_search_finds(*board, 1012027, &position), 0);
}

// Told that the king is out of check, the object answers as the full search does, kept or
// fresh, and leaves the same king sight.
TEST_F(MoveTest, AKingKnownOutOfCheckHasTheStatusOfThePlainSearch) {
    cposition position;
    EXPECT_GT(stalemates_as_the_plain_search_finds(*board, 1012028, nullptr, true), 0);
    EXPECT_GT(stalemates_as_the_plain_search_finds(*board, 1012029, &position, true), 0);
}

} // namespace
} // namespace chess::movetest
