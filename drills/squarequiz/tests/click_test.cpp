/*
 * Drives the click drills as a user would: a drill is opened from its menu entry, started with the
 * Advance button, and answered by clicks on square labels. Timers are fired by hand, so no check
 * waits for real time. A run moves from phase 3, answer time, to phase 4, the wait after an item,
 * or to phase 5, a review that stays paused until Resume. The checks follow counts, points,
 * colours and panels along that path, then what quitting leaves in the settings and the score
 * history. Steps for a dialog are registered before the action that opens it.
 */
#include "common/bgenutil.h"
#include "drills/framework/cbasicdrill.h"
#include "drills/framework/fcth.h"
#include "drills/squarequiz/bmain.h"
#include "drills/squarequiz/clickdrill.h"
#include "squarefixture.h"
#include "ui/app.h"
#include "ui/menu.h"
#include "ui/testing.h"

namespace squaretest {
namespace {

using squarequiz::ClickDrill;
using squarequiz::CoordinateDrill;
using squarequiz::fMDI;

// The entries are numbered across the whole Drill menu: the setup drill is 1.
ui::Menu& click_b1(fMDI& f) {
    // This array belongs to the basic drills, yet its index is the place in the whole menu, so the
    // first click drill is 2.
    return f.mnuDCBN[2];
}
ui::Menu& click_b2(fMDI& f) {
    return f.mnuDCBN[3];
}
ui::Menu& click_b3(fMDI& f) {
    return f.mnuDCBN[4];
}
ui::Menu& click_b4(fMDI& f) {
    return f.mnuDCBN[5];
}
ui::Menu& click_gx1(fMDI& f) {
    // The configurable drills have their own array but carry on the same numbering, so their first
    // entry is 6, not 0.
    return f.mnuDCN[6];
}

class ClickDrills : public SquareFixture {
protected:
    // The cast to a reference throws std::bad_cast if the entry opened another kind of drill, so a
    // wrong menu index shows up here.
    ClickDrill& open(ui::Menu& (*entry)(fMDI&)) {
        return dynamic_cast<ClickDrill&>(open_drill(entry));
    }
    static int32_t colour(CoordinateDrill& w, int32_t square) {
        return w.kSquareLabel[int16_t(square)].BackColor();
    }
    // Gives a square that is sure to be wrong: adding 9 modulo 64 never leads back to the same
    // index. Square 60, for example, gives 69 % 64 = 5.
    static int32_t other_square(CoordinateDrill& w) { return (w.QuestionSquare() + 9) % 64; }
    static void click(CoordinateDrill& w, int32_t square) {
        ui::test::Click(w.kSquareLabel[int16_t(square)]);
    }
    static std::string name(CoordinateDrill& w) {
        return w.Table()->Get_TblBoard()->Get_Square(w.QuestionSquare()).Get_ANSquare();
    }
    // Counts the highlighted squares by their own flag rather than by label colour.
    static int highlighted(CoordinateDrill& w) {
        int n = 0;
        for (int32_t i = 0; i < 64; ++i)
            n += w.Table()->Get_TblBoard()->Get_Square(i).Highlighted();
        return n;
    }
    // Call this before the action that opens the dialog, because the step runs while the dialog is
    // up. The static_cast rests on the form name alone, so the name and the type must stay in
    // step.
    void configure_on_start(std::function<void(squarequiz::fbccf&)> step) {
        when_shown("fbccf", [step](ui::Form& f) { step(static_cast<squarequiz::fbccf&>(f)); });
    }
};

// Begin hides the frame that holds it: Esc typed on the keyboard still pauses, right after
// Begin and after answers, in every timed click drill (Begin clicked or given by Enter).
TEST_F(ClickDrills, TypedEscPausesRightAfterBeginAndMidDrill) {
    // Without this the settings dialog would come up when the configurable drill opens, with no
    // step registered to answer it.
    BGenUtil::IniWrite("bcclkgx1", "ShowAtStart", false);
    BGenUtil::IniWrite("bcclkgx1", "RecordScore", false);
    for (auto* entry : {click_b2, click_b3, click_gx1}) {
        for (bool by_enter : {false, true}) {
            ClickDrill& w = open(entry);
            // Names the drill and the way it was begun, so a failure in one of the six rounds can
            // be told apart.
            const std::string what = w.Caption() + (by_enter ? ", Begin by Enter" : ", clicked");
            ui::test::PressButton(w.kAdvanceButton, by_enter);
            ASSERT_EQ(w.Phase(), 3) << what;
            ui::test::TypedKey(ui::vbKeyEscape);
            EXPECT_TRUE(w.Paused()) << what;
            ui::test::Click(w.kPauseButton);
            ASSERT_FALSE(w.Paused()) << what;
            for (int i = 0; i < 2; ++i) {
                // The right square is clicked because a wrong one would send the Instant Review
                // drill into a paused review, and the Esc below would then prove nothing.
                ui::test::Click(w.kSquareLabel[int16_t(w.QuestionSquare())]);
                // The results are not checked: a timer that is not running just reports false.
                ui::test::FireTimer(w.kTimerQD);
                ui::test::FireTimer(w.kTimerAD);
            }
            ui::test::TypedKey(ui::vbKeyEscape);
            EXPECT_TRUE(w.Paused()) << what << ", mid-drill";
            quit_when_paused(w, entry == click_gx1);
        }
    }
}

// Follows one run through a right answer, a wrong one, a skip and a user pause. The points go 50,
// then 50 - 100 = -50, then -50 - 50 = -100, and the item number goes up only when an item has
// ended.
TEST_F(ClickDrills, InstantReviewJudgesReviewsAndPauses) {
    ClickDrill& w = open(click_b3);
    EXPECT_EQ(w.Caption(), "Basics - Instant Review");
    EXPECT_EQ(w.kCfgFrame.Caption(), "Basics");
    EXPECT_EQ(w.kPromptLabel.Caption(), "Click 'Begin' to start this drill");
    EXPECT_FALSE(w.kConfigButton.Enabled());
    EXPECT_FALSE(w.kScoresButton.Enabled());
    EXPECT_FALSE(w.kPauseButton.Enabled());
    // 50 points belong to 4 seconds with White below and labels shown, which agrees with the 4000
    // ms answer timer below.
    EXPECT_EQ(w.RightPoints(), 50);
    // Esc and clicks before Begin do nothing.
    ui::test::KeyPress(w, 27);
    click(w, 0);
    EXPECT_EQ(w.RightCount() + w.WrongCount(), 0);

    ui::test::Click(w.kAdvanceButton);
    EXPECT_EQ(w.Phase(), 3);
    EXPECT_TRUE(w.kRunFrame.Visible());
    EXPECT_FALSE(w.kCfgFrame.Visible());
    EXPECT_TRUE(w.kANLabel.Visible());
    EXPECT_EQ(w.kANLabel.Caption(), name(w));
    EXPECT_EQ(w.kItem.Caption(), "1");
    EXPECT_TRUE(w.kTimerAS.Enabled());
    EXPECT_EQ(w.kTimerAS.Interval(), 4000);

    // Right: green, counted, no review; the name hides for the pause between items.
    int32_t first = w.QuestionSquare();
    click(w, first);
    EXPECT_EQ(colour(w, first), CoordinateDrill::kGreen);
    EXPECT_EQ(w.RightCount(), 1);
    EXPECT_EQ(w.PointsTotal(), 50);
    EXPECT_EQ(w.Phase(), 4);
    EXPECT_FALSE(w.kANLabel.Visible());
    EXPECT_FALSE(w.kTimerAS.Enabled());
    EXPECT_EQ(w.kTimerQD.Interval(), 1000);
    // A late answer-timer tick and a second click change nothing.
    EXPECT_FALSE(ui::test::FireTimer(w.kTimerAS));
    click(w, first);
    EXPECT_EQ(w.RightCount(), 1);
    // This tick ends the wait and asks the next item; it also clears the highlight left by the
    // last answer.
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    EXPECT_EQ(w.Phase(), 3);
    EXPECT_NE(w.QuestionSquare(), first);
    EXPECT_EQ(w.kItem.Caption(), "2");
    EXPECT_EQ(highlighted(w), 0);

    // Wrong: red, counted, reviewed with the asked square green.
    int32_t asked = w.QuestionSquare(), wrong = other_square(w);
    click(w, wrong);
    EXPECT_EQ(w.WrongCount(), 1);
    EXPECT_EQ(w.PointsTotal(), -50);
    EXPECT_TRUE(w.Paused());
    EXPECT_EQ(w.Phase(), 5);
    EXPECT_EQ(colour(w, asked), CoordinateDrill::kGreen);
    EXPECT_EQ(colour(w, wrong), CoordinateDrill::kRed);
    EXPECT_EQ(w.kPauseButton.Caption(), "Resume");
    EXPECT_TRUE(w.kRunQuitButton.Enabled());
    EXPECT_EQ(w.kPromptLabel.Caption(), "Paused in Review. Click 'Resume' to continue.");
    EXPECT_TRUE(w.kWrong.Visible());
    EXPECT_EQ(w.kWrong.Caption(), "1");
    EXPECT_FALSE(w.kScore.Visible()); // the basic drills never show a score
    // Esc never resumes; clicks on the paused board are not judged.
    ui::test::KeyPress(w, 27);
    EXPECT_TRUE(w.Paused());
    click(w, asked);
    EXPECT_EQ(w.RightCount(), 1);

    // Resume leaves the review by asking the next item, so the number moves from 2 to 3 and the
    // counts are hidden again.
    ui::test::Click(w.kPauseButton);
    EXPECT_EQ(w.kPauseButton.Caption(), "Pause");
    EXPECT_EQ(w.kItem.Caption(), "3");
    EXPECT_FALSE(w.kWrong.Visible());
    EXPECT_FALSE(w.kRunQuitButton.Enabled());

    // No click: skipped, reviewed with the asked square only.
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAS));
    EXPECT_EQ(w.SkippedCount(), 1);
    EXPECT_EQ(w.PointsTotal(), -100);
    EXPECT_TRUE(w.Paused());
    // Nothing was clicked, so the asked square is the only one to show.
    EXPECT_EQ(highlighted(w), 1);
    // One right, one wrong and one skipped item make 3.
    EXPECT_EQ(w.ItemsDone(), 3);
    ui::test::Click(w.kPauseButton);

    // A user pause in answer time drops the item; the next keeps its number.
    EXPECT_EQ(w.kItem.Caption(), "4");
    ui::test::KeyPress(w, 27);
    EXPECT_TRUE(w.Paused());
    EXPECT_EQ(w.kPromptLabel.Caption(), "Paused");
    EXPECT_EQ(w.kANLabel.Caption(), "");
    EXPECT_FALSE(w.kTimerAS.Enabled());
    // The paused board must ignore even the right square.
    click(w, w.QuestionSquare());
    EXPECT_EQ(w.RightCount(), 1);
    ui::test::Click(w.kPauseButton);
    EXPECT_EQ(w.kItem.Caption(), "4");
    EXPECT_EQ(w.ItemsDone(), 3);
    EXPECT_EQ(w.Phase(), 3);

    // Quit on the run panel: no results, nothing recorded or marked.
    ui::test::KeyPress(w, 27);
    ui::test::Click(w.kRunQuitButton);
    // Quitting finishes only once pending events have run. The drill is no longer current after
    // that, so the checks below ask the frame instead of the window.
    ui::DoEvents();
    EXPECT_EQ(squarequiz::Frame()->CurrentDrill(), nullptr);
    EXPECT_TRUE(squarequiz::Frame()->mnuD.Enabled());
    // The drill is marked as done when it is left from the start panel, not from the run panel, so
    // no value is stored here.
    EXPECT_EQ(ini("bcclkb3", "Checked"), "");
}

// Right and wrong clicks get the same dark grey, so the board does not tell which it was; only the
// counts shown in a pause do.
TEST_F(ClickDrills, TimersDrillMarksEveryClickGreyAndNeverReviews) {
    ClickDrill& w = open(click_b2);
    ui::test::Click(w.kAdvanceButton);
    int32_t wrong = other_square(w);
    click(w, wrong);
    EXPECT_EQ(colour(w, wrong), CoordinateDrill::kDarkGrey);
    EXPECT_FALSE(w.Paused());
    EXPECT_FALSE(w.kWrong.Visible());
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    click(w, w.QuestionSquare());
    EXPECT_EQ(colour(w, w.QuestionSquare()), CoordinateDrill::kDarkGrey);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    // The skip leads to phase 4, the ordinary wait, where the Instant Review drill would go to
    // phase 5 and pause.
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAS)); // skipped, not reviewed
    EXPECT_FALSE(w.Paused());
    EXPECT_EQ(w.Phase(), 4);
    EXPECT_FALSE(w.kANLabel.Visible());
    // A pause in the wait after an item keeps its counts; the resumed item keeps its number.
    ui::test::Click(w.kPauseButton);
    EXPECT_EQ(w.kRight.Caption(), "1");
    EXPECT_EQ(w.kWrong.Caption(), "1");
    EXPECT_EQ(w.kSkipped.Caption(), "1");
    EXPECT_FALSE(w.kScore.Visible());
    EXPECT_FALSE(w.kTimerQD.Enabled());
    ui::test::Click(w.kPauseButton);
    // The skipped item was number 3, and the resumed run shows 3 again while ItemsDone stays at 3.
    // Resuming from a review moves on to the next number instead.
    EXPECT_EQ(w.kItem.Caption(), "3");
    EXPECT_EQ(w.ItemsDone(), 3);
}

// A resize lays all controls out again. It must keep the run panel in view instead of the start
// panel, and keep every edge checked here at the same margin.
TEST_F(ClickDrills, ALayoutPassDuringARunKeepsTheRunPanel) {
    ClickDrill& w = open(click_b2);
    // The margin is 5 pixels, turned into twips because the controls are placed in twips.
    float m = 5 * ui::Screen().TwipsPerPixelX();
    EXPECT_NEAR(w.kTable.Left() + w.kTable.Width(), w.ScaleWidth() - m, 1);
    EXPECT_NEAR(w.kTable.Top(), m, 1);
    EXPECT_NEAR(w.kCfgFrame.Top() + w.kCfgFrame.Height(), w.ScaleHeight() - m, 1);
    EXPECT_NEAR(w.kANLabel.Left() + w.kANLabel.Width(), w.kTable.Left() - m, 1);
    ui::test::Click(w.kAdvanceButton);
    w.SetWindowState(ui::vbNormal);
    w.Move(0, 0, 9000, 7000);
    // Lets the resize be handled before the positions are read.
    ui::DoEvents();
    EXPECT_TRUE(w.kRunFrame.Visible());
    EXPECT_FALSE(w.kCfgFrame.Visible());
    EXPECT_NEAR(w.kTable.Left() + w.kTable.Width(), w.ScaleWidth() - m, 1);
    EXPECT_NEAR(w.kRunFrame.Top() + w.kRunFrame.Height(), w.ScaleHeight() - m, 1);
    EXPECT_NEAR(w.kPromptLabel.Left() + w.kPromptLabel.Width(), w.ScaleWidth() - m, 1);
}

TEST_F(ClickDrills, APauseAskedForDuringAPhaseStopsTheRunThere) {
    ClickDrill& w = open(click_b2);
    // The pause click is handled while the first square is drawn (Begin has enabled Pause).
    std::function<void()> pause_when_enabled = [&] {
        if (w.kPauseButton.Enabled())
            ui::test::Click(w.kPauseButton);
        else
            ui::test::Post(pause_when_enabled);
    };
    // This has to be posted before the click: the click draws the first square before it returns,
    // and the pause must land inside that.
    ui::test::Post(pause_when_enabled);
    ui::test::Click(w.kAdvanceButton);
    EXPECT_TRUE(w.Paused());
    // The run stopped before answer time, so no answer timer was started and clicks are not
    // judged. Resume carries on into phase 3.
    EXPECT_LT(w.Phase(), 3);
    EXPECT_FALSE(w.kTimerAS.Enabled());
    EXPECT_EQ(w.kPauseButton.Caption(), "Resume");
    click(w, w.QuestionSquare());
    EXPECT_EQ(w.RightCount() + w.WrongCount(), 0);
    ui::test::Click(w.kPauseButton);
    EXPECT_EQ(w.Phase(), 3);
    EXPECT_TRUE(w.kTimerAS.Enabled());
}

// This drill runs without timers. Advance stays on the start panel and does the stepping: in phase
// 4 it asks the next item, in phase 3 it counts the open item as skipped. Esc does not pause it.
TEST_F(ClickDrills, ItemPresentationStepsByAdvanceOnly) {
    ClickDrill& w = open(click_b1);
    EXPECT_FALSE(w.kConfigButton.Visible());
    EXPECT_FALSE(w.kScoresButton.Visible());
    ui::test::Click(w.kAdvanceButton);
    EXPECT_EQ(w.Phase(), 3);
    EXPECT_TRUE(w.kAdvanceButton.Visible());
    EXPECT_TRUE(w.kAdvanceButton.Enabled());
    EXPECT_TRUE(w.kCfgFrame.Visible());
    EXPECT_FALSE(w.kRunFrame.Visible());
    EXPECT_FALSE(w.kTimerAS.Enabled());
    EXPECT_TRUE(w.kRight.Visible()); // the counts show from Begin on
    int32_t wrong = other_square(w);
    click(w, wrong);
    EXPECT_EQ(colour(w, wrong), CoordinateDrill::kDarkGrey);
    EXPECT_EQ(w.kWrong.Caption(), "1");
    EXPECT_EQ(w.Phase(), 4);
    EXPECT_FALSE(w.kTimerQD.Enabled());
    ui::test::Click(w.kAdvanceButton); // the next item
    EXPECT_EQ(w.Phase(), 3);
    ui::test::Click(w.kAdvanceButton); // Advance in answer time: skipped
    EXPECT_EQ(w.kSkipped.Caption(), "1");
    ui::test::KeyPress(w, 27);
    EXPECT_FALSE(w.Paused());
    // Leaving from the start panel marks the drill as done, in the settings and on its menu entry.
    ui::test::Click(w.kCfgQuitButton);
    ui::DoEvents();
    EXPECT_EQ(ini("bcclkb1", "Checked"), "True");
    EXPECT_TRUE(squarequiz::Frame()->mnuDCBN[2].Checked());
}

TEST_F(ClickDrills, ConfiguringDrillsOpensTheDialogFromConfigureAlways) {
    configure_on_start([](squarequiz::fbccf& d) {
        EXPECT_EQ(d.kDrillCaption.Text(), "Basics - Configuring Drills");
        d.kOrientation[2].SetValue(true);
        // A caption of blanks counts as none, so the drill's own name is used again, as the window
        // caption below shows.
        d.kDrillCaption.SetText("  ");
        d.kShowAtStart.SetValue(ui::vbUnchecked);
        ui::test::Click(d.kApplyButton);
    });
    ClickDrill& w = open(click_b4);
    EXPECT_EQ(ini("bcclkb4", "ShowAtStart"), "False");
    EXPECT_EQ(w.Caption(), "Basics - Configuring Drills");
    EXPECT_EQ(w.kTopSide.Caption(), "White");
    EXPECT_EQ(w.kBottomSide.Caption(), "Black");
    // White below would give 90 for 2 seconds; Black below doubles it.
    EXPECT_EQ(w.RightPoints(), 180); // Black at the bottom, 2 seconds
    EXPECT_FALSE(w.kAdvanceButton.Enabled());
    EXPECT_TRUE(w.kConfigButton.Enabled());
    EXPECT_FALSE(w.kScoresButton.Enabled());
    // With "Show at drill startup" cleared, Configure still opens the dialog.
    bool shown = false;
    configure_on_start([&](squarequiz::fbccf& d) {
        shown = true;
        d.kOrientation[1].SetValue(true);
        ui::test::Click(d.kCancelButton);
    });
    ui::test::Click(w.kConfigButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.kTopSide.Caption(), "White"); // Cancel keeps the stored side
    ui::test::Click(w.kCfgQuitButton);
    ui::DoEvents();
    EXPECT_EQ(ini("bcclkb4", "Checked"), "True");
    EXPECT_TRUE(squarequiz::Frame()->mnuDCBN[5].Checked());
    // Next time the dialog stays shut at the start.
    ClickDrill& again = open(click_b4);
    EXPECT_EQ(again.kTopSide.Caption(), "White");
}

// Three right answers at 50 would make 150; the streak brings them to 165. The skip takes 50 off
// and ends the streak, and the last right answer adds a plain 50, so the run ends with 5 items and
// 165 points.
TEST_F(ClickDrills, ConfigurableDrillScoresStreaksAndRecordsTheRun) {
    BGenUtil::IniWrite("bcclkgx1", "ShowAtStart", false);
    BGenUtil::IniWrite("bcclkgx1", "RecordScore", true);
    BGenUtil::IniWrite("bcclkgx1", "QTime", 4);
    ClickDrill& w = open(click_gx1);
    EXPECT_TRUE(w.kTable.Visible());
    EXPECT_TRUE(w.kScoresButton.Enabled());
    EXPECT_EQ(w.Caption(), "Configurable Drill 1");
    EXPECT_EQ(w.kCfgFrame.Caption(), "Configurable Drill");
    ui::test::Click(w.kAdvanceButton);
    for (int i = 0; i < 3; ++i) {
        int32_t q = w.QuestionSquare();
        click(w, q);
        EXPECT_EQ(colour(w, q), CoordinateDrill::kDarkGrey);
        ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    }
    EXPECT_EQ(w.PointsTotal(), 165);
    ui::test::Click(w.kPauseButton);
    // The score is the average per item: 165 / 3 = 55.0.
    EXPECT_EQ(w.kScore.Caption(), "55.0");
    EXPECT_TRUE(w.kScore.Visible());
    ui::test::Click(w.kPauseButton);
    // A skip ends the streak: the next right answer scores 50 again.
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAS));
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    click(w, w.QuestionSquare());
    EXPECT_EQ(w.PointsTotal(), 165 - 50 + 50);
    ui::test::KeyPress(w, 27);
    std::string note;
    // Registered before Quit is clicked, because the results window opens during the quit. The
    // caption is copied out so that it can be checked once that window has closed.
    when_shown("fcth", [&](ui::Form& f) {
        auto& r = static_cast<drills::fcth&>(f);
        note = r.kScoreSavedLabel.Caption();
        ui::test::Click(r.kOKButton);
    });
    ui::test::Click(w.kRunQuitButton);
    ui::DoEvents();
    EXPECT_EQ(note, "This session's score was recorded.");
    EXPECT_EQ(squarequiz::Frame()->CurrentDrill(), nullptr);
    EXPECT_EQ(ini("bcclkgx1", "Checked"), "");
    // The next run starts from zero and its history holds the first run.
    ClickDrill& again = open(click_gx1);
    ASSERT_NE(again.ScoreHistory(), nullptr);
    // Three right answers, one skip and one more right answer: the history holds all 5 items.
    EXPECT_EQ(again.ScoreHistory()->History().TotalItems(), 5);
    EXPECT_EQ(again.ScoreHistory()->History().TotalPoints(), 165);
    bool shown = false;
    when_shown("fcth", [&](ui::Form& f) {
        shown = true;
        ui::test::Click(static_cast<drills::fcth&>(f).kOKButton);
    });
    ui::test::Click(again.kScoresButton);
    EXPECT_TRUE(shown);
}

// Unloading the frame in the middle of a run records the score as well, but only if at least one
// item has ended.
TEST_F(ClickDrills, ClosingTheProgramRecordsOnlyARunWithItems) {
    BGenUtil::IniWrite("bcclkgx2", "ShowAtStart", false);
    BGenUtil::IniWrite("bcclkgx2", "RecordScore", true);
    ClickDrill& w = open([](fMDI& f) -> ui::Menu& { return f.mnuDCN[7]; });
    ui::test::Click(w.kAdvanceButton);
    squarequiz::Frame()->Unload(); // no item has ended
    ui::DoEvents();
    // A separate results window loads the stored history for this drill, so the check sees what
    // was written, not what the closed drill held.
    drills::fcth empty;
    empty.Initialize("bcclkgx2");
    EXPECT_TRUE(empty.History().Weeks().empty());
    // The frame was unloaded above, and the second half needs a new one to open a drill from.
    open_frame();

    ClickDrill& w2 = open([](fMDI& f) -> ui::Menu& { return f.mnuDCN[7]; });
    ui::test::Click(w2.kAdvanceButton);
    // One wrong answer is one ended item worth -100, which is what the history must hold.
    click(w2, other_square(w2));
    squarequiz::Frame()->Unload();
    ui::DoEvents();
    drills::fcth one;
    one.Initialize("bcclkgx2");
    EXPECT_EQ(one.History().TotalItems(), 1);
    EXPECT_EQ(one.History().TotalPoints(), -100);
}

TEST_F(ClickDrills, PictureOfARunningClickDrill) {
    ClickDrill& w = open(click_b3);
    ui::test::Click(w.kAdvanceButton);
    // A wrong click puts the drill into review, so the picture shows a green and a red square
    // together.
    click(w, other_square(w));
    EXPECT_TRUE(ui::test::SavePng(w, picture_path("squarequiz-click.png")));
}

} // namespace
} // namespace squaretest
