// The configurable pattern drill windows: "Configuring Drills" (fprb4, the lesson that
// only configures) and every user-defined drill (fprgx), which runs timed questions with
// the settings of its Configure Drill dialog, reviews, pauses, counts and scores them and
// hands the run's result to the drill's score history.
#pragma once

#include "drills/patternquiz/fprcf.h"
#include "drills/patternquiz/timedwindow.h"

namespace patternquiz {

class fprcfg : public TimedWindow {
public:
    // lesson: the window of "Configuring Drills" (fprb4); else a configurable drill (fprgx).
    explicit fprcfg(bool lesson);
    void ConfigureDrill(bool atStart) override;
    void MDITerminate() override;

    fprcf& ConfigDialog() { return config_; }
    float TotalPoints() const { return total_points_; }
    int32_t ArraySize() const { return array_size_; }
    int32_t RightPoints() const { return int32_t(right_points_); }

protected:
    bool do_review() const override;
    void count(DrillCounts::Outcome outcome) override;
    void show_counts(bool show) override;
    void resume_drill() override;

private:
    void Form_Load();
    void drill_setup();
    void kCfgQuitButton_Click();
    void show_results();
    void save_and_quit();
    // Ends the drill: the frame may close again, the lesson is marked done.
    void exit_drill();

    bool lesson_;
    fprcf config_;
    int32_t array_size_ = 3, instant_review_ = 0;
    bool record_score_ = false;
    float right_points_ = 0, wrong_points_ = 0, skipped_points_ = 0, streak_bonus_ = 0;
    float streak_ = 0, total_points_ = 0;
};

} // namespace patternquiz
