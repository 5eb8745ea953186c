#include "drills/patternquiz/fprbtimed.h"

#include "drills/framework/cbasicdrill.h"
#include "drills/patternquiz/cprdrill.h"
#include "frame/program.h"
#include "ui/app.h"

#include <algorithm>

namespace patternquiz {

fprbtimed::fprbtimed(bool review) : ShapeWindow(review ? "fprb3" : "fprb2"), review_(review) {
    Move(0, 0, 8970, 5010);
    SetKeyPreview(true);
    kBoard.Move(4560, 120, 4335, 3495);
    kCfgFrame.Move(120, 1560, 2175, 2535);
    kConfigButton.Move(240, 240, 1695, 375);
    kConfigButton.SetCaption("Configure");
    kScoresButton.Move(240, 720, 1695, 375);
    kScoresButton.SetCaption("Scores");
    kAdvanceButton.Move(240, 1560, 1695, 375);
    kAdvanceButton.SetCaption("Begin");
    kCfgQuitButton.Move(240, 2040, 1695, 375);
    kCfgQuitButton.SetCaption("Quit");
    kRunFrame.Move(2520, 1560, 2175, 2535);
    kRunFrame.SetVisible(false);
    kPauseButton.Move(240, 1560, 1695, 375);
    kPauseButton.SetCaption("Pause [Esc]");
    kRunQuitButton.Move(240, 2040, 1695, 375);
    kRunQuitButton.SetCaption("Quit");
    kScoreLabel.SetCaption("Score:");
    kScoreLabel.Move(120, 1200, 1095, 255);
    kScore.Move(1320, 1200, 735, 255);
    for (ui::Label* l : {&kScoreLabel, &kScore}) {
        l->SetFontName("Courier New");
        l->SetFontSize(8.25f);
        l->SetBackStyle(0);
        l->SetBorderStyle(0);
        l->SetVisible(false);
    }
    kScoreLabel.SetAlignment(ui::vbRightJustify);
    kPromptLabel.Move(120, 4200, 2175, 615);
    kPromptLabel.SetFontBold(true);
    for (ui::Timer* t : {&kTimerQS, &kTimerAD, &kTimerAS, &kTimerQD})
        t->SetEnabled(false);
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced(Name().c_str(), "Form_QueryUnload", [&] {
            stop_timers();
            free_shapes();
        });
    };
    OnKeyPress = [this](int16_t& key) {
        if (key == 27 && kPauseButton.Visible() && kPauseButton.Enabled() && !pause_requested_ &&
            !paused_ && began_)
            kPauseButton_Click();
    };
    kAdvanceButton.OnClick = [this] { kAdvanceButton_Click(); };
    kCfgQuitButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kCfgQuitButton_Click", [&] {
            stop_timers();
            Drill()->ExitDrill();
        });
    };
    kPauseButton.OnClick = [this] { kPauseButton_Click(); };
    kRunQuitButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kRunQuitButton_Click", [&] { save_and_quit(); });
    };
    kTimerQS.OnTimer = [this] { tick(kTimerQS, 1, true); };
    kTimerAD.OnTimer = [this] { tick(kTimerAD, 2, true); };
    kTimerAS.OnTimer = [this] { tick(kTimerAS, 3, true); };
    kTimerQD.OnTimer = [this] { tick(kTimerQD, 4, false); };
}

int32_t fprbtimed::LoadPoints() {
    scores_.Initialize(Drill()->DrillId());
    return 0;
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

void fprbtimed::show_panel() {
    kCfgFrame.SetVisible(!began_);
    kRunFrame.SetVisible(began_);
}

void fprbtimed::Form_Resize() {
    frame::Traced(Name().c_str(), "Form_Resize", [&] {
        if (frame_minimised()) return;
        // Only places: which panel shows follows the run, not the layout.
        place_controls(kCfgFrame);
        kRunFrame.Move(kCfgFrame.Left(), kCfgFrame.Top());
    });
}

void fprbtimed::start_timer(ui::Timer& timer, int32_t seconds) {
    timer.SetInterval(seconds * 1000);
    timer.SetEnabled(true);
}

void fprbtimed::stop_timers() {
    for (ui::Timer* t : {&kTimerQS, &kTimerAD, &kTimerAS, &kTimerQD}) {
        t->SetInterval(0);
        t->SetEnabled(false);
    }
}

void fprbtimed::tick(ui::Timer& timer, int32_t phase, bool unanswered) {
    if (!timer.Enabled() || timer.Interval() <= 0 || Get_XTime() != phase) return;
    if (unanswered && answer_square_ >= 0) return;
    timer.SetEnabled(false);
    stop_timers();
    advance_xtime();
}

bool fprbtimed::do_review() const {
    return review_ && answer_square_ != target_square_;
}

std::optional<int32_t> fprbtimed::StartQTime() {
    if (pause_requested_) {
        pause_drill();
        return 0;
    }
    new_question(rotate_);
    answer_square_ = -1;
    Get_QSquare()->Let_Visible(true);
    counts.show_item();
    start_timer(kTimerQS, qs_time_);
    prompt("");
    return 0;
}

std::optional<int32_t> fprbtimed::EndQTime() {
    stop_timers();
    if (!let_events_run()) return 0;
    Get_QSquare()->Let_Visible(!hide_question_);
    start_timer(kTimerAD, ad_time_);
    return 0;
}

std::optional<int32_t> fprbtimed::StartATime() {
    Get_Board()->Let_Enabled(true);
    Get_Board()->Let_Visible(true);
    start_timer(kTimerAS, as_time_);
    prompt("");
    return 0;
}

std::optional<int32_t> fprbtimed::EndATime() {
    stop_timers();
    Get_Board()->Let_Enabled(false);
    Get_Board()->Let_Visible(false);
    if (!let_events_run()) return 0;
    if (answer_square_ < 0) {
        counts.count(DrillCounts::Outcome::Skipped);
        counts.show_counts();
    }
    if (do_review()) return 1;
    if (!review_) answer_square_ = -1;
    start_timer(kTimerQD, qd_time_);
    return 0;
}

std::optional<int32_t> fprbtimed::StartRtime() {
    if (!do_review()) return 1;
    stop_timers();
    Get_Board()->Let_Enabled(true);
    Get_Board()->Let_Visible(true);
    Get_Board()->Get_Square(target_square_).HighlightSquare(kGreen);
    if (answer_square_ >= 0) Get_Board()->Get_Square(answer_square_).HighlightSquare(kRed);
    kPauseButton.SetCaption("Resume");
    kPauseButton.SetEnabled(true);
    kRunQuitButton.SetEnabled(false);
    prompt("Paused in Review. Click 'Resume' to continue.");
    paused_ = true;
    return 0;
}

std::optional<int32_t> fprbtimed::EndRtime() {
    if (do_review()) {
        Get_Board()->Let_Enabled(false);
        Get_Board()->Let_Visible(false);
    }
    return 1;
}

void fprbtimed::kSquare_Click(int16_t index) {
    frame::Traced(Name().c_str(), "kSquare_Click", [&] {
        if (Get_XTime() != 3) return;
        stop_timers();
        answer_square_ = index;
        counts.count(index == target_square_ ? DrillCounts::Outcome::Right
                                             : DrillCounts::Outcome::Wrong);
        counts.show_counts();
        advance_xtime();
    });
}

void fprbtimed::kAdvanceButton_Click() {
    frame::Traced(Name().c_str(), "kAdvanceButton_Click", [&] {
        counts.show_counts();
        counts.show_detail(false);
        kAdvanceButton.SetCaption("Advance");
        kAdvanceButton.SetVisible(false);
        kPauseButton.SetEnabled(true);
        kRunQuitButton.SetEnabled(false);
        drill()->SetCanExit(true);
        began_ = true;
        show_panel();
        kAdvanceButton.SetEnabled(false);
        advance_xtime();
        let_events_run();
    });
}

void fprbtimed::kPauseButton_Click() {
    frame::Traced(Name().c_str(), "kPauseButton_Click", [&] {
        paused_ = !paused_;
        if (paused_) {
            if (Get_XTime() == 3) {
                pause_requested_ = true;
                prompt("Pausing ...");
                kPauseButton.SetEnabled(false);
            } else {
                pause_drill();
            }
        } else {
            counts.show_detail(false);
            resume_drill();
            if (!closed()) kPauseButton.SetCaption("Pause");
        }
    });
}

void fprbtimed::pause_drill() {
    stop_timers();
    pause_requested_ = false;
    kQSquare.SetVisible(false);
    kBoard.SetVisible(false);
    kAdvanceButton.SetEnabled(false);
    kPauseButton.SetCaption("Resume");
    kPauseButton.SetEnabled(true);
    kRunQuitButton.SetEnabled(true);
    prompt("Paused");
    counts.show_detail(true);
}

void fprbtimed::resume_drill() {
    xtime_.Let_XTime(Get_XTime() == 5 ? 5 : 0);
    advance_xtime();
    if (!closed()) kRunQuitButton.SetEnabled(false);
}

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
