// The drill window every click and type drill runs in: the board table at the top right,
// the configuration and run panels at the bottom left, the prompt line, the six phases of
// an item on one-shot timers (or stepped by Advance in the untimed drill), pausing and
// resuming, the counts and score of a run, the drill's settings and the ways out. What a
// question looks like and how it is answered is the click or type window's own.
#pragma once

#include "drills/framework/cxtime.h"
#include "drills/framework/drillpanels.h"
#include "drills/framework/fcth.h"
#include "drills/framework/phasetimers.h"
#include "drills/squarequiz/cmytable.h"
#include "drills/squarequiz/coordinatewindow.h"
#include "drills/squarequiz/fbccf.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/textbox.h"
#include "ui/timer.h"

#include <memory>

namespace squarequiz {

// Which drill a window serves.
struct DrillShape {
    std::string Module;      // the window's trace name ("fbcclkb2", "fantypb3")
    int32_t Basic = 0;       // 1 to 4; 0 the configurable drill
    int32_t FixedQTime = 4;  // the answer time the basic drills fix
    int32_t FixedReview = 0; // the review mode the basic drills fix
};

class CoordinateDrill : public CoordinateWindow, public drills::DrillPanels {
    DrillShape shape_; // first: the panels the counts stand in follow from it

public:
    static constexpr int32_t kGreen = 0x0000FF00;
    static constexpr int32_t kRed = 0x000000FF;
    static constexpr int32_t kDarkGrey = 0x00404040;

    explicit CoordinateDrill(DrillShape shape);

    int32_t LoadPoints() override;
    void ConfigureDrill() override { ConfigureDrill(true); }
    void ConfigureDrill(bool atStart) override;
    void QuitNow() override;

    std::optional<int32_t> StartQTime() override;
    std::optional<int32_t> EndQTime() override;
    std::optional<int32_t> StartATime() override;
    std::optional<int32_t> EndATime() override;
    std::optional<int32_t> StartRtime() override;
    std::optional<int32_t> EndRtime() override;

    const DrillShape& Shape() const { return shape_; }
    std::string Module() const { return shape_.Module; }
    cmytable* Table() const { return table_.get(); }
    fbccf& ConfigDialog() { return config_dialog_; }
    drills::fcth* ScoreHistory() const { return score_history_.get(); }
    int32_t Phase() const { return xtime_.Get_XTime(); }
    int32_t QuestionSquare() const { return question_square_; }
    bool Paused() const { return paused_; }
    int32_t ItemsDone() const { return items_done_; }
    int32_t RightCount() const { return right_count_; }
    int32_t WrongCount() const { return wrong_count_; }
    int32_t SkippedCount() const { return skipped_count_; }
    float PointsTotal() const { return points_total_; }
    float RightPoints() const { return right_points_; }
    int32_t ReviewMode() const { return review_mode_; }
    int32_t QTime() const { return qtime_; }
    bool RecordScore() const { return record_score_; }

    ui::Label kItemLabel{counts_frame(), "kItemLabel"};
    ui::Label kItem{counts_frame(), "kItem"};
    ui::Label kRightLabel{counts_frame(), "kRightLabel"};
    ui::Label kRight{counts_frame(), "kRight"};
    ui::Label kWrongLabel{counts_frame(), "kWrongLabel"};
    ui::Label kWrong{counts_frame(), "kWrong"};
    ui::Label kSkippedLabel{counts_frame(), "kSkippedLabel"};
    ui::Label kSkipped{counts_frame(), "kSkipped"};
    ui::Label kScoreLabel{counts_frame(), "kScoreLabel"};
    ui::Label kScore{counts_frame(), "kScore"};
    ui::CommandButton kPauseButton{kRunFrame, "kPauseButton"};
    ui::CommandButton kRunQuitButton{kRunFrame, "kRunQuitButton"};
    ui::Label kANLabel{*this, "kANLabel"};
    ui::TextBox kANText{*this, "kANText"};
    ui::Label kWorkLabel{*this, "kWorkLabel"};
    ui::Label kPromptLabel{*this, "kPromptLabel"};
    ui::Timer kTimerQS{*this, "kTimerQS"};
    ui::Timer kTimerQD{*this, "kTimerQD"};
    ui::Timer kTimerAS{*this, "kTimerAS"};
    ui::Timer kTimerAD{*this, "kTimerAD"};
    drills::PhaseTimers timers_{kTimerQS, kTimerAD, kTimerAS, kTimerQD};

protected:
    enum class Outcome { Right, Wrong };

    // The question of a new item is shown (phase 1) and hidden again; the answer opens and
    // closes (phases 3 and 4); a review shows what was missed; a pause hides the item.
    virtual void show_question() = 0;
    virtual void open_answer() {}
    virtual void close_answer() {}
    virtual void after_item() = 0;
    virtual void show_review() = 0;
    virtual void hide_item() = 0;
    virtual bool unanswered() const = 0;
    virtual bool answered_right() const = 0;
    virtual void place_answer_controls() = 0;
    virtual void prepare_answer_controls() = 0;
    // The configurable drill's settings are applied: what its load hid shows.
    virtual void show_answer_box() {}

    const char* object() const { return shape_.Module.c_str(); }
    bool untimed() const { return shape_.Basic == 1; }
    bool configurable() const { return shape_.Basic == 0; }
    bool configured() const { return shape_.Basic == 0 || shape_.Basic == 4; }
    // The item waits for its answer (and the drill is not paused).
    bool taking_answers() const { return Phase() == 3 && !paused_ && began_; }
    // Counts and scores a judged answer, then ends the answer time.
    void judge(Outcome outcome);
    void advance_xtime();
    void stop_timers();
    void prompt(const std::string& text);
    cmyboard& board() const { return *table_->Get_TblBoard(); }
    float margin() const { return margin_; }
    std::string question_name() const;

    std::unique_ptr<cmytable> table_;
    int32_t question_square_ = 0;

private:
    ui::Frame& counts_frame() { return shape_.Basic == 1 ? kCfgFrame : kRunFrame; }
    void design();
    void bind();
    void Form_Load();
    void Form_Resize();
    void position_controls();
    void resize_an_controls();
    void resize_board();
    void NewQuestion();
    void start_timer(ui::Timer& timer, int32_t seconds);
    void tick(ui::Timer& timer, int32_t phase, bool onlyUnanswered);
    void kAdvanceButton_Click();
    void kPauseButton_Click();
    void kConfigButton_Click();
    void kScoresButton_Click();
    void kRunQuitButton_Click();
    void kCfgQuitButton_Click();
    void Form_KeyPress(int16_t key);
    void pause_drill();
    void resume_drill();
    void drill_setup();
    bool do_review() const;
    void show_counts(bool show);
    void show_results();
    void save_and_quit();
    void mark_done();
    void unbold_counts();
    void apply_settings();

    drills::cxtime xtime_;
    fbccf config_dialog_;
    std::unique_ptr<drills::fcth> score_history_;
    int32_t last_square_ = -1;
    int32_t control_font_size_ = 18;
    void fit_board();
    int32_t orientation_ = 1;
    bool show_labels_ = true;
    int32_t review_mode_ = 0;
    int32_t qtime_ = 4;
    int32_t qd_time_ = 1;
    int32_t item_number_ = 0;
    int32_t right_count_ = 0, wrong_count_ = 0, skipped_count_ = 0, items_done_ = 0;
    float right_points_ = 0, wrong_points_ = 0, skipped_points_ = 0;
    float points_total_ = 0, streak_ = 0, streak_bonus_ = 0;
    bool record_score_ = false;
    bool paused_ = false, review_pause_ = false, resumed_ = false, began_ = false;
    float margin_ = 75;
};

} // namespace squarequiz
