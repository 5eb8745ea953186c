/*
 * Plays moves through cgamemove on positions loaded from FEN text and checks the move text, the
 * resulting position, the king status and what the user was shown or asked. Load sets up the
 * fixture's position, Initialize ties a cgamemove to the fixture's line, and Move then either
 * changes the position and yields a text, or leaves the position alone and yields an empty text. A
 * table of cases runs through one parameterized test. The separate tests cover what the table
 * cannot express: promotion questions, loading modes, and state carried from one move to the next
 * on the same object.
 */
#include "chess/cgamemove.h"

#include "chess/cposition.h"
#include "move_fixture.h"

namespace chess::movetest {
namespace {

// One row of the table. The name becomes part of the test's name, the next four fields are the
// input and the last three the expected result. A refused row leaves after empty and status 0, and
// the test reads neither of them.
struct MoveCase {
    const char* name;
    const char* fen; // board, side, rights, en passant square
    const char* from;
    const char* to;
    const char* promote;
    const char* san;   // empty: refused
    const char* after; // the line after a move that stands
    int32_t status;
};

class Execute : public MoveTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Execute, PlaysOrRefusesTheMove) {
    const MoveCase& c = GetParam();
    Load(c.fen);
    // Sides are numbered 1 for white and 2 for black, so 3 - side below is the opponent, who is to
    // move once the move stands.
    const int32_t side = std::string(c.fen).find(" w ") != std::string::npos ? 1 : 2;
    const std::string before = Fen(side);
    cgamemove move;
    move.Initialize(&line);
    move.Move(Sq(c.from), Sq(c.to), c.promote);
    EXPECT_EQ(move.Get_PGNMove(), c.san);
    // A refusal must leave the whole position as it was, including rights and en passant square,
    // and show exactly one message. The ASSERT ends the test on a wrong count, so Messages[0] is
    // not read from an empty list.
    if (std::string(c.san).empty()) {
        EXPECT_EQ(Fen(side), before);
        ASSERT_EQ(prompts.Messages.size(), 1u);
        EXPECT_EQ(prompts.Messages[0].Prompt, "Illegal move");
        // This holds because the object is new and has played nothing; after an earlier move that
        // stood, a refusal keeps that move's status instead.
        EXPECT_EQ(move.Get_KingStatus(), ksSafe);
    } else {
        EXPECT_EQ(Fen(3 - side), c.after);
        EXPECT_TRUE(prompts.Messages.empty());
        EXPECT_EQ(move.Get_KingStatus(), c.status);
    }
    // The rows that promote name their man, so the control is not asked, not even when the named
    // man is refused, as with a king.
    EXPECT_TRUE(game->Control.Asked.empty());
    EXPECT_TRUE(abends.Calls.empty());
}

// The less obvious rows: long castling stands with b1 attacked, since the king crosses only d1 and
// c1, and an attack on either of those refuses it. Ra1xa8 ends a right on both sides, so KQkq
// becomes Kk. A double step records its square even when no pawn can take there, as e3 after
// e2-e4. After b7-b5+ the pawn on c5 can take on b6, so the status is check, not mate. Names go to
// GoogleTest, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Moves, Execute,
    ::testing::Values(
        MoveCase{"PawnDoubleStep", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e2",
                 "e4", "", "e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", ksSafe},
        MoveCase{"KnightOverMen", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "g8",
                 "f6", "", "Nf6", "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -",
                 ksSafe},
        MoveCase{"Qualified", "4k2K/8/8/8/8/8/8/R6R w - -", "h1", "d1", "", "Rhd1",
                 "4k2K/8/8/8/8/8/8/R2R4 b - -", ksSafe},
        MoveCase{"PinnedManRefused", "4k3/4r3/8/8/8/8/4B3/4K2R w K e6", "e2", "d3", "", "", "", 0},
        MoveCase{"BlockedPathRefused", "4k3/8/8/8/8/8/8/R2QK3 w - -", "a1", "e1", "", "", "", 0},
        MoveCase{"ShortCastling", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1", "g1", "", "O-O",
                 "r3k2r/8/8/8/8/8/8/R4RK1 b kq -", ksSafe},
        MoveCase{"BlackLongCastling", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8", "c8", "", "O-O-O",
                 "2kr3r/8/8/8/8/8/8/R3K2R w KQ -", ksSafe},
        MoveCase{"LongCastlingB1Attacked", "1r2k3/8/8/8/8/8/8/R3K3 w Q -", "e1", "c1", "", "O-O-O",
                 "1r2k3/8/8/8/8/8/8/2KR4 b - -", ksSafe},
        MoveCase{"LongCastlingD1Attacked", "3rk3/8/8/8/8/8/8/R3K3 w Q -", "e1", "c1", "", "", "",
                 0},
        MoveCase{"LongCastlingC1Attacked", "2r1k3/8/8/8/8/8/8/R3K3 w Q -", "e1", "c1", "", "", "",
                 0},
        MoveCase{"CastlingOutOfCheck", "4k3/4r3/8/8/8/8/8/R3K3 w Q -", "e1", "c1", "", "", "", 0},
        MoveCase{"CastlingThroughCheck", "4kr2/8/8/8/8/8/8/4K2R w K -", "e1", "g1", "", "", "", 0},
        MoveCase{"CastlingWithoutRight", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq -", "e1", "g1", "", "", "",
                 0},
        MoveCase{"RookLeavesCorner", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "h1", "h2", "", "Rh2",
                 "r3k2r/8/8/8/8/8/7R/R3K3 b Qkq -", ksSafe},
        MoveCase{"KingLeavesHome", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8", "d8", "", "Kd8",
                 "r2k3r/8/8/8/8/8/8/R3K2R w KQ -", ksSafe},
        MoveCase{"RookTakenOnCorner", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "a1", "a8", "", "Rxa8+",
                 "R3k2r/8/8/8/8/8/8/4K2R b Kk -", ksCheck},
        MoveCase{"EnPassant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5", "d6", "", "exd6 ep",
                 "4k3/8/3P4/8/8/8/8/4K3 b - -", ksSafe},
        MoveCase{"EnPassantBlack", "4k3/8/8/8/5Pp1/8/8/4K3 b - f3", "g4", "f3", "", "gxf3 ep",
                 "4k3/8/8/8/8/5p2/8/4K3 w - -", ksSafe},
        MoveCase{"EnPassantOtherSquare", "4k3/8/8/3pP3/8/8/8/4K3 w - c6", "e5", "d6", "", "", "",
                 0},
        MoveCase{"EnPassantNoSquare", "4k3/8/8/3pP3/8/8/8/4K3 w - -", "e5", "d6", "", "", "", 0},
        MoveCase{"PromoteQueen", "8/4P3/8/8/8/k7/8/4K3 w - -", "e7", "e8", "Q", "e8=Q",
                 "4Q3/8/8/8/8/k7/8/4K3 b - -", ksSafe},
        MoveCase{"PromoteRook", "8/4P3/8/8/8/k7/8/4K3 w - -", "e7", "e8", "R", "e8=R",
                 "4R3/8/8/8/8/k7/8/4K3 b - -", ksSafe},
        MoveCase{"PromoteBishop", "8/4P3/8/8/8/k7/8/4K3 w - -", "e7", "e8", "B", "e8=B",
                 "4B3/8/8/8/8/k7/8/4K3 b - -", ksSafe},
        MoveCase{"PromoteKnightLetterInWrongCase", "8/4P3/8/8/8/k7/8/4K3 w - -", "e7", "e8", "n",
                 "e8=N", "4N3/8/8/8/8/k7/8/4K3 b - -", ksSafe},
        MoveCase{"BlackPromotesWithCheck", "4k3/8/8/8/8/8/4p3/K7 b - -", "e2", "e1", "q", "e1=Q+",
                 "4k3/8/8/8/8/8/8/K3q3 w - -", ksCheck},
        MoveCase{"CapturePromotion", "3rk3/4P3/8/8/8/8/8/K7 w - -", "e7", "d8", "N", "exd8=N",
                 "3Nk3/8/8/8/8/8/8/K7 b - -", ksSafe},
        MoveCase{"PromotionToKingRefused", "8/4P3/8/8/8/k7/8/4K3 w - -", "e7", "e8", "K", "", "",
                 0},
        MoveCase{"PinnedPromotionRefused", "8/3kP2R/8/8/8/8/8/4K3 w - -", "e7", "e8", "Q", "e8=Q+",
                 "4Q3/3k3R/8/8/8/8/8/4K3 b - -", ksCheck},
        MoveCase{"Mate", "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3", "d8", "h4",
                 "", "Qh4++", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -", ksMate},
        MoveCase{"Stalemate", "4k3/8/8/8/8/8/3q4/K7 b - -", "d2", "c2", "", "Qc2",
                 "4k3/8/8/8/8/8/2q5/K7 w - -", ksDraw},
        MoveCase{"MateOnlyUnlessEnPassant", "1r5k/1pb5/8/2Pn4/K7/7r/8/8 b - -", "b7", "b5", "",
                 "b5+", "1r5k/2b5/8/1pPn4/K7/7r/8/8 w - b6", ksCheck},
        MoveCase{"EmptyFromSquare", "4k3/8/8/8/8/8/8/4K3 w - -", "d4", "d5", "", "", "", 0}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// Starts each test with a white pawn on e7, one step from promoting. The black king on a3 is out
// of reach of any man that appears on e8, so the expected texts carry no check sign.
class Promotion : public MoveTest {
protected:
    void SetUp() override { Load("8/4P3/8/8/8/k7/8/4K3 w - -"); }
};

// PGNLoading silences the refusal message but not this question: an empty promote argument still
// makes the control ask, and its answer decides the man.
TEST_F(Promotion, UnnamedManIsAskedEvenWhileLoading) {
    game->PGNLoading = true;
    game->Control.Answers = {"B"};
    cgamemove move;
    move.Initialize(&line);
    move.Move(Sq("e7"), Sq("e8"), "");
    EXPECT_EQ(move.Get_PGNMove(), "e8=B");
    EXPECT_EQ(game->Control.Asked, std::vector<std::string>{"white"});
    EXPECT_EQ(game->Control.FontUsed, "Chess Cases");
    EXPECT_EQ(Fen(2), "4B3/8/8/8/8/k7/8/4K3 b - -");
}

// No answer is queued, so the control names no man. The move is taken back, and unlike an illegal
// move it shows no message even though nothing is being loaded.
TEST_F(Promotion, NoManPickedRefusesAndRestores) {
    const std::string before = Fen(1);
    cgamemove move;
    move.Initialize(&line);
    move.Move(Sq("e7"), Sq("e8"), "");
    EXPECT_EQ(move.Get_PGNMove(), "");
    EXPECT_EQ(game->Control.Asked.size(), 1u);
    EXPECT_EQ(Fen(1), before);
    EXPECT_TRUE(prompts.Messages.empty());
}

// An object constructed with true takes a queen when no man is named, without asking the control.
TEST_F(Promotion, ViewerPromotesToAQueen) {
    cgamemove move(true);
    move.Initialize(&line);
    move.Move(Sq("e7"), Sq("e8"), "");
    EXPECT_EQ(move.Get_PGNMove(), "e8=Q");
    EXPECT_TRUE(game->Control.Asked.empty());
    EXPECT_EQ(Fen(2), "4Q3/8/8/8/8/k7/8/4K3 b - -");
}

// The bishop on e2 shields its king from the rook on e7, so leaving the file is refused. The
// refusal shows only in the empty text, which is what a caller has to test while loading.
TEST_F(MoveTest, RefusedWhileLoadingShowsNothing) {
    Load("4k3/4r3/8/8/8/8/4B3/4K3 w - -");
    game->PGNLoading = true;
    cgamemove move;
    move.Initialize(&line);
    move.Move(Sq("e2"), Sq("d3"), "");
    EXPECT_EQ(move.Get_PGNMove(), "");
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(Fen(1), "4k3/4r3/8/8/8/8/4B3/4K3 w - -");
}

// The same pinned bishop may leave here, because fast loading does not test whether the mover's
// own king is left attacked.
TEST_F(MoveTest, FastLoadSkipsKingTests) {
    Load("4k3/4r3/8/8/8/8/4B3/4K3 w - -");
    board->Let_FastLoad(true);
    cgamemove move;
    move.Initialize(&line);
    move.Move(Sq("e2"), Sq("d3"), "");
    EXPECT_EQ(move.Get_PGNMove(), "Bd3");
    EXPECT_EQ(move.Get_KingStatus(), ksSafe);
    // Castling still needs its right.
    Load("4k3/8/8/8/8/8/8/4K2R w Q -");
    // The line holds only Q, so e1-g1 is refused. The object still points at the same line, so it
    // needs no new Initialize after the second Load, and the refusal clears the "Bd3" it held
    // before.
    move.Move(Sq("e1"), Sq("g1"), "");
    EXPECT_EQ(move.Get_PGNMove(), "");
}

// A refused move empties the move text but not the king status, so the two can describe different
// moves; test the text first.
TEST_F(MoveTest, KingStatusStaysAfterARefusedMove) {
    Load("4k3/8/8/8/8/8/8/R3K3 w Q -");
    cgamemove move;
    move.Initialize(&line);
    move.Move(Sq("a1"), Sq("a8"), "");
    EXPECT_EQ(move.Get_KingStatus(), ksCheck);
    // d8 lies on the eighth rank, still covered by the rook on a8, so the king does not escape the
    // check there.
    move.Move(Sq("e8"), Sq("d8"), "");
    EXPECT_EQ(move.Get_PGNMove(), "");
    EXPECT_EQ(move.Get_KingStatus(), ksCheck);
}

} // namespace
} // namespace chess::movetest

namespace chess::movetest {
namespace {

// Runs the same capture twice: right after d7-d5, and again after one more move by each side, when
// the chance has passed.
TEST_F(MoveTest, EnPassantOnlyRightAfterTheDoubleStep) {
    for (bool atOnce : {true, false}) {
        Load("4k3/3p4/8/4P3/8/8/8/4K3 b - -");
        // Both passes share one fixture, so the list is emptied for the count at the end to cover
        // this pass alone.
        prompts.Messages.clear();
        cgamemove move;
        move.Initialize(&line);
        move.Move(Sq("d7"), Sq("d5"), "");
        EXPECT_EQ(line.EP, "d6");
        if (!atOnce) {
            move.Move(Sq("e1"), Sq("e2"), "");
            move.Move(Sq("e8"), Sq("e7"), "");
            // The pawns stand exactly as before; only the lost square makes e5xd6 illegal now.
            EXPECT_EQ(line.EP, "-");
        }
        move.Move(Sq("e5"), Sq("d6"), "");
        EXPECT_EQ(move.Get_PGNMove(), atOnce ? "exd6 ep" : "");
        // The pawn taken stands on d5, not on the target square d6, so d5 must be emptied
        // separately; on refusal it keeps its pawn.
        EXPECT_EQ(Sq("d5").Get_Man(), atOnce ? " " : "p");
        EXPECT_EQ(prompts.Messages.size(), atOnce ? 0u : 1u);
    }
}

} // namespace
} // namespace chess::movetest
