/*
 * Tests the drills whose settings the user picks: how the points follow from the settings, how the
 * dialog applies or cancels choices, and how a run is scored, reviewed, paused and recorded. A run
 * steps through Get_XTime: 1 studies the question, 2 is the gap, 3 takes the answer, 4 is the gap
 * after it and 5 is the review. The tests fire the timers by hand, so no real time has to pass. A
 * step for a modal window is queued before the action that opens it.
 */
#include "patternfixture.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/scorehistory.h"
#include "drills/framework/standardframe.h"
#include "drills/patternquiz/bmain.h"
#include "drills/patternquiz/fprcf.h"
#include "drills/patternquiz/fprcfg.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "frame/endprogram.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace patternquiz {
namespace {

// The two times set a base figure, which doubles for each array size above 2 and doubles again
// with rotation: times 2 and 4 give 50 for 2 x 2 and 50 * 2 * 2 = 200 for 3 x 3 turned. Rounding
// comes last and takes a half to the even number: times 1 and 5 give 62.5, so 62 for 2 x 2, yet
// 125 and not 124 for 3 x 3. Long times go below zero. The points for wrong and skipped answers
// stay the same in every case.
TEST(PatternPoints, FollowArrayRotationAndTimes) {
    ui::StartApp();
    struct Case {
        int32_t array;
        bool rotate;
        int32_t q, a, right;
    } cases[] = {
        {2, false, 1, 1, 150}, {2, false, 2, 4, 50},  {2, false, 1, 5, 62},  {2, false, 3, 2, 88},
        {2, false, 4, 8, -25}, {2, false, 4, 9, -38}, {3, false, 1, 1, 300}, {3, false, 1, 5, 125},
        {3, false, 4, 9, -75}, {3, true, 2, 4, 200},  {3, true, 3, 2, 350},  {3, true, 4, 8, -100},
        {4, true, 1, 1, 1200}, {4, true, 4, 9, -300}, {4, true, 3, 7, 0},    {2, false, 3, 7, 0},
    };
    fprcf d;
    for (const Case& c : cases) {
        d.CalcPoints(c.array, c.rotate, c.q, c.a);
        EXPECT_EQ(d.Get_RightPoints(), c.right) << c.array << c.rotate << c.q << c.a;
        EXPECT_EQ(d.Get_WrongPoints(), -100);
        EXPECT_EQ(d.Get_SkippedPoints(), -50);
    }
}

class Configurable : public PatternFixture {
protected:
    void SetUp() override {
        PatternFixture::SetUp();
        // The setup drill must count as done before the frame shows; without it the configurable
        // drills stay disabled in the menu.
        BGenUtil::IniWrite("prs01", "Checked", true);
        f->Show();
        f->Move(0, 0, 12000, 8000);
    }
    fprcfg* window() { return dynamic_cast<fprcfg*>(child()); }
    // Starts configurable drill 1 with the dialog answered by the step.
    fprcfg& start(std::function<void(fprcf&)> answer) {
        // Queued before the menu choice, because the dialog is modal and the choice comes back
        // only once the dialog is closed. The step therefore has to click Apply or Cancel itself.
        when_shown("fprcf", [answer](ui::Form& form) { answer(static_cast<fprcf&>(form)); });
        ui::test::ChooseMenu(f->mnuDN2[6]);
        EXPECT_NE(window(), nullptr);
        return *window();
    }
    // One question through its timers to the answer time.
    void to_answer(fprcfg& w) {
        // Expects a run in its study time. An ASSERT that fails here leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(ui::test::FireTimer(w.kTimerQS));
        ASSERT_TRUE(ui::test::FireTimer(w.kTimerAD));
        ASSERT_EQ(w.Get_XTime(), 3);
    }
};

// The list positions are offsets into the stored values: ArraySize is the index plus 2, QTime and
// ATime the index plus 1. Choosing 0, 0 and 4 therefore stores 2, 1 and 5.
TEST_F(Configurable, TheDialogShowsItsDefaultsAndAppliesTheChoices) {
    fprcfg& w = start([](fprcf& d) {
        EXPECT_EQ(d.kDrillCaption.Text(), "Configurable Drill 1");
        EXPECT_EQ(d.kArraySize.ListIndex(), 1); // 3x3
        EXPECT_EQ(d.kQTime.ListIndex(), 1);
        EXPECT_EQ(d.kATime.ListIndex(), 3);
        EXPECT_NE(d.kRotate.Value(), ui::vbUnchecked);
        EXPECT_TRUE(d.kInstantReview[0].Value());
        EXPECT_EQ(d.kRightPoints.Caption(), "200");
        EXPECT_EQ(d.kWrongPoints.Caption(), "-100");
        EXPECT_EQ(d.kSkippedPoints.Caption(), "-50");
        ui::test::ChooseItem(d.kArraySize, 0);
        // Rotation is on by default, so one click turns it off.
        ui::test::Click(d.kRotate);
        ui::test::ChooseItem(d.kQTime, 0);
        ui::test::ChooseItem(d.kATime, 4);
        // The caption follows each choice before Apply: 2 x 2 without rotation at times 1 and 5 is
        // 62.5, rounded to the even 62.
        EXPECT_EQ(d.kRightPoints.Caption(), "62");
        // Review option 2 locks the record box; going back to option 0 has to free it, or the next
        // click on it would not end as True in the ini file.
        ui::test::Click(d.kInstantReview[2]);
        EXPECT_FALSE(d.kRecordScore.Enabled());
        ui::test::Click(d.kInstantReview[0]);
        ui::test::Click(d.kRecordScore);
        // The spaces around the title check that it is trimmed before it reaches the window, the
        // menu and the ini file.
        d.kDrillCaption.SetText("  Quick look ");
        ui::test::Click(d.kApplyButton);
    });
    EXPECT_EQ(w.Caption(), "Quick look");
    EXPECT_EQ(f->mnuDN2[6].Caption(), "Quick look");
    EXPECT_EQ(ini("prgx1", "DrillCaption"), "Quick look");
    EXPECT_EQ(ini("prgx1", "ArraySize"), "2");
    EXPECT_EQ(ini("prgx1", "Rotate"), "False");
    EXPECT_EQ(ini("prgx1", "QTime"), "1");
    EXPECT_EQ(ini("prgx1", "ATime"), "5");
    EXPECT_EQ(ini("prgx1", "RecordScore"), "True");
    EXPECT_EQ(ini("prgx1", "ShowAtStart"), "True");
    EXPECT_EQ(w.RightPoints(), 62);
    EXPECT_EQ(w.ArraySize(), 2);

    // Cancel gives back the values read when the dialog opened: nothing cancelled drives
    // the run, the title included.
    when_shown("fprcf", [](ui::Form& form) {
        auto& d = static_cast<fprcf&>(form);
        ui::test::ChooseItem(d.kArraySize, 2);
        d.kDrillCaption.SetText("Other");
        // Index 2 is 4 x 4, and the base of 62.5 doubles twice to 250. The caption shows the
        // cancelled choice while the dialog is up; the window goes on with 62.
        EXPECT_EQ(d.kRightPoints.Caption(), "250");
        ui::test::Click(d.kCancelButton);
    });
    ui::test::Click(w.kConfigButton);
    EXPECT_TRUE(w.ConfigDialog().Get_Cancelled());
    EXPECT_EQ(w.ArraySize(), 2);
    EXPECT_EQ(w.RightPoints(), 62);
    EXPECT_EQ(w.Caption(), "Quick look");
    EXPECT_EQ(ini("prgx1", "ArraySize"), "2");
}

TEST_F(Configurable, RunsScoresReviewsAndRecordsARun) {
    // With ShowAtStart off the menu choice opens the window without the dialog, so no step is
    // queued for it.
    BGenUtil::IniWrite("prgx1", "ShowAtStart", false);
    BGenUtil::IniWrite("prgx1", "ArraySize", 2);
    BGenUtil::IniWrite("prgx1", "Rotate", false);
    BGenUtil::IniWrite("prgx1", "InstantReview", 1);
    // The comma operator runs the menu choice first; only then does window() find the new child.
    fprcfg& w = *(ui::test::ChooseMenu(f->mnuDN2[6]), window());
    EXPECT_EQ(w.RightPoints(), 50);
    ui::test::Click(w.kAdvanceButton);
    EXPECT_TRUE(w.kRunFrame.Visible());
    EXPECT_FALSE(w.kCfgFrame.Visible());
    EXPECT_EQ(w.counts.kItem.Caption(), "1");
    // No times were written, so the defaults of 2 and 4 apply: 2000 here for the study timer and
    // 4000 below for the answer timer.
    EXPECT_EQ(w.kTimerQS.Interval(), 2000);
    EXPECT_EQ(w.Get_QSquare()->Get_Orientation(), 0);
    to_answer(w);
    EXPECT_EQ(w.kTimerAS.Interval(), 4000);
    // During the answer time the drill may not be left; once the answer is in, it may.
    EXPECT_FALSE(f->CurrentDrill()->CanExit());
    f->Move(0, 0, 11500, 7800); // a layout pass in the run only moves controls
    ui::DoEvents();
    EXPECT_TRUE(w.kRunFrame.Visible());
    ui::test::Click(w.kSquare[int16_t(w.TargetSquare())]); // right: 50
    EXPECT_EQ(w.Get_XTime(), 4);
    EXPECT_TRUE(f->CurrentDrill()->CanExit());
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    to_answer(w);
    ui::test::Click(w.kSquare[int16_t(w.TargetSquare())]); // right in a row: 55
    ui::test::FireTimer(w.kTimerQD);
    to_answer(w);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAS)); // skipped: -50, not reviewed here
    EXPECT_EQ(w.Get_XTime(), 4);
    ui::test::FireTimer(w.kTimerQD);
    to_answer(w);
    int32_t target = w.TargetSquare();
    // The helper returns square 0 or 1, both inside the 2 x 2 block, so the click lands on a shown
    // square whatever the target is.
    int16_t wrong = other_than(target);
    ui::test::Click(w.kSquare[wrong]); // wrong: -100, reviewed
    EXPECT_EQ(w.Get_XTime(), 5);
    // The point lies by the corner, outside the area where the shape's lines run, so it reads the
    // highlight and not a line.
    EXPECT_EQ(w.kSquare[int16_t(target)].Point(10, 10), kGreen);
    EXPECT_EQ(w.kSquare[wrong].Point(10, 10), kRed);
    // The second right answer in a row earns a tenth more, 55 for 50, which brings the total to
    // -45.
    EXPECT_FLOAT_EQ(w.TotalPoints(), 50 + 55 - 50 - 100);

    std::string path =
        (std::filesystem::path(::testing::TempDir()) / "patternquiz_configured.png").string();
    // The picture goes to the test's temporary folder unless the variable is set; then it goes
    // beside the path the variable names.
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(bin).parent_path() / "patternquiz_configured.png").string();
    ASSERT_TRUE(ui::test::SavePng(*f, path));

    ui::test::Click(w.kPauseButton); // Resume: a new question
    EXPECT_EQ(w.counts.kItem.Caption(), "5");
    ui::test::PressKey(w, 27); // Esc in the question time pauses at once
    EXPECT_TRUE(w.Paused());
    EXPECT_TRUE(w.kScore.Visible());
    // The fifth question was paused unanswered and does not count: -45 / 4 = -11.25, shown with
    // one decimal as -11.2.
    EXPECT_EQ(w.kScore.Caption(), "-11.2"); // -45 over 4 items
    EXPECT_EQ(w.counts.kRight.Caption(), "2");

    when_shown("fcth", [](ui::Form& form) {
        auto& s = static_cast<drills::fcth&>(form);
        EXPECT_EQ(s.kScoreSavedLabel.Caption(), "This session's score was NOT recorded.");
        EXPECT_EQ(s.kGrid.TextMatrix(1, 1), "4");
        ui::test::Click(s.kOKButton);
    });
    ui::test::Click(w.kRunQuitButton);
    EXPECT_EQ(f->CurrentDrill(), nullptr);
    // The drill object outlives its window, so it can still be asked after Quit.
    EXPECT_TRUE(f->Drill(6)->CanExit());
    EXPECT_EQ(ini("prgx1", "Checked"), ""); // a configurable drill is never ticked
    EXPECT_TRUE(crashes.empty());
}

TEST_F(Configurable, ARecordedRunGoesToTheHistoryAndClosingTheFrameEndsTheRunWithIt) {
    BGenUtil::IniWrite("prgx1", "ShowAtStart", false);
    BGenUtil::IniWrite("prgx1", "RecordScore", true);
    fprcfg& w = *(ui::test::ChooseMenu(f->mnuDN2[6]), window());
    ui::test::Click(w.kAdvanceButton);
    to_answer(w);
    ui::test::Click(w.kSquare[int16_t(w.TargetSquare())]);
    // The right answer leads to the gap, and this timer starts question two. In the answer time
    // the frame would refuse to close.
    ui::test::FireTimer(w.kTimerQD); // the next question's study time: the frame may close
    when_shown("fcth", [](ui::Form& form) {
        auto& s = static_cast<drills::fcth&>(form);
        EXPECT_EQ(s.kScoreSavedLabel.Caption(), "This session's score was recorded.");
        ui::test::Click(s.kOKButton);
    });
    ui::test::CloseWindow(*f);
    EXPECT_EQ(ended, 1);
    // A new history object reads the score back from storage, so this checks what was saved and
    // not what the run held in memory.
    drills::ScoreHistory h;
    EXPECT_EQ(h.Open("prgx1"), 0);
    // Has to be an ASSERT: the lines below index the first week.
    ASSERT_EQ(h.Weeks().size(), 1u);
    EXPECT_EQ(h.Weeks()[0].Items, 1);
    // One right answer with the default settings: 3 x 3 turned at times 2 and 4 gives 50 * 2 * 2 =
    // 200. The open second question adds neither an item nor points.
    EXPECT_EQ(h.Weeks()[0].Points, 200);
}

TEST_F(Configurable, PauseAskedForInTheAnswerTimeTakesThePlaceOfTheReview) {
    BGenUtil::IniWrite("prgx1", "ShowAtStart", false);
    // Option 2 reviews skipped items as well, so without the pause request the timeout below would
    // end in a review.
    BGenUtil::IniWrite("prgx1", "InstantReview", 2);
    fprcfg& w = *(ui::test::ChooseMenu(f->mnuDN2[6]), window());
    ui::test::Click(w.kAdvanceButton);
    to_answer(w);
    ui::test::Click(w.kPauseButton);
    EXPECT_EQ(w.kPromptLabel.Caption(), "Pausing ...");
    EXPECT_FALSE(w.kPauseButton.Enabled());
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAS)); // skipped, but no review: the pause
    EXPECT_EQ(w.kPromptLabel.Caption(), "Paused");
    EXPECT_EQ(w.counts.kSkipped.Caption(), "1");
    EXPECT_EQ(w.kPauseButton.Caption(), "Resume");
    ui::test::Click(w.kPauseButton);
    EXPECT_EQ(w.kPauseButton.Caption(), "Pause");
    // The skipped item was counted before the pause, so Resume moves on to item 2 and its study
    // time.
    EXPECT_EQ(w.counts.kItem.Caption(), "2");
    EXPECT_EQ(w.Get_XTime(), 1);
}

// The lesson uses the same window class as the configurable drills but cannot start a run: Advance
// stays disabled. Unlike them it is ticked on Quit, and its settings are kept under its own id,
// prb4.
TEST_F(Configurable, TheLessonConfiguresOnlyAndIsMarkedDoneOnQuit) {
    when_shown("fprcf",
               [](ui::Form& form) { ui::test::Click(static_cast<fprcf&>(form).kApplyButton); });
    ui::test::ChooseMenu(f->mnuDBN[5]);
    fprcfg* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Configuring Drills");
    EXPECT_EQ(w->kCfgFrame.Caption(), "Basics");
    EXPECT_FALSE(w->kAdvanceButton.Enabled());
    EXPECT_EQ(w->kPromptLabel.Caption(),
              "Click 'Configure' to re-enter the Configuration window. Click 'Quit' when done.");
    when_shown("fcth",
               [](ui::Form& form) { ui::test::Click(static_cast<drills::fcth&>(form).kOKButton); });
    ui::test::Click(w->kScoresButton);
    ui::test::Click(w->kCfgQuitButton);
    EXPECT_EQ(ini("prb4", "Checked"), "True");
    EXPECT_TRUE(f->mnuDBN[5].Checked());
    EXPECT_EQ(ini("prb4", "DrillCaption"), "Configuring Drills");
}

} // namespace
} // namespace patternquiz
