/*
 * Runs the introductory drills on a shared panel window. Loading a window prepares the board and
 * panel, and ConfigureDrill then sets up the drill; in the two stepping drills it also enables the
 * Advance button. From there each click hands control to xtime_, and the StartQTime, StartATime
 * and EndATime handlers show an item, show its answer and judge it. Moves and board images come
 * from the one shared game source, so the handlers rely on the game last loaded there.
 */
#include "drills/notequiz/fintrodrills.h"

#include "drills/framework/cbasicdrill.h"
#include "drills/framework/drillpanels.h"
#include "drills/framework/drillprogram.h"
#include "drills/notequiz/fgame.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"

namespace notequiz {

// Configure and Scores start hidden and only fgnb6 shows them. Advance stays disabled until a
// drill's ConfigureDrill has something to step through. The click and resize handlers set here
// reach the derived windows through the virtual kAdvanceButton_Click and place_move_controls.
IntroDrillWindow::IntroDrillWindow(std::string name) : NotationWindow(std::move(name)) {
    drills::DesignConfigPanel(
        {kCfgFrame, kConfigButton, kScoresButton, kAdvanceButton, kCfgQuitButton}, 120, 1560);
    kConfigButton.SetVisible(false);
    kScoresButton.SetVisible(false);
    kAdvanceButton.SetEnabled(false);
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) {
        set_closed();
        kFlashTimer.SetEnabled(false);
    };
    kAdvanceButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kAdvanceButton_Click", [&] { kAdvanceButton_Click(); });
    };
    kCfgQuitButton.OnClick = [this] {
        frame::Traced(Name().c_str(), "kCfgQuitButton_Click", [&] { quit_done(); });
    };
}

void IntroDrillWindow::load_panel() {
    load_board();
    if (Drill()) kCfgFrame.SetCaption(Drill()->FrameCaption());
    prompt("Click 'Begin' to start this drill");
}

// position_controls must run first, since place_move_controls may work from the table's new place.
// The panel is made visible only after it has been placed.
void IntroDrillWindow::Form_Resize() {
    frame::Traced(Name().c_str(), "Form_Resize", [&] {
        if (frame_minimised()) return;
        position_controls();
        place_move_controls();
        place_panel(kCfgFrame);
        kCfgFrame.SetVisible(true);
    });
}

// A load still under way is cancelled before the drill ends. Without a descriptor there is nothing
// to mark or leave, and ExitDrill comes last because it ends the drill.
void IntroDrillWindow::quit_done() {
    if (GameSource()) game().CancelLoad();
    drills::DrillDescriptor* d = Drill();
    if (!d) return;
    mark_done();
    d->ExitDrill();
}

// Move Representation.

fgnb1::fgnb1() : IntroDrillWindow("fgnb1") {
    OnLoad = [this] {
        frame::Traced("fgnb1", "Form_Load", [&] {
            load_panel();
            counts.SetDetailVisible(false);
        });
    };
}

// Only names the games; StartQTime loads one for each item. Advance can therefore be enabled at
// once, and a game that fails to load is reported when its turn comes.
void fgnb1::ConfigureDrill() {
    frame::Traced("fgnb1", "ConfigureDrill", [&] {
        table_.Let_Orientation(1);
        table_.Let_ShowBoardLabels(true);
        table_.DrawControl();
        item_games_ = {"gnb101", "gnb102", "gnb103", "gnb104", "gnb105", "gnb106", "gnb107"};
        kAdvanceButton.SetEnabled(true);
    });
}

// Puts the label's right edge margin_ to the left of the table and centres it on the table's
// height: a table at top 600 and 4000 high with a label 400 high gives 600 + 3600 / 2 = 2400.
void fgnb1::place_move_controls() {
    kANText.SetVisible(false);
    const ui::PictureBox& t = tc.kTable;
    kANLabel.Move(t.Left() - kANLabel.Width() - margin_,
                  t.Top() + (t.Height() - kANLabel.Height()) / 2);
}

// The button is disabled while the phases run, so a second click cannot start another advance
// inside the first. The caption "Begin" doubles as the sign that the drill has not started;
// item_number_ is then 0, so that StartQTime counts up to item 1.
void fgnb1::kAdvanceButton_Click() {
    kAdvanceButton.SetEnabled(false);
    if (kAdvanceButton.Caption() == "Begin") {
        Form_Resize();
        item_number_ = 0;
        kAdvanceButton.SetCaption("Advance");
    }
    xtime_.Advance();
    // A false result means the window must not be touched any more, so the button is left as it
    // is.
    if (!let_events_run()) return;
    kAdvanceButton.SetEnabled(true);
}

std::optional<int32_t> fgnb1::StartQTime() {
    return frame::TracedValue(Globals::TraceOn, "fgnb1", "StartQTime", [&] {
        // Starts again after the last game: with seven games, item 7 counts up to 8, which is past
        // the end and becomes 1.
        if (++item_number_ > int32_t(item_games_.size())) item_number_ = 1;
        fgame& g = game();
        g.LoadBasicGame(item_games_[size_t(item_number_ - 1)]);
        table_.ResetHighlight();
        std::string move = g.Get_PGNMove(1);
        kANLabel.SetCaption(kernel::vb::LCase(move));
        kANLabel.SetVisible(true);
        kANText.SetVisible(false);
        table_.Let_BoardImage(g.Get_BeforeImage(1));
        if (csquare* sq = table_.Square(g.Get_FromSquare(1))) sq->FlashSquare(kGreen);
        counts.kItem.SetCaption(std::to_string(item_number_));
        std::string comment = g.Get_Comment(1);
        // A failed load leaves Moves at 0 and the move's comment empty, so the prompt gives the
        // reason for the failure instead.
        prompt(g.Get_Moves() < 1 ? g.LastLoadError() : comment);
        return int32_t{1};
    });
}

std::optional<int32_t> fgnb1::StartATime() {
    return frame::TracedValue(Globals::TraceOn, "fgnb1", "StartATime", [&] {
        counts.kItem.SetCaption(std::to_string(item_number_));
        if (game().Get_Moves() >= 1) draw_board_after(1);
        return int32_t{0};
    });
}

// Item Progression.

fgnb2::fgnb2() : IntroDrillWindow("fgnb2") {
    OnLoad = [this] {
        frame::Traced("fgnb2", "Form_Load", [&] {
            load_panel();
            counts.kScoreLabel.SetVisible(false);
            counts.kScore.SetVisible(false);
        });
    };
    kANText.OnKeyPress = [this](int16_t& key) { kANText_KeyPress(key); };
}

void fgnb2::ConfigureDrill() {
    frame::Traced("fgnb2", "ConfigureDrill", [&] {
        table_.Let_Orientation(1);
        table_.Let_ShowBoardLabels(true);
        table_.DrawControl();
        ui::Screen().SetMousePointer(ui::vbHourglass);
        prompt("Loading drill ...");
        game().LoadBasicGame(kBasicGameName);
        answer_checker_ = std::make_unique<canswer>();
        answer_checker_->Let_MoveNotation(1);
        // Restored before the checks below, so that no early return leaves the hourglass showing.
        ui::Screen().SetMousePointer(ui::vbDefault);
        // The drill can end or the window close while the game loads, so both are tested again
        // before the controls are used.
        if (!Drill() || closed()) return;
        move_count_ = game().Get_Moves();
        // Returning here leaves Advance disabled, so StartQTime never runs with a move count of 0.
        if (move_count_ < 1) {
            prompt("The drill cannot start: " + game().LastLoadError());
            kernel::MsgBox("The drill cannot start. " + game().LastLoadError(),
                           kernel::vbExclamation, drills::kDrillsTitle);
            return;
        }
        prompt("Drill ready");
        kAdvanceButton.SetEnabled(true);
    });
}

void fgnb2::kAdvanceButton_Click() {
    if (kAdvanceButton.Caption() == "Begin") {
        Form_Resize();
        item_number_ = 0;
        kAdvanceButton.SetCaption("Advance");
    }
    xtime_.Advance();
    let_events_run();
}

// Return (13) is taken as an answer only in phase 3; in other phases it is swallowed by setting
// key to 0. The answer is stored before Advance, because EndATime judges typed_answer_ and not the
// box. Other keys are folded to lower case as they are typed: 'N' (78) becomes 'n' (110).
void fgnb2::kANText_KeyPress(int16_t& key) {
    if (key == 13) {
        if (xtime_.Get_XTime() == 3) {
            typed_answer_ = kernel::vb::Trim(kANText.Text());
            key = 0;
            xtime_.Advance();
        } else {
            key = 0;
        }
        return;
    }
    key = int16_t(static_cast<unsigned char>(kernel::vb::LCase(std::string(1, char(key))).front()));
}

std::optional<int32_t> fgnb2::StartQTime() {
    return frame::TracedValue(Globals::TraceOn, "fgnb2", "StartQTime", [&] {
        if (++item_number_ > move_count_) item_number_ = 1;
        fgame& g = game();
        typed_answer_.clear();
        for (int32_t i = 0; i < 64; ++i)
            table_.Square(i)->ResetHighlight();
        // The label is hidden for the question, but its caption must be set all the same:
        // StartATime quotes it in the prompt and EndATime passes it to the checker.
        kANLabel.SetCaption(kernel::vb::LCase(g.Get_PGNMove(item_number_)));
        kANText.SetForeColor(0);
        kANText.SetText("");
        kANText.SetVisible(true);
        kANText.SetLocked(false);
        kANLabel.SetVisible(false);
        table_.Let_BoardImage(g.Get_BeforeImage(item_number_));
        if (csquare* sq = table_.Square(g.Get_FromSquare(item_number_))) sq->FlashSquare(kGreen);
        counts.kItem.SetCaption(std::to_string(item_number_));
        kAdvanceButton.SetEnabled(true);
        prompt("In 'real' drills, the from-square will flash for two seconds, and then "
               "'Advance'. Here, you do it manually with the Advance button.");
        kANText.SetFocus();
        return int32_t{0};
    });
}

std::optional<int32_t> fgnb2::StartATime() {
    return frame::TracedValue(Globals::TraceOn, "fgnb2", "StartATime", [&] {
        counts.kItem.SetCaption(std::to_string(item_number_));
        draw_board_after(item_number_);
        kAdvanceButton.SetEnabled(true);
        prompt("The correct response is '" + kANLabel.Caption() +
               "' (without the quotes). The program checks lower-case only. Type an answer "
               "and press Return, or click Advance.");
        kANText.SetFocus();
        return int32_t{0};
    });
}

std::optional<int32_t> fgnb2::EndATime() {
    return frame::TracedValue(Globals::TraceOn, "fgnb2", "EndATime", [&] {
        // Leaving phase 3 first means that a Return pressed while events run below is no longer
        // taken as an answer.
        xtime_.Let_XTime(4);
        kANText.SetLocked(true);
        for (ui::Label* l : {&counts.kRightLabel, &counts.kWrongLabel, &counts.kSkippedLabel})
            l->SetFontBold(false);
        fgame& g = game();
        // Only the Return key fills typed_answer_. Text left in the box when Advance is clicked
        // therefore counts as skipped, not as right or wrong.
        if (typed_answer_.empty()) {
            counts.kSkippedLabel.SetFontBold(true);
            counts.kSkipped.SetCaption(std::to_string(++skipped_));
        } else if (answer_checker_ &&
                   answer_checker_->IsCorrect(
                       g.Get_BeforeImage(item_number_), g.Get_AfterImage(item_number_),
                       g.Get_FromSquare(item_number_), g.Get_ToSquare(item_number_), typed_answer_,
                       kANLabel.Caption())) {
            counts.kRightLabel.SetFontBold(true);
            counts.kRight.SetCaption(std::to_string(++right_));
        } else {
            counts.kWrongLabel.SetFontBold(true);
            counts.kWrong.SetCaption(std::to_string(++wrong_));
        }
        // Events may have closed the window, so the box, prompt and squares are touched only when
        // this succeeds.
        if (!let_events_run()) return int32_t{0};
        kANText.SetText("");
        prompt("");
        for (int32_t i = 0; i < 64; ++i)
            table_.Square(i)->ResetHighlight();
        return int32_t{1};
    });
}

// Configuring Drills.

fgnb6::fgnb6() : IntroDrillWindow("fgnb6") {
    // Does not use load_panel, whose prompt speaks of 'Begin': this window never enables the
    // Advance button.
    OnLoad = [this] {
        frame::Traced("fgnb6", "Form_Load", [&] {
            load_board();
            if (Drill()) kCfgFrame.SetCaption(Drill()->FrameCaption());
            counts.SetDetailVisible(false);
            counts.kItemLabel.SetVisible(false);
            counts.kItem.SetVisible(false);
            kANText.SetVisible(false);
            kConfigButton.SetVisible(true);
            kScoresButton.SetVisible(true);
            prompt("Change the various options to see how they affect the Right Points and "
                   "other fields.");
        });
    };
    kConfigButton.OnClick = [this] {
        frame::Traced("fgnb6", "kConfigButton_Click", [&] {
            prompt("Change the various options to see how they affect the Right Points and "
                   "other fields.");
            ConfigureDrill(false);
        });
    };
    kScoresButton.OnClick = [this] {
        frame::Traced("fgnb6", "kScoresButton_Click", [&] { scores_.ShowHistory(); });
    };
}

// The dialog runs first and the board is then set from its values, with DrawControl last to show
// them. The window caption is read back from the descriptor, so it must follow SetMenuCaption. The
// Configure button passes false for starting.
void fgnb6::ConfigureDrill(bool starting) {
    frame::Traced("fgnb6", "ConfigureDrill", [&] {
        if (!Drill()) return;
        config_form_.Configure(*Drill(), starting);
        Drill()->SetMenuCaption(config_form_.Get_DrillCaption());
        SetCaption(Drill()->MenuCaption());
        table_.Let_Orientation(config_form_.Get_Orientation());
        table_.Let_ShowBoardLabels(config_form_.Get_ShowLabels());
        table_.DrawControl();
        prompt("Click 'Configure' to re-enter the Configuration window. Click 'Quit' when done.");
    });
}

} // namespace notequiz
