// The grid store: sizing the cell table, clearing, the first row, the two repaints and the
// scroll position kept per line.
#include "fixture.h"

#include <gtest/gtest.h>

namespace table::test {
namespace {

using Rows = std::vector<std::string>;

// A grid with a window ten rows high: only the header and the rows from TopRow on show.
class WindowGrid : public ui::FlexGridModel {
public:
    // The header counts as shown at every scroll position, and the window is half open: with
    // TopRow at 15, rows 15 to 24 are visible and row 25 is not. The scrolling test below rests on
    // these bounds.
    bool RowIsVisible(int32_t row) const override {
        return row == 0 || (row >= TopRow() && row < TopRow() + kRows);
    }
    static constexpr int32_t kRows = 10;
};

// A list made on its own already holds the header row, and MoveRows answers 1 for it although no
// move is there. In a game, opening a variation makes it the current line, so the header corner
// read through h.game.list() becomes "[Back]".
TEST(Store, NewListAndBinding) {
    CMovelist list;
    EXPECT_EQ(Texts(list), (Rows{"[Home]|White|Black"}));
    EXPECT_EQ(list.Get_Module(), "CMovelist");
    EXPECT_EQ(list.MoveRows(), 1);
    Harness h;
    Play(h.game, "W:e4 var W:d4");
    EXPECT_EQ(h.game.list().MoveCell(0, 0)->Get_Text(), "[Back]");
}

// AddRecord and SelectMove still return 1 on an unbound list, so that value does not prove a move
// was stored. The unchanged header row and the empty abends list show that the calls neither
// altered the table nor reported an error.
TEST(Store, AListNotYetBoundDoesNothing) {
    Harness h;
    CMovelist list;
    auto move = MakeMove(1, "e4");
    EXPECT_EQ(list.AddRecord(*move), 1);
    list.SelectCell(1, 1);
    list.InsertVariation();
    list.InsertThreat();
    list.DeleteVariation();
    list.DeleteToEnd();
    list.SetResult("1-0");
    list.SetOpinion("!");
    list.EditOpinion();
    list.AddOpinionCharacter("!");
    list.BackSpace();
    list.MoveNextAny();
    list.MovePrevAny();
    list.MoveLast();
    list.SelectHomeCell();
    list.RestoreGrid();
    list.UpdateGrid();
    list.FlushComments();
    EXPECT_EQ(list.SelectMove("W1"), 1);
    EXPECT_FALSE(list.CanAddResult());
    EXPECT_FALSE(list.CanDeleteToEnd());
    EXPECT_EQ(Texts(list), (Rows{"[Home]|White|Black"}));
    EXPECT_TRUE(h.abends.empty());
}

// Cells are compared by address: resizing must keep the existing objects, not build equal ones, or
// pointers held elsewhere would go stale.
TEST(Store, SizingKeepsAndCreatesCells) {
    Harness h;
    CMovelist& list = h.game.list();
    CMovecell* home = list.MoveCell(0, 0);
    CMovecell* row1 = list.MoveCell(1, 2);
    list.Let_GridRows(5);
    EXPECT_EQ(list.MoveCell(0, 0), home);
    EXPECT_EQ(list.MoveCell(1, 2), row1);
    for (int32_t r = 2; r < 5; ++r)
        for (int32_t c = 0; c <= 2; ++c) {
            CMovecell* cell = list.MoveCell(r, c);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->Get_Row(), r);
            EXPECT_EQ(cell->Get_Col(), c);
            EXPECT_EQ(cell->Get_MoveList(), &list);
        }
    // Shrinking to two rows drops rows 2 to 4 and leaves row 1 with the same cell object.
    list.Let_GridRows(2);
    EXPECT_EQ(list.Get_GridRows(), 2);
    EXPECT_EQ(list.MoveCell(1, 2), row1);
    EXPECT_EQ(list.MoveCell(2, 0), nullptr); // outside the table now: an error reported
    EXPECT_EQ(h.abends.size(), 1u);
}

// Twenty-nine full moves and the header make 30 rows. Clearing goes back to the header plus one
// blank row, in the list and in the shown grid alike.
TEST(Store, ClearMovelistOfALongGame) {
    Harness h;
    std::string script;
    for (int i = 0; i < 29; ++i)
        script += " W:a3 B:a6";
    Play(h.game, script);
    CMovelist& list = h.game.list();
    ASSERT_EQ(list.Get_GridRows(), 30);
    list.ClearMovelist();
    EXPECT_EQ(Texts(list), (Rows{"[Home]|White|Black", "||"}));
    EXPECT_EQ(list.CurrentRow(), 0);
    EXPECT_EQ(list.CurrentCol(), 0);
    EXPECT_FALSE(list.Get_FirstMoveAdded());
    EXPECT_EQ(list.Get_LastMoveNumber(), 0);
    EXPECT_EQ(h.game.grid.Rows(), 2);
}

// When Black moves first, dots fill White's cell: number 12 and colour 2 give "12.|...|". With
// number 1 and colour 1 both move cells stay empty.
TEST(Store, InitFirstRow) {
    Harness h;
    Line& main = h.game.cur();
    main.firstNumber = 12;
    main.firstColor = 2;
    main.list->InitFirstRow();
    EXPECT_EQ(Texts(*main.list), (Rows{"[Home]|White|Black", "12.|...|"}));
    EXPECT_EQ(main.list->MoveCell(1, 1)->Get_CellType(), ctDots);
    main.firstNumber = 1;
    main.firstColor = 1;
    main.list->ClearMovelist();
    main.list->InitFirstRow();
    EXPECT_EQ(Texts(*main.list), (Rows{"[Home]|White|Black", "1.||"}));
}

TEST(Store, OnlyTheCurrentLineWhenNotLoadingPaints) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 var W:Bc4");
    // The variation is shown; the main line's repaints leave the grid alone.
    Rows shown = GridTexts(h.game.grid);
    h.game.line("MAIN").list->RestoreGrid();
    h.game.line("MAIN").list->UpdateGrid();
    EXPECT_EQ(GridTexts(h.game.grid), shown);
    h.game.loading = true;
    Play(h.game, "B:Bc5");
    EXPECT_EQ(GridTexts(h.game.grid), shown);
    h.game.loading = false;
    h.game.list().RestoreGrid();
    EXPECT_EQ(GridTexts(h.game.grid), (Rows{"[Back]|White|Black", "2.|Bc4|Bc5"}));
}

// "mark" is written to the grid behind the list's back. Adding Nf3 does not touch cell (1,1), so
// the mark survives the update; RestoreGrid writes the list's text over it.
TEST(Store, UpdateWritesOnlyChangedCells) {
    Harness h;
    Play(h.game, "W:e4 B:e5");
    h.game.grid.SetTextMatrix(1, 1, "mark");
    Play(h.game, "W:Nf3");
    EXPECT_EQ(GridTexts(h.game.grid), (Rows{"[Home]|White|Black", "1.|mark|e5", "2.|Nf3|"}));
    h.game.list().RestoreGrid();
    EXPECT_EQ(GridTexts(h.game.grid), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|"}));
}

// With no row below the header there is nothing to select, so the repaint must not report a
// selection. The record is cleared first because earlier steps may have filled it.
TEST(Store, HeaderOnlyRepaint) {
    Harness h;
    CMovelist& list = h.game.list();
    list.Let_GridRows(1);
    h.game.selected.clear();
    list.RestoreGrid();
    EXPECT_EQ(h.game.grid.Rows(), 1);
    EXPECT_TRUE(h.game.selected.empty());
}

TEST(Store, EachLineKeepsItsTopRow) {
    WindowGrid grid;
    Harness h(false, &grid);
    std::string script;
    for (int i = 0; i < 25; ++i)
        script += " W:a3 B:a6";
    Play(h.game, script + " var B:h6 W:h3");
    // The variation was never shown before: it comes up at the top.
    EXPECT_EQ(grid.TopRow(), 1);
    // Selecting row 20 scrolls it into view; the top row is then set by hand to 15, a value the
    // return to MAIN can be checked against.
    Play(h.game, "show:MAIN sel:20,1");
    EXPECT_TRUE(grid.RowIsVisible(20));
    grid.SetTopRow(15);
    Play(h.game, "show:0001");
    EXPECT_EQ(grid.TopRow(), 1);
    Play(h.game, "show:MAIN");
    EXPECT_EQ(grid.TopRow(), 15);
    EXPECT_EQ(h.game.list().CurrentRow(), 20);
    // A selection in view leaves the top row alone; one out of view scrolls to it.
    Play(h.game, "sel:16,2");
    EXPECT_EQ(grid.TopRow(), 15);
    Play(h.game, "sel:3,1");
    EXPECT_EQ(grid.TopRow(), 3);
    Play(h.game, "sel:25,2");
    EXPECT_EQ(grid.TopRow(), 16);
    // "[Home]" scrolls to the top, "White" does not.
    Play(h.game, "sel:0,1");
    EXPECT_EQ(grid.TopRow(), 16);
    Play(h.game, "sel:0,0");
    EXPECT_EQ(grid.TopRow(), 1);
}

// The table has four rows, but the header and the "--->" row are left out of the count, which
// gives 2.
TEST(Store, MoveRowsCountsRowsWithoutSpawns) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 sel:1,2 var");
    EXPECT_EQ(Texts(h.game.list()),
              (Rows{"[Home]|White|Black", "1.|e4|e5", "--->1.|...|???", "2.|Nf3|"}));
    EXPECT_EQ(h.game.list().MoveRows(), 2);
}

// The reference names the move due next, not the last one played: after 12...e5 it is "W13".
// Variations do not disturb it, since the main line still answers "B2" and three plies after "var"
// has opened another line.
TEST(Store, MoveReferences) {
    struct Case {
        int32_t number, color;
        const char* script;
        const char* next;
        int32_t plies;
    };
    const Case cases[] = {
        {1, 1, "", "W1", 0},
        {20, 2, "", "B20", 0},
        {1, 1, "W:e4", "B1", 1},
        {12, 2, "B:e5", "W13", 1},
        {1, 1, "W:e4 B:e5 W:Nf3 var", "B2", 3},
        {1, 1, "W:e4 B:e5 W:Nf3 sel:1,1 var", "B2", 3},
    };
    for (const Case& c : cases) {
        Harness h;
        Line& main = h.game.cur();
        main.firstNumber = c.number;
        main.firstColor = c.color;
        main.list->InitFirstRow();
        Play(h.game, c.script);
        EXPECT_EQ(main.list->Get_LastMoveColorAndNumber(), c.next) << c.script;
        EXPECT_EQ(main.list->Get_PlyCount(), c.plies) << c.script;
    }
}

} // namespace
} // namespace table::test
