// The timed basic pattern drills: "Timers and Rotation" (fprb2) and, with the review of
// every item not answered right, "Instant Review" (fprb3). The question shape is shown
// turned or mirrored for the study time, then the answer array for the answer time.
#pragma once

#include "drills/framework/fcth.h"
#include "drills/patternquiz/drillcounts.h"
#include "drills/patternquiz/shapewindow.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/timer.h"

namespace patternquiz {

class fprbtimed : public ShapeWindow {
public:
    // review: the window of "Instant Review" (fprb3); else "Timers and Rotation" (fprb2).
    explicit fprbtimed(bool review);
    int32_t LoadPoints() override;
    void MDITerminate() override;

    std::optional<int32_t> StartQTime() override;
    std::optional<int32_t> EndQTime() override;
    std::optional<int32_t> StartATime() override;
    std::optional<int32_t> EndATime() override;
    std::optional<int32_t> StartRtime() override;
    std::optional<int32_t> EndRtime() override;

    bool Paused() const { return paused_; }
    bool PauseRequested() const { return pause_requested_; }

    ui::Frame kCfgFrame{*this, "kCfgFrame"};
    ui::CommandButton kConfigButton{kCfgFrame, "kConfigButton"};
    ui::CommandButton kScoresButton{kCfgFrame, "kScoresButton"};
    ui::CommandButton kAdvanceButton{kCfgFrame, "kAdvanceButton"};
    ui::CommandButton kCfgQuitButton{kCfgFrame, "kCfgQuitButton"};
    ui::Frame kRunFrame{*this, "kRunFrame"};
    ui::CommandButton kPauseButton{kRunFrame, "kPauseButton"};
    ui::CommandButton kRunQuitButton{kRunFrame, "kRunQuitButton"};
    DrillCounts counts{kRunFrame};
    ui::Label kScoreLabel{kRunFrame, "kScoreLabel"};
    ui::Label kScore{kRunFrame, "kScore"};
    ui::Timer kTimerQS{*this, "kTimerQS"};
    ui::Timer kTimerAD{*this, "kTimerAD"};
    ui::Timer kTimerAS{*this, "kTimerAS"};
    ui::Timer kTimerQD{*this, "kTimerQD"};

protected:
    void kSquare_Click(int16_t index) override;

private:
    void Form_Load();
    void Form_Resize();
    void drill_setup();
    bool do_review() const;
    void start_timer(ui::Timer& timer, int32_t seconds);
    void stop_timers();
    void tick(ui::Timer& timer, int32_t phase, bool unanswered);
    void kAdvanceButton_Click();
    void kPauseButton_Click();
    void pause_drill();
    void resume_drill();
    void save_and_quit();
    // Shows the panel of the run's state: configuration before Begin, run afterwards.
    void show_panel();

    bool review_;
    drills::fcth scores_;
    bool began_ = false, paused_ = false, pause_requested_ = false;
    bool rotate_ = true, hide_question_ = true;
    int32_t qs_time_ = 2, ad_time_ = 1, as_time_ = 4, qd_time_ = 1;
};

} // namespace patternquiz
