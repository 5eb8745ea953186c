#include "drills/notequiz/tests/drillfixture.h"

#include "common/bgenutil.h"
#include "drills/framework/fcth.h"
#include "drills/framework/fgncf.h"
#include "drills/framework/testing/typedesc.h"
#include "drills/notequiz/fgame.h"
#include "drills/notequiz/ftimed.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/menu.h"
#include "ui/testing.h"

#include <cctype>
#include <gtest/gtest.h>

#include <functional>

namespace notequiz::test {
namespace {

using NotequizTimed = DrillFixture;

// Types the text into the answer box and presses Enter.
void answer(ftimed& w, const std::string& text) {
    ui::test::Type(w.kANText, text);
    ui::test::KeyPress(w.kANText, 13);
}

// A plain pause: the board cleared, the answer box locked, no timer of an item running.
void expect_paused(ftimed& w) {
    EXPECT_TRUE(w.Paused());
    EXPECT_EQ(w.kPromptLabel.Caption(), "Paused");
    EXPECT_EQ(w.kPauseButton.Caption(), "Resume");
    EXPECT_FALSE(w.kTimerQS.Enabled());
    EXPECT_FALSE(w.kTimerQD.Enabled());
    EXPECT_TRUE(w.kANText.Locked());
    EXPECT_EQ(w.Table().Get_BoardImage(), std::string(64, ' '));
}

// From the question to the answer phase.
void to_answer(ftimed& w) {
    ASSERT_EQ(w.Get_XTime(), 1);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQS));
    ASSERT_EQ(w.Get_XTime(), 3);
}

TEST_F(NotequizTimed, TimersAndScoresAnswersRightWrongAndLate) {
    auto& w = open<ftimed>(3);
    EXPECT_EQ(w.Caption(), "Timers and Scores");
    EXPECT_EQ(w.kPromptLabel.Caption(), "Drill ready");
    EXPECT_TRUE(w.kAdvanceButton.Enabled());
    EXPECT_FALSE(w.kConfigButton.Enabled());
    EXPECT_TRUE(w.kCfgFrame.Visible());
    EXPECT_FALSE(w.kRunFrame.Visible());
    EXPECT_EQ(w.RightPoints(), 100);

    ui::test::Click(w.kAdvanceButton);
    EXPECT_FALSE(w.kCfgFrame.Visible());
    EXPECT_TRUE(w.kRunFrame.Visible());
    EXPECT_EQ(w.Get_XTime(), 1);
    EXPECT_EQ(w.kTimerQS.Interval(), 2000);
    EXPECT_EQ(w.counts.kItem.Caption(), "1");
    EXPECT_EQ(w.kPromptLabel.Caption(), "The from-square flashes for two seconds.");
    // The first move of the basic game: e4, from e2.
    EXPECT_EQ(w.FromSquare(), "e2");
    csquare& e2 = *w.Table().Square("e2");
    EXPECT_TRUE(e2.Flashing());
    EXPECT_TRUE(w.kFlashTimer.Enabled());
    ui::test::FireTimer(w.kFlashTimer);
    EXPECT_EQ(e2.Get_kBoardSquare()->BackColor(), e2.SquareColor());

    // Enter while the from-square flashes does nothing; the text stays.
    ui::test::Type(w.kANText, "E4");
    EXPECT_EQ(w.kANText.Text(), "e4");
    ui::test::KeyPress(w.kANText, 13);
    EXPECT_EQ(w.Get_XTime(), 1);
    to_answer(w);
    EXPECT_EQ(w.kTimerAS.Interval(), 10000);
    EXPECT_TRUE(w.kTimerAnswer.Enabled());
    EXPECT_EQ(w.kPromptLabel.Caption(),
              "The correct response is 'e4' (without the quotes). The program checks lower-case "
              "only. Type your answer and press Enter.");
    EXPECT_TRUE(w.Table().Square("e4")->Highlighted());

    // A resize during the run keeps the run panel.
    f->Move(0, 0, 14000, 9500);
    ui::DoEvents();
    EXPECT_TRUE(w.kRunFrame.Visible());
    EXPECT_FALSE(w.kCfgFrame.Visible());
    EXPECT_TRUE(w.kTimerAS.Enabled());

    ui::test::KeyPress(w.kANText, 13); // the "e4" typed during the question
    EXPECT_EQ(w.counts.kRight.Caption(), "1");
    EXPECT_FLOAT_EQ(w.Score(), 100);
    EXPECT_FLOAT_EQ(w.StreakBonus(), 10);
    EXPECT_EQ(w.Get_XTime(), 4);
    EXPECT_FALSE(ui::test::FireTimer(w.kTimerAS)); // stopped: a late tick changes nothing
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));

    // Item 2 (e5) answered wrong after a slow start.
    EXPECT_EQ(w.counts.kItem.Caption(), "2");
    to_answer(w);
    answer(w, "d5");
    EXPECT_EQ(w.counts.kWrong.Caption(), "1");
    EXPECT_FLOAT_EQ(w.Score(), 0);
    EXPECT_FLOAT_EQ(w.StreakBonus(), 0);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));

    // Item 3 (Nf3): nothing typed, the ten seconds run out: skipped.
    to_answer(w);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAS));
    EXPECT_EQ(w.counts.kSkipped.Caption(), "1");
    EXPECT_FLOAT_EQ(w.Score(), -50);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));

    // Item 4 (d6) right but slow: 4 counted seconds give 70 points.
    to_answer(w);
    for (int i = 0; i < 4; ++i)
        ui::test::FireTimer(w.kTimerAnswer);
    EXPECT_EQ(w.AnswerSeconds(), 4);
    answer(w, "d6");
    EXPECT_FLOAT_EQ(w.Score(), 20);
    EXPECT_TRUE(crashes.empty());
}

TEST_F(NotequizTimed, TimeAdjustmentAndTheEndOfTheGame) {
    auto& w = open<ftimed>(3);
    EXPECT_FLOAT_EQ(w.time_adjusted_points(100), 100);
    bool summary = false;
    when_shown("fcth", [&](ui::Form& form) {
        summary = true;
        ui::test::Click(static_cast<drills::fcth&>(form).kOKButton);
    });
    ui::test::Click(w.kAdvanceButton);
    int32_t moves = GameSource()->Get_Moves();
    for (int32_t i = 1; i <= moves; ++i) {
        SCOPED_TRACE(i);
        to_answer(w);
        answer(w, w.PGNMove());
        if (i < moves) {
            ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
        }
    }
    // The run ends by itself: the summary, then the drill closes and is marked done.
    EXPECT_TRUE(summary);
    EXPECT_EQ(ini("gnb3", "Checked"), "True");
    EXPECT_EQ(child(), nullptr);
}

TEST_F(NotequizTimed, InstantReviewStopsOnAMissAndResumes) {
    auto& w = open<ftimed>(5);
    EXPECT_EQ(w.Caption(), "Instant Review");
    ui::test::Click(w.kAdvanceButton);
    to_answer(w);
    std::string expected = w.PGNMove();
    answer(w, "a1");
    EXPECT_EQ(w.counts.kWrong.Caption(), "1");
    EXPECT_EQ(w.Get_XTime(), 5);
    EXPECT_TRUE(w.Paused());
    EXPECT_EQ(w.kPromptLabel.Caption(), "Paused in Review. Click 'Resume' to continue.");
    EXPECT_TRUE(w.kANLabel.Visible());
    EXPECT_EQ(w.kANLabel.Caption(), kernel::vb::LCase(expected));
    EXPECT_EQ(w.kANLabel.ForeColor(), kDarkGreen);
    EXPECT_EQ(w.kANText.ForeColor(), kRed);
    EXPECT_EQ(w.kPauseButton.Caption(), "Resume");
    EXPECT_TRUE(w.kRunQuitButton.Enabled());
    EXPECT_TRUE(w.counts.kScore.Visible());
    ui::test::Click(w.kPauseButton); // Resume: the end of the review, then a second's gap
    EXPECT_FALSE(w.Paused());
    EXPECT_FALSE(w.kANLabel.Visible());
    EXPECT_EQ(w.Get_XTime(), 6);
    EXPECT_FALSE(w.counts.kScore.Visible());
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    EXPECT_EQ(w.counts.kItem.Caption(), "2");
    // A skipped item is reviewed too.
    to_answer(w);
    ui::test::KeyPress(w.kANText, 13);
    EXPECT_EQ(w.counts.kSkipped.Caption(), "1");
    EXPECT_TRUE(w.Paused());
}

// Esc typed on the keyboard pauses every timed drill right after Begin (clicked or given by
// Enter) and after typed answers (or asks for the pause in the answer time).
TEST_F(NotequizTimed, TypedEscPausesRightAfterBeginAndMidDrill) {
    BGenUtil::IniWrite("gngx1", "ShowAtStart", false);
    BGenUtil::IniWrite("gngx1", "RecordScore", false);
    for (int16_t which : {3, 4, 5, 7}) {
        for (bool by_enter : {false, true}) {
            auto& w = open<ftimed>(which);
            const std::string what = w.Caption() + (by_enter ? ", Begin by Enter" : ", clicked");
            ASSERT_NO_FATAL_FAILURE(drills::test::BeginThenTypedEscPauses(w, by_enter, what));
            for (int i = 0; i < 2 && !w.Paused(); ++i) {
                ui::test::FireTimer(w.kTimerQS);
                for (char ch : w.PGNMove())
                    ui::test::TypedKey(int16_t(std::toupper(static_cast<unsigned char>(ch))));
                ui::test::TypedKey(ui::vbKeyReturn);
                ui::test::FireTimer(w.kTimerQD);
            }
            if (w.Paused()) ui::test::Click(w.kPauseButton);
            ui::test::TypedKey(ui::vbKeyEscape);
            EXPECT_TRUE(w.Paused() || w.PausePending()) << what << ", mid-drill";
            // The pause asked for comes at the end of the item; Quit then ends the drill.
            for (int i = 0; i < 8 && !w.Paused(); ++i) {
                ui::test::FireTimer(w.kTimerQS);
                ui::test::FireTimer(w.kTimerAS);
                ui::test::FireTimer(w.kTimerQD);
            }
            ASSERT_TRUE(w.Paused());
            // A timed drill shows its results.
            when_shown("fcth", [](ui::Form& r) {
                ui::test::Click(static_cast<drills::fcth&>(r).kOKButton);
            });
            ui::test::Click(w.kRunQuitButton);
            ui::DoEvents();
        }
    }
}

TEST_F(NotequizTimed, PauseAndResumeAndQuittingWithAScore) {
    auto& w = open<ftimed>(4);
    ui::test::Click(w.kAdvanceButton);
    // Esc while the from-square flashes pauses at once; the item is not counted.
    ui::test::KeyPress(w, 27);
    expect_paused(w);
    ui::test::KeyPress(w, 27); // Esc never resumes
    EXPECT_TRUE(w.Paused());
    ui::test::Click(w.kPauseButton);
    EXPECT_FALSE(w.Paused());
    EXPECT_EQ(w.kPauseButton.Caption(), "Pause [Esc]");
    EXPECT_EQ(w.Get_XTime(), 1);
    EXPECT_EQ(w.counts.kItem.Caption(), "1");

    // Pause during the answer phase waits for the item.
    to_answer(w);
    ui::test::Click(w.kPauseButton);
    EXPECT_TRUE(w.PausePending());
    EXPECT_FALSE(w.Paused());
    EXPECT_EQ(w.kPromptLabel.Caption(), "Pausing ...");
    answer(w, w.PGNMove());
    EXPECT_TRUE(w.Paused());
    EXPECT_EQ(w.counts.kRight.Caption(), "1");
    EXPECT_EQ(w.counts.kScore.Caption(), "100.0");

    // Quit while paused: the summary (not recorded), the drill marked done.
    bool summary = false;
    when_shown("fcth", [&](ui::Form& form) {
        auto& h = static_cast<drills::fcth&>(form);
        summary = true;
        EXPECT_EQ(h.kScoreSavedLabel.Caption(), "This session's score was NOT recorded.");
        ui::test::Click(h.kOKButton);
    });
    ui::test::Click(w.kRunQuitButton);
    EXPECT_TRUE(summary);
    EXPECT_EQ(ini("gnb4", "Checked"), "True");
    EXPECT_EQ(child(), nullptr);
}

// Pause clicked while the end of an answer lets events run (drill 4 without review, drill 5
// with it): the pause holds and no next item starts behind "Resume"; Resume goes on.
class PauseWhileAnAnswerEnds : public DrillFixture,
                               public ::testing::WithParamInterface<int16_t> {};

TEST_P(PauseWhileAnAnswerEnds, HoldsUntilResume) {
    auto& w = open<ftimed>(GetParam());
    ui::test::Click(w.kAdvanceButton);
    to_answer(w);
    // Posted again until the end of the answer (phase 4) lets it run.
    bool answered = false, clicked = false;
    std::function<void()> click_in_phase_4 = [&] {
        if (answered) return;
        if (w.Get_XTime() != 4) return ui::test::Post(click_in_phase_4);
        clicked = true;
        ui::test::Click(w.kPauseButton);
    };
    ui::test::Type(w.kANText, "a1");
    ui::test::Post(click_in_phase_4);
    ui::test::KeyPress(w.kANText, 13);
    answered = true;
    ASSERT_TRUE(clicked);
    EXPECT_EQ(w.counts.kWrong.Caption(), "1");
    expect_paused(w);
    ui::test::Click(w.kPauseButton);
    EXPECT_FALSE(w.Paused());
    if (w.Get_XTime() == 6) ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    EXPECT_EQ(w.Get_XTime(), 1);
    EXPECT_EQ(w.counts.kItem.Caption(), "2");
}

INSTANTIATE_TEST_SUITE_P(TimedDrills, PauseWhileAnAnswerEnds, ::testing::Values(4, 5));

TEST_F(NotequizTimed, QuittingWithoutAnItemShowsAndRecordsNothing) {
    auto& w = open<ftimed>(3);
    ui::test::Click(w.kAdvanceButton);
    ui::test::Click(w.kPauseButton);
    ui::test::Click(w.kRunQuitButton); // no summary: none would be answered
    EXPECT_EQ(ini("gnb3", "Checked"), "True");
    EXPECT_EQ(child(), nullptr);
    EXPECT_FALSE(BGenUtil::FileExists(folder + "/gnb3.cth"));
}

TEST_F(NotequizTimed, TheConfigurableDrillTakesItsSettingsAndRecordsItsScore) {
    BGenUtil::IniWrite("gngx1", "ShowAtStart", false);
    BGenUtil::IniWrite("gngx1", "RecordScore", true);
    BGenUtil::IniWrite("gngx1", "Orientation", 2);
    BGenUtil::IniWrite("gngx1", "MoveNotation", 0);
    auto& w = open<ftimed>(7);
    EXPECT_EQ(w.Kind(), TimedKind::Configurable);
    EXPECT_TRUE(w.kConfigButton.Enabled());
    EXPECT_EQ(w.Table().Get_Orientation(), 2);
    EXPECT_EQ(w.RightPoints(), 100); // 50, doubled for Black at the bottom
    // Configure: the dialog, Apply with Short notation.
    when_shown("fgncf", [&](ui::Form& form) {
        auto& d = static_cast<drills::fgncf&>(form);
        ui::test::Click(d.kNotation[1]);
        ui::test::Click(d.kApplyButton);
    });
    ui::test::Click(w.kConfigButton);
    EXPECT_EQ(w.RightPoints(), 200);
    EXPECT_EQ(ini("gngx1", "MoveNotation"), "1");

    ui::test::Click(w.kAdvanceButton); // loads a drill game first
    ASSERT_GE(GameSource()->Get_Moves(), 1);
    EXPECT_EQ(w.Get_XTime(), 1);
    EXPECT_EQ(w.kPromptLabel.Caption(), "");
    to_answer(w);
    answer(w, w.PGNMove());
    EXPECT_EQ(w.Get_XTime(), 6);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    ui::test::Click(w.kPauseButton);
    bool summary = false;
    when_shown("fcth", [&](ui::Form& form) {
        auto& h = static_cast<drills::fcth&>(form);
        summary = true;
        EXPECT_EQ(h.kScoreSavedLabel.Caption(), "This session's score was recorded.");
        ui::test::Click(h.kOKButton);
    });
    ui::test::Click(w.kRunQuitButton);
    EXPECT_TRUE(summary);
    EXPECT_TRUE(BGenUtil::FileExists(folder + "/gngx1.cth"));
    EXPECT_EQ(ini("gngx1", "Checked"), "");
}

TEST_F(NotequizTimed, BadSizeSettingsFallBackAndAPictureOfARunningDrillIsSaved) {
    BGenUtil::IniWrite("App", "ControlFontSize", "huge");
    BGenUtil::IniWrite("App", "TextHeight", "tall");
    BGenUtil::IniWrite("App", "TextWidth", "600");
    auto& w = open<ftimed>(3);
    EXPECT_EQ(w.ControlFontSize(), 18);
    EXPECT_FLOAT_EQ(w.kANText.Width(), 975);
    ui::test::Click(w.kAdvanceButton);
    to_answer(w);
    answer(w, "e4");
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQS));
    ui::test::Type(w.kANText, "nf3");
    EXPECT_TRUE(ui::test::SavePng(*f, picture_path("notequiz_drill.png")));
}

} // namespace
} // namespace notequiz::test
