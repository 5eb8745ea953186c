// The window modes and the layout around the divider, dragging the divider, and the two
// entry points of the appearance dialog.
#include "programs/hoardex/fmain.h"

#include "chess/cgame.h"
#include "frame/program.h"
#include "programs/editor/mainsteps.h"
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
        // Must run before window_mode_ changes: the divider's present place belongs to the mode
        // being left.
        layout_.Keep(window_mode_);
        kGameTitle.SetCaption("");
        last_wb_move_.clear();
        // On leaving game mode the last main move is kept, with "W0" in place of an empty one.
        // Leaving any other mode leaves the string empty.
        if (window_mode_ == 1) {
            last_wb_move_ = kPgn.Get_Game()->Get_LastMainMove();
            if (last_wb_move_.empty()) last_wb_move_ = "W0";
        }
        window_mode_ = mode;
        // Needs the new mode already set, since layout_ asks for it through the callback it was
        // given.
        if (mode == 0 || mode == 1) divider_move();
        if (mode == 0) {
            mnuHB.SetVisible(true);
            // Hides one side before the other is shown, so the two never overlap.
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
    layout_.MoveDivider();
}

// The callback layout_ was built with; it passes a divider move to the frame of the current mode,
// and to neither while the mode is -1.
void fMain::frame_divider_move() {
    frame::Traced(kObject, "divider_move", [&] {
        if (window_mode_ == 0)
            wf_book_->DividerMove();
        else if (window_mode_ == 1)
            wf_game_->DividerMove();
    });
}

void fMain::Form_Resize() {
    frame::Traced(kObject, "Form_Resize", [&] { layout_.Resized(); });
}

void fMain::ResizeTable() {
    frame::Traced(kObject, "ResizeTable", [&] { editor::FitControl(kPgn); });
}

void fMain::Redraw() {
    Form_Resize();
}

} // namespace hoardex
