// The move list: small games and the grid rows they give.
#include "fixture.h"

#include "controls/table/movelist_impl.h"

#include <gtest/gtest.h>

namespace table::test {
namespace {

// A number cell's text for numbers of one, two and more digits, and for those no game has.
TEST(NumberText, TheNumberAndAFullStop) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0."},     {7, "7."},       {10, "10."}, {99, "99."},   {100, "100."},
        {123, "123."}, {9999, "9999."}, {-1, "-1."}, {-42, "-42."}, {2147483647, "2147483647."}};
    for (const auto& [n, text] : cases) {
        // The longest case, "2147483647.", takes 11 characters, so 16 leave room to spare.
        char digits[16];
        EXPECT_EQ(NumberText(n, digits), text) << n;
        EXPECT_EQ(NumberText(n), text) << n;
    }
}

// A record's board before its move goes to the line as its men where each fits an image's
// character (0 to 255), anywhere on the board; otherwise as the image the record makes.
TEST(ShowBeforeBoard, ByteSizedMenGoAsTheArrayOthersAsTheImage) {
    // Counts the calls that take the array path. The base setter still runs, so the board comes
    // out as it would in a plain Line and can be checked whichever path was taken.
    struct ArrayLine : Line {
        using Line::Line;
        void Let_BoardArray(std::span<const int32_t> men) override {
            ++arrays;
            Line::Let_BoardArray(men);
        }
        int arrays = 0;
    };
    struct Case {
        int32_t square;
        int32_t code;
        bool array;
    };
    // Squares 1 and 64 are the two ends of the board, so a scan that stops one short fails here.
    // 255 is the last code that fits and 256 the first that does not; -1 catches a check that
    // tests only the upper bound, and 0 one that takes zero for out of range.
    const Case cases[] = {{1, 255, true},  {64, 255, true},   {1, 256, false}, {64, 256, false},
                          {33, -1, false}, {17, 4096, false}, {48, 0, true}};
    for (const auto& [square, code, array] : cases) {
        Game game;
        ArrayLine line(game, "LINE", false);
        auto move = MakeMove(kWhite, "e4", 0);
        // Every other entry is 32, which fits a character, so the one square set below decides the
        // path alone.
        chess::BoardArray before(chess::kBoardArraySize, 32);
        before[size_t(square)] = code;
        move->Let_BeforeBoard(before);
        ShowBeforeBoard(line, *move);
        EXPECT_EQ(line.arrays, array ? 1 : 0) << square << " " << code;
        // Both paths must give the same board; the array is only another way to hand it over.
        EXPECT_EQ(line.board, move->Get_BeforeImage()) << square << " " << code;
    }
}

using Rows = std::vector<std::string>;

// One game told as blank-separated steps. "W:e4" enters a move for a side, "sel:2,1" selects row
// 2, column 1, and "var" and "thr" insert a variation or a threat at the selection. In results, 0
// is a move taken and 1 a move refused. Each row of main joins number, White and Black cells with
// "|", so "2.|Nf3|" is a row whose Black cell is empty.
struct GridCase {
    const char* name;
    int32_t firstNumber;
    int32_t firstColor;
    const char* script;
    const char* results; // AddRecord results in order
    Rows main;           // the main line's rows
};

// GoogleTest finds this by argument lookup, so it must stay in GridCase's namespace; a failure
// then names the case instead of dumping its bytes.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class MoveListGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(MoveListGrid, RowsAfterScript) {
    const GridCase& c = GetParam();
    // Declared before scope so that it is destroyed after it.
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    Game game;
    Line& main = game.line("MAIN");
    // The start must be set before InitFirstRow, which lays out row 1 from it: 20 and 2 give "20."
    // with "..." in White's cell.
    main.firstNumber = c.firstNumber;
    main.firstColor = c.firstColor;
    main.list->InitFirstRow();
    main.list->RestoreGrid();
    // Play has to run before the rows are read, and its string holds one digit for each AddRecord
    // call.
    EXPECT_EQ(Play(game, c.script), c.results);
    EXPECT_EQ(Texts(*main.list), c.main);
}

// In BlackFirstAtTwenty, W:e4 is refused because Black is to move; e5 then fills row 20 beside
// "..." and Nf3 opens row 21, giving "1000". A variation at White's move splits its row:
// "2.|Nf3|Nc6" becomes "2.|Nf3|...", the spawn row, and "2.|...|Nc6". A threat's spawn row is
// numbered one higher. A result goes beside White's last move when the Black cell is free,
// otherwise into a row of its own. Deleting the last variation joins the split row again if there
// is a reply to bring back.
const GridCase kGridCases[] = {
    {"WhiteStarts", 1, 1, "W:e4 B:e5 W:Nf3", "000", {"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|"}},
    {"BlackFirstAtTwenty",
     20,
     2,
     "W:e4 B:e5 W:Nf3 B:Nc6",
     "1000",
     {"[Home]|White|Black", "20.|...|e5", "21.|Nf3|Nc6"}},
    {"SecondWhiteRefused", 1, 1, "W:e4 W:d4 B:e5 B:d5", "0101", {"[Home]|White|Black", "1.|e4|e5"}},
    {"NullMoveAndOpinion",
     1,
     1,
     "W:e4 B:nul W:d4",
     "000",
     {"[Home]|White|Black", "1.|e4|nul", "2.|d4|"}},
    {"VariationAtWhiteWithReply",
     1,
     1,
     "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,1 var",
     "0000",
     {"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|...", "--->2.|???|...", "2.|...|Nc6"}},
    {"ThreatAtWhiteWithReply",
     1,
     1,
     "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,1 thr",
     "0000",
     {"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|...", "--->3.|???|...", "2.|...|Nc6"}},
    {"VariationAtLastWhite",
     1,
     1,
     "W:e4 B:e5 W:Nf3 var",
     "000",
     {"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|...", "--->2.|???|..."}},
    {"VariationAtBlack",
     1,
     1,
     "W:e4 B:e5 W:Nf3 sel:1,2 var",
     "000",
     {"[Home]|White|Black", "1.|e4|e5", "--->1.|...|???", "2.|Nf3|"}},
    {"TwoVariationsAtWhite",
     1,
     1,
     "W:e4 B:e5 sel:1,1 var sel:1,1 var",
     "00",
     {"[Home]|White|Black", "1.|e4|...", "--->1.|???|...", "--->1.|???|...", "1.|...|e5"}},
    {"VariationBelowSpawn",
     1,
     1,
     "W:e4 B:e5 sel:1,1 var sel:2,1 thr",
     "00",
     {"[Home]|White|Black", "1.|e4|...", "--->1.|???|...", "--->2.|???|...", "1.|...|e5"}},
    {"ReplyAfterSpawnRow",
     1,
     1,
     "W:e4 var sel:1,1 B:e5 W:Nf3",
     "000",
     {"[Home]|White|Black", "1.|e4|...", "--->1.|???|...", "1.|...|e5", "2.|Nf3|"}},
    {"InsertAtHomeChangesNothing",
     1,
     1,
     "W:e4 B:e5 sel:0,0 var thr",
     "00",
     {"[Home]|White|Black", "1.|e4|e5"}},
    {"WhiteMateSetsResult",
     1,
     1,
     "W:f3 B:e5 W:g4 B:Qh4#",
     "0000",
     {"[Home]|White|Black", "1.|f3|e5", "2.|g4|Qh4#", "|0-1|"}},
    {"WhiteMateBesideMove",
     1,
     1,
     "W:e4 B:f6 W:d4 B:g5 W:Qh5#",
     "00000",
     {"[Home]|White|Black", "1.|e4|f6", "2.|d4|g5", "3.|Qh5#|1-0"}},
    {"StalemateDraw", 1, 1, "W:e4 B:Kb1@", "00", {"[Home]|White|Black", "1.|e4|Kb1", "|1/2-1/2|"}},
    {"ResultSetClearedGivesRowBack",
     1,
     1,
     "W:e4 B:e5 res:1-0 res:",
     "00",
     {"[Home]|White|Black", "1.|e4|e5"}},
    {"ResultTwiceSameCell", 1, 1, "W:e4 res:1-0 res:0-1", "0", {"[Home]|White|Black", "1.|e4|0-1"}},
    {"ResultOnEmptyLine", 1, 1, "res:1-0", "", {"[Home]|White|Black", "1.|1-0|"}},
    {"ResultAfterSpawnRowsOfLastBlack",
     1,
     1,
     "W:e4 B:e5 var res:1-0",
     "00",
     {"[Home]|White|Black", "1.|e4|e5", "--->1.|...|???", "|1-0|"}},
    {"OpinionSixBangsThenQuestion",
     1,
     1,
     "W:e4 ch:! ch:! ch:! ch:! ch:! ch:! ch:?",
     "0",
     {"[Home]|White|Black", "1.|e4!!!!?|"}},
    {"SetOpinionTrimmedThenCleared",
     1,
     1,
     "W:e4 B:e5 op:_!?_ sel:1,1 op:!",
     "00",
     {"[Home]|White|Black", "1.|e4!|e5!?"}},
    {"BackSpaceOpinionThenMove",
     1,
     1,
     "W:e4 B:e5 op:!? bs bs bs",
     "00",
     {"[Home]|White|Black", "1.|e4|"}},
    {"BackSpaceOnEarlierMoveDoesNothing",
     1,
     1,
     "W:e4 B:e5 sel:1,1 bs",
     "00",
     {"[Home]|White|Black", "1.|e4|e5"}},
    {"DeleteVariationOnlySpawn",
     1,
     1,
     "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,1 var delvar",
     "0000",
     {"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|Nc6"}},
    {"DeleteOneOfTwoVariations",
     1,
     1,
     "W:e4 B:e5 sel:1,1 var sel:1,1 thr sel:2,1 delvar",
     "00",
     {"[Home]|White|Black", "1.|e4|...", "--->1.|???|...", "1.|...|e5"}},
    {"DeleteVariationAtLastWhite",
     1,
     1,
     "W:e4 B:e5 W:Nf3 var delvar",
     "000",
     {"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|..."}},
    {"DeleteBlackVariation",
     1,
     1,
     "W:e4 B:e5 W:Nf3 sel:1,2 var delvar",
     "000",
     {"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|"}},
    {"DeleteToEndAtWhite",
     1,
     1,
     "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,1 delend",
     "0000",
     {"[Home]|White|Black", "1.|e4|e5"}},
    {"DeleteToEndAtBlack",
     1,
     1,
     "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,2 delend",
     "0000",
     {"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|"}},
    {"DeleteToEndAtFirstMoveThenPlay",
     1,
     1,
     "W:e4 B:e5 sel:1,1 delend W:d4 B:d5",
     "0000",
     {"[Home]|White|Black", "1.|d4|d5"}},
    {"DeleteToEndAtBlackFirstThenPlay",
     7,
     2,
     "B:e5 W:Nf3 sel:1,2 delend B:c5",
     "000",
     {"[Home]|White|Black", "7.|...|c5"}},
    {"DeleteToEndTakesSpawnRows",
     1,
     1,
     "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,1 var sel:2,1 delend",
     "0000",
     {"[Home]|White|Black", "1.|e4|e5"}},
    {"DeleteToEndClearsMainResult",
     1,
     1,
     "W:e4 B:e5 W:Nf3 res:1-0 sel:2,1 delend",
     "000",
     {"[Home]|White|Black", "1.|e4|e5"}},
};

// The case names become part of the test names, so each must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Games, MoveListGrid, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The set-up dialog gives a line without moves another first move; the next selection lays
// out its first row again, also on the grid.
TEST(MoveListGrid, FirstRowFollowsANewStartBeforeTheFirstMove) {
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    Game game;
    Line& main = game.line("MAIN");
    main.list->InitFirstRow();
    main.list->RestoreGrid();
    main.firstNumber = 12;
    main.firstColor = 2;
    // Setting the two fields changes nothing by itself. The selection is what compares them with
    // row 1 and lays it out again.
    main.list->SelectCell(0, 0);
    EXPECT_EQ(Texts(*main.list), (Rows{"[Home]|White|Black", "12.|...|"}));
    // The cells alone are not enough: the new number and dots must also have been written to the
    // grid.
    EXPECT_EQ(game.grid.TextMatrix(1, 0), "12.");
    EXPECT_EQ(game.grid.TextMatrix(1, 1), "...");
    main.firstNumber = 3;
    main.firstColor = 1;
    main.list->SelectCell(0, 0);
    // Going back to a White start has to take the "..." away again, not just change the number.
    EXPECT_EQ(Texts(*main.list), (Rows{"[Home]|White|Black", "3.||"}));
    // An empty text could still sit in a cell of kind ctDots, so the kind is checked too.
    EXPECT_EQ(main.list->MoveCell(1, 1)->Get_CellType(), ctEmpty);
    main.firstColor = 2;
    main.list->SelectCell(0, 0);
    // The start is now Black's third move: W:e4 is refused with 1, e5 completes row 3 and Nf3
    // opens row 4.
    EXPECT_EQ(Play(game, "W:e4 B:e5 W:Nf3"), "100");
    EXPECT_EQ(Texts(*main.list), (Rows{"[Home]|White|Black", "3.|...|e5", "4.|Nf3|"}));
    // Once a move stands in the list, a new start no longer relabels its rows.
    main.firstNumber = 9;
    // The start says 9, but e5 already stands in row 3, so the selection must leave the number
    // alone.
    main.list->SelectCell(0, 0);
    EXPECT_EQ(Texts(*main.list)[1], "3.|...|e5");
}

} // namespace
} // namespace table::test
