// What the timed pattern drill windows share: the configuration and run panels, the four
// timers of the study, gap, answer and delay times, the six timed phases with their
// review, pausing and resuming (button and Esc) and the counts of the run.
#pragma once

#include "drills/framework/drillpanels.h"
#include "drills/framework/fcth.h"
#include "drills/framework/phasetimers.h"
#include "drills/patternquiz/drillcounts.h"
#include "drills/patternquiz/shapewindow.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/timer.h"

namespace patternquiz {

class TimedWindow : public ShapeWindow, public drills::DrillPanels {
public:
    explicit TimedWindow(std::string name);
    int32_t LoadPoints() override;

    std::optional<int32_t> StartQTime() override;
    std::optional<int32_t> EndQTime() override;
    std::optional<int32_t> StartATime() override;
    std::optional<int32_t> EndATime() override;
    std::optional<int32_t> StartRtime() override;
    std::optional<int32_t> EndRtime() override;

    bool Paused() const { return paused_; }
    bool PauseRequested() const { return pause_pending_; }
    drills::fcth& ScoreHistory() { return scores_; }

    DrillCounts counts{kRunFrame};
    ui::Label kScoreLabel{kRunFrame, "kScoreLabel"};
    ui::Label kScore{kRunFrame, "kScore"};
    ui::CommandButton kPauseButton{kRunFrame, "kPauseButton"};
    ui::CommandButton kRunQuitButton{kRunFrame, "kRunQuitButton"};
    ui::Timer kTimerQS{*this, "kTimerQS"};
    ui::Timer kTimerQD{*this, "kTimerQD"};
    drills::PhaseTimers timers_{kTimerQS, kTimerAD, kTimerAS, kTimerQD};
    ui::Timer kTimerAS{*this, "kTimerAS"};
    ui::Timer kTimerAD{*this, "kTimerAD"};

protected:
    void kSquare_Click(int16_t index) override;
    // Whether the current item goes to review.
    virtual bool do_review() const = 0;
    // Counts an answered or skipped item (the configurable drills also score it).
    virtual void count(DrillCounts::Outcome outcome);
    // Shows (and fills) or hides the counts of the run panel.
    virtual void show_counts(bool show);
    virtual void resume_drill() = 0;
    // Begin: the run panel replaces the configuration panel and the first item starts.
    void begin();
    void pause_drill();
    void start_timer(ui::Timer& timer, int32_t seconds);
    void stop_timers();
    void Form_Resize();

    drills::fcth scores_;
    bool began_ = false, paused_ = false, pause_pending_ = false, hide_question_ = true;
    // A pause asked for during the answer time is taken before a review (configurable
    // drills) or after it (the basic drills).
    bool pause_skips_review_ = false;
    bool rotate_ = true;
    int32_t qs_time_ = 2, ad_time_ = 1, as_time_ = 4, qd_time_ = 1;

private:
    void tick(ui::Timer& timer, int32_t phase, bool unanswered);
    void kPauseButton_Click();
};

} // namespace patternquiz
