/*
 * Tests the pattern drills through the program's frame: menu entries and unlocking, the untimed
 * matching drill, the timed drills with pause and review, and the setup drill that sizes the
 * squares. Each test picks a menu item, drives the window that opens by clicks, keys and
 * hand-fired timers, and then reads captions, the phase in Get_XTime and the ini file. The drill
 * object belongs to the frame and outlives its window, so after Quit a test looks at the drill,
 * the menus or the ini file and no longer at the window.
 */
#include "patternfixture.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/drillstartup.h"
#include "drills/framework/fcth.h"
#include "drills/framework/standardframe.h"
#include "drills/framework/testing/typedesc.h"
#include "drills/patternquiz/bmain.h"
#include "drills/patternquiz/cprdrill.h"
#include "drills/patternquiz/fprb1.h"
#include "drills/patternquiz/fprbtimed.h"
#include "drills/patternquiz/fprs01.h"
#include "drills/patternquiz/timedwindow.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "frame/endprogram.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace patternquiz {
namespace {

// Opens drills of the program's frame.
class Pattern : public PatternFixture {
protected:
    // Opens the frame with every drill unlocked and picks the drill of that slot.
    template <class W> W& open(int16_t slot) {
        // Must be written before the frame shows, or the basic drills stay disabled in the menu.
        BGenUtil::IniWrite("prs01", "Checked", true);
        f->Show();
        f->Move(0, 0, 12000, 8000);
        // Slot 1, the setup drill, sits in a menu array of its own; the basic drills share
        // another, indexed by slot.
        if (slot == 1)
            ui::test::ChooseMenu(f->mnuDN1[1]);
        else
            ui::test::ChooseMenu(f->mnuDBN[slot]);
        auto* w = dynamic_cast<W*>(child());
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

TEST_F(Pattern, TheDrillMenuListsTheSetupAndBasicDrills) {
    f->Show();
    // A hex escape swallows every hex digit that follows it; the space is what ends this one at
    // 99.
    EXPECT_EQ(f->Caption(), std::string("Orvanta\x99 Pattern Recognition Drills"));
    EXPECT_EQ(f->mnuDN1[1].Caption(), "Format Drill Area");
    EXPECT_EQ(f->mnuDBN[2].Caption(), "Matching Shapes");
    EXPECT_EQ(f->mnuDBN[3].Caption(), "Timers and Rotation");
    EXPECT_EQ(f->mnuDBN[4].Caption(), "Instant Review");
    EXPECT_EQ(f->mnuDBN[5].Caption(), "Configuring Drills");
    EXPECT_EQ(f->mnuDN2[6].Caption(), "Configurable Drill 1");
    // The configurable drills hold slots 6 to 8, with the ids prgx1 to prgx3.
    EXPECT_EQ(f->Drill(8)->DrillId(), "prgx3");
    // No setup drill has been done in this fresh folder, so the basic and configurable drills are
    // still locked.
    EXPECT_FALSE(f->mnuDB.Enabled());
    EXPECT_FALSE(f->mnuDN2[7].Enabled());
    EXPECT_FALSE(f->mnuHF.Visible());
    EXPECT_EQ(f->mnuHD.Caption(), "This &Drill");
}

// After Begin and each Advance the focus is on the button, not on Quit: the next Space
// advances again.
TEST_F(Pattern, MatchingShapesKeepsTheFocusOnAdvance) {
    auto& w = open<fprb1>(2);
    w.kAdvanceButton.SetFocus();
    ui::test::TypedKey(ui::vbKeySpace); // Begin
    for (int i = 0; i < 3; ++i) {
        // Checked before each key press, since a Space typed with the focus on Quit would close
        // the drill.
        EXPECT_EQ(w.ActiveControl(), &w.kAdvanceButton) << i;
        ui::test::TypedKey(ui::vbKeySpace);
    }
    EXPECT_EQ(child(), &w);
    // Begin shows item 1. The three Spaces then bring up the array, skip the item and bring up the
    // next array, so the count stands at 2.
    EXPECT_NE(w.counts.kItem.Caption(), "1");
}

// The untimed drill goes on by clicks alone: Advance swaps the question for the array, and a click
// on a square or another Advance ends the item and shows the next question at once. The bold label
// marks the latest outcome only.
TEST_F(Pattern, MatchingShapesCountsRightWrongAndSkipped) {
    auto& w = open<fprb1>(2);
    EXPECT_EQ(w.Caption(), "Matching Shapes");
    EXPECT_EQ(w.kDrillFrame.Caption(), "Basics");
    EXPECT_FALSE(w.kQSquare.Visible());
    EXPECT_FALSE(w.kBoard.Visible());
    EXPECT_EQ(w.kPromptLabel.Caption(), "Click 'Begin' to start this drill");
    EXPECT_EQ(w.counts.kRight.Caption(), "0");
    EXPECT_EQ(w.counts.kItem.Caption(), "");
    EXPECT_EQ(w.Get_Board()->Get_Rows(), 2);
    EXPECT_EQ(w.SquareSize(), 1200);
    auto* drill = dynamic_cast<cprdrill*>(f->CurrentDrill());
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->Board(), w.Get_Board());
    EXPECT_EQ(drill->QSquare(), w.Get_QSquare());

    ui::test::Click(w.kAdvanceButton); // Begin: the first question alone
    EXPECT_EQ(w.kAdvanceButton.Caption(), "Advance");
    EXPECT_EQ(w.counts.kItem.Caption(), "1");
    EXPECT_TRUE(w.kQSquare.Visible());
    EXPECT_FALSE(w.kBoard.Visible());
    EXPECT_EQ(w.Get_QSquare()->Get_Orientation(), 0);
    // Squares are numbered eight to a row whatever the array size, so the second row of a 2 x 2
    // array starts at 8.
    const std::set<int> block{0, 1, 8, 9};
    EXPECT_EQ(block.count(w.TargetSquare()), 1u);
    // With orientation 0 the question is the target's own shape, unturned.
    EXPECT_EQ(w.Get_QSquare()->Get_Shape(),
              w.Get_Board()->Get_Square(w.TargetSquare()).Get_Shape());

    ui::test::Click(w.kAdvanceButton); // the array alone
    EXPECT_FALSE(w.kQSquare.Visible());
    EXPECT_TRUE(w.kBoard.Visible());
    ui::test::Click(w.kSquare[int16_t(w.TargetSquare())]);
    EXPECT_EQ(w.counts.kRight.Caption(), "1");
    EXPECT_TRUE(w.counts.kRightLabel.FontBold());
    EXPECT_EQ(w.counts.kItem.Caption(), "2");
    EXPECT_TRUE(w.kQSquare.Visible());

    ui::test::Click(w.kAdvanceButton);
    // The target is read anew for each item, because the answer before it has already drawn the
    // next question.
    ui::test::Click(w.kSquare[other_than(w.TargetSquare())]);
    EXPECT_EQ(w.counts.kWrong.Caption(), "1");
    EXPECT_TRUE(w.counts.kWrongLabel.FontBold());
    EXPECT_FALSE(w.counts.kRightLabel.FontBold());

    ui::test::Click(w.kAdvanceButton);
    // The first Advance showed the array; this one leaves it unanswered, which counts as skipped
    // and moves to item 4.
    ui::test::Click(w.kAdvanceButton); // no click: skipped
    EXPECT_EQ(w.counts.kSkipped.Caption(), "1");
    EXPECT_TRUE(w.counts.kSkippedLabel.FontBold());
    EXPECT_EQ(w.counts.kItem.Caption(), "4");

    std::string path =
        (std::filesystem::path(::testing::TempDir()) / "patternquiz_matching.png").string();
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(bin).parent_path() / "patternquiz_matching.png").string();
    // Brings the array up, so that the picture shows the board and not the question.
    ui::test::Click(w.kAdvanceButton);
    ASSERT_TRUE(ui::test::SavePng(*f, path));

    ui::test::Click(w.kQuitButton);
    // On Quit the drill lets go of the window's board, so nothing reaches it after the window is
    // gone.
    EXPECT_EQ(drill->Board(), nullptr);
    EXPECT_EQ(ini("prb1", "Checked"), "True");
    EXPECT_TRUE(f->mnuDBN[2].Checked());
    EXPECT_EQ(f->CurrentDrill(), nullptr);
    EXPECT_TRUE(f->mnuD.Enabled());
    EXPECT_TRUE(crashes.empty());
}

// Walks three items through a drill that reviews misses: a wrong answer and a timeout both stop in
// phase 5, while a right answer passes through the gap in phase 4 and goes on by itself.
TEST_F(Pattern, TimedDrillRunsOnItsTimersAndReviewsMisses) {
    auto& w = open<fprbtimed>(4); // Instant Review
    EXPECT_EQ(w.Caption(), "Instant Review");
    EXPECT_FALSE(w.kConfigButton.Enabled());
    EXPECT_FALSE(w.kScoresButton.Enabled());
    EXPECT_TRUE(w.kCfgFrame.Visible());
    ui::test::Click(w.kAdvanceButton);
    EXPECT_FALSE(w.kCfgFrame.Visible());
    EXPECT_TRUE(w.kRunFrame.Visible());
    EXPECT_EQ(w.Get_XTime(), 1);
    EXPECT_EQ(w.kTimerQS.Interval(), 2000);
    // This drill turns its questions, and orientation 0 would mean unturned.
    EXPECT_NE(w.Get_QSquare()->Get_Orientation(), 0);
    // Each timer fires only in its own phase: QS ends the study, AD ends the gap before the array,
    // AS ends the answer time and QD the gap after the item.
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQS));
    EXPECT_EQ(w.Get_XTime(), 2);
    EXPECT_FALSE(w.kQSquare.Visible());
    EXPECT_EQ(w.kTimerAD.Interval(), 1000);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAD));
    EXPECT_EQ(w.Get_XTime(), 3);
    EXPECT_TRUE(w.kBoard.Visible());
    EXPECT_EQ(w.kTimerAS.Interval(), 4000);

    // The answer time runs: the frame's close box is refused.
    EXPECT_FALSE(f->CurrentDrill()->CanExit());
    // The refusal tells the user by a message, which the scripted prompts collect instead of
    // showing, and the program does not end.
    ui::test::CloseWindow(*f);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "Quit drill first.");
    EXPECT_EQ(prompts.Messages[0].Title, "Vistrel Drills");
    EXPECT_EQ(ended, 0);

    // A layout pass during the run only moves controls.
    f->Move(0, 0, 11500, 7800);
    ui::DoEvents();
    EXPECT_TRUE(w.kRunFrame.Visible());
    EXPECT_FALSE(w.kCfgFrame.Visible());

    // Read before the click, so that the colours below are checked against the question that was
    // answered.
    int32_t target = w.TargetSquare();
    int16_t wrong = other_than(target);
    ui::test::Click(w.kSquare[wrong]);
    EXPECT_EQ(w.counts.kWrong.Caption(), "1");
    EXPECT_EQ(w.Get_XTime(), 5); // in review
    EXPECT_TRUE(w.kBoard.Visible());
    EXPECT_EQ(w.kSquare[int16_t(target)].Point(10, 10), kGreen);
    EXPECT_EQ(w.kSquare[wrong].Point(10, 10), kRed);
    EXPECT_EQ(w.kPauseButton.Caption(), "Resume");
    EXPECT_EQ(w.kPromptLabel.Caption(), "Paused in Review. Click 'Resume' to continue.");
    EXPECT_TRUE(f->CurrentDrill()->CanExit());
    ui::test::Click(w.kPauseButton); // Resume: the next item
    EXPECT_EQ(w.Get_XTime(), 1);
    EXPECT_FALSE(w.kBoard.Visible());
    // The reviewed item is finished, so Resume goes on to number 2. A pause during the study time
    // keeps its number instead.
    EXPECT_EQ(w.counts.kItem.Caption(), "2");

    // The second item is answered right: the gap, then the third.
    ui::test::FireTimer(w.kTimerQS);
    ui::test::FireTimer(w.kTimerAD);
    ui::test::Click(w.kSquare[int16_t(w.TargetSquare())]);
    EXPECT_EQ(w.counts.kRight.Caption(), "1");
    EXPECT_EQ(w.Get_XTime(), 4);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    EXPECT_EQ(w.Get_XTime(), 1);
    EXPECT_EQ(w.counts.kItem.Caption(), "3");

    // The third runs out: skipped and reviewed without a red square.
    ui::test::FireTimer(w.kTimerQS);
    ui::test::FireTimer(w.kTimerAD);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAS));
    EXPECT_EQ(w.counts.kSkipped.Caption(), "1");
    EXPECT_EQ(w.Get_XTime(), 5);
}

// Begin hides the frame that holds it: Esc typed on the keyboard still pauses (or asks for
// the pause in the answer time) right after Begin and after answers, in every timed drill.
TEST_F(Pattern, TypedEscPausesATimedDrillRightAfterBeginAndMidDrill) {
    // Without the dialog at the start, slot 6 opens as directly as the lessons do.
    BGenUtil::IniWrite("prgx1", "ShowAtStart", false);
    BGenUtil::IniWrite("prgx1", "RecordScore", false);
    for (int16_t slot : {3, 4, 6}) {
        for (bool by_enter : {false, true}) {
            TimedWindow* opened = nullptr;
            // The configurable drill has another menu array and another window class, so open()
            // does not serve it. Both classes derive from TimedWindow, which is all the rest of
            // the loop needs.
            if (slot == 6) {
                BGenUtil::IniWrite("prs01", "Checked", true);
                f->Show();
                ui::test::ChooseMenu(f->mnuDN2[6]);
                opened = dynamic_cast<TimedWindow*>(child());
            } else {
                opened = &open<fprbtimed>(slot);
            }
            ASSERT_NE(opened, nullptr);
            TimedWindow& w = *opened;
            // Taken now as a string of its own, for use in the failure messages.
            const std::string what = w.Caption() + (by_enter ? ", Begin by Enter" : ", clicked");
            // A fatal failure inside the helper returns only from the helper; this wrapper makes
            // it end the test too.
            ASSERT_NO_FATAL_FAILURE(drills::test::BeginThenTypedEscPauses(w, by_enter, what));
            for (int i = 0; i < 2; ++i) {
                ui::test::FireTimer(w.kTimerQS);
                ui::test::FireTimer(w.kTimerAD);
                ui::test::Click(w.kSquare[int16_t(w.TargetSquare())]);
                ui::test::FireTimer(w.kTimerQD);
            }
            ui::test::TypedKey(ui::vbKeyEscape);
            // Which of the two holds depends on the phase: Esc pauses at once in the study time
            // but is only noted in the answer time.
            EXPECT_TRUE(w.Paused() || w.PauseRequested()) << what << ", mid-drill";
            // The pause asked for comes at the end of the item; Quit then ends the drill.
            for (int i = 0; i < 8 && !(w.Paused() && w.kRunQuitButton.Enabled()); ++i) {
                if (w.Paused()) { // a review: resume, then pause at once
                    ui::test::Click(w.kPauseButton);
                    ui::test::TypedKey(ui::vbKeyEscape);
                }
                // Firing a stopped timer does nothing but return false. All four in phase order
                // therefore carry the run to the end of its item from whichever phase it is in.
                ui::test::FireTimer(w.kTimerQS);
                ui::test::FireTimer(w.kTimerAD);
                ui::test::FireTimer(w.kTimerAS);
                ui::test::FireTimer(w.kTimerQD);
            }
            ASSERT_TRUE(w.Paused());
            // Queued for this slot only: a step waits until its window shows, so one queued for a
            // lesson would still be waiting when a later drill opens.
            if (slot == 6) // a configurable drill shows its results
                when_shown("fcth", [](ui::Form& r) {
                    ui::test::Click(static_cast<drills::fcth&>(r).kOKButton);
                });
            ui::test::Click(w.kRunQuitButton);
            ui::DoEvents();
        }
    }
}

TEST_F(Pattern, TimedDrillPausesAndAPauseAskedForInTheAnswerTimeWaitsForTheItem) {
    auto& w = open<fprbtimed>(3); // Timers and Rotation: no review
    ui::test::Click(w.kAdvanceButton);
    ui::test::PressKey(w, 27); // Esc during the study time pauses at once
    EXPECT_TRUE(w.Paused());
    EXPECT_EQ(w.kPromptLabel.Caption(), "Paused");
    EXPECT_FALSE(w.kQSquare.Visible());
    EXPECT_TRUE(w.kRunQuitButton.Enabled());
    // The pause has stopped the study timer, so there is nothing to fire.
    EXPECT_FALSE(ui::test::FireTimer(w.kTimerQS));
    ui::test::Click(w.kPauseButton); // Resume: a new item with the same number
    EXPECT_EQ(w.kPauseButton.Caption(), "Pause");
    EXPECT_EQ(w.counts.kItem.Caption(), "1");
    ui::test::FireTimer(w.kTimerQS);
    ui::test::FireTimer(w.kTimerAD);
    ui::test::Click(w.kPauseButton); // during the answer time: requested only
    EXPECT_EQ(w.kPromptLabel.Caption(), "Pausing ...");
    EXPECT_FALSE(w.kPauseButton.Enabled());
    EXPECT_TRUE(w.kBoard.Visible());
    // The array still takes an answer while the pause is pending, and the item counts as usual.
    ui::test::Click(w.kSquare[other_than(w.TargetSquare())]); // wrong: no review here
    EXPECT_EQ(w.Get_XTime(), 4);
    // Without a review the pause waits for the end of the gap: phase 4 comes first, and this timer
    // leads to the pause in place of the next question.
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    EXPECT_EQ(w.kPromptLabel.Caption(), "Paused");
    EXPECT_EQ(w.counts.kWrong.Caption(), "1");
    EXPECT_TRUE(w.counts.kWrong.Visible());
    ui::test::Click(w.kRunQuitButton);
    EXPECT_EQ(ini("prb2", "Checked"), "True");
    EXPECT_TRUE(f->mnuD.Enabled());
}

// The two ways out differ: Quit on the start page before Begin leaves the drill unticked, while
// closing the frame ticks it even though Begin was never clicked.
TEST_F(Pattern, QuitBeforeBeginRecordsNothingAndClosingTheFrameRecordsTheDrill) {
    auto& w = open<fprbtimed>(3);
    ui::test::Click(w.kCfgQuitButton);
    EXPECT_EQ(ini("prb2", "Checked"), "");
    open<fprbtimed>(3);
    ui::test::CloseWindow(*f);
    EXPECT_EQ(ini("prb2", "Checked"), "True");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ini("App", "ConfigurableDrills"), "3");
}

TEST_F(Pattern, ClosingTheFrameWhileAStepLetsEventsRunStopsTheStepSafely) {
    auto& w = open<fprb1>(2);
    ui::test::Click(w.kAdvanceButton);
    // Advance lets pending events run inside the step (before the question is hidden);
    // the close that arrives there ends the drill under the running step.
    ui::test::Post([this] { ui::test::CloseWindow(*f); });
    ui::test::Click(w.kAdvanceButton);
    ui::DoEvents();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ini("prb1", "Checked"), "True");
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(crashes.empty()) << crashes.front();
}

// Shows how the square size is read, changed, limited and saved, and that finishing this drill
// unlocks the others.
TEST_F(Pattern, SetupDrillSizesTheSquaresAndUnlocksTheOtherDrills) {
    BGenUtil::IniWrite("Squares", "Size", 1000); // only the older key: it is used
    f->Show();
    ui::test::ChooseMenu(f->mnuDN1[1]);
    auto* w = dynamic_cast<fprs01*>(f->Children().front());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Setup Drill Area");
    // 1000 % 15 is 10, and adding that gives 1010.
    EXPECT_EQ(w->SquareSize(), 1010); // its remainder added at 15 twips a pixel
    EXPECT_EQ(w->Get_XTime(), 3);     // the trial waits in its answer phase
    EXPECT_TRUE(w->kBoard.Visible());
    EXPECT_FALSE(f->CurrentDrill()->CanExit());
    EXPECT_EQ(w->kArraySize.ListIndex(), 0);
    EXPECT_FLOAT_EQ(w->kBoard.Width(), 2 * 1010);
    ui::test::ChooseItem(w->kArraySize, 2);
    EXPECT_FLOAT_EQ(w->kBoard.Width(), 4 * 1010);
    ui::test::Click(w->kLargerButton);
    // The button adds 100, giving 1110, whose remainder by 15 is 0, so nothing more is added.
    EXPECT_EQ(w->SquareSize(), 1110 + 1110 % 15);
    // Many more clicks than it takes to reach the minimum, so the later ones test that the size
    // stays there.
    for (int i = 0; i < 30; ++i)
        ui::test::Click(w->kSmallerButton);
    EXPECT_EQ(w->SquareSize(), fprs01::kMinSquareSize); // never zero or below
    EXPECT_GT(w->kSquare[9].Width(), 0);
    // Square 5 lies in the first row beyond the four columns of the 4 x 4 block; the click moves
    // the trial on all the same.
    ui::test::Click(w->kSquare[5]); // the next trial question; the array hides
    EXPECT_EQ(w->Get_XTime(), 1);
    EXPECT_TRUE(f->CurrentDrill()->CanExit());
    ui::test::Click(w->kQuitButton);
    EXPECT_EQ(ini("prs01", "Checked"), "True");
    // The minimum reached above is what gets saved, together with the last array size chosen, 4.
    EXPECT_EQ(ini("App", "SquareSize"), "300");
    EXPECT_EQ(ini("App", "ArraySize"), "4");
    EXPECT_TRUE(f->mnuDB.Enabled());
    EXPECT_TRUE(f->mnuDN1[1].Checked());
}

} // namespace
} // namespace patternquiz
