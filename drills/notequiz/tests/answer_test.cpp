/*
 * Checks typed answers against game moves, first through the answer checker and then through the
 * move comparer below it. The table of cases runs each answer under notation 0 and notation 1,
 * with the result expected for each. The other tests cover a notation number the checker does not
 * know and the comparer's switches one by one or all together.
 */
#include "drills/notequiz/canswer.h"
#include "drills/notequiz/cpgncompare.h"

#include <gtest/gtest.h>

namespace notequiz {
namespace {

// One typed answer, the game's move with its two squares, and the results expected under the two
// notations.
struct AnswerCase {
    const char* typed;
    const char* game;
    const char* from;
    const char* to;
    // Expected under notation 0, which also takes shortened forms: "ed" passes for exd5 and "qh5"
    // for Qh5+.
    bool abbreviated;
    // Expected under notation 1, where the capture and check marks must be there: "exd5" passes
    // for exd5 and "ed5" does not. The underscore is needed because short is a keyword.
    bool short_;
};

TEST(NotequizAnswerChecker, TypedAnswersUnderBothNotations) {
    // Leaving a mark out and typing a wrong one are different things: for Qxf7# under notation 0
    // "qf7" is right, but "qf7+" is wrong. A promotion must name its piece under both notations,
    // so "e8" fails for e8=Q. The row with " G1 " and " F3" shows that blanks and capitals in the
    // square names do no harm.
    const AnswerCase cases[] = {
        {"nf3", "Nf3", "g1", "f3", true, true},
        {"nxf3", "Nf3", "g1", "f3", false, false},
        {"ed", "exd5", "e4", "d5", true, false},
        {"ed5", "exd5", "e4", "d5", true, false},
        {"exd", "exd5", "e4", "d5", true, false},
        {"exd5", "exd5", "e4", "d5", true, true},
        {"e:d5", "exd5", "e4", "d5", true, true},
        {"de", "exd5", "e4", "d5", false, false},
        {"ab", "axb5", "a4", "b5", true, false},
        {"axb", "axb5", "a4", "b5", false, false},
        {"fb", "Bb5", "f1", "b5", true, false},
        {"qh5", "Qh5+", "d1", "h5", true, false},
        {"qh5+", "Qh5+", "d1", "h5", true, true},
        {"qh5#", "Qh5+", "d1", "h5", false, false},
        {"qf7", "Qxf7#", "h5", "f7", true, false},
        {"qf7+", "Qxf7#", "h5", "f7", false, false},
        {"qxf7#", "Qxf7#", "h5", "f7", true, true},
        {"qxf7++", "Qxf7#", "h5", "f7", true, true},
        {"e8q", "e8=Q", "e7", "e8", true, true},
        {"e8", "e8=Q", "e7", "e8", false, false},
        {"e8=n", "e8=Q", "e7", "e8", false, false},
        {"o-o", "O-O", "e1", "g1", true, true},
        {"0-0", "O-O", "e1", "g1", false, false},
        {"o-o", "O-O+", "e1", "g1", true, false},
        {"exd6 e.p.", "exd6", "e5", "d6", false, false},
        {"e4!?", "e4", "e2", "e4", true, true},
        {"nbd7", "Nbd7", "b8", "d7", true, true},
        {"nd7", "Nbd7", "b8", "d7", false, false},
        {"n8d7", "Nbd7", "b8", "d7", true, true},
        {"nb8d7", "Nbd7", "b8", "d7", true, true},
        {"nfd7", "Nbd7", "b8", "d7", false, false},
        {"n1d7", "Nbd7", "b8", "d7", false, false},
        {"ngf3", "Nf3", "g1", "f3", true, true},
        {"nbf3", "Nf3", "g1", "f3", true, true},
        {"nbe5", "Nf3", "g1", "f3", false, false},
        {"raa3", "R1a3", "a1", "a3", true, true},
        {"r5a3", "R1a3", "a1", "a3", false, false},
        {"qhe1", "Qh4e1", "h4", "e1", false, false},
        {"bc8q", "bxc8=Q", "b7", "c8", true, false},
        {"", "Nf3", "g1", "f3", false, false},
        {"NF3", "Nf3", " G1 ", " F3", true, true},
        {"Nf3", "Nf3", "g1", "f3", true, true},
    };
    // One checker serves all rows, so the notation is set again before each call; otherwise a row
    // would inherit notation 1 from the row before it.
    canswer checker;
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " for " + c.game);
        checker.Let_MoveNotation(0);
        // The two board images are left empty, so the results here rest on the squares and the
        // move texts alone.
        EXPECT_EQ(checker.IsCorrect("", "", c.from, c.to, c.typed, c.game), c.abbreviated);
        checker.Let_MoveNotation(1);
        EXPECT_EQ(checker.IsCorrect("", "", c.from, c.to, c.typed, c.game), c.short_);
    }
}

// A new checker starts at notation 0. Under notation 2 even an answer identical to the game's move
// is refused.
TEST(NotequizAnswerChecker, AnUnknownNotationMakesEveryAnswerWrong) {
    canswer checker;
    EXPECT_EQ(checker.Get_MoveNotation(), 0);
    checker.Let_MoveNotation(2);
    EXPECT_FALSE(checker.IsCorrect("", "", "g1", "f3", "Nf3", "Nf3"));
}

TEST(NotequizMoveComparer, SwitchesLeaveOutTheirTests) {
    cpgncompare c;
    // The comparer itself heeds case, so "nf3" does not match "Nf3" here.
    EXPECT_FALSE(c.PgnsCompareOk("Nf3", "", "nf3", false, false, false, false, false));
    EXPECT_TRUE(c.PgnsCompareOk("Nf3+", "", "Nf3#", false, false, false, false, false));
    EXPECT_FALSE(c.PgnsCompareOk("exd5", "", "ed5", false, false, false, false, false));
    // Only the second switch differs from the call before, and it lets the missing x pass.
    EXPECT_TRUE(c.PgnsCompareOk("exd5", "", "ed5", false, true, false, false, false));
    EXPECT_FALSE(c.PgnsCompareOk("ed6ep", "", "ed6", false, false, false, false, false));
    // The first switch does the same for a missing "ep".
    EXPECT_TRUE(c.PgnsCompareOk("ed6ep", "", "ed6", true, false, false, false, false));
    // Even with all five switches on, a different promotion piece remains a mismatch.
    EXPECT_FALSE(c.PgnsCompareOk("e8=Q", "", "e8=R", true, true, true, true, true));
    EXPECT_EQ(c.ProtoProp(), "");
}

} // namespace
} // namespace notequiz
