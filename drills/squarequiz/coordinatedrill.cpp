/*
 * Runs a drill that names or shows board squares and scores the answers, from window layout to
 * saved history. Begin, Advance, timer ticks and resuming all go through advance_xtime, which
 * stops the timers and steps xtime_; the phase methods from StartQTime to EndRtime do the work of
 * each step. They return 0 where the drill then stands waiting and 1 where nothing is left to wait
 * for. Events can run inside a phase, so a pause may arrive midway, and paused_ is tested again
 * after such points. Form_Load has to create the table before the phases or layout can use it.
 */
#include "drills/squarequiz/coordinatedrill.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "drills/framework/drilldescriptor.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/ratiotext.h"
#include "drills/squarequiz/bstatic.h"
#include "drills/squarequiz/squaresize.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/menu.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace squarequiz {
namespace {

constexpr const char* kBeginPrompt = "Click 'Begin' to start this drill";
constexpr const char* kReviewPrompt = "Paused in Review. Click 'Resume' to continue.";

void count_label(ui::Label& l, float left, float top, float width, bool shown) {
    l.Move(left, top, width, 255);
    l.SetFontName("Courier New");
    l.SetFontSize(8.25f);
    l.SetBorderStyle(1);
    l.SetBackStyle(ui::vbTransparent);
    l.SetVisible(shown);
}

void coordinate_font(ui::Control& c) {
    c.SetFontName("Courier New");
    c.SetFontSize(24);
    c.SetFontBold(true);
}

} // namespace

// The base classes are initialized before shape_, so the module name is read from the argument
// while it is still whole, and the move comes afterwards. The panels are designed before their
// events are bound, and xtime_ receives this window last.
CoordinateDrill::CoordinateDrill(DrillShape shape)
    : CoordinateWindow(shape.Module), DrillPanels(static_cast<ui::Form&>(*this)),
      shape_(std::move(shape)) {
    design();
    bind();
    xtime_.Let_DrillForm(this);
}

void CoordinateDrill::design() {
    SetCaption("Drill 01");
    SetDesignSize(10755, 6480);
    // Key preview serves the Esc key, which pauses a timed run. The untimed drill has no pause, so
    // bind leaves its key handler unset as well.
    SetKeyPreview(!untimed());
    design_panels(120, 2400, 2040);
    // The untimed drill has neither: its counts stand there instead.
    kConfigButton.SetVisible(!untimed());
    kScoresButton.SetVisible(!untimed());
    kAdvanceButton.SetEnabled(shape_.Basic != 4);
    const std::pair<ui::Label*, ui::Label*> rows[] = {{&kItemLabel, &kItem},
                                                      {&kRightLabel, &kRight},
                                                      {&kWrongLabel, &kWrong},
                                                      {&kSkippedLabel, &kSkipped},
                                                      {&kScoreLabel, &kScore}};
    const char* captions[] = {"Item:", "Right:", "Wrong:", "Skipped:", "Score:"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 240 apart, so Item stands at 240 and Score at 240 + 4 * 240 = 1200. Item alone
        // is visible from the start; show_counts decides about the others.
        float top = 240.0f + 240.0f * float(i);
        count_label(*rows[i].first, 120, top, 1095, i == 0);
        count_label(*rows[i].second, 1320, top, 735, i == 0);
        rows[i].first->SetCaption(captions[i]);
        rows[i].first->SetAlignment(ui::vbRightJustify);
    }
    drills::DesignRunButtons(kPauseButton, kRunQuitButton, untimed() ? "Pause" : "Pause [Esc]");
    coordinate_font(kANLabel);
    kANLabel.Move(4200, 840, 975, 495);
    kANLabel.SetCaption("a1");
    kANLabel.SetBorderStyle(1);
    kANLabel.SetBackStyle(ui::vbTransparent);
    coordinate_font(kANText);
    kANText.Move(4200, 1320, 975, 495);
    kANText.SetText("a1");
    kANText.SetMaxLength(2);
    kWorkLabel.Move(5520, 960, 855, 495);
    kWorkLabel.SetFontName("Courier New");
    kWorkLabel.SetFontSize(8.25f);
    kWorkLabel.SetVisible(false);
    kPromptLabel.Move(6600, 5640, 2175, 615);
    kPromptLabel.SetBorderStyle(1);
    kPromptLabel.SetWordWrap(true);
    kPromptLabel.SetBackStyle(ui::vbTransparent);
    kPromptLabel.SetFontName("Arial");
    kPromptLabel.SetFontSize(8.25f);
    kPromptLabel.SetFontBold(true);
    for (ui::Timer* t : {&kTimerQS, &kTimerQD, &kTimerAD}) {
        t->SetEnabled(false);
        t->SetInterval(3000);
    }
    // Gets no interval here, because StartATime starts it with the answer time of the current
    // settings.
    kTimerAS.SetEnabled(false);
}

void CoordinateDrill::bind() {
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    // Timers stop first so that none can tick into a window being taken down. Clearing the drill
    // and the history is why other methods test both before use.
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced(object(), "Form_QueryUnload", [&] {
            stop_timers();
            score_history_.reset();
            Let_Drill(nullptr);
        });
    };
    if (!untimed()) OnKeyPress = [this](int16_t& key) { Form_KeyPress(key); };
    kAdvanceButton.OnClick = [this] { kAdvanceButton_Click(); };
    kPauseButton.OnClick = [this] { kPauseButton_Click(); };
    kConfigButton.OnClick = [this] { kConfigButton_Click(); };
    kScoresButton.OnClick = [this] { kScoresButton_Click(); };
    kRunQuitButton.OnClick = [this] { kRunQuitButton_Click(); };
    kCfgQuitButton.OnClick = [this] { kCfgQuitButton_Click(); };
    timers_.Wire(
        [this](ui::Timer& t, int32_t phase, bool unanswered) { tick(t, phase, unanswered); });
}

// ---- loading and layout

void CoordinateDrill::Form_Load() {
    frame::Traced(object(), "Form_Load", [&] {
        if (Drill()) SetCaption(Drill()->MenuCaption());
        prepare_answer_controls();
        table_ = std::make_unique<cmytable>();
        table_->Initialize(*this);
        table_->DrawControl();
        if (shape_.Basic == 2 || shape_.Basic == 3) kConfigButton.SetEnabled(false);
        if (shape_.Basic >= 2) kScoresButton.SetEnabled(false);
        if (Drill()) {
            kCfgFrame.SetCaption(Drill()->FrameCaption());
            kRunFrame.SetCaption(Drill()->FrameCaption());
        }
        // Five pixels expressed in twips: at 15 twips to the pixel the margin is 75.
        margin_ = 5 * BStatic::Get().TwipsPerPixelX;
        control_font_size_ = ReadSquareSize();
        fit_board();
        // The configurable drill shows its board once its settings are applied.
        if (configurable()) table_->Let_Visible(false);
        kPauseButton.SetEnabled(false);
        kRunQuitButton.SetEnabled(true);
        for (ui::Label* l : {&kItemLabel, &kRightLabel, &kWrongLabel, &kSkippedLabel, &kScoreLabel,
                             &kItem, &kRight, &kWrong, &kSkipped, &kScore, &kPromptLabel})
            l->SetBorderStyle(0);
        if (!configured()) {
            orientation_ = 1;
            show_labels_ = true;
            qtime_ = shape_.FixedQTime;
            review_mode_ = shape_.FixedReview;
            record_score_ = false;
            config_dialog_.CalcPoints(orientation_, show_labels_, qtime_);
        }
        prompt(kBeginPrompt);
        Form_Resize();
    });
}

// Hands fit_board_size a starting size and two callbacks, one that applies a trial size and one
// that measures the room the result needs. The size it returns is kept for later refits.
void CoordinateDrill::fit_board() {
    control_font_size_ = fit_board_size(
        control_font_size_,
        [this](int32_t size) {
            // Stored before the resizing calls, since resize_an_controls and resize_board read the
            // member and not the argument.
            control_font_size_ = size;
            table_->Get_TblBoard()->Let_ManSize(control_font_size_);
            table_->DrawControl();
            resize_an_controls();
            resize_board();
        },
        [this] {
            // The board beside the answer, above the message line.
            return std::pair{std::max(kCfgFrame.Width(), kANLabel.Width()) + kTable.Width() +
                                 3 * margin_,
                             kTable.Height() + kPromptLabel.Height() + 3 * margin_};
        });
}

void CoordinateDrill::Form_Resize() {
    frame::Traced(object(), "Form_Resize", [&] {
        // A resize can arrive before Form_Load has made the table, and a minimised window has no
        // useful size to lay out in.
        if (frame_minimised() || !table_) return;
        // Refitting precedes placement because position_controls works from the table's final
        // width.
        if (refit_when_shown()) fit_board();
        position_controls();
        float h = ScaleHeight();
        // Only places: which panel shows follows the run.
        kRunFrame.Move(margin_, h - kRunFrame.Height() - margin_);
        kCfgFrame.Move(margin_, h - kCfgFrame.Height() - margin_);
        float x = kCfgFrame.Left() + kCfgFrame.Width() + margin_;
        float y = kCfgFrame.Top() + kCfgFrame.Height() - kPromptLabel.Height();
        // The prompt takes the width left beside the panel. In a very narrow window that
        // difference is negative, so it is held at 0.
        kPromptLabel.Move(x, y, std::max(0.0f, ScaleWidth() - x - margin_));
    });
}

void CoordinateDrill::position_controls() {
    // Keeps the table against the right edge: a client width of 10000, a table of 6000 and a
    // margin of 75 put its left side at 3925.
    kTable.Move(ScaleWidth() - kTable.Width() - margin_, margin_);
    place_answer_controls();
}

void CoordinateDrill::resize_an_controls() {
    // The hidden work label serves as a ruler. Fitted to three characters, it gives the answer
    // label and text box the same size, with a character to spare around a two-character square
    // name.
    kWorkLabel.SetFontSize(float(control_font_size_));
    BGenUtil::FitLabel(kWorkLabel, "xxx");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&kANLabel), static_cast<ui::Control*>(&kANText)}) {
        c->SetFontSize(float(control_font_size_));
        c->Move(c->Left(), c->Top(), kWorkLabel.Width(), kWorkLabel.Height());
    }
}

void CoordinateDrill::resize_board() {
    table_->Let_FontSize(control_font_size_);
    table_->DrawControl();
}

void CoordinateDrill::prompt(const std::string& text) {
    kPromptLabel.SetCaption(text);
}

// ---- settings and the ways out

int32_t CoordinateDrill::LoadPoints() {
    frame::Traced(object(), "LoadPoints", [&] {
        // Created even without a drill, in which case it is not initialized. Until this runs
        // score_history_ is empty, and saving, results and the history button do nothing.
        score_history_ = std::make_unique<drills::fcth>();
        // A damaged or foreign file has been deleted: the drill starts with no history.
        if (Drill()) score_history_->Initialize(Drill()->DrillId());
    });
    return 0;
}

void CoordinateDrill::ConfigureDrill(bool atStart) {
    frame::Traced(object(), "ConfigureDrill", [&] {
        // Drills 0 and 4 take their settings from the dialog. The others skip this block and apply
        // the values fixed in Form_Load.
        if (configured() && Drill()) {
            config_dialog_.Configure(*Drill(), atStart);
            Drill()->SetMenuCaption(config_dialog_.Get_DrillCaption());
            SetCaption(Drill()->MenuCaption());
            orientation_ = config_dialog_.Get_Orientation();
            show_labels_ = config_dialog_.Get_ShowLabels();
            qtime_ = config_dialog_.Get_QSTime();
            review_mode_ = config_dialog_.Get_InstantReview();
            record_score_ = config_dialog_.Get_RecordScore();
        }
        apply_settings();
    });
}

// Turns the current settings into points and a board layout. The points come first, so they are
// set even when no table exists yet.
void CoordinateDrill::apply_settings() {
    config_dialog_.CalcPoints(orientation_, show_labels_, qtime_);
    right_points_ = float(config_dialog_.Get_RightPoints());
    // A tenth of the points for a right answer: 50 points give a bonus of 5 for each step of the
    // streak.
    streak_bonus_ = right_points_ / 10;
    wrong_points_ = float(config_dialog_.Get_WrongPoints());
    skipped_points_ = float(config_dialog_.Get_SkippedPoints());
    if (!table_) return;
    table_->Let_Orientation(orientation_);
    // This merely stores the flag; the labels change when the DrawControl below reads it.
    table_->Let_ShowBoardLabels(show_labels_);
    table_->DrawControl();
    if (configurable()) {
        show_answer_box();
        table_->Let_Visible(true);
    }
    Form_Resize();
}

void CoordinateDrill::drill_setup() {
    if (score_history_) score_history_->NewRun();
    if (configurable()) {
        right_count_ = wrong_count_ = skipped_count_ = 0;
        streak_ = points_total_ = 0;
    }
    // No square has index -1, so the first question of a run may be any of the 64.
    last_square_ = -1;
    kernel::vb::Randomize();
    qd_time_ = 1;
    Form_Resize();
}

// Saves a run if a history is loaded, recording is on and no review mode is set, so reviewed runs
// leave no trace in the scores. The timers stop in every case, before any of those tests.
void CoordinateDrill::QuitNow() {
    frame::Traced(object(), "QuitNow", [&] {
        stop_timers();
        if (!score_history_ || review_mode_ != 0 || !record_score_) return;
        int32_t items = configurable() ? right_count_ + wrong_count_ + skipped_count_ : items_done_;
        // A run in which no item ended adds nothing to the history.
        if (items > 0) score_history_->SaveResults(int32_t(std::nearbyint(points_total_)), items);
    });
}

void CoordinateDrill::show_results() {
    if (untimed() || !score_history_) return;
    // The same two conditions as in QuitNow, so what is shown as recorded agrees with what is
    // saved.
    bool record = review_mode_ == 0 && record_score_;
    float n = float(right_count_ + wrong_count_ + skipped_count_);
    if (n > 0) score_history_->ShowResults(points_total_, n, record);
}

// Uses Drill() without testing it, so callers check it first. They also call this before
// ExitDrill, while the drill is still attached to the window.
void CoordinateDrill::mark_done() {
    BGenUtil::IniWrite(Drill()->DrillId(), "Checked", true);
    if (ui::Menu* item = Drill()->MenuItem()) item->SetChecked(true);
}

void CoordinateDrill::save_and_quit() {
    // The run panel becomes visible at Begin, so before that there is no run to report and the
    // call does nothing.
    if (!kRunFrame.Visible()) return;
    stop_timers();
    // Results are shown before the exit, because unloading the window discards the history they
    // are read from.
    show_results();
    if (Drill()) Drill()->ExitDrill();
}

void CoordinateDrill::kConfigButton_Click() {
    frame::Traced(object(), "kConfigButton_Click", [&] {
        if (!configured()) return;
        // From the button the dialog always opens.
        ConfigureDrill(false);
    });
}

void CoordinateDrill::kScoresButton_Click() {
    frame::Traced(object(), "kScoresButton_Click", [&] {
        if (score_history_) score_history_->ShowHistory();
    });
}

void CoordinateDrill::kRunQuitButton_Click() {
    frame::Traced(object(), "kRunQuitButton_Click", [&] {
        if (configured()) {
            save_and_quit();
            return;
        }
        stop_timers();
        if (Drill()) Drill()->ExitDrill();
    });
}

void CoordinateDrill::kCfgQuitButton_Click() {
    frame::Traced(object(), "kCfgQuitButton_Click", [&] {
        if (!Drill()) return;
        stop_timers();
        if (untimed() || configurable()) show_results();
        // The basic drills are ticked off as done on leaving; the configurable one has no such
        // end.
        if (!configurable()) mark_done();
        Drill()->ExitDrill();
    });
}

// ---- the phases

void CoordinateDrill::advance_xtime() {
    // A timer left running from the phase that is ending could otherwise tick later and advance
    // the drill a second time.
    stop_timers();
    xtime_.Advance();
}

void CoordinateDrill::start_timer(ui::Timer& timer, int32_t seconds) {
    drills::PhaseTimers::Start(timer, seconds);
}

void CoordinateDrill::stop_timers() {
    timers_.StopAll();
}

// Shared handler of the phase timers. A tick counts if its timer is due in the current phase and,
// where the timer asks for it, the item is still unanswered; an answer that arrived first thus
// wins over the time limit. The timer is switched off before the advance, which makes it one-shot.
void CoordinateDrill::tick(ui::Timer& timer, int32_t phase, bool onlyUnanswered) {
    frame::Traced(object(), (std::string(timer.Name()) + "_Timer").c_str(), [&] {
        if (!drills::PhaseTimers::Due(timer, phase, Phase())) return;
        if (onlyUnanswered && !unanswered()) return;
        timer.SetEnabled(false);
        advance_xtime();
    });
}

std::string CoordinateDrill::question_name() const {
    return board().Get_Square(question_square_).Get_ANSquare();
}

void CoordinateDrill::NewQuestion() {
    // Draws again while the square equals the previous one, so no question repeats directly: after
    // 12, a second 12 is thrown away. RandomSquare lets events run, so the drill may have been
    // paused by the time the loop ends.
    do {
        question_square_ = table_->RandomSquare();
    } while (question_square_ == last_square_);
    last_square_ = question_square_;
}

std::optional<int32_t> CoordinateDrill::StartQTime() {
    NewQuestion();
    // A pause taken while the square was drawn leaves the board as the pause left it.
    if (paused_) return 0;
    show_question();
    // A question dropped by a pause is replaced under the same number, while a review pause
    // follows a finished item. After item 5, an ordinary resume shows 5 again, but resuming from
    // its review shows 6.
    if (!(resumed_ && !review_pause_)) ++item_number_;
    resumed_ = review_pause_ = false;
    kItem.SetCaption(std::to_string(item_number_));
    return 1;
}

std::optional<int32_t> CoordinateDrill::EndQTime() {
    stop_timers();
    ui::DoEvents();
    return 1;
}

std::optional<int32_t> CoordinateDrill::StartATime() {
    open_answer();
    if (!untimed()) {
        kAdvanceButton.SetEnabled(false);
        // This is the time limit for the answer. The untimed drill starts no timer and waits for
        // Advance instead.
        start_timer(kTimerAS, qtime_);
    }
    prompt("");
    return 0;
}

void CoordinateDrill::unbold_counts() {
    for (ui::Label* l : {&kRightLabel, &kWrongLabel, &kSkippedLabel})
        l->SetFontBold(false);
}

// Closes the answer, books the item and chooses what follows. The untimed drill shows its counts
// and waits for Advance; an item due for review returns 1 so that StartRtime can take over;
// otherwise a short timer bridges the gap to the next item.
std::optional<int32_t> CoordinateDrill::EndATime() {
    stop_timers();
    close_answer();
    ui::DoEvents();
    ++items_done_;
    // Answered items are counted in judge, so a skipped one is all that remains to be counted
    // here. It also breaks the streak.
    if (unanswered()) {
        ++skipped_count_;
        points_total_ += skipped_points_;
        streak_ = 0;
        unbold_counts();
    }
    if (untimed()) {
        after_item();
        show_counts(true);
        return 0;
    }
    if (do_review()) return 1;
    after_item();
    // A pause taken while events ran keeps the drill standing.
    if (!paused_) start_timer(kTimerQD, qd_time_);
    return 0;
}

std::optional<int32_t> CoordinateDrill::StartRtime() {
    if (!do_review()) return 1;
    stop_timers();
    show_counts(true);
    show_review();
    kRunQuitButton.SetEnabled(true);
    kPauseButton.SetCaption("Resume");
    prompt(kReviewPrompt);
    // Tells StartQTime that the item was finished, so the next one gets a new number.
    review_pause_ = true;
    // The review stands as a pause, so the next click on the pause button flips this back and
    // takes the resume path.
    paused_ = true;
    return 0;
}

std::optional<int32_t> CoordinateDrill::EndRtime() {
    return 1;
}

// Books a right or wrong answer; skipped items are booked in EndATime. Wrong points are added like
// right ones, so a penalty has to be a negative value.
void CoordinateDrill::judge(Outcome outcome) {
    if (!untimed()) stop_timers();
    if (outcome == Outcome::Right) {
        ++right_count_;
        // The bonus uses the streak before this answer joins it. With 50 points and a bonus of 5,
        // three right answers in a row earn 50, 55 and 60, or 165 together. The basic drills add
        // no bonus.
        points_total_ += right_points_ + (configurable() ? streak_ * streak_bonus_ : 0);
        streak_ += 1;
    } else {
        ++wrong_count_;
        points_total_ += wrong_points_;
        streak_ = 0;
    }
    unbold_counts();
}

// Mode 1 reviews wrong answers and passes over skipped items. Mode 2 reviews whatever was not
// answered right, and any other mode reviews nothing.
bool CoordinateDrill::do_review() const {
    if (review_mode_ == 1) return !unanswered() && !answered_right();
    if (review_mode_ == 2) return !answered_right();
    return false;
}

void CoordinateDrill::show_counts(bool show) {
    // The untimed drill keeps its counts in view, whatever the caller asks.
    if (untimed()) show = true;
    if (show) {
        kRight.SetCaption(std::to_string(right_count_));
        kWrong.SetCaption(std::to_string(wrong_count_));
        kSkipped.SetCaption(std::to_string(skipped_count_));
        int32_t n = right_count_ + wrong_count_ + skipped_count_;
        if (configurable()) {
            kScore.SetCaption(n < 1 ? "0.0" : BGenUtil::RatioText(points_total_, float(n)));
        } else {
            // Works from the counts with points cut to whole numbers, and the division drops the
            // fraction: one right at 50 and two skipped at 0 give 50 / 3 = 16. The 64-bit products
            // leave room for large counts, and n below 1 never reaches the division.
            int64_t p = int64_t(right_count_) * int64_t(right_points_) +
                        int64_t(wrong_count_) * int64_t(wrong_points_) +
                        int64_t(skipped_count_) * int64_t(skipped_points_);
            kScore.SetCaption(n < 1 ? "0" : std::to_string(p / n));
        }
    }
    for (ui::Label* l : {&kRightLabel, &kRight, &kWrongLabel, &kWrong, &kSkippedLabel, &kSkipped})
        l->SetVisible(show);
    // The basic drills that run never show a score.
    if (configured()) {
        kScoreLabel.SetVisible(show);
        kScore.SetVisible(show);
    }
}

// ---- Begin, Advance, pause and resume

void CoordinateDrill::kAdvanceButton_Click() {
    frame::Traced(object(), "kAdvanceButton_Click", [&] {
        // Drill 4 has no items, so this button offers the exit and never enters the phases.
        if (shape_.Basic == 4) {
            int32_t answer = kernel::MsgBox(
                std::string("The only purpose of this drill is to show the") +
                    " configuration panel and allow you to work with it." +
                    " There is no other function." + "\r\n\r\n" + "Exit the drill now?",
                kernel::vbInformation + kernel::vbYesNo, drills::kDrillsTitle);
            if (answer == kernel::vbYes && Drill()) {
                mark_done();
                Drill()->ExitDrill();
            }
            return;
        }
        // The caption doubles as the state: it reads "Begin" until the first click, which sets up
        // the run and renames the button. Later clicks go straight to the advance.
        if (kAdvanceButton.Caption() == "Begin") {
            drill_setup();
            show_counts(false);
            item_number_ = 0;
            kAdvanceButton.SetCaption("Advance");
            began_ = true;
            kPauseButton.SetEnabled(true);
            kRunQuitButton.SetEnabled(false);
            if (!untimed()) {
                kAdvanceButton.SetVisible(false);
                kCfgFrame.SetVisible(false);
                kRunFrame.SetVisible(true);
            }
        }
        // Disabled before the advance, since events run inside the phases and a second click there
        // would step the drill again.
        if (!untimed()) kAdvanceButton.SetEnabled(false);
        advance_xtime();
        ui::DoEvents();
    });
}

void CoordinateDrill::Form_KeyPress(int16_t key) {
    // Key 27 is Esc. It can pause but not resume, and the button tests keep it without effect
    // before Begin has enabled pausing.
    if (key == 27 && kPauseButton.Visible() && kPauseButton.Enabled() && !paused_)
        kPauseButton_Click();
}

void CoordinateDrill::kPauseButton_Click() {
    frame::Traced(object(), "kPauseButton_Click", [&] {
        if (untimed()) return;
        // Flipped before the work is done: resuming leads into StartQTime, which gives up at once
        // if paused_ is still set.
        paused_ = !paused_;
        if (paused_) {
            pause_drill();
        } else {
            resume_drill();
            kPauseButton.SetCaption("Pause");
        }
    });
}

// Leaves the drill standing with the item hidden and the counts in view. Leaving by the run
// panel's quit button is possible in this state, as Begin and resuming disable that button.
void CoordinateDrill::pause_drill() {
    stop_timers();
    // A pause taken while a phase lets events run ends the run of phases there.
    if (xtime_.Running()) xtime_.RequestPause();
    hide_item();
    kAdvanceButton.SetEnabled(false);
    kPauseButton.SetCaption("Resume");
    kPauseButton.SetEnabled(true);
    kRunQuitButton.SetEnabled(true);
    show_counts(true);
    prompt("Paused");
}

void CoordinateDrill::resume_drill() {
    // Back to phase 0, so the advance below opens a new question instead of going on with the
    // hidden one.
    xtime_.Let_XTime(0);
    // Set before the advance, because StartQTime reads it to decide on the item number and then
    // clears it.
    resumed_ = true;
    show_counts(false);
    advance_xtime();
    kRunQuitButton.SetEnabled(false);
    kAdvanceButton.SetEnabled(true);
}

} // namespace squarequiz
