/*
 * Runs the matching drill, in which the user's clicks move it from one phase to the next. Loading
 * the form prepares shapes and layout; Begin, Advance or a click on a square then calls
 * advance_xtime. The Start and End methods show and hide the question square and the array for
 * each phase. answer_square_ links them: -1 means no answer yet, and EndATime counts such an item
 * as skipped.
 */
#include "drills/patternquiz/fprb1.h"

#include "drills/framework/cbasicdrill.h"
#include "drills/patternquiz/cprdrill.h"
#include "frame/program.h"
#include "ui/app.h"

#include <algorithm>

namespace patternquiz {
namespace {
constexpr const char* kObject = "fprb1";
}

fprb1::fprb1() : ShapeWindow("fprb1") {
    SetDesignSize(8970, 4935);
    kBoard.Move(4560, 120, 4335, 3975);
    kDrillFrame.Move(120, 1200, 2175, 2535);
    kAdvanceButton.Move(240, 1560, 1695, 375);
    kAdvanceButton.SetCaption("Begin");
    kQuitButton.Move(240, 2040, 1695, 375);
    kQuitButton.SetCaption("Quit");
    kPromptLabel.Move(1920, 4080, 2175, 615);
    kPromptLabel.SetFontBold(true);
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced(kObject, "Form_QueryUnload", [&] { free_shapes(); });
    };
    kAdvanceButton.OnClick = [this] { kAdvanceButton_Click(); };
    kQuitButton.OnClick = [this] {
        frame::Traced(kObject, "kQuitButton_Click", [&] { save_and_quit(); });
    };
}

void fprb1::Form_Load() {
    frame::Traced(kObject, "Form_Load", [&] {
        SetCaption(pattern()->FormCaption());
        kDrillFrame.SetCaption(pattern()->FrameCaption());
        load_shapes(ReadSquareSize());
        prompt("Click 'Begin' to start this drill");
        drill_setup();
        counts.show_counts();
        counts.show_detail(true);
    });
}

// The order matters: the container is sized from the boxes that DrawBoard has placed, and
// Form_Resize places the controls once the container has its size.
void fprb1::drill_setup() {
    Get_Board()->DrawBoard();
    Get_Board()->Let_Size(pattern()->ArraySize());
    Get_Board()->SizeBoard();
    Form_Resize();
}

void fprb1::Form_Resize() {
    frame::Traced(kObject, "Form_Resize", [&] {
        // Nothing is placed while the frame is minimised.
        if (!frame_minimised()) place_controls(kDrillFrame);
    });
}

// Clears the previous answer before the question appears and turns the Advance button back on,
// which its own click handler had turned off.
std::optional<int32_t> fprb1::StartQTime() {
    new_question(pattern()->Rotate());
    answer_square_ = -1;
    Get_QSquare()->Let_Visible(true);
    counts.show_item();
    kAdvanceButton.SetEnabled(true);
    prompt("Study the shape above. When you think you can identify it in a shape array, "
           "click 'Advance'.");
    return 0;
}

std::optional<int32_t> fprb1::EndQTime() {
    // Pending events run first; if let_events_run returns false, the method leaves without
    // touching the question square.
    if (!let_events_run()) return 0;
    Get_QSquare()->Let_Visible(false);
    return 1;
}

std::optional<int32_t> fprb1::StartATime() {
    Get_Board()->Let_Enabled(true);
    Get_Board()->Let_Visible(true);
    kAdvanceButton.SetEnabled(true);
    prompt("Click the shape that you saw on the left.");
    return 0;
}

// Here the array is disabled and hidden before events run, so a waiting click does not find it
// enabled.
std::optional<int32_t> fprb1::EndATime() {
    Get_Board()->Let_Enabled(false);
    Get_Board()->Let_Visible(false);
    if (!let_events_run()) return 0;
    // A clicked answer was already counted in kSquare_Click, so only an item without one is
    // counted here.
    if (answer_square_ == -1) {
        counts.count(DrillCounts::Outcome::Skipped);
        counts.show_counts();
    }
    answer_square_ = -1;
    return 1;
}

void fprb1::kSquare_Click(int16_t index) {
    frame::Traced(kObject, "kSquare_Click", [&] {
        // Clicks in any other phase are ignored, so an item cannot be answered outside it.
        if (Get_XTime() != 3) return;
        // Must be set before advance_xtime, or an EndATime reached through it would also count the
        // item as skipped.
        answer_square_ = index;
        counts.count(index == target_square_ ? DrillCounts::Outcome::Right
                                             : DrillCounts::Outcome::Wrong);
        advance_xtime();
        // Advancing may have closed the window, in which case its labels are left alone.
        if (!closed()) counts.show_counts();
    });
}

void fprb1::kAdvanceButton_Click() {
    frame::Traced(kObject, "kAdvanceButton_Click", [&] {
        // The caption serves as the state: the first click finds "Begin", sets up the drill and
        // renames the button, so later clicks only advance.
        if (kAdvanceButton.Caption() == "Begin") {
            drill_setup();
            kAdvanceButton.SetCaption("Advance");
            kQuitButton.SetEnabled(true);
            drill()->SetCanExit(true);
        }
        // Turned off before advancing so that a second click cannot skip a phase; StartQTime and
        // StartATime turn it on again.
        kAdvanceButton.SetEnabled(false);
        advance_xtime();
        let_events_run();
    });
}

// Reached from the Quit button and from MDITerminate, so the drill may already be gone. It is
// marked done before it is left.
void fprb1::save_and_quit() {
    if (!Drill()) return;
    mark_done();
    Drill()->ExitDrill();
}

void fprb1::MDITerminate() {
    frame::Traced(kObject, "MDITerminate", [&] { save_and_quit(); });
}

} // namespace patternquiz
