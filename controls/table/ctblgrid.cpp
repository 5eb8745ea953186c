/*
 * Lays the move grid and its divider against the control's right edge and passes on their widths,
 * fonts and visibility. Setup comes before the grid is bound, because binding asks the root which
 * header to write; DrawGrid needs root, game, control, grid and divider. Moving the divider sets a
 * flag and has the root draw the control, and from then on DrawGrid takes the width from the
 * divider instead of the columns.
 */
#include "controls/table/ctblgrid.h"

#include "chess/bstatic.h"
#include "common/cdebug.h"
#include "controls/table/cmovecell.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/itblgame.h"
#include "controls/table/tblcommon.h"
#include "grid/flexgrid.h"
#include "kernel/vbruntime.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <algorithm>

namespace table {

using detail::need;

namespace {

constexpr const char* kModule = "CTblGrid";

itblcontrol& control_of(itblgame* game) {
    return need(need(game, kModule).Get_AXControl(), kModule);
}

} // namespace

// The game is read from the root once, here, so a root that gets another game needs a new Setup.
void CTblGrid::Setup(ctbl* table) {
    table_ = table;
    game_ = table ? table->Get_Game() : nullptr;
}

int32_t CTblGrid::Get_ColWidth(int32_t lIndex) {
    return common::Guarded(
        TracerOf(table_), kModule, "Get_ColWidth", int32_t{0},
        [&] {
            // Tested before the grid is needed, so a wrong index reads 0 even with no grid bound.
            if (lIndex < 0 || lIndex > 2) return 0;
            return need(kMoveGrid_, kModule).ColWidth(lIndex);
        },
        lIndex);
}

void CTblGrid::Let_ColWidth(int32_t lIndex, int32_t width) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_ColWidth",
        [&] {
            if (lIndex < 0 || lIndex > 2) return;
            need(kMoveGrid_, kModule).SetColWidth(lIndex, width);
        },
        lIndex, width);
}

int32_t CTblGrid::Get_DividerLeft() {
    return common::Guarded(TracerOf(table_), kModule, "Get_DividerLeft", int32_t{0},
                           [&] { return kernel::vb::CLng(need(kDivider_, kModule).Left()); });
}

void CTblGrid::Let_DividerLeft(int32_t left) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_DividerLeft",
        [&] {
            ui::PictureBox& divider = need(kDivider_, kModule);
            float w = divider.Width();
            float x = static_cast<float>(left);
            // With a divider 60 wide in a control 6000 wide, left is kept within 120 to 5880. The
            // right limit is applied last and wins in a narrow control: at width 200 the limits
            // are 120 and 80, and the divider goes to 80.
            if (x < 2 * w) x = 2 * w;
            float width = static_cast<float>(control_of(game_).Get_ctlWidth());
            if (x > width - 2 * w) x = width - 2 * w;
            divider.SetLeft(x);
            DividerMoved();
        },
        left);
}

void CTblGrid::Let_FontSize(int32_t size) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_FontSize",
        [&] {
            font_size_ = size;
            ui::FlexGrid& grid = need(kMoveGrid_, kModule);
            grid.SetFontSize(static_cast<float>(size));
            // The cell setters act on the current cell, so row and column are moved to each header
            // cell first.
            grid.SetRow(0);
            for (int32_t c = 0; c <= 2; ++c) {
                grid.SetCol(c);
                grid.SetCellFontSize(static_cast<float>(size));
            }
            grid.Refresh();
            // The new size stands even if the repaint fails, for instance with no game set.
            try {
                need(game_, kModule).RestoreGrid();
            } catch (...) {
            }
        },
        size);
}

void CTblGrid::DividerMoved() {
    common::Guarded(TracerOf(table_), kModule, "DividerMoved", [&] {
        // Nothing in this class clears the flag again, and a left set through Let_DividerLeft
        // counts as a move too.
        divider_dragged_ = true;
        need(table_, kModule).DrawControl();
    });
}

void CTblGrid::Let_kMoveGrid(ui::FlexGrid* grid) {
    common::Guarded(TracerOf(table_), kModule, "Let_kMoveGrid", [&] {
        // Stored before it is checked, so a null grid unbinds the old one.
        kMoveGrid_ = grid;
        ui::FlexGrid& g = need(grid, kModule);
        g.SetRows(1);
        g.SetCols(3);
        g.SetRow(0);
        // The viewer's move list writes its own header texts.
        bool texts = need(table_, kModule).Get_HasChessBox();
        static const char* const kHeader[] = {"[Home]", "White", "Black"};
        for (int32_t c = 0; c <= 2; ++c) {
            g.SetCol(c);
            g.SetCellAlignment(ui::flexAlignCenterCenter);
            g.SetCellFontBold(true);
            if (texts) g.SetText(kHeader[c]);
        }
        // The viewer's cells write their alignment where it differs from the grid's: its
        // columns take the alignment of their cells (the numbers', the moves'), so that the
        // cells of a long line keep no format of their own.
        if (!texts)
            for (int32_t c = 0; c <= 2; ++c)
                g.SetColAlignment(c, CellAlignmentOf(c == 0 ? ctNumber : ctMove));
    });
}

void CTblGrid::Let_MoveGridVisible(bool visible) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_MoveGridVisible",
        [&] { need(kMoveGrid_, kModule).SetVisible(visible); }, visible);
}

void CTblGrid::Let_DividerVisible(bool visible) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_DividerVisible",
        [&] { need(kDivider_, kModule).SetVisible(visible); }, visible);
}

void CTblGrid::Let_MoveGridRedraw(bool redraw) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_MoveGridRedraw",
        [&] { need(kMoveGrid_, kModule).SetRedraw(redraw); }, redraw);
}

void CTblGrid::DrawGrid() {
    common::Guarded(TracerOf(table_), kModule, "DrawGrid", [&] {
        ctbl& tbl = need(table_, kModule);
        itblgame& game = need(game_, kModule);
        itblcontrol& control = control_of(game_);
        ui::FlexGrid& grid = need(kMoveGrid_, kModule);
        ui::PictureBox& divider = need(kDivider_, kModule);
        // Game mode 1 overrides the comment format with 0, which gives the grid the control's full
        // height below.
        int32_t style = game.Get_GameMode() == 1 ? 0 : tbl.Get_CommentFormat();
        float ctlWidth = static_cast<float>(control.Get_ctlWidth());

        // A control too narrow for the grid gets a grid of no width, never a negative one.
        float width;
        if (divider_dragged_) {
            width = std::max(0.0f, ctlWidth - (divider.Left() + divider.Width()));
        } else {
            // Columns of 500, 900 and 900 at 15 twips per pixel give 2300 + 375 = 2675.
            width = static_cast<float>(grid.ColWidth(0) + grid.ColWidth(1) + grid.ColWidth(2)) +
                    25 * chess::BStatic::TwipsPerPixelX;
            // Set directly, because Let_DividerLeft would raise the dragged flag and start another
            // layout.
            divider.SetLeft(ctlWidth - width - divider.Width());
        }
        // Tested after the width is worked out, so a hidden divider still has its place; the
        // visible row count keeps its last value.
        if (!tbl.Get_ShowMoveGrid()) {
            grid.SetVisible(false);
            divider.SetVisible(false);
            return;
        }
        grid.SetVisible(true);
        divider.SetVisible(true);
        float left = ctlWidth - width;

        float room;
        // In this style the grid ends level with the bottom of the board, or of the taken label
        // that the orientation picks.
        if (style == 2) {
            ui::Control* lowest;
            if (tbl.Get_ShowCapturedMen())
                lowest = need(tbl.Get_TblTaken(), kModule)
                             .Get_kTakenLabel(tbl.Get_Orientation() == 1 ? 1 : 0);
            else
                lowest = need(tbl.Get_TblBoard(), kModule).Get_kBoard();
            need(lowest, kModule);
            room = lowest->Top() + lowest->Height();
        } else {
            room = static_cast<float>(control.Get_ctlHeight());
        }
        int32_t rowHeight = grid.RowHeight(0);
        // Catches a negative height as well as zero, before the integer division.
        if (rowHeight <= 0) kernel::Raise(11, kModule, "Division by zero");
        // A minimised control has no room: no rows rather than a negative height.
        int32_t rows = std::max(0, kernel::vb::CLng(room) / rowHeight);
        float height = static_cast<float>(rows * rowHeight);
        // The header takes one of the rows: room 5000 at row height 240 gives 20 rows, a height of
        // 4800 and 19 visible.
        rows_visible_ = std::max(0, rows - 1);
        grid.Move(left, 0, width, height);
        divider.SetTop(0);
        // Read back after the move, so the divider matches the height the grid really took.
        divider.SetHeight(grid.Height());
    });
}

} // namespace table
