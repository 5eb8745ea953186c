// Variations bound to their lines: the first move fills the spawn cell and makes the line,
// the way back to the parent, deletion with nested lines, and the result on cuts.
#include "fixture.h"

#include <gtest/gtest.h>

namespace table::test {
namespace {

using Rows = std::vector<std::string>;
using Cell = std::pair<int32_t, int32_t>;

// Play answers with one digit for each move in the script, 0 for a move taken and 1 for a move
// refused. Words such as sel, var and show add no digit, so "10" below covers two moves.
TEST(Variation, FirstMoveFillsTheSpawnAndMakesTheLineCurrent) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,1 var");
    EXPECT_EQ(h.game.lines.size(), 1u); // no line until the first move
    // The spawn replaces White's Nf3, so Black's d5 is refused and White's Bc4 is taken.
    EXPECT_EQ(Play(h.game, "B:d5 W:Bc4"), "10");
    // Must stop the test here on failure: without a second line, cur() would still be the main
    // line and the checks below would describe the wrong one.
    ASSERT_EQ(h.game.lines.size(), 2u);
    Line& var = h.game.cur();
    EXPECT_EQ(var.key, "0001");
    EXPECT_EQ(var.back, h.game.main);
    EXPECT_EQ(var.firstNumber, 2);
    // Colour 1 is White and 2 is Black, the same numbers as the columns of the move cells.
    EXPECT_EQ(var.firstColor, 1);
    EXPECT_FALSE(var.threat);
    EXPECT_EQ(Play(h.game, "B:Be7 W:O-O"), "00");
    EXPECT_EQ(Texts(*var.list), (Rows{"[Back]|White|Black", "2.|Bc4|Be7", "3.|O-O|"}));
    // The spawn row stands directly under the move it replaces, so Nc6 moves out of row 2 into a
    // row of its own. Rows 2 and 4 both carry number 2, with dots for the half that is elsewhere.
    EXPECT_EQ(
        Texts(*h.game.line("MAIN").list),
        (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|...", "--->2.|Bc4|...", "2.|...|Nc6"}));
    // The grid shows the variation, painted in full.
    EXPECT_EQ(GridTexts(h.game.grid), Texts(*var.list));
}

// A threat is a second move in a row by the side that has just moved. After White's 2.Nf3 Black's
// reply is skipped, so the line starts at number 2 + 1 = 3, again with White.
TEST(Variation, ThreatStartsAtTheNextMovePair) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 thr W:Ng5");
    Line& var = h.game.cur();
    EXPECT_TRUE(var.threat);
    EXPECT_EQ(var.firstNumber, 3);
    EXPECT_EQ(Texts(*var.list), (Rows{"[Back]|White|Black", "3.|Ng5|"}));
    EXPECT_EQ(Texts(*h.game.line("MAIN").list),
              (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|...", "--->3.|Ng5|..."}));
}

// Nothing follows e5 in its row, so the row is not split and the spawn simply goes below it. Dots
// fill White's half both in the spawn row and in the first row of the variation.
TEST(Variation, BlackVariationStartsWithDots) {
    Harness h;
    Play(h.game, "W:e4 B:e5 sel:1,2 var B:c5 W:Nf3");
    Line& var = h.game.cur();
    EXPECT_EQ(Texts(*var.list), (Rows{"[Back]|White|Black", "1.|...|c5", "2.|Nf3|"}));
    EXPECT_EQ(Texts(*h.game.line("MAIN").list),
              (Rows{"[Home]|White|Black", "1.|e4|e5", "--->1.|...|c5"}));
}

TEST(Variation, BackCellReturnsToTheParentAtTheSpawn) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,1 var W:Bc4 B:Bc5");
    Line& var = h.game.cur();
    // Empties the record of selections, so that front() and back() below show only what the click
    // on the back cell adds: first the click itself, last the spawn cell in the parent.
    h.game.selected.clear();
    var.list->SelectCell(0, 0);
    EXPECT_EQ(h.game.current, h.game.main);
    CMovelist& main = *h.game.line("MAIN").list;
    EXPECT_EQ(Cell(main.CurrentRow(), main.CurrentCol()), Cell(3, 1));
    ASSERT_FALSE(h.game.selected.empty());
    EXPECT_EQ(h.game.selected.front(), Cell(0, 0));
    EXPECT_EQ(h.game.selected.back(), Cell(3, 1));
    // The variation keeps its selected move for when it is shown again.
    EXPECT_EQ(Cell(var.list->CurrentRow(), var.list->CurrentCol()), Cell(1, 2));
    // Stepping back from a variation's first move returns to the parent too.
    Play(h.game, "show:0001 sel:1,1 prev");
    EXPECT_EQ(h.game.current, h.game.main);
}

// Black opens this line, so (1, 1) holds only dots and the first move is at (1, 2). Home cannot
// stop at (0, 0) here, because selecting that cell leaves the variation for its parent.
TEST(Variation, HomeCellOfAVariationSelectsItsFirstMove) {
    Harness h;
    Play(h.game, "W:e4 B:e5 sel:1,2 var B:c5 W:Nf3 home");
    CMovelist& var = h.game.list();
    EXPECT_EQ(Cell(var.CurrentRow(), var.CurrentCol()), Cell(1, 2));
}

// The "!" goes to Bc5, the move played last, and stays inside the variation. The "?" goes to Bc4,
// whose text the parent repeats in its spawn cell, so both lists must change.
TEST(Variation, OpinionOfTheFirstMoveShowsInTheSpawn) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 var W:Bc4 B:Bc5 ch:! sel:1,1 ch:?");
    EXPECT_EQ(Texts(h.game.list()), (Rows{"[Back]|White|Black", "2.|Bc4?|Bc5!"}));
    EXPECT_EQ(Texts(*h.game.line("MAIN").list),
              (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|...", "--->2.|Bc4?|..."}));
}

TEST(Variation, DeletingTakesNestedLines) {
    Harness h;
    // A variation of Nf3, and inside it a variation of its second move.
    Play(h.game, "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,1 var W:Bc4 B:Bc5 var B:Nf6");
    ASSERT_EQ(h.game.lines.size(), 3u);
    // Cell (3, 1) is the spawn of the outer variation. The nested line hangs on a spawn inside
    // that variation and would have no parent left, so three lines become one.
    Play(h.game, "show:MAIN sel:3,1 delvar");
    EXPECT_EQ(h.game.lines.size(), 1u);
    // With the spawn row gone, the two halves of move 2 are joined in one row again.
    EXPECT_EQ(Texts(h.game.list()), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|Nc6"}));
    EXPECT_TRUE(h.game.changed);
    // The cell that moved into the closed row's place is selected.
    EXPECT_EQ(Cell(h.game.list().CurrentRow(), h.game.list().CurrentCol()), Cell(2, 1));
}

// Cell (1, 1) holds the plain move e4, so there is no variation to delete and the moves must stay
// as they are.
TEST(Variation, DeleteVariationNeedsASpawnCell) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 sel:1,1 delvar");
    EXPECT_EQ(Texts(h.game.list()), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|"}));
}

// A cut includes the selected move. From (1, 2) it takes e5, Nf3 and the spawn under Nf3, and the
// spawn's line goes with it. The selection falls back to e4, the last move left.
TEST(Variation, DeleteToEndTakesTheLinesOfItsSpawns) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 var W:Bc4 show:MAIN sel:1,2 delend");
    EXPECT_EQ(h.game.lines.size(), 1u);
    EXPECT_EQ(Texts(h.game.list()), (Rows{"[Home]|White|Black", "1.|e4|"}));
    EXPECT_EQ(h.game.list().Get_LastMoveColor(), 1);
    EXPECT_EQ(Cell(h.game.list().CurrentRow(), h.game.list().CurrentCol()), Cell(1, 1));
}

TEST(Variation, CutInsideAVariationKeepsTheGamesResult) {
    Harness h;
    // The first cut takes only Bc5, at (1, 2) of the variation. The main line still ends where it
    // did, so its result must survive.
    Play(h.game, "W:e4 B:e5 W:Nf3 res:1-0 sel:2,1 var W:Bc4 B:Bc5 sel:1,2 delend");
    EXPECT_EQ(h.game.result, "1-0");
    EXPECT_EQ(Texts(h.game.list()), (Rows{"[Back]|White|Black", "2.|Bc4|"}));
    EXPECT_EQ(h.game.line("MAIN").list->Get_Result(), "1-0");
    // A cut in the main line clears it.
    Play(h.game, "show:MAIN sel:1,2 delend");
    EXPECT_EQ(h.game.result, "");
}

TEST(DeleteToEnd, AtTheFirstMoveLeavesAClearedList) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 sel:1,1 delend");
    CMovelist& list = h.game.list();
    // The cleared list keeps its header and one numbered row with empty cells, which is why it
    // counts two grid rows.
    EXPECT_EQ(Texts(list), (Rows{"[Home]|White|Black", "1.||"}));
    EXPECT_EQ(list.Get_GridRows(), 2);
    EXPECT_EQ(Cell(list.CurrentRow(), list.CurrentCol()), Cell(0, 0));
    EXPECT_FALSE(list.Get_FirstMoveAdded());
    EXPECT_EQ(list.Get_LastMoveNumber(), 0);
    EXPECT_EQ(GridTexts(h.game.grid), Texts(list));
    EXPECT_FALSE(h.game.cur().locked); // the board takes a first move again
    // White has to open the game again: Black's e5 is refused, then d4 and d5 are taken into the
    // same blank row.
    EXPECT_EQ(Play(h.game, "B:e5 W:d4 B:d5"), "100");
    EXPECT_EQ(Texts(list), (Rows{"[Home]|White|Black", "1.|d4|d5"}));
}

TEST(DeleteToEnd, SetsTheLastColourAndNumber) {
    Harness h;
    // Cutting Bb5 leaves row 3 without a move, so the whole row goes. Black's Nc6 is then last:
    // colour 2, number 2, cell (2, 2).
    Play(h.game, "W:e4 B:e5 W:Nf3 B:Nc6 W:Bb5 sel:3,1 delend");
    CMovelist& list = h.game.list();
    EXPECT_EQ(list.Get_LastMoveColor(), 2);
    EXPECT_EQ(Cell(list.CurrentRow(), list.CurrentCol()), Cell(2, 2));
    EXPECT_EQ(list.Get_LastMoveNumber(), 2);
    // This cut takes only the Black half of row 2. The row stays for Nf3, White becomes the last
    // colour, and the next Black move fills the same row before 3.Bc4 adds a new one.
    Play(h.game, "sel:2,2 delend");
    EXPECT_EQ(list.Get_LastMoveColor(), 1);
    EXPECT_EQ(Texts(list), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|"}));
    EXPECT_EQ(Play(h.game, "B:Nf6 W:Bc4"), "00");
    EXPECT_EQ(Texts(list), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|Nf6", "3.|Bc4|"}));
}

// The home cell holds no move, so a cut has nowhere to begin. The row that shows the result stays
// along with the moves.
TEST(DeleteToEnd, AtTheHomeCellDoesNothing) {
    Harness h;
    Play(h.game, "W:e4 B:e5 res:1-0 sel:0,0 delend");
    EXPECT_EQ(Texts(h.game.list()), (Rows{"[Home]|White|Black", "1.|e4|e5", "|1-0|"}));
    EXPECT_EQ(h.game.result, "1-0");
}

TEST(Variation, TheSpawnTakesOnlyItsColour) {
    Harness h;
    EXPECT_EQ(Play(h.game, "W:e4 B:e5 sel:1,2 var W:d4"), "001");
    ASSERT_EQ(h.prompts.Messages.size(), 1u);
    EXPECT_EQ(h.prompts.Messages[0].Prompt, "Black to move.");
    EXPECT_EQ(h.game.lines.size(), 1u);
    // The refused move must leave the spawn unfilled and no line behind, otherwise Black's c5
    // below could not open the variation.
    EXPECT_EQ(h.game.list().MoveCell(2, 2)->Get_Text(), "???");
    // The board went back to the position before the refused move.
    EXPECT_EQ(h.game.cur().board[0], 'D');
    EXPECT_EQ(Play(h.game, "B:c5"), "0");
    EXPECT_EQ(h.game.lines.size(), 2u);
}

TEST(Results, OnlyTheMainLineHasOne) {
    Harness h;
    Play(h.game, "W:e4 B:e5 sel:1,1 var W:d4");
    // Reset so that the last check sees only what SetResult does in a variation.
    h.game.changed = false;
    h.game.list().SetResult("1-0");
    EXPECT_EQ(Texts(h.game.list()), (Rows{"[Back]|White|Black", "1.|d4|"}));
    EXPECT_FALSE(h.game.changed);
}

TEST(Opinions, ACancelledDialogChangesNothing) {
    Harness h;
    Play(h.game, "W:e4 op:!");
    h.game.changed = false;
    h.game.list().EditOpinion(); // no answer: the dialog gives back what it was given
    EXPECT_FALSE(h.game.changed);
    EXPECT_EQ(h.game.list().MoveCell(1, 1)->Get_Text(), "e4!");
    h.game.opinionAnswers.push_back("??");
    h.game.list().EditOpinion();
    EXPECT_TRUE(h.game.changed);
    EXPECT_EQ(h.game.list().MoveCell(1, 1)->Get_Text(), "e4??");
    EXPECT_EQ(GridTexts(h.game.grid)[1], "1.|e4??|");
}

TEST(Variation, EmptyVariationTakesNoOpinion) {
    Harness h;
    Play(h.game, "W:e4 var ch:!");
    EXPECT_EQ(h.game.list().MoveCell(2, 1)->Get_Text(), "???");
    EXPECT_EQ(Play(h.game, "W:d4"), "0"); // still opens the variation
    EXPECT_EQ(h.game.lines.size(), 2u);
}

TEST(Variation, StartRecords) {
    Harness h;
    Play(h.game, "W:e4 B:e5 sel:1,1 var");
    CMovelist& list = h.game.list();
    // The spawn cell has a record before any move is made in it; its after-image is the position
    // in which the new line begins.
    auto start = list.MoveCell(2, 1)->Get_MoveDetail();
    ASSERT_TRUE(start);
    // A variation starts before the move it replaces, a threat after it.
    EXPECT_EQ(start->Get_AfterImage()[0], 'B');
    EXPECT_EQ(start->Get_CastlingFlags(chess::mdbaAfter), "KQkq");
    EXPECT_EQ(h.game.cur().board[0], 'B');
    // Still on the spawn cell, thr attaches the threat to the same move e4. It lands below the
    // variation's row and is numbered one higher.
    Play(h.game, "thr");
    auto threat = list.MoveCell(3, 1)->Get_MoveDetail();
    EXPECT_EQ(Texts(list), (Rows{"[Home]|White|Black", "1.|e4|...", "--->1.|???|...",
                                 "--->2.|???|...", "1.|...|e5"}));
    // The first square of the image tells the two starts apart in this fixture: 'B' before e4, 'C'
    // after it.
    EXPECT_EQ(threat->Get_AfterImage()[0], 'C');
    EXPECT_TRUE(list.MoveCell(3, 1)->Get_IsThreat());
    EXPECT_FALSE(list.MoveCell(2, 1)->Get_IsThreat());
}

TEST(Variation, ClearMovelistDeletesTheVariationLines) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 var W:Bc4 show:MAIN");
    CMovelist& list = h.game.list();
    list.ClearMovelist();
    EXPECT_EQ(h.game.lines.size(), 1u);
    // The blank row has no number here, unlike the "1.||" that a cut at the first move leaves.
    EXPECT_EQ(Texts(list), (Rows{"[Home]|White|Black", "||"}));
    EXPECT_EQ(Cell(list.CurrentRow(), list.CurrentCol()), Cell(0, 0));
}

// One case: a script that ends on some selected cell, and the commands that cell allows.
struct Permission {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits or
    // underscores.
    const char* name;
    const char* script;
    // For example "11011001" for an empty spawn allows everything but EditOpinion, AddNullMove and
    // DeletePrevious.
    const char* expected; // AddVariation Insert EditOpinion DeleteVariation AddResult
                          // AddNullMove DeletePrevious DeleteToEnd, as 0 and 1
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Permission& p, std::ostream* os) {
    *os << p.name;
}

class Permissions : public ::testing::TestWithParam<Permission> {};

TEST_P(Permissions, OfTheSelectedCell) {
    Harness h;
    Play(h.game, GetParam().script);
    CMovelist& l = h.game.list();
    std::string got;
    // The order of these calls must match the digits in expected, as only the position tells which
    // command a digit stands for.
    for (bool b :
         {l.CanAddVariation(), l.CanInsertVariation(), l.CanEditOpinion(), l.CanDeleteVariation(),
          l.CanAddResult(), l.CanAddNullMove(), l.CanDeletePrevious(), l.CanDeleteToEnd()})
        got += b ? '1' : '0';
    EXPECT_EQ(got, GetParam().expected);
}

// Cases come in near pairs that differ in one condition. A null move needs the last move of its
// line, a mating move takes no result, and the variation cases allow neither a result nor
// DeletePrevious. On a variation's first move DeleteToEnd is refused as well.
const Permission kPermissions[] = {
    {"EmptyLineHome", "", "10000000"},
    {"HomeAfterTheOnlyMoveWentBack", "W:e4 sel:1,1 delend", "10000000"},
    {"FirstMove", "W:e4 sel:1,1", "11101101"},
    {"LastMoveOfThree", "W:e4 B:e5 W:Nf3", "11101111"},
    {"EarlierMove", "W:e4 B:e5 W:Nf3 sel:1,2", "11101011"},
    {"NullMove", "W:e4 B:nul", "11001011"},
    {"Spawn", "W:e4 B:e5 sel:1,1 var", "11011001"},
    {"MateLastMove", "W:f3 B:e5 W:g4 B:Qh4#", "11100111"},
    {"VariationFirstWhite", "W:e4 B:e5 sel:1,1 var W:d4 B:d5 sel:1,1", "11100000"},
    {"VariationFirstBlackAfterWhite", "W:e4 B:e5 sel:1,1 var W:d4 B:d5", "11100101"},
    {"VariationSecondRow", "W:e4 B:e5 sel:1,1 var W:d4 B:d5 W:c4", "11100101"},
    {"VariationBlackFirst", "W:e4 B:e5 sel:1,2 var B:c5", "11100100"},
};

INSTANTIATE_TEST_SUITE_P(Cells, Permissions, ::testing::ValuesIn(kPermissions),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace table::test
