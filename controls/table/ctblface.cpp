/*
 * Forwards each request of the move lists to the table of the root that holds the answer, looking
 * that table up anew on every call. A missing grid, board or comment table reads as null, false or
 * empty text, and writes to it are dropped. The root itself is not tested, so Let_Root comes
 * before any other call.
 */
#include "controls/table/ctblface.h"

#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "grid/flexgrid.h"

namespace table {

ui::FlexGridModel* ctblface::Get_MoveGrid() {
    CTblGrid* grid = root_->Get_TblGrid();
    return grid ? grid->Get_kMoveGrid() : nullptr;
}

bool ctblface::Get_HighlightMoves() {
    CTblBoard* board = root_->Get_GameTblBoard();
    return board && board->Get_HighlightMoves();
}

bool ctblface::Get_DisplayOff() {
    return root_->Get_DisplayOff();
}

std::string ctblface::Get_CommentBoxText() {
    CTblComments* box = root_->Get_TblComments();
    return box ? box->Get_Comment() : std::string();
}

void ctblface::Let_CommentBoxText(const std::string& text) {
    if (CTblComments* box = root_->Get_TblComments()) box->Let_Comment(text);
}

bool ctblface::Get_CommentChanged() {
    CTblComments* box = root_->Get_TblComments();
    return box && box->Get_CommentChanged();
}

void ctblface::Let_CommentChanged(bool changed) {
    if (CTblComments* box = root_->Get_TblComments()) box->Let_CommentChanged(changed);
}

} // namespace table
