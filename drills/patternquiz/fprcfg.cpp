/*
 * Runs a timed drill with the settings of its own dialog and keeps the score. ConfigureDrill
 * copies settings and points from the dialog into the window's fields, drill_setup prepares the
 * array from them, and count adds up the items that show_counts displays. Leaving by either Quit
 * button or by the closing frame goes through show_results and then exit_drill. The lesson_ flag
 * changes which buttons can be used, when the score is reset and whether the drill is marked done.
 */
#include "drills/patternquiz/fprcfg.h"

#include "drills/framework/cbasicdrill.h"
#include "drills/framework/ratiotext.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"

#include <algorithm>

namespace patternquiz {

fprcfg::fprcfg(bool lesson) : TimedWindow(lesson ? "fprb4" : "fprgx"), lesson_(lesson) {
    SetDesignSize(8970, 6480);
    kBoard.Move(4560, 120, 4335, 5535);
    pause_skips_review_ = true;
    OnLoad = [this] { Form_Load(); };
    kConfigButton.OnClick = [this] { ConfigureDrill(false); };
    kScoresButton.OnClick = [this] { scores_.ShowHistory(); };
    kAdvanceButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kAdvanceButton_Click", [&] {
            // The caption tells the first start from later clicks. drill_setup has to come before
            // begin, and running it again in mid-run would clear the score of a drill that is not
            // the lesson.
            if (kAdvanceButton.Caption() == "Begin") drill_setup();
            begin();
            // begin can return with the window already closed, so closed() is asked before a
            // control is touched.
            if (lesson_ && !closed()) kRunQuitButton.SetVisible(false);
        });
    };
    kCfgQuitButton.OnClick = [this] { kCfgQuitButton_Click(); };
    kRunQuitButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kRunQuitButton_Click", [&] { save_and_quit(); });
    };
}

void fprcfg::Form_Load() {
    frame::Traced(Name().c_str(), "Form_Load", [&] {
        SetCaption(Drill()->MenuCaption());
        kCfgFrame.SetCaption(Drill()->FrameCaption());
        kRunFrame.SetCaption(Drill()->FrameCaption());
        load_shapes(ReadSquareSize());
        kPauseButton.SetEnabled(false);
        kRunQuitButton.SetVisible(true);
        kRunQuitButton.SetEnabled(true);
        if (lesson_) {
            // The lesson opens with this button off; resume_drill switches it on.
            kAdvanceButton.SetEnabled(false);
            prompt(std::string("Click 'Configure' to re-enter the Configuration window.") + " " +
                   "Click 'Quit' when done.");
        } else {
            prompt("Click 'Begin' to start this drill");
        }
    });
}

// Copies the values without asking Get_Cancelled, since the dialog puts back the settings it
// opened with on Cancel. The fields stay as they are until the next call, so a setting added to
// the dialog has to be copied here to reach the run.
void fprcfg::ConfigureDrill(bool atStart) {
    frame::Traced(Name().c_str(), "ConfigureDrill", [&] {
        config_.Configure(*Drill(), atStart);
        Drill()->SetMenuCaption(config_.Get_DrillCaption());
        SetCaption(Drill()->MenuCaption());
        array_size_ = config_.Get_ArraySize();
        rotate_ = config_.Get_Rotate();
        qs_time_ = config_.Get_QSTime();
        as_time_ = config_.Get_ASTime();
        instant_review_ = config_.Get_InstantReview();
        record_score_ = config_.Get_RecordScore();
        right_points_ = float(config_.Get_RightPoints());
        // The bonus for each earlier right answer in a row is a tenth of the right points: 20 when
        // they are 200.
        streak_bonus_ = right_points_ / 10;
        wrong_points_ = float(config_.Get_WrongPoints());
        skipped_points_ = float(config_.Get_SkippedPoints());
    });
}

void fprcfg::drill_setup() {
    config_.CalcPoints(array_size_, rotate_, qs_time_, as_time_);
    if (!lesson_) {
        // A lesson's runs add up to one score, kept as it ends.
        scores_.NewRun();
        counts.reset();
        streak_ = 0;
        total_points_ = 0;
    }
    qd_time_ = 1;
    ad_time_ = 1;
    Get_Board()->DrawBoard();
    // An array size outside 2 to 4 (a hand-edited file) shows the nearest one.
    Get_Board()->Let_Size(std::clamp(array_size_, 2, 4));
    Get_Board()->SizeBoard();
    // The array is placed from the right edge by its width, so the layout follows the sizing.
    Form_Resize();
    hide_question_ = true;
}

// Mode 1 reviews wrong answers only, mode 2 skipped ones too. A skipped item has an answer square
// below 0: with -1 and target 5, mode 1 gives false and mode 2 gives true.
bool fprcfg::do_review() const {
    if (instant_review_ == 1) return answer_square_ >= 0 && answer_square_ != target_square_;
    if (instant_review_ == 2) return answer_square_ != target_square_;
    return false;
}

void fprcfg::count(DrillCounts::Outcome outcome) {
    counts.count(outcome);
    switch (outcome) {
    case DrillCounts::Outcome::Right:
        // The bonus is added before the streak grows, so the first right answer earns none. At 200
        // points, three in a row earn 200 + 220 + 240 = 660.
        total_points_ += right_points_ + streak_ * streak_bonus_;
        streak_ += 1;
        break;
    case DrillCounts::Outcome::Wrong:
        total_points_ += wrong_points_;
        streak_ = 0;
        break;
    case DrillCounts::Outcome::Skipped:
        total_points_ += skipped_points_;
        streak_ = 0;
        break;
    }
}

void fprcfg::show_counts(bool show) {
    if (show) {
        counts.show_counts();
        int32_t items = kernel::vb::CLng(double(counts.Items()));
        // Before the first item is counted the score reads 0, which keeps a zero count out of
        // RatioText.
        kScore.SetCaption(items < 1 ? "0" : BGenUtil::RatioText(total_points_, float(items)));
    }
    counts.show_detail(show);
    kScoreLabel.SetVisible(show);
    kScore.SetVisible(show);
}

void fprcfg::resume_drill() {
    xtime_.Let_XTime(0);
    kQSquare.SetVisible(false);
    kBoard.SetVisible(false);
    show_counts(false);
    // The step can let window events run and the window close, hence the check before the buttons
    // are set.
    advance_xtime();
    if (closed()) return;
    kRunQuitButton.SetEnabled(false);
    if (lesson_) kRunQuitButton.SetVisible(false);
    kAdvanceButton.SetEnabled(true);
}

// A run without a counted item shows no results and records nothing.
void fprcfg::show_results() {
    bool record = instant_review_ == 0 && record_score_;
    int32_t items = counts.Items();
    if (items > 0) scores_.ShowResults(total_points_, float(items), record);
}

void fprcfg::exit_drill() {
    if (!Drill()) return;
    // The last phase step may have left CanExit false, so it is set again before the drill is
    // ended.
    drill()->SetCanExit(true);
    if (lesson_) mark_done();
    Drill()->ExitDrill();
}

void fprcfg::save_and_quit() {
    // With the run panel hidden this does nothing; quitting from the configuration panel goes
    // through kCfgQuitButton_Click.
    if (!kRunFrame.Visible()) return;
    // Timers stop first, so that no phase step comes in while the results are showing.
    stop_timers();
    show_results();
    exit_drill();
}

void fprcfg::kCfgQuitButton_Click() {
    frame::Traced(Name().c_str(), "kCfgQuitButton_Click", [&] {
        stop_timers();
        // A run that began keeps its score, whichever panel it is quit from.
        if (lesson_ || began_) show_results();
        exit_drill();
    });
}

void fprcfg::MDITerminate() {
    frame::Traced(Name().c_str(), "MDITerminate", [&] { save_and_quit(); });
}

} // namespace patternquiz
