// The move grid: clicks select cells of the current line's show grid, a double click or
// Enter opens a row's variations or shows a variation, the keys step through the line, and
// the two popups flip the board, view the tags and hand the host a work board.
#include "controls/quillview/quillview.h"

#include "controls/quillview/cmovelist.h"

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "kernel/vbruntime.h"
#include "ui/form.h"

namespace quillview {

// Null when there is no game, no current line or a move list of another type, so callers test it.
// The pointer keeps nothing alive: fetch it anew after a change of line.
CMovelist* quillview::current_show_grid() {
    std::shared_ptr<chess::cgameline> line = game_ ? game_->Get_CurrentGameLine() : nullptr;
    return line ? dynamic_cast<CMovelist*>(line->Get_MoveList().get()) : nullptr;
}

void quillview::kMoveGrid_MouseDown(int16_t button) {
    guarded("kMoveGrid_MouseDown", [&] {
        // Returning before the pending flag is set keeps the selection where it is. A right press
        // that is not allowed falls through and is recorded like a left one.
        if (button == ui::vbRightButton && allow_list_rclick_) {
            popG1ET.SetCaption("View Tags");
            Parent()->PopupMenu(popG1);
            return;
        }
        grid_mouse_row_ = kMoveGrid.MouseRow();
        grid_mouse_col_ = kMoveGrid.MouseCol();
        grid_click_pending_ = true;
    });
}

void quillview::kMoveGrid_Click() {
    guarded("kMoveGrid_Click", [&] {
        // Selects the cell noted at the press, and only if a press was noted since the last click.
        if (grid_click_pending_)
            if (CMovelist* shown = current_show_grid())
                shown->SelectCell(grid_mouse_row_, grid_mouse_col_);
    });
    grid_disengage();
    grid_click_pending_ = false;
}

void quillview::kMoveGrid_DblClick() {
    guarded("kMoveGrid_DblClick", [&] {
        CMovelist* shown = current_show_grid();
        table::CMovecell* cell = shown ? shown->Get_SelectedCell() : nullptr;
        if (!cell) return;
        const int32_t kind = cell->Get_CellType();
        if (kind == table::ctNumber || kind == table::ctMove) {
            // Column 0 is the cell that opens a row, so a double click on (2,1) becomes
            // SelectCell(2,0).
            shown->SelectCell(cell->Get_Row(), 0);
            return;
        }
        if (kind != table::ctSpawn || !cell->Get_MoveDetail()) return;
        auto vary =
            std::dynamic_pointer_cast<chess::cgameline>(cell->Get_MoveDetail()->Get_VaryLine());
        if (!vary || vary->OneMoveOnly()) return;
        // With manual variations the shown line stays and the host only gets the variation's
        // index; a main line is switched to here in either mode.
        if (vary->Get_IsMain() || !manual_variations_) {
            game_->SelectGameLineByObject(vary, false);
            return;
        }
        OnVariationSelected.Fire(Index(), vary->Get_Index());
    });
}

void quillview::UserControl_KeyDown(int16_t keyCode) {
    guarded("UserControl_KeyDown", [&] {
        // While the comment box is edited the keys belong to it, so none may move the selection.
        if (editing_comment_) return;
        CMovelist* shown = current_show_grid();
        if (!shown) return;
        switch (keyCode) {
        case ui::vbKeyReturn:
            kMoveGrid_DblClick();
            break;
        case ui::vbKeyHome:
            shown->SelectHomeCell();
            break;
        case ui::vbKeyDown:
        case ui::vbKeyUp:
            if (keyCode == ui::vbKeyDown)
                shown->MoveNextAny();
            else
                shown->MovePrevAny();
            grid_mouse_row_ = shown->CurrentRow();
            grid_mouse_col_ = shown->CurrentCol();
            break;
        case ui::vbKeyEnd:
            shown->MoveLast();
            break;
        case ui::vbKeyEscape:
        case ui::vbKeyDelete:
            // In a variation, cell (0,0) is the "[Back]" cell and leads to the line it came from;
            // in the main line both keys do nothing.
            if (shown->Get_Gameline() && !shown->Get_Gameline()->Get_IsMain())
                shown->SelectCell(0, 0);
            break;
        default:
            break;
        }
    });
}

void quillview::popM1F_Click() {
    guarded("popM1F_Click", [&] {
        table::CTblBoard* board = Get_Board();
        board->Let_Orientation(board->Get_Orientation() == chess::pqxwbcBlack ? chess::pqxwbcWhite
                                                                              : chess::pqxwbcBlack);
    });
}

void quillview::popup_work_board() {
    guarded("popup_work_board", [&] {
        // Caption and image are plain locals, not const, because handlers take them by non-const
        // reference.
        std::string image = game_->Get_BoardImage();
        CMovelist* shown = current_show_grid();
        const int32_t row = kMoveGrid.Row(), col = kMoveGrid.Col();
        std::string caption = "Starting position";
        if (row != 0 && shown) {
            table::CMovecell* number = shown->Get_ShowCell(row, 0);
            std::string n = kernel::vb::Trim(number ? number->Get_Text() : std::string());
            // An opened row's number reads like ">> 2.", so the text up to the first blank is
            // dropped, leaving "2.".
            size_t blank = n.find(' ');
            if (blank != std::string::npos) n = kernel::vb::Trim(n.substr(blank));
            table::CMovecell* move = col >= 0 && col <= 2 ? shown->Get_ShowCell(row, col) : nullptr;
            const std::string text = move ? move->Get_Text() : std::string();
            // With n = "2.", column 1 gives "After 2.Nf3" and column 2 gives "After 2...Nc6": two
            // dots are added to the number's own.
            caption = col == 1 ? "After " + n + text : "After " + n + ".." + text;
        }
        OnPopupWorkBoard.Fire(Index(), caption, image);
    });
}

} // namespace quillview
