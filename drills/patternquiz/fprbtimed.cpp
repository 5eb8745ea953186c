/*
 * Sets up, resumes and ends the timed drills; the review flag makes one class serve both.
 * Form_Load prepares shapes and layout and waits for Begin. drill_setup copies the descriptor's
 * times and rotation into the window's working fields. The quit paths stop the timers before
 * leaving the drill.
 */
#include "drills/patternquiz/fprbtimed.h"

#include "drills/framework/cbasicdrill.h"
#include "drills/patternquiz/cprdrill.h"
#include "frame/program.h"

namespace patternquiz {

// The flag also selects the window's name, which the trace calls below use through Name().
fprbtimed::fprbtimed(bool review) : TimedWindow(review ? "fprb3" : "fprb2"), review_(review) {
    SetDesignSize(8970, 5010);
    kBoard.Move(4560, 120, 4335, 3495);
    OnLoad = [this] { Form_Load(); };
    kAdvanceButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kAdvanceButton_Click", [&] { begin(); });
    };
    kCfgQuitButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kCfgQuitButton_Click", [&] {
            // Leaves without mark_done, unlike the quit button of the running drill.
            stop_timers();
            Drill()->ExitDrill();
        });
    };
    kRunQuitButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kRunQuitButton_Click", [&] { save_and_quit(); });
    };
}

void fprbtimed::Form_Load() {
    frame::Traced(Name().c_str(), "Form_Load", [&] {
        SetCaption(pattern()->FormCaption());
        kCfgFrame.SetCaption(pattern()->FrameCaption());
        kRunFrame.SetCaption(pattern()->FrameCaption());
        kConfigButton.SetEnabled(false);
        kScoresButton.SetEnabled(false);
        load_shapes(ReadSquareSize());
        kPauseButton.SetEnabled(false);
        kRunQuitButton.SetEnabled(true);
        prompt("Click 'Begin' to start this drill");
        drill_setup();
        counts.show_counts();
        counts.show_detail(true);
    });
}

// Copies 2, 4, 1 and 1 for the timed drills. DrawBoard comes before Let_Size because the container
// is sized from the placed boxes.
void fprbtimed::drill_setup() {
    qs_time_ = pattern()->QSTime();
    as_time_ = pattern()->ASTime();
    qd_time_ = pattern()->QDTime();
    ad_time_ = pattern()->ADTime();
    Get_Board()->DrawBoard();
    Get_Board()->Let_Size(pattern()->ArraySize());
    rotate_ = pattern()->Rotate();
    Get_Board()->SizeBoard();
    Form_Resize();
    hide_question_ = true;
}

// True in the review drill when the answer is anything but the target square; a right answer gets
// no review.
bool fprbtimed::do_review() const {
    return review_ && answer_square_ != target_square_;
}

void fprbtimed::resume_drill() {
    show_counts(false);
    // Value 5 is kept, so the drill goes on from there; any other value is set back to 0 and the
    // current item is not continued.
    xtime_.Let_XTime(Get_XTime() == 5 ? 5 : 0);
    advance_xtime();
    // Advancing may close the window, so the button is touched only if it is still open.
    if (!closed()) kRunQuitButton.SetEnabled(false);
}

// The timers stop even when the drill is already gone, so none is left running for a window that
// is ending.
void fprbtimed::save_and_quit() {
    stop_timers();
    if (!Drill()) return;
    mark_done();
    Drill()->ExitDrill();
}

void fprbtimed::MDITerminate() {
    frame::Traced(Name().c_str(), "MDITerminate", [&] { save_and_quit(); });
}

} // namespace patternquiz
