/*
 * Runs the timed notation drills in one window class, with kind_ choosing between them.
 * ConfigureDrill fills the settings, either with fixed values or from the dialog, and
 * declare_ready then enables Advance. During a run each phase timer calls tick, which moves xtime_
 * on only if the phase is still the one that timer belongs to. Pausing stops the timers and clears
 * the board, and resuming starts again from a set phase. The counts and score gathered on the way
 * are shown at a pause and summed up on quitting.
 */
#include "drills/notequiz/ftimed.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "controls/quillpad/quillpad.h"
#include "drills/framework/cbasicdrill.h"
#include "drills/framework/drillpanels.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/ratiotext.h"
#include "drills/notequiz/fgame.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/menu.h"

#include <algorithm>
#include <any>

namespace notequiz {
namespace {

// The name serves as window name and trace name. Kinds without a case of their own share the last
// one.
const char* module_of(TimedKind kind) {
    switch (kind) {
    case TimedKind::Scores:
        return "fgnb3";
    case TimedKind::Random:
        return "fgnb4";
    case TimedKind::Review:
        return "fgnb5";
    default:
        return "fgngx";
    }
}

} // namespace

ftimed::ftimed(TimedKind kind) : NotationWindow(module_of(kind)), kind_(kind) {
    // The answer clock keeps this one-second interval for good and is only switched on and off.
    // The three phase timers start at 0 and get their interval from start_timer.
    kTimerAnswer.SetInterval(1000);
    for (ui::Timer* t : {&kTimerQD, &kTimerAS, &kTimerQS})
        t->SetInterval(0);
    kProgress.Move(2160, 120, 2415, 255);
    kProgress.SetVisible(false);
    kRunFrame.Move(2400, 1560, 2175, 2535);
    drills::DesignRunButtons(kPauseButton, kRunQuitButton, "Pause [Esc]");
    drills::DesignConfigPanel(
        {kCfgFrame, kConfigButton, kScoresButton, kAdvanceButton, kCfgQuitButton}, 120, 1560);
    kAdvanceButton.SetEnabled(false);
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) { Form_QueryUnload(); };
    OnKeyPress = [this](int16_t& key) { Form_KeyPress(key); };
    kANText.OnKeyPress = [this](int16_t& key) { kANText_KeyPress(key); };
    kAdvanceButton.OnClick = [this] { kAdvanceButton_Click(); };
    kPauseButton.OnClick = [this] { kPauseButton_Click(); };
    kRunQuitButton.OnClick = [this] { kRunQuitButton_Click(); };
    kCfgQuitButton.OnClick = [this] { kCfgQuitButton_Click(); };
    kConfigButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kConfigButton_Click", [&] {
            if (configurable()) ConfigureDrill(false);
        });
    };
    kScoresButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kScoresButton_Click", [&] { scores_.ShowHistory(); });
    };
    kTimerQS.OnTimer = [this] { tick(kTimerQS, 1); };
    kTimerAS.OnTimer = [this] { tick(kTimerAS, 3); };
    // reviews() is asked at each tick, not when the handler is set, so the phase follows the
    // settings of the current run.
    kTimerQD.OnTimer = [this] { tick(kTimerQD, reviews() ? 6 : 4); };
    kTimerAnswer.OnTimer = [this] { ++answer_seconds_; };
}

void ftimed::Form_Load() {
    frame::Traced(Name().c_str(), "Form_Load", [&] {
        load_board();
        if (!configurable()) {
            kConfigButton.SetEnabled(false);
            kScoresButton.SetEnabled(false);
        }
        if (Drill()) {
            kCfgFrame.SetCaption(Drill()->FrameCaption());
            kRunFrame.SetCaption(Drill()->FrameCaption());
        }
        kPauseButton.SetEnabled(false);
        kRunQuitButton.SetEnabled(true);
        kRunFrame.SetVisible(false);
        // The game keeps a plain pointer to this window's progress bar, and the game source can
        // outlive the window. Form_QueryUnload must therefore take the pointer back.
        if (configurable() && GameSource())
            if (auto g = game().kGame().Get_Game())
                g->Let_ProgressControl(std::any(static_cast<ui::PictureBox*>(&kProgress)));
        prompt("Click 'Begin' to start this drill");
    });
}

void ftimed::Form_Resize() {
    frame::Traced(Name().c_str(), "Form_Resize", [&] {
        if (frame_minimised()) return;
        position_controls();
        ui::PictureBox& t = tc.kTable;
        // Centres the bar on the table: a table at left 1000 and 4000 wide with a bar 2415 wide
        // gives 1000 + 1585 / 2 = 1792, rounded down.
        if (configurable())
            kProgress.Move(t.Left() + (t.Width() - kProgress.Width()) / 2,
                           t.Top() + (t.Height() - kProgress.Height()) / 2);
        place_panel(kCfgFrame);
        // Copies the place just given to kCfgFrame, so it has to follow place_panel.
        kRunFrame.Move(kCfgFrame.Left(), kCfgFrame.Top());
        // Only places here: which panel shows follows the run.
        kCfgFrame.SetVisible(!began_);
        kRunFrame.SetVisible(began_);
    });
}

// The window is marked closed first, so that code still waiting for events can see it, and the
// timers are stopped so that no tick advances the drill. The empty std::any removes the game's
// pointer to the progress bar.
void ftimed::Form_QueryUnload() {
    frame::Traced(Name().c_str(), "Form_QueryUnload", [&] {
        set_closed();
        stop_timers();
        kFlashTimer.SetEnabled(false);
        if (configurable() && GameSource())
            if (auto g = game().kGame().Get_Game()) g->Let_ProgressControl(std::any());
    });
}

// Reads the setting fields, so they must be filled first. A new checker is made each time, which
// also replaces the one dropped when a run is quit.
void ftimed::apply_settings() {
    table_.Let_Orientation(orientation_);
    table_.Let_ShowBoardLabels(show_labels_);
    table_.DrawControl();
    answer_checker_ = std::make_unique<canswer>();
    answer_checker_->Let_MoveNotation(move_notation_);
}

void ftimed::declare_ready() {
    if (!Drill()) return;
    game_moves_ = game().Get_Moves();
    // Only the fixed drills need moves at this point; a configurable drill is declared ready even
    // with a count of 0.
    if (!configurable() && game_moves_ < 1) {
        load_failed();
        return;
    }
    prompt("Drill ready");
    kAdvanceButton.SetEnabled(true);
}

void ftimed::load_failed() {
    std::string why = game().LastLoadError();
    // A cancelled load leaves no reason, and the prompt then says "no game".
    prompt("The drill cannot start: " + (why.empty() ? std::string("no game") : why));
    kAdvanceButton.SetEnabled(false);
    kernel::MsgBox("The drill cannot start. " + why, kernel::vbExclamation, drills::kDrillsTitle);
}

void ftimed::ConfigureDrill() {
    frame::Traced(Name().c_str(), "ConfigureDrill", [&] {
        orientation_ = 1;
        show_labels_ = true;
        move_notation_ = 1;
        item_order_ = kind_ == TimedKind::Scores ? 0 : 1;
        instant_review_ = kind_ == TimedKind::Review ? 2 : 0;
        record_score_ = false;
        // The points depend on the three settings above, so CalcPoints must run before the getters
        // below.
        config_form_.CalcPoints(orientation_, show_labels_, move_notation_);
        right_points_ = config_form_.Get_RightPoints();
        wrong_points_ = config_form_.Get_WrongPoints();
        skipped_points_ = config_form_.Get_SkippedPoints();
        ui::Screen().SetMousePointer(ui::vbHourglass);
        prompt("Loading drill ...");
        game().Let_RecycleMoves(kind_ != TimedKind::Scores);
        game().LoadBasicGame(kBasicGameName);
        apply_settings();
        ui::Screen().SetMousePointer(ui::vbDefault);
        // The window can be closed while the game loads; the drill is then not declared ready.
        if (!closed()) declare_ready();
    });
}

// Fixed drills go to the overload without a dialog. For the others the dialog's values are copied
// into the fields before apply_settings uses them, and a new parser drops what the old one held.
void ftimed::ConfigureDrill(bool starting) {
    if (!configurable()) {
        ConfigureDrill();
        return;
    }
    frame::Traced(Name().c_str(), "ConfigureDrill", [&] {
        if (!Drill()) return;
        config_form_.Configure(*Drill(), starting);
        Drill()->SetMenuCaption(config_form_.Get_DrillCaption());
        SetCaption(Drill()->MenuCaption());
        orientation_ = config_form_.Get_Orientation();
        item_order_ = config_form_.Get_ItemOrder();
        show_labels_ = config_form_.Get_ShowLabels();
        instant_review_ = config_form_.Get_InstantReview();
        move_notation_ = config_form_.Get_MoveNotation();
        record_score_ = config_form_.Get_RecordScore();
        right_points_ = config_form_.Get_RightPoints();
        wrong_points_ = config_form_.Get_WrongPoints();
        skipped_points_ = config_form_.Get_SkippedPoints();
        apply_settings();
        move_parser_ = cpgnparse();
        declare_ready();
        ui::Screen().SetMousePointer(ui::vbDefault);
    });
}

void ftimed::show_counts(bool visible) {
    if (visible) {
        counts.kRight.SetCaption(std::to_string(right_count_));
        counts.kWrong.SetCaption(std::to_string(wrong_count_));
        counts.kSkipped.SetCaption(std::to_string(skipped_count_));
        int32_t n = right_count_ + wrong_count_ + skipped_count_;
        // The score is set against all judged items, skipped ones included: 3 right, 1 wrong and 1
        // skipped give n = 5. Before the first item it shows 0, so there is no ratio over zero.
        counts.kScore.SetCaption(n <= 0 ? "0" : BGenUtil::RatioText(score_, float(n)));
    }
    counts.SetDetailVisible(visible);
}

void ftimed::show_results() {
    float items = float(right_count_ + wrong_count_ + skipped_count_);
    if (items <= 0) return; // nothing judged: no summary and no record
    // A run is recorded only in a configurable drill with recording on and the instant review
    // setting at 0.
    bool record = configurable() && record_score_ && instant_review_ == 0;
    scores_.ShowResults(score_, items, record);
}

// Escape (27) works only while the pause button could be clicked and no pause is taken or pending.
// It can therefore start a pause but never end one, although the button's handler does both.
void ftimed::Form_KeyPress(int16_t& key) {
    if (key == 27 && began_ && kPauseButton.Visible() && kPauseButton.Enabled() && !paused_ &&
        !pause_pending_)
        kPauseButton_Click();
}

void ftimed::kPauseButton_Click() {
    frame::Traced(Name().c_str(), "kPauseButton_Click", [&] {
        paused_ = !paused_;
        if (paused_) {
            // In phase 3 an answer is being awaited, so the pause is only noted: paused_ goes back
            // to false and the focus returns to the box. A second click in this phase just repeats
            // the request.
            if (xtime_.Get_XTime() == 3) {
                pause_pending_ = true;
                paused_ = false;
                prompt("Pausing ...");
                kANText.SetFocus();
            } else {
                pause_drill();
            }
        } else {
            resume_drill();
            if (!closed()) kPauseButton.SetCaption("Pause [Esc]");
        }
    });
}

void ftimed::clear_board() {
    table_.Let_ShowCaptured(false);
    table_.ResetHighlight();
    // One blank for each of the 64 squares empties the board.
    table_.Let_BoardImage(std::string(64, ' '));
}

void ftimed::pause_drill() {
    stop_timers();
    // A pause taken while a phase lets events run ends the run of phases there.
    if (xtime_.Running()) xtime_.RequestPause();
    pause_pending_ = false;
    clear_board();
    kANText.SetLocked(true);
    kANText.SetText("");
    kAdvanceButton.SetEnabled(false);
    kPauseButton.SetCaption("Resume");
    kPauseButton.SetEnabled(true);
    kRunQuitButton.SetEnabled(true);
    show_counts(true);
    // Set here as well, because a pending pause had put it back to false.
    paused_ = true;
    prompt("Paused");
}

// The drill goes on from phase 0, or 5 when reviewing, and not from the phase in which it was
// paused. Quit is disabled again, having been enabled by the pause. Advance can let the window
// close, hence the test before the last button is touched.
void ftimed::resume_drill() {
    xtime_.Let_XTime(reviews() ? 5 : 0);
    paused_ = false;
    if (!configurable()) table_.Let_ShowCaptured(true);
    show_counts(false);
    kRunQuitButton.SetEnabled(false);
    xtime_.Advance();
    if (closed()) return;
    kAdvanceButton.SetEnabled(true);
}

// Timers, load and checker are stopped first, so that nothing moves the drill on while the results
// show. Only a fixed drill is marked done, and ExitDrill comes after the results because it ends
// the drill.
void ftimed::kRunQuitButton_Click() {
    frame::Traced(Name().c_str(), "kRunQuitButton_Click", [&] {
        stop_timers();
        if (GameSource()) game().CancelLoad();
        answer_checker_.reset();
        drills::DrillDescriptor* d = Drill();
        if (!d) return;
        if (!configurable()) mark_done();
        show_results();
        d->ExitDrill();
    });
}

// Leaving from this panel shows no results and does not mark the drill done.
void ftimed::kCfgQuitButton_Click() {
    frame::Traced(Name().c_str(), "kCfgQuitButton_Click", [&] {
        if (GameSource()) game().CancelLoad();
        if (Drill()) Drill()->ExitDrill();
    });
}

void ftimed::stop_timers() {
    for (ui::Timer* t : {&kTimerQS, &kTimerAS, &kTimerQD}) {
        t->SetInterval(0);
        t->SetEnabled(false);
    }
    kTimerAnswer.SetEnabled(false);
}

// Takes seconds, so 5 gives an interval of 5000. The answer clock runs beside kTimerAS only, and
// answer_seconds_ keeps its value here.
void ftimed::start_timer(ui::Timer& timer, int32_t seconds) {
    timer.SetInterval(seconds * 1000);
    timer.SetEnabled(true);
    if (&timer == &kTimerAS) kTimerAnswer.SetEnabled(true);
}

void ftimed::tick(ui::Timer& timer, int32_t phase) {
    frame::Traced(Name().c_str(), "kTimer_Timer", [&] {
        // Drops a tick that arrives after its timer was stopped or its phase has passed.
        if (!timer.Enabled() || timer.Interval() <= 0 || xtime_.Get_XTime() != phase) return;
        // Once an answer is in, the question and answer timers no longer advance the drill.
        // kTimerQD is exempt, since it has to end its phase with the answer still stored.
        if (&timer != &kTimerQD && !typed_answer_.empty()) return;
        if (&timer == &kTimerAS) kTimerAnswer.SetEnabled(false);
        // Switched off before Advance, so one start gives at most one advance.
        timer.SetEnabled(false);
        xtime_.Advance();
    });
}

// The first second is free and each further one costs a tenth, down to a tenth of the points: 5
// points after 4 seconds give t = 3, a factor of 0.7 and 3.5 points. From 10 seconds on the factor
// stays at 0.1.
float ftimed::time_adjusted_points(float points) const {
    int32_t t = std::clamp(answer_seconds_ - 1, 0, 9);
    float factor = float((10.0 - t) / 10.0);
    return float(double(factor) * double(points));
}

} // namespace notequiz
