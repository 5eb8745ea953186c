#include "grid/flexgrid.h"

#include "ui/app.h"
#include "ui/form.h"
#include "ui/testing.h"
#include "ui/tests/shownform.h"

#include <gtest/gtest.h>

#include <chrono>

#include <string>
#include <vector>

using namespace ui;

namespace {

// A form with a game list: a header row, a number column and two tag columns.
class fList : public Form {
public:
    fList() : Form("fList") {
        Move(0, 0, 6000, 4000);
        kGrid.Move(0, 0, 4000, 2000);
        kGrid.SetCols(3);
        kGrid.SetRows(1);
        kGrid.SetTextMatrix(0, 0, "Game");
        kGrid.SetTextMatrix(0, 1, "White");
        kGrid.SetTextMatrix(0, 2, "Black");
        for (int m = 1; m <= 40; ++m)
            kGrid.AddItem(std::to_string(m) + "\tW" + std::to_string(m) + "\tB" +
                          std::to_string(m));
        kGrid.OnMouseDown = [this](int16_t button, int16_t, float, float) {
            log.push_back("down " + std::to_string(button) + " " +
                          std::to_string(kGrid.MouseRow()) + "," +
                          std::to_string(kGrid.MouseCol()) + " row " + std::to_string(kGrid.Row()));
        };
        kGrid.OnClick = [this] { log.push_back("click " + std::to_string(kGrid.Row())); };
        kGrid.OnDblClick = [this] { log.push_back("dblclick"); };
        kGrid.OnEnterCell = [this] { ++enterCells; };
    }
    FlexGrid kGrid{*this, "kGrid"};
    std::vector<std::string> log;
    int enterCells = 0;
};

// The middle of cell (row, col) in twips, for the default sizes and the 1-pixel frame.
float cellX(int col) {
    return float((1 + 64 * col + 32) * 15);
}
float cellY(int row) {
    return float((1 + 16 * row + 8) * 15);
}

using GridForm = test::ShownForm<fList>;

} // namespace

TEST_F(GridForm, ClickSelectsTheCellBeforeTheEvents) {
    test::ClickAt(f.kGrid, cellX(2), cellY(3));
    EXPECT_EQ(f.kGrid.Row(), 3);
    EXPECT_EQ(f.kGrid.Col(), 2);
    EXPECT_EQ(f.log, (std::vector<std::string>{"down 1 3,2 row 3", "click 3"}));
    EXPECT_EQ(f.enterCells, 1);
}

TEST_F(GridForm, RightPressReportsTheCellWithoutSelecting) {
    f.kGrid.SetRow(2);
    test::MouseDown(f.kGrid, vbRightButton, 0, cellX(1), cellY(5));
    EXPECT_EQ(f.kGrid.MouseRow(), 5);
    EXPECT_EQ(f.kGrid.MouseCol(), 1);
    EXPECT_EQ(f.kGrid.Row(), 2);
    test::MouseUp(f.kGrid, vbRightButton, 0, cellX(1), cellY(5));
}

TEST_F(GridForm, HeaderClickSelectsTheColumnAndShiftExtends) {
    struct Case {
        int row, col;
        int16_t shift;
        int32_t expRow, expRowSel, expCol, expColSel;
    };
    const Case cases[] = {
        {0, 1, 0, 1, 40, 1, 1},          // header: the whole column
        {4, 0, 0, 4, 4, 1, 2},           // fixed column: the whole row
        {2, 1, 0, 2, 2, 1, 1},           // a cell
        {6, 2, vbShiftMask, 2, 6, 1, 2}, // shift: extends from the previous cell
    };
    for (const auto& c : cases) {
        test::ClickAt(f.kGrid, cellX(c.col), cellY(c.row), vbLeftButton, c.shift);
        EXPECT_EQ(f.kGrid.Row(), c.expRow) << c.row << "," << c.col;
        EXPECT_EQ(f.kGrid.RowSel(), c.expRowSel) << c.row << "," << c.col;
        EXPECT_EQ(f.kGrid.Col(), c.expCol) << c.row << "," << c.col;
        EXPECT_EQ(f.kGrid.ColSel(), c.expColSel) << c.row << "," << c.col;
    }
}

TEST_F(GridForm, PointerOutsideTheCellsGivesMinusOne) {
    test::MouseMove(f.kGrid, 0, 0, 230 * 15, cellY(1));
    EXPECT_EQ(f.kGrid.MouseCol(), -1);
    EXPECT_EQ(f.kGrid.MouseRow(), 1);
}

TEST_F(GridForm, TopRowAndRowIsVisibleFollowTheView) {
    // 2000 twips high: 133 pixels, the header and 7 full rows of 16 pixels.
    EXPECT_EQ(f.kGrid.TopRow(), 1);
    EXPECT_EQ(f.kGrid.Height(), 2000);
    EXPECT_TRUE(f.kGrid.RowIsVisible(0));
    EXPECT_TRUE(f.kGrid.RowIsVisible(5));
    EXPECT_FALSE(f.kGrid.RowIsVisible(20));
    // Stepping the top row as the move list does brings a row into view and stops.
    int steps = 0;
    while (!f.kGrid.RowIsVisible(20) && steps < 100) {
        f.kGrid.SetTopRow(f.kGrid.TopRow() + 1);
        ++steps;
    }
    EXPECT_TRUE(f.kGrid.RowIsVisible(20));
    EXPECT_FALSE(f.kGrid.RowIsVisible(f.kGrid.TopRow() - 1));
    EXPECT_LT(steps, 20);
    // The top row cannot pass the point where the last row reaches the bottom.
    f.kGrid.SetTopRow(40);
    EXPECT_LT(f.kGrid.TopRow(), 40);
    EXPECT_TRUE(f.kGrid.RowIsVisible(40));
    // A click after scrolling addresses the row shown there.
    int32_t top = f.kGrid.TopRow();
    test::ClickAt(f.kGrid, cellX(1), cellY(1));
    EXPECT_EQ(f.kGrid.Row(), top);
}

TEST_F(GridForm, KeysMoveTheCurrentCellAndScroll) {
    f.kGrid.SetRow(1);
    f.kGrid.SetCol(1);
    f.enterCells = 0;
    test::PressKey(f.kGrid, vbKeyDown);
    test::PressKey(f.kGrid, vbKeyRight);
    EXPECT_EQ(f.kGrid.Row(), 2);
    EXPECT_EQ(f.kGrid.Col(), 2);
    EXPECT_EQ(f.enterCells, 2);
    test::PressKey(f.kGrid, vbKeyEnd, vbCtrlMask);
    EXPECT_EQ(f.kGrid.Row(), 40);
    EXPECT_TRUE(f.kGrid.RowIsVisible(40));
    test::PressKey(f.kGrid, vbKeyUp, vbShiftMask);
    EXPECT_EQ(f.kGrid.Row(), 40);
    EXPECT_EQ(f.kGrid.RowSel(), 39);
}

// A list's selection of whole rows stays whole rows as the arrow keys move it, and
// stretches by whole rows with Shift; a single cell moves as a cell.
TEST_F(GridForm, ArrowKeysMoveASelectionOfWholeRowsAsRows) {
    f.kGrid.SetRow(3);
    f.kGrid.SetCol(0);
    f.kGrid.SetColSel(2);
    f.kGrid.SetFocus();
    test::TypedKey(vbKeyDown);
    EXPECT_EQ(f.kGrid.Row(), 4);
    EXPECT_EQ(f.kGrid.RowSel(), 4);
    EXPECT_EQ(f.kGrid.Col(), 0);
    EXPECT_EQ(f.kGrid.ColSel(), 2);
    test::TypedKey(vbKeyDown, vbShiftMask);
    EXPECT_EQ(f.kGrid.Row(), 4);
    EXPECT_EQ(f.kGrid.RowSel(), 5);
    EXPECT_EQ(f.kGrid.ColSel(), 2);
    test::TypedKey(vbKeyUp);
    EXPECT_EQ(f.kGrid.Row(), 3);
    EXPECT_EQ(f.kGrid.RowSel(), 3);
    EXPECT_EQ(f.kGrid.ColSel(), 2);
    f.kGrid.SetCol(1);
    test::TypedKey(vbKeyDown);
    EXPECT_EQ(f.kGrid.Row(), 4);
    EXPECT_EQ(f.kGrid.ColSel(), 1);
}

TEST_F(GridForm, DisabledGridTakesNoClicks) {
    f.kGrid.SetRow(1);
    f.kGrid.SetEnabled(false);
    test::ClickAt(f.kGrid, cellX(1), cellY(4));
    EXPECT_EQ(f.kGrid.Row(), 1);
    EXPECT_TRUE(f.log.empty());
}

TEST_F(GridForm, DoubleClickRaisesDblClick) {
    test::DblClick(f.kGrid);
    EXPECT_EQ(f.log.back(), "dblclick");
}

TEST_F(GridForm, SortOnScreenAndCellFormats) {
    f.kGrid.SetCol(1);
    f.kGrid.Sort(flexSortStringNoCaseDescending);
    EXPECT_EQ(f.kGrid.TextMatrix(1, 1), "W9");
    f.kGrid.SetRow(1);
    f.kGrid.SetCellFontBold(true);
    f.kGrid.SetCellForeColor(vbRed);
    f.kGrid.SetCellAlignment(flexAlignCenterCenter);
    f.kGrid.Refresh();
    EXPECT_TRUE(f.kGrid.CellFontBold());
    EXPECT_EQ(f.kGrid.CellFontSize(), f.kGrid.FontSize())
        << "the grid's font unless the cell's own";
}

TEST_F(GridForm, TenThousandRowsOnScreenFillAndSortQuickly) {
    auto start = std::chrono::steady_clock::now();
    f.kGrid.SetRows(1);
    for (int m = 1; m <= 10000; ++m)
        f.kGrid.AddItem(std::to_string(m) + "\tPlayer " + std::to_string((m * 7919) % 5000) +
                        "\tB");
    f.kGrid.SetCol(1);
    f.kGrid.Sort(flexSortStringNoCaseAscending);
    f.kGrid.SetRow(9000);
    f.kGrid.Refresh();
    DoEvents();
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(secs, 2.0);
    EXPECT_EQ(f.kGrid.Rows(), 10001);
}

TEST_F(GridForm, TheSelectionIsPaintedInItsColours) {
    constexpr int32_t kCells = 0x00C0C0C0, kFixed = 0x00E0E0E0, kSel = 0x00A0A0A0,
                      kBeyond = 0x00808080;
    f.kGrid.SetBackColor(kCells);
    f.kGrid.SetBackColorFixed(kFixed);
    f.kGrid.SetBackColorSel(kSel);
    f.kGrid.SetBackColorBkg(kBeyond);
    f.kGrid.SetCols(2); // leaves room right of the last column
    // A point of cell (row, col) clear of its text, in the control's pixels.
    auto colour = [&](int row, int col) {
        return test::PixelColor(test::ControlPicture(f.kGrid), 1 + 64 * col + 56, 1 + 16 * row + 8);
    };
    test::ClickAt(f.kGrid, cellX(1), cellY(3));
    EXPECT_EQ(colour(3, 1), kSel) << "the clicked cell";
    EXPECT_EQ(colour(2, 1), kCells);
    EXPECT_EQ(colour(3, 0), kFixed);
    EXPECT_EQ(colour(0, 1), kFixed);
    EXPECT_EQ(colour(3, 2), kBeyond);
    // A block, and a cell of its own colour inside it.
    f.kGrid.SetRow(2);
    f.kGrid.SetCellBackColor(0x000000FF);
    f.kGrid.SetRow(4);
    f.kGrid.SetCellBackColor(0x000000FF);
    test::ClickAt(f.kGrid, cellX(1), cellY(1));
    test::ClickAt(f.kGrid, cellX(1), cellY(3), vbLeftButton, vbShiftMask);
    for (int row : {1, 2, 3})
        EXPECT_EQ(colour(row, 1), kSel) << row;
    EXPECT_EQ(colour(4, 1), 0x000000FF);
    // Code that moves the current cell moves the mark.
    f.kGrid.SetRow(6);
    EXPECT_EQ(colour(6, 1), kSel);
    EXPECT_EQ(colour(1, 1), kCells);
}

TEST_F(GridForm, DraggingAHeaderEdgeResizesTheColumn) {
    f.kGrid.SetAllowUserResizing(flexResizeColumns);
    int32_t before = f.kGrid.ColWidth(1);
    float edge = float((1 + 64 * 2) * 15); // the right edge of column 1 in the header
    test::MouseDown(f.kGrid, vbLeftButton, 0, edge, cellY(0));
    test::MouseMove(f.kGrid, vbLeftButton, 0, edge + 300, cellY(0));
    test::MouseUp(f.kGrid, vbLeftButton, 0, edge + 300, cellY(0));
    EXPECT_EQ(f.kGrid.ColWidth(1), before + 300);
    EXPECT_EQ(f.kGrid.Col(), 1) << "resizing selects nothing";
    EXPECT_EQ(f.kGrid.RowSel(), f.kGrid.Row());
    // Without the setting the same press selects the column below the header.
    f.kGrid.SetAllowUserResizing(flexResizeNone);
    test::ClickAt(f.kGrid, edge - 60, cellY(0));
    EXPECT_EQ(f.kGrid.RowSel(), 40);
}

TEST_F(GridForm, RowsFollowTheGridFontUnlessSetThemselves) {
    EXPECT_EQ(f.kGrid.RowHeight(0), 240) << "8.25 points";
    f.kGrid.SetRowHeight(2, 500);
    f.kGrid.SetFontSize(14.25f);
    EXPECT_GT(f.kGrid.RowHeight(0), 240);
    EXPECT_EQ(f.kGrid.RowHeight(2), 500);
    f.kGrid.SetRowHeight(2, -1);
    EXPECT_EQ(f.kGrid.RowHeight(2), f.kGrid.RowHeight(0));
}
