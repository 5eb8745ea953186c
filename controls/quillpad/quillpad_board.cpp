// Moves and set-up on the board: the drops on the chess table, the box of men and the board
// popup with the set-up commands.
#include "controls/quillpad/quillpad.h"

#include "common/scopedvalue.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cposition.h"
#include "controls/table/cmovecell.h"
#include "controls/table/cmovelist.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblbox.h"
#include "controls/table/ctblcaptured.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "ui/form.h"

namespace quillpad {

namespace {} // namespace

// Called after a man is placed in set-up so that the captured men match the board again. With no
// current line or no board the old drawing stays.
void quillpad::redraw_captured() {
    std::shared_ptr<chess::cgameline> line = game_->Get_CurrentGameLine();
    if (line && line->Get_Board()) tbl_->Get_TblTaken()->DrawCapturedMen(*line->Get_Board());
}

// Takes real drops from other labels as well as plain clicks, which arrive as a drop of the label
// onto itself. busy_ is shared with the grid's click handlers, so an event that comes in while
// another is being handled is dropped, not queued.
void quillpad::kSquareLabel_DragDrop(int16_t index, ui::Control& source) {
    if (busy_) return;
    common::ScopedValue<bool> busy(busy_, true);
    guarded("kSquareLabel_DragDrop", [&] {
        if (&source == &kSquareLabel[index]) {
            if (right_click_mark_) {
                // the click that opened the popup
            } else if (game_->Get_GameMode() == chess::pqxgmSetup) {
                // In set-up a click puts down the man last chosen in the box, and the choice
                // stays, so one choice can fill several squares: K, then e1; R, then a1, h1 and
                // a8.
                place_man(selected_box_man_, index);
                redraw_captured();
            } else {
                dragdrop_onboard(index, source);
            }
            right_click_mark_ = false;
        } else {
            dragdrop_onboard(index, source);
        }
    });
    // The move is already done here, so a grid that cannot take the focus is ignored and not
    // reported as a failed drop.
    try {
        kMoveGrid.SetFocus();
    } catch (...) {
    }
}

// Turns a drop into square names and men for ManMoved. A man dragged from e2 to e4 has sn "e2" and
// tn "e4"; box label 5, tagged "P", dropped on d4 has sn "", sm "P" and tn "d4". Equal names mean
// a click, which may add a null move.
void quillpad::dragdrop_onboard(int32_t target, ui::Control& source) {
    guarded("dragdrop_onboard", [&] {
        std::shared_ptr<chess::cgameline> line = game_->Get_CurrentGameLine();
        std::string tn, tm, sn, sm;
        std::shared_ptr<chess::CBoard> board = line ? line->Get_Board() : nullptr;
        if (board) {
            tn = chess::BStatic::SquareAN(target);
            tm = board->Get_ANMan(tn);
        }
        // Index numbers repeat between the label arrays, so a match needs the address as well as
        // the index. Exists comes first so that an element is not asked for when the array has
        // none at that index.
        int16_t i = source.Index();
        if (board && kSquareLabel.Exists(i) && &source == &kSquareLabel[i]) {
            sn = chess::BStatic::SquareAN(i);
            sm = board->Get_ANMan(sn);
        } else if (kBoxLabel.Exists(i) && &source == &kBoxLabel[i]) {
            sm = source.Tag();
        }
        int32_t mode = game_->Get_GameMode();
        // An empty sn means that the man does not come from a square, as with one from the box.
        // That is accepted in set-up only.
        if (sn.empty() && mode != chess::pqxgmSetup) return;
        if (sn != tn) {
            // Dragging one empty square onto another is dropped here silently; passed on, it would
            // reach ManMoved with no man at all.
            if (sm.empty() && tm.empty()) return;
            game_->ManMoved(sn, sm, tn, tm);
            return;
        }
        // A click on a square outside set-up mode.
        if (!line) return;
        auto* list = dynamic_cast<table::CMovelist*>(line->Get_MoveList().get());
        if (!list) return;
        if (can_add_null_move()) game_->AddNullMove();
    });
}

// Shared by the click on a square and the grid popup, so both offer a null move under the same
// conditions. After 1.e4 a click adds one; on a new game, with no move yet, it adds none.
bool quillpad::can_add_null_move() {
    auto* list = dynamic_cast<table::CMovelist*>(game_->Get_MoveList().get());
    if (!list || !list->CanAddNullMove()) return false;
    // Only on a move: before the first move the list's last place is the start cell.
    table::CMovecell* cell = list->Get_SelectedCell();
    return cell && cell->Get_CellType() == chess::ctMove;
}

// Removes a man dragged from a square to somewhere outside the board, in set-up only. The empty
// target square and man passed to ManMoved stand for "off the board". Men dragged from the box are
// ignored, as they have no square to leave.
void quillpad::dragdrop_offboard(ui::Control& source) {
    guarded("dragdrop_offboard", [&] {
        if (game_->Get_GameMode() != chess::pqxgmSetup) return;
        std::shared_ptr<chess::cgameline> line = game_->Get_CurrentGameLine();
        if (!line || !line->Get_Board()) return;
        int16_t i = source.Index();
        if (!kSquareLabel.Exists(i) || &source != &kSquareLabel[i]) return;
        std::string sn = chess::BStatic::SquareAN(i);
        std::string sm = line->Get_Board()->Get_ANMan(sn);
        if (sm.empty() || sm == " ") return;
        game_->ManMoved(sn, sm, "", "");
    });
}

// Writes the man straight to the square through Let_Man, without asking what stood there. Square
// and man are both checked first, so a bad argument raises an error before the position is
// touched.
void quillpad::place_man(const std::string& man, int32_t square) {
    chess::BStatic::SquareValue where = square;
    if (!chess::BStatic::ValidSquare(where))
        kernel::Raise(381, "place_man", "Invalid property array index");
    if (!chess::BStatic::IsValidMan(man)) kernel::Raise(380, "place_man", "Invalid property value");
    game_->Let_Man(where, man);
}

// Whitens the clear label and the twelve men, indexes 0 to 11, so no record is needed of which
// label was lit.
void quillpad::box_reset_highlight() {
    guarded("box_reset_highlight", [&] {
        kBoxClearLabel.SetBackColor(ui::vbWhite);
        for (int16_t i = 0; i <= 11; ++i)
            if (kBoxLabel.Exists(i)) kBoxLabel[i].SetBackColor(ui::vbWhite);
    });
}

void quillpad::box_highlight_square(ui::Label& label) {
    guarded("box_highlight_square", [&] {
        // Has to come before the colouring: it whitens the chosen label too, and the green would
        // be lost the other way round.
        box_reset_highlight();
        label.SetBackColor(ui::RGB(0, 255, 0));
    });
}

// A click on a box man makes its tag the man that later square clicks put down. Anything else
// dropped here is treated as a man leaving the board.
void quillpad::kBoxLabel_DragDrop(int16_t index, ui::Control& source) {
    guarded("kBoxLabel_DragDrop", [&] {
        if (&source == &kBoxLabel[index]) {
            box_highlight_square(kBoxLabel[index]);
            selected_box_man_ = kBoxLabel[index].Tag();
        } else {
            dragdrop_offboard(source);
        }
    });
}

void quillpad::kBoxClearLabel_DragDrop(ui::Control& source) {
    guarded("kBoxClearLabel_DragDrop", [&] {
        if (&source == &kBoxClearLabel) {
            box_highlight_square(kBoxClearLabel);
            // The clear label's tag is stored like a man's, so clearing a square takes the same
            // path through place_man as filling one.
            selected_box_man_ = kBoxClearLabel.Tag();
        } else {
            dragdrop_offboard(source);
        }
    });
}

void quillpad::kSquareLabel_MouseUp(int16_t button) {
    if (button != ui::vbRightButton) {
        right_click_mark_ = false;
        return;
    }
    // Set before the popup opens, so that a drop of the label onto itself arriving meanwhile is
    // taken as part of the right click and neither moves nor places a man.
    right_click_mark_ = true;
    kTable_MouseUp(button);
    // The layer delivers no drop of the label onto itself after a right click, so the mark
    // has done its work here; left set, it would swallow the next real click.
    right_click_mark_ = false;
}

void quillpad::kTable_MouseUp(int16_t button) {
    guarded("kTable_MouseUp", [&] {
        if (button != ui::vbRightButton) return;
        // Visibility is worked out anew at each opening because the game mode can change in
        // between. popM1F, which turns the board, is not in the list and so is left as it is in
        // both modes.
        bool shown = game_ && game_->Get_GameMode() == chess::pqxgmSetup;
        for (ui::Menu* m : {&popM1W, &popM1L, &popM1S, &popM1L2, &popM1C, &popM1L1})
            m->SetVisible(shown);
        Parent()->PopupMenu(popM1);
    });
}

void quillpad::SetupShowWindow() {
    guarded("SetupShowWindow", [&] {
        if (!game_ || game_->Get_GameLines() <= 0) return;
        // Lines are numbered from 1, and the first is asked for whichever line is on display, so
        // the set-up dialog edits the start of the main line.
        if (auto main = game_->Get_GameLine(1)) main->EditBoardSetup();
    });
}

// Works on the board of the line on display and does nothing while there is no game, line or
// board.
void quillpad::SetupBoardClear() {
    guarded("SetupBoardClear", [&] {
        std::shared_ptr<chess::cgameline> line = game_ ? game_->Get_CurrentGameLine() : nullptr;
        if (line && line->Get_Board()) line->Get_Board()->ClearBoard();
    });
}

void quillpad::SetupBoardStarting() {
    guarded("SetupBoardStarting", [&] {
        std::shared_ptr<chess::cgameline> line = game_ ? game_->Get_CurrentGameLine() : nullptr;
        if (line && line->Get_Board()) line->Get_Board()->SetStartingPosition();
    });
}

// Leaves set-up for play once the position passes its check. With Black's king missing, for
// example, the reason is shown and the mode stays pqxgmSetup, so the user can go on correcting the
// board.
void quillpad::SetupComplete() {
    guarded("SetupComplete", [&] {
        std::shared_ptr<chess::cgameline> line = game_ ? game_->Get_CurrentGameLine() : nullptr;
        if (!line) return;
        // A position that cannot be played (no kings, the side not to move in check ...)
        // stays in set-up, with the reason shown.
        if (std::shared_ptr<chess::CBoard> board = line->Get_Board()) {
            int32_t state = board->Get_PositionState();
            if (state != chess::psValid) {
                kernel::MsgBox(board->WhyInvalid(state), kernel::vbOKOnly + kernel::vbExclamation);
                return;
            }
        }
        game_->Let_GameMode(chess::pqxgmPlay);
    });
}

// Handlers for a label array are set on one element and serve the whole array; the index argument
// tells which label was meant. The lambdas capture this, so they must not run after the control is
// gone.
void quillpad::wire_handlers() {
    // A click on a draggable label is a drop of the label onto itself.
    kSquareLabel[1].OnDragDrop = [this](int16_t i, ui::Control& s, float, float) {
        kSquareLabel_DragDrop(i, s);
    };
    kSquareLabel[1].OnClick = [this](int16_t i) { kSquareLabel_DragDrop(i, kSquareLabel[i]); };
    kSquareLabel[1].OnMouseUp = [this](int16_t, int16_t b, int16_t, float, float) {
        kSquareLabel_MouseUp(b);
    };
    kBoxLabel[0].OnDragDrop = [this](int16_t i, ui::Control& s, float, float) {
        kBoxLabel_DragDrop(i, s);
    };
    kBoxLabel[0].OnClick = [this](int16_t i) { kBoxLabel_DragDrop(i, kBoxLabel[i]); };
    kBoxClearLabel.OnDragDrop = [this](ui::Control& s, float, float) {
        kBoxClearLabel_DragDrop(s);
    };
    kBoxClearLabel.OnClick = [this] { kBoxClearLabel_DragDrop(kBoxClearLabel); };

    // One handler serves every place beside the squares and the box, so in set-up a man can be
    // dropped on the table, the comment box or the border labels to remove it.
    auto offboard = [this](ui::Control& s, float, float) { dragdrop_offboard(s); };
    kBoard.OnDragDrop = offboard;
    kTable.OnDragDrop = offboard;
    kComment.OnDragDrop = offboard;
    kFileLabel[0].OnDragDrop = offboard;
    kRankLabel[0].OnDragDrop = offboard;
    kTakenLabel[0].OnDragDrop = offboard;
    kTable.OnMouseUp = [this](int16_t b, int16_t, float, float) { kTable_MouseUp(b); };
    kTakenLabel[0].OnMouseUp = [this](int16_t b, int16_t, float, float) {
        if (b == ui::vbRightButton) kTable_MouseUp(b);
    };

    popM1W.OnClick = [this] { SetupShowWindow(); };
    popM1L.OnClick = [this] { SetupBoardClear(); };
    popM1S.OnClick = [this] { SetupBoardStarting(); };
    popM1C.OnClick = [this] { SetupComplete(); };
    popM1F.OnClick = [this] {
        guarded("popM1F_Click", [&] {
            table::CTblBoard* board = Get_Board();
            // Black turns to White and any other value to Black, so choosing the item twice
            // restores a board seen from either side.
            board->Let_Orientation(board->Get_Orientation() == chess::pqxwbcBlack
                                       ? chess::pqxwbcWhite
                                       : chess::pqxwbcBlack);
        });
    };

    wire_grid();

    // Keys: the face previews them; the focus is kept on kTable.
    auto keyDown = [this](int16_t& code, int16_t) { UserControl_KeyDown(code); };
    auto keyPress = [this](int16_t& ascii) { UserControl_KeyPress(ascii); };
    // kComment is left out on purpose: its keys are text, and sharing these handlers would turn
    // typing into commands on the move list.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&kTable), static_cast<ui::Control*>(&kMoveGrid),
          static_cast<ui::Control*>(&kDivider)}) {
        c->OnKeyDown = keyDown;
        c->OnKeyPress = keyPress;
    }
    kComment.OnChange = [this] { kComment_Change(); };
    kComment.OnGotFocus = [this] { kComment_GotFocus(); };
    kComment.OnLostFocus = [this] { kComment_LostFocus(); };
    // The key is passed by reference here, because kComment_KeyPress sets it to 0 to swallow it.
    kComment.OnKeyPress = [this](int16_t& ascii) { kComment_KeyPress(ascii); };
}

} // namespace quillpad
