// The viewer's raw move list: the same grid without editing, written into the off-screen
// grid, with the viewer's number marks.
#include "fixture.h"

#include <gtest/gtest.h>

namespace table::test {
namespace {

using Rows = std::vector<std::string>;
using Cell = std::pair<int32_t, int32_t>;

// Gives the raw list of whichever line is current at the time of the call. Entering a variation's
// first move makes another line current, so a reference taken earlier still means the old line,
// while a new call gives the variation's list.
crawmoves& Raw(Harness& h) {
    return *h.game.cur().raw;
}

TEST(RawMoves, ClearedHeaderHasKindsWithoutTexts) {
    Harness h(true);
    crawmoves& raw = Raw(h);
    EXPECT_EQ(raw.Get_Module(), "crawmoves");
    Play(h.game, "W:e4");
    raw.ClearMovelist();
    // Clearing leaves two rows, the header and one blank row, not an empty list.
    EXPECT_EQ(Texts(raw), (Rows{"||", "||"}));
    for (int32_t c = 0; c <= 2; ++c)
        EXPECT_EQ(raw.MoveCell(0, c)->Get_CellType(), ctHeader);
}

struct RawCase {
    const char* name;
    const char* script;
    Rows main;
};

void PrintTo(const RawCase& c, std::ostream* os) {
    *os << c.name;
}

class RawGrid : public ::testing::TestWithParam<RawCase> {};

TEST_P(RawGrid, RowsAfterLoading) {
    Harness h(true);
    Play(h.game, GetParam().script);
    // Looked up by key, because a script with a variation ends with another line current.
    crawmoves& main = *h.game.line("MAIN").raw;
    // The cells are checked before the grid, which is only sure to hold this line after the
    // "show:MAIN" step.
    EXPECT_EQ(Texts(main), GetParam().main);
    // The whole line reaches the off-screen grid when it is shown.
    Play(h.game, "show:MAIN");
    EXPECT_EQ(GridTexts(h.game.grid), GetParam().main);
}

const RawCase kRawCases[] = {
    {"Moves", "W:e4 B:e5 W:Nf3", {"||", "1.|e4|e5", "2.|Nf3|"}},
    {"NullMoveShowsDots", "W:e4 B:nul W:d4", {"||", "1.|e4|...", "2.|d4|"}},
    {"VariationMarksTheRow",
     "W:e4 B:e5 W:Nf3 B:Nc6 sel:2,1 var W:Bc4",
     {"||", "1.|e4|e5", "+ 2.|Nf3|...", "2.|Bc4|...", "+ 2.|...|Nc6"}},
    {"ThreatIsNumberedOneLater", "W:e4 B:e5 thr B:d5", {"||", "+ 1.|e4|e5", "2.|...|d5"}},
    {"ResultAfterBlack", "W:e4 B:e5 res:1-0", {"||", "1.|e4|e5", "|1-0|"}},
};

INSTANTIATE_TEST_SUITE_P(Games, RawGrid, ::testing::ValuesIn(kRawCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RawMoves, NullMoveWithAnOpinionIsAMove) {
    Harness h(true);
    auto move = MakeMove(1, "nul");
    // The opinion makes the cell's text "nul!", which is no longer exactly "nul", so the cell
    // stays a ctMove. The bare "nul" below becomes ctDots.
    move->Let_Opinion("!");
    Raw(h).AddRecord(move);
    EXPECT_EQ(Raw(h).MoveCell(1, 1)->Get_Text(), "nul!");
    EXPECT_EQ(Raw(h).MoveCell(1, 1)->Get_CellType(), ctMove);
    Raw(h).AddRecord(MakeMove(2, "nul"));
    EXPECT_EQ(Raw(h).MoveCell(1, 2)->Get_CellType(), ctDots);
    EXPECT_TRUE(Raw(h).MoveCell(1, 2)->Get_MoveDetail()); // the cell keeps its move
}

TEST(RawMoves, KeepsTheCallersRecord) {
    Harness h(true);
    Play(h.game, "W:e4 B:e5 sel:1,1");
    crawmoves& raw = Raw(h);
    raw.InsertVariation(false);
    auto first = MakeMove(1, "d4");
    EXPECT_EQ(raw.AddRecord(first), 0);
    // The same object is expected, not an equal copy: the caller's record is stamped with the new
    // line's key and also stands in the main line's spawn cell at 2,1.
    EXPECT_EQ(raw.Get_LastMoveDetail(), first);
    EXPECT_EQ(first->Get_VaryLineKey(), "0001");
    EXPECT_EQ(raw.MoveCell(2, 1)->Get_MoveDetail(), first);
    // The first move of a variation makes its line current, so raw still means the main line while
    // cur() is now the variation.
    EXPECT_EQ(h.game.current, h.game.GamelineKeyToObject("0001"));
    EXPECT_EQ(Texts(*h.game.cur().raw), (Rows{"||", "1.|d4|"}));
}

TEST(RawMoves, ThreatStartsFromThePositionBeforeTheMove) {
    Harness h(true);
    Play(h.game, "W:e4 B:e5 sel:1,1");
    Raw(h).InsertVariation(true);
    EXPECT_EQ(Texts(Raw(h)), (Rows{"||", "+ 1.|e4|...", "2.|???|...", "+ 1.|...|e5"}));
    auto start = Raw(h).MoveCell(2, 1)->Get_MoveDetail();
    // In this fixture 'B' is the board before the first move and 'C' the one after e4, so the
    // threat's starting record holds the position before e4.
    EXPECT_EQ(start->Get_AfterImage()[0], 'B');
    EXPECT_FALSE(Raw(h).MoveCell(4, 0) && Raw(h).MoveCell(3, 0)->Get_HasVariations());
    EXPECT_TRUE(Raw(h).MoveCell(1, 0)->Get_HasVariations());
}

TEST(RawMoves, MarkedNumbersReadBack) {
    Harness h(true);
    Play(h.game, "W:e4 B:e5");
    crawmoves& raw = Raw(h);
    // The marks of a folded row ("+ "), of spawn rows ("> ", ">> ") and blanks are skipped.
    for (const char* text : {"+ 1.", "> 1.", ">> 1.", " 1. "}) {
        raw.MoveCell(1, 0)->Let_Text(text);
        // The answer names the move due next: after 1.e4 e5 it is "W2", and after 2.Nf3 it is
        // "B2". The number is read from the cell's text, so a mark that was not skipped would
        // spoil it.
        EXPECT_EQ(raw.Get_LastMoveColorAndNumber(), "W2") << text;
    }
    Play(h.game, "W:Nf3");
    for (const char* text : {"> 2.", ">> 2.", "+ 2.", " 2."}) {
        raw.MoveCell(2, 0)->Let_Text(text);
        EXPECT_EQ(raw.Get_LastMoveColorAndNumber(), "B2") << text;
    }
    raw.MoveCell(2, 0)->Let_Text("+ 2.");
    // Looking up a move by reference reads the number cells as well and must skip the same marks.
    EXPECT_EQ(raw.SelectMove("W2"), 0);
    EXPECT_EQ(Cell(raw.CurrentRow(), raw.CurrentCol()), Cell(2, 1));
}

TEST(RawMoves, AVariationAtAMarkedRowIsNumberedFromIt) {
    Harness h(true);
    Play(h.game, "W:e4 B:e5 W:Nf3 B:Nc6 sel:1,2 var B:c5");
    EXPECT_EQ(h.game.cur().firstNumber, 1);
    EXPECT_EQ(Texts(*h.game.line("MAIN").raw),
              (Rows{"||", "+ 1.|e4|e5", "1.|...|c5", "2.|Nf3|Nc6"}));
    // The loader marks the spawn row; a second variation below it reads the mark.
    h.game.line("MAIN").raw->MoveCell(2, 0)->Let_Text("> 1.");
    // "show:MAIN" has to come first, because B:c5 left the variation as the current line.
    Play(h.game, "show:MAIN sel:2,2 var B:d5");
    EXPECT_EQ(h.game.cur().firstNumber, 1);
    EXPECT_EQ(Texts(*h.game.line("MAIN").raw),
              (Rows{"||", "+ 1.|e4|e5", "> 1.|...|c5", "1.|...|d5", "2.|Nf3|Nc6"}));
}

TEST(RawMoves, PGNMoveAtHomeIsEmpty) {
    Harness h(true);
    crawmoves& raw = Raw(h);
    EXPECT_EQ(raw.PGNMove(), "");
    Play(h.game, "W:e4 B:e5");
    EXPECT_EQ(raw.PGNMove(), "e5");
    raw.SelectCell(0, 0);
    EXPECT_EQ(raw.PGNMove(), "");
    // The home cell shows the position before the first move.
    EXPECT_EQ(h.game.cur().board[0], 'B');
}

TEST(RawMoves, NestedSelectionsRunInFullButEnd) {
    Harness h(true);
    Play(h.game, "W:e4 B:e5 W:Nf3");
    crawmoves& raw = Raw(h);
    int calls = 0;
    h.game.onMoveSelected = [&](int32_t, int32_t c) {
        ++calls;
        // Selects again only from White's column, so the nesting ends after one step.
        if (c == 1) raw.SelectCell(1, 2);
    };
    // Drops the events raised while the game was entered.
    h.game.selected.clear();
    raw.SelectCell(1, 1);
    EXPECT_EQ(h.game.selected, (std::vector<Cell>{{1, 1}, {1, 2}}));
    // The nested selection of 1,2 runs in full, but the outer call finishes after it and its cell
    // wins.
    EXPECT_EQ(Cell(raw.CurrentRow(), raw.CurrentCol()), Cell(1, 1));
    // A handler that always selects again stops at the depth limit.
    calls = 0;
    h.game.onMoveSelected = [&](int32_t, int32_t) {
        ++calls;
        raw.SelectCell(2, 1);
    };
    raw.SelectCell(1, 2);
    // The nesting ends at the eighth call without raising an error, as the empty abends list
    // confirms.
    EXPECT_EQ(calls, 8);
    EXPECT_TRUE(h.abends.empty());
}

TEST(RawMoves, LastSelectsTheLastMove) {
    Harness h(true);
    // The home cell is selected first so that "last" has to move the selection.
    Play(h.game, "W:e4 B:e5 W:Nf3 sel:0,0 last");
    EXPECT_EQ(Cell(Raw(h).CurrentRow(), Raw(h).CurrentCol()), Cell(2, 1));
}

} // namespace
} // namespace table::test
