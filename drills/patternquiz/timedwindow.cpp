/*
 * Takes a timed drill item through its phases: the question and answer hooks set up the window and
 * start a timer, and that timer's tick or a click on a square calls advance_xtime to move on.
 * StartQTime resets answer_square_ to -1, and the later phases read it to tell an answered item
 * from a skipped one. The Pause button toggles paused_, while pause_pending_ holds a pause asked
 * for in answer time until the item is over.
 */
#include "drills/patternquiz/timedwindow.h"

#include "drills/framework/cbasicdrill.h"
#include "frame/program.h"
#include "ui/app.h"

#include <algorithm>

namespace patternquiz {

TimedWindow::TimedWindow(std::string name)
    : ShapeWindow(std::move(name)), DrillPanels(static_cast<ui::Form&>(*this)) {
    // Key preview lets the window see Esc even while one of its buttons has the focus.
    SetKeyPreview(true);
    design_panels(120, 120, 1560);
    // The score row below the counts' four.
    drills::DesignCountRow(kScoreLabel, kScore, 4, "Score:");
    kScoreLabel.SetVisible(false);
    kScore.SetVisible(false);
    drills::DesignRunButtons(kPauseButton, kRunQuitButton, "Pause [Esc]");
    kPromptLabel.Move(120, 4200, 2175, 615);
    kPromptLabel.SetFontBold(true);
    // No timer may run before its phase; the phase hooks turn them on through start_timer.
    for (ui::Timer* t : {&kTimerQS, &kTimerAD, &kTimerAS, &kTimerQD})
        t->SetEnabled(false);
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced(Name().c_str(), "Form_QueryUnload", [&] {
            stop_timers();
            free_shapes();
        });
    };
    OnKeyPress = [this](int16_t& key) {
        // Esc (27) stands for a click on a usable Pause button. With paused_ or pause_pending_ set
        // it does nothing, so it can pause a run but not resume one.
        if (key == 27 && began_ && kPauseButton.Visible() && kPauseButton.Enabled() &&
            !pause_pending_ && !paused_)
            kPauseButton_Click();
    };
    kPauseButton.OnClick = [this] { kPauseButton_Click(); };
    timers_.Wire(
        [this](ui::Timer& t, int32_t phase, bool unanswered) { tick(t, phase, unanswered); });
}

int32_t TimedWindow::LoadPoints() {
    scores_.Initialize(Drill()->DrillId());
    return 0;
}

void TimedWindow::Form_Resize() {
    frame::Traced(Name().c_str(), "Form_Resize", [&] {
        if (frame_minimised()) return;
        // Only places: which panel shows follows the run, not the layout.
        place_controls(kCfgFrame);
        // Both panels share one top left corner, so begin can swap them in place.
        kRunFrame.Move(kCfgFrame.Left(), kCfgFrame.Top());
    });
}

void TimedWindow::start_timer(ui::Timer& timer, int32_t seconds) {
    drills::PhaseTimers::Start(timer, seconds);
}

void TimedWindow::stop_timers() {
    timers_.StopAll();
}

void TimedWindow::tick(ui::Timer& timer, int32_t phase, bool unanswered) {
    if (!drills::PhaseTimers::Due(timer, phase, Get_XTime())) return;
    // Once a click has stored a square, that click advances the run itself; a second advance from
    // the timer would skip a phase.
    if (unanswered && answer_square_ >= 0) return;
    timer.SetEnabled(false);
    stop_timers();
    advance_xtime();
}

void TimedWindow::count(DrillCounts::Outcome outcome) {
    counts.count(outcome);
}

void TimedWindow::show_counts(bool show) {
    if (show) counts.show_counts();
    counts.show_detail(show);
}

std::optional<int32_t> TimedWindow::StartQTime() {
    // A pause left over from the answer time is taken here, before a new question is made. No
    // timer is started, so the run waits for Resume.
    if (pause_pending_) {
        pause_drill();
        return 0;
    }
    new_question(rotate_);
    // Square 0 is a real answer, so "none yet" has to be negative.
    answer_square_ = -1;
    Get_QSquare()->Let_Visible(true);
    counts.show_item();
    kAdvanceButton.SetEnabled(false);
    start_timer(kTimerQS, qs_time_);
    prompt("");
    return 0;
}

std::optional<int32_t> TimedWindow::EndQTime() {
    stop_timers();
    // When let_events_run gives false, the hook leaves the window as it is and starts no timer.
    if (!let_events_run()) return 0;
    Get_QSquare()->Let_Visible(!hide_question_);
    start_timer(kTimerAD, ad_time_);
    return 0;
}

std::optional<int32_t> TimedWindow::StartATime() {
    Get_Board()->Let_Enabled(true);
    Get_Board()->Let_Visible(true);
    kAdvanceButton.SetEnabled(false);
    start_timer(kTimerAS, as_time_);
    prompt("");
    return 0;
}

std::optional<int32_t> TimedWindow::EndATime() {
    stop_timers();
    Get_Board()->Let_Enabled(false);
    Get_Board()->Let_Visible(false);
    if (!let_events_run()) return 0;
    // A click has already counted its item as right or wrong. With target 12, a click on 20 counts
    // Wrong and 20 fails this test; without a click the value is still -1 and the item counts as
    // Skipped.
    if (answer_square_ < 0) {
        count(DrillCounts::Outcome::Skipped);
        counts.show_counts();
    }
    // An item that goes to review gets no delay timer.
    if (do_review()) return 1;
    start_timer(kTimerQD, qd_time_);
    return 0;
}

std::optional<int32_t> TimedWindow::StartRtime() {
    if ((pause_skips_review_ && pause_pending_) || !do_review()) return 1;
    stop_timers();
    Get_Board()->Let_Enabled(true);
    Get_Board()->Let_Visible(true);
    Get_Board()->Get_Square(target_square_).HighlightSquare(kGreen);
    if (answer_square_ >= 0 && answer_square_ != target_square_)
        Get_Board()->Get_Square(answer_square_).HighlightSquare(kRed);
    kPauseButton.SetCaption("Resume");
    kPauseButton.SetEnabled(true);
    kRunQuitButton.SetEnabled(false);
    prompt("Paused in Review. Click 'Resume' to continue.");
    // A review is held like a pause: the next button click flips this to false and so reaches
    // resume_drill.
    paused_ = true;
    return 0;
}

std::optional<int32_t> TimedWindow::EndRtime() {
    if (!(pause_skips_review_ && pause_pending_) && do_review()) {
        Get_Board()->Let_Enabled(false);
        Get_Board()->Let_Visible(false);
    }
    return 1;
}

void TimedWindow::kSquare_Click(int16_t index) {
    frame::Traced(Name().c_str(), "kSquare_Click", [&] {
        if (Get_XTime() != 3) return;
        stop_timers();
        // Stored before the advance, because EndATime takes a negative value for a skipped item.
        answer_square_ = index;
        count(index == target_square_ ? DrillCounts::Outcome::Right : DrillCounts::Outcome::Wrong);
        counts.show_counts();
        advance_xtime();
    });
}

void TimedWindow::begin() {
    show_counts(false);
    kAdvanceButton.SetCaption("Advance");
    kAdvanceButton.SetVisible(false);
    kPauseButton.SetEnabled(true);
    kRunQuitButton.SetEnabled(false);
    drill()->SetCanExit(true);
    began_ = true;
    kCfgFrame.SetVisible(false);
    kRunFrame.SetVisible(true);
    kAdvanceButton.SetEnabled(false);
    advance_xtime();
    let_events_run();
}

void TimedWindow::kPauseButton_Click() {
    frame::Traced(Name().c_str(), "kPauseButton_Click", [&] {
        paused_ = !paused_;
        if (paused_) {
            // In answer time (phase 3) the timer keeps running and the pause is only noted, with
            // the button disabled meanwhile. In any other phase the pause takes effect at once.
            if (Get_XTime() == 3) {
                pause_pending_ = true;
                prompt("Pausing ...");
                kPauseButton.SetEnabled(false);
            } else {
                pause_drill();
            }
        } else {
            resume_drill();
            // resume_drill can end with the window closed, and then the caption is left alone.
            if (!closed()) kPauseButton.SetCaption("Pause");
        }
    });
}

void TimedWindow::pause_drill() {
    stop_timers();
    // The request is met now; left set, it would make StartQTime pause again after resuming.
    pause_pending_ = false;
    kQSquare.SetVisible(false);
    kBoard.SetVisible(false);
    kAdvanceButton.SetEnabled(false);
    kPauseButton.SetCaption("Resume");
    kPauseButton.SetEnabled(true);
    kRunQuitButton.SetEnabled(true);
    kRunQuitButton.SetVisible(true);
    show_counts(true);
    prompt("Paused");
}

} // namespace patternquiz
