// The window modes and the layout around the divider, dragging the divider, and the two
// entry points of the appearance dialog.
#include "programs/hoardex/fmain.h"

#include "chess/cgame.h"
#include "frame/program.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/gameframe/cwfgame.h"

namespace hoardex {
namespace {

constexpr const char* kObject = "fMain";

} // namespace

void fMain::Let_WindowMode(int32_t mode) {
    frame::Traced(kObject, "Let_WindowMode", [&] {
        kLeftFrame[0].SetVisible(false);
        kLeftFrame[1].SetVisible(false);
        if (window_mode_ == 0 || window_mode_ == 1)
            divider_[size_t(window_mode_)] = kDivider.Left();
        kGameTitle.SetCaption("");
        last_wb_move_.clear();
        if (window_mode_ == 1) {
            last_wb_move_ = kPgn.Get_Game()->Get_LastMainMove();
            if (last_wb_move_.empty()) last_wb_move_ = "W0";
        }
        window_mode_ = mode;
        if (mode == 0 || mode == 1) divider_move();
        if (mode == 0) {
            mnuHB.SetVisible(true);
            wf_game_->Let_Visible(false);
            wf_book_->Let_Visible(true);
            wf_book_->ShowFrame();
        } else if (mode == 1) {
            mnuHB.SetVisible(false);
            wf_book_->Let_Visible(false);
            wf_game_->Let_Visible(true);
            wf_game_->ShowFrame();
        }
    });
}

void fMain::divider_move() {
    frame::Traced(kObject, "divider_move", [&] {
        kDivider.Move(divider_[window_mode_ == 1 ? 1 : 0]);
        if (kDivider.Left() <= 0 || ScaleHeight() <= 0) return;
        if (window_mode_ == 0)
            wf_book_->DividerMove();
        else if (window_mode_ == 1)
            wf_game_->DividerMove();
    });
}

void fMain::Form_Resize() {
    frame::Traced(kObject, "Form_Resize", [&] {
        if (WindowState() == ui::vbNormal) {
            saved_left_ = Left();
            saved_top_ = Top();
            saved_width_ = Width();
            saved_height_ = Height();
        }
        kDivider.Move(kDivider.Left(), 0, kDivider.Width(), ScaleHeight());
        divider_move();
    });
}

void fMain::kDivider_MouseDown(int16_t button) {
    if (button == ui::vbLeftButton) divider_dragging_ = true;
}

void fMain::kDivider_MouseUp() {
    divider_dragging_ = false;
}

void fMain::kDivider_MouseMove(float x) {
    if (in_divider_move_) return;
    in_divider_move_ = true;
    frame::Traced(kObject, "kDivider_MouseMove", [&] {
        if (!divider_dragging_) return;
        float proposed = kDivider.Left() + x;
        float w = kDivider.Width();
        if (proposed > 2 * w && proposed < ScaleWidth() - 2 * w) {
            divider_[window_mode_ == 1 ? 1 : 0] = proposed;
            divider_move();
        }
    });
    in_divider_move_ = false;
}

void fMain::ResizeTable() {
    frame::Traced(kObject, "ResizeTable", [&] {
        float w = float(kPgn.Get_MinWidth()), h = float(kPgn.Get_MinHeight());
        if (w > 5 && h > 5) kPgn.Move(0, 0, w, h);
    });
}

void fMain::Redraw() {
    Form_Resize();
}

} // namespace hoardex
