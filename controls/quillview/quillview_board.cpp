// The chess table and the comment box: a man dragged off the board in set-up mode, the
// board popup, and the comment box's focus and edits.
#include "controls/quillview/quillview.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblcomments.h"
#include "ui/form.h"

namespace quillview {

// The only change the viewer's table makes to a position: in set-up mode a square's man
// dropped anywhere but on a square leaves the board.
void quillview::dragdrop_offboard(ui::Control& source) {
    guarded("dragdrop_offboard", [&] {
        if (game_->Get_GameMode() != chess::pqxgmSetup) return;
        std::shared_ptr<chess::cgameline> line = game_->Get_CurrentGameLine();
        std::shared_ptr<chess::CBoard> board = line ? line->Get_Board() : nullptr;
        if (!board || source.Name() != "kSquareLabel") return;
        const std::string square = chess::BStatic::SquareAN(source.Index());
        const std::string man = board->Get_ANMan(square);
        if (!square.empty() && !man.empty() && man != " ") game_->ManMoved(square, man, "", "");
    });
}

void quillview::kTable_MouseUp(int16_t button) {
    guarded("kTable_MouseUp", [&] {
        if (button == ui::vbRightButton) Parent()->PopupMenu(popM1);
    });
}

void quillview::kComment_Change() {
    guarded("kComment_Change", [&] {
        if (tbl_ && game_ && !game_->Get_PGNLoading()) Get_Comments()->Let_CommentChanged(true);
    });
}

void quillview::kComment_GotFocus() {
    guarded("kComment_GotFocus", [&] {
        if (kComment.Locked()) {
            kTable.SetFocus();
            editing_comment_ = false;
        } else {
            editing_comment_ = true;
        }
    });
}

// Leaving the box gives the keys back to the move grid.
void quillview::kComment_LostFocus() {
    editing_comment_ = false;
}

void quillview::wire_handlers() {
    auto offboard = [this](ui::Control& s, float, float) { dragdrop_offboard(s); };
    kBoard.OnDragDrop = offboard;
    kTable.OnDragDrop = offboard;
    kComment.OnDragDrop = offboard;
    for (ui::ControlArray<ui::Label>* labels : {&kFileLabel, &kRankLabel, &kTakenLabel})
        (*labels)[0].OnDragDrop = [this](int16_t, ui::Control& s, float, float) {
            dragdrop_offboard(s);
        };

    kTable.OnMouseUp = [this](int16_t b, int16_t, float, float) { kTable_MouseUp(b); };
    kSquareLabel[1].OnMouseUp = [this](int16_t, int16_t b, int16_t, float, float) {
        kTable_MouseUp(b);
    };
    kTakenLabel[0].OnMouseUp = [this](int16_t, int16_t b, int16_t, float, float) {
        kTable_MouseUp(b);
    };

    popM1F.OnClick = [this] { popM1F_Click(); };
    popM1P.OnClick = [this] { popup_work_board(); };
    popG1EP.OnClick = [this] { popup_work_board(); };
    popG1ET.OnClick = [this] { guarded("popG1ET_Click", [&] { game_->ShowPGNTags(true); }); };

    kMoveGrid.OnMouseDown = [this](int16_t b, int16_t, float, float) { kMoveGrid_MouseDown(b); };
    kMoveGrid.OnClick = [this] { kMoveGrid_Click(); };
    kMoveGrid.OnDblClick = [this] { kMoveGrid_DblClick(); };
    kMoveGrid.OnGotFocus = [this] { grid_disengage(); };

    // Keys: the face previews them; the focus is kept on kTable.
    auto keyDown = [this](int16_t& code, int16_t) { UserControl_KeyDown(code); };
    for (ui::Control* c :
         {static_cast<ui::Control*>(&kTable), static_cast<ui::Control*>(&kMoveGrid),
          static_cast<ui::Control*>(&kDivider)})
        c->OnKeyDown = keyDown;

    kComment.OnChange = [this] { kComment_Change(); };
    kComment.OnGotFocus = [this] { kComment_GotFocus(); };
    kComment.OnLostFocus = [this] { kComment_LostFocus(); };
}

} // namespace quillview
