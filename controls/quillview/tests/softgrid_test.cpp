// The off-screen grid of a viewer game and the viewer's writes of its cells.
#include "controls/quillview/csoftgrid.h"

#include "controls/table/cmovecell.h"
#include "grid/gridmodel.h"

#include <gtest/gtest.h>

namespace quillview::test {
namespace {

TEST(SoftGrid, NothingScrollsEveryRowIsVisibleAndRowsKeepTheirContents) {
    csoftgrid grid;
    EXPECT_EQ(grid.Get_Module(), "csoftgrid");
    EXPECT_EQ(grid.Rows(), 0);
    grid.SetTopRow(40); // stored as written, whatever the rows
    EXPECT_EQ(grid.TopRow(), 40);
    EXPECT_TRUE(grid.RowIsVisible(12345));
    grid.SetRows(5);
    grid.SetRow(1);
    grid.SetCol(2);
    grid.SetText("e5");
    grid.SetCellFontBold(true);
    grid.SetRows(2);
    grid.SetRows(5);
    EXPECT_EQ(grid.TextMatrix(1, 2), "e5");
    grid.SetRow(4);
    EXPECT_EQ(grid.Text(), "");
    EXPECT_FALSE(grid.CellFontBold());
}

TEST(SoftGrid, TheViewersWriteSetsOnlyWhatDiffers) {
    ui::FlexGridModel grid;
    grid.SetCols(3);
    grid.SetRows(3);
    table::CMovecell cell;
    cell.Let_CellType(table::ctNumber);
    cell.Let_Text("2.");
    cell.Let_HasVariations(true);
    cell.Let_TextColor(0xC0);
    cell.Let_Bold(true);
    cell.Let_Row(2);
    cell.Let_Col(0);
    cell.RestoreShown(grid);
    EXPECT_EQ(grid.TextMatrix(2, 0), "+ 2.");
    EXPECT_EQ(grid.CellForeColor(), 0xC0);
    EXPECT_EQ(grid.CellAlignment(), table::caRightCenter);
    EXPECT_TRUE(grid.CellFontBold());
    // The raw write leaves the colour alone.
    cell.Let_TextColor(0);
    cell.RestoreRaw(grid);
    EXPECT_EQ(grid.CellForeColor(), 0xC0);
    cell.RestoreShown(grid);
    EXPECT_EQ(grid.CellForeColor(), 0);
}

} // namespace
} // namespace quillview::test
