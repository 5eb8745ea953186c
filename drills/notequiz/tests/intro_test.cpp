/*
 * Plays introductory drills and the setup drill by simulated clicks, keys and typed text, then
 * reads back captions, squares, counters and stored settings. The fixture's open() brings a drill
 * up in the frame and returns its window, which the test then works directly. Once the drill has
 * been quit or the frame closed, results are read through ini(), child() and the file system. A
 * handler for a dialog that appears while a drill opens must be registered before open().
 */
#include "drills/notequiz/tests/drillfixture.h"

#include "common/bgenutil.h"
#include "drills/framework/fgncf.h"
#include "drills/notequiz/fgame.h"
#include "drills/notequiz/fgns01.h"
#include "drills/notequiz/fintrodrills.h"
#include "ui/app.h"
#include "ui/menu.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

namespace notequiz::test {
namespace {

using NotequizIntro = DrillFixture;

// Begin and Advance given by the keyboard keep the focus on the button: the next Space
// advances again and never quits the drill.
TEST_F(NotequizIntro, SpaceAfterBeginByKeyboardAdvances) {
    auto& w = open<fgnb1>(1);
    // TypedKey names no control, so the focus decides which one receives the key.
    w.kAdvanceButton.SetFocus();
    ui::test::TypedKey(ui::vbKeySpace); // Begin
    ASSERT_EQ(w.kAdvanceButton.Caption(), "Advance");
    EXPECT_EQ(w.counts.kItem.Caption(), "1");
    ui::test::TypedKey(ui::vbKeySpace);
    ui::test::TypedKey(ui::vbKeySpace);
    EXPECT_EQ(w.counts.kItem.Caption(), "3");
    EXPECT_EQ(w.ActiveControl(), &w.kAdvanceButton);
    // A Space that had landed on a quit button would have closed the window, and child() would no
    // longer be this drill.
    EXPECT_EQ(child(), &w);
}

TEST_F(NotequizIntro, MoveRepresentationStepsThroughTheSevenBasicMoves) {
    auto& w = open<fgnb1>(1);
    EXPECT_EQ(w.Caption(), "Move Representation");
    ASSERT_TRUE(w.kAdvanceButton.Enabled());
    // Nothing is typed in this drill: no answer box, before Begin or after.
    EXPECT_FALSE(w.kANText.Visible());
    EXPECT_FALSE(w.kANLabel.Visible());
    ui::test::Click(w.kAdvanceButton);
    EXPECT_EQ(w.kAdvanceButton.Caption(), "Advance");
    EXPECT_FALSE(w.kANText.Visible());
    EXPECT_TRUE(w.kANLabel.Visible());
    const ui::PictureBox& table = w.tc.kTable;
    // The move label stands wholly to the left of the table, and its middle may differ from the
    // table's middle by at most 20 units.
    EXPECT_LT(w.kANLabel.Left() + w.kANLabel.Width(), table.Left());
    EXPECT_NEAR(w.kANLabel.Top() + w.kANLabel.Height() / 2, table.Top() + table.Height() / 2, 20);
    EXPECT_EQ(w.counts.kItem.Caption(), "1");
    EXPECT_EQ(w.kANLabel.Caption(), "e4");
    EXPECT_NE(w.kPromptLabel.Caption().find("e4"), std::string::npos);
    EXPECT_TRUE(w.Table().Square("e2")->Highlighted());
    EXPECT_TRUE(w.Table().Square("e4")->Highlighted());
    ui::test::Click(w.kAdvanceButton); // 2: Nf3
    ui::test::Click(w.kAdvanceButton); // 3: Nxe5, a capture by White: strip 1
    EXPECT_EQ(w.kANLabel.Caption(), "nxe5");
    EXPECT_TRUE(w.Table().Captured(1)->Highlighted());
    // The highlight marks just the strip that takes the captured man, so the other strip must stay
    // plain.
    EXPECT_FALSE(w.Table().Captured(2)->Highlighted());
    EXPECT_EQ(w.Table().Captured(1)->Caption(), "o\r\n"); // Black's lost pawn, in the font
    EXPECT_TRUE(ui::test::SavePng(*f, picture_path("notequiz_gnb1.png")));
    for (int i = 0; i < 3; ++i)
        ui::test::Click(w.kAdvanceButton); // 6: the promotion
    EXPECT_EQ(w.kANLabel.Caption(), "e8=q");
    // The promoting pawn can still be read on e7 after the move; a disabled square is what shows
    // that it has left.
    EXPECT_EQ(w.Table().Square("e7")->Get_Man(), "P");
    EXPECT_FALSE(w.Table().Square("e7")->Get_kBoardSquare()->Enabled()); // dimmed
    ui::test::Click(w.kAdvanceButton);                                   // 7: Qxf7#, the king red
    EXPECT_EQ(w.Table().Square("e8")->MarkColor(), kRed);
    // Begin gave item 1, two clicks led to 3, three more to 6 and one to 7, so this click must
    // wrap round instead of ending the drill.
    ui::test::Click(w.kAdvanceButton); // back to 1
    EXPECT_EQ(w.counts.kItem.Caption(), "1");
    ui::test::Click(w.kCfgQuitButton);
    EXPECT_EQ(ini("gnb1", "Checked"), "True");
    EXPECT_EQ(child(), nullptr);
}

TEST_F(NotequizIntro, ItemProgressionCountsRightWrongAndSkipped) {
    auto& w = open<fgnb2>(2);
    EXPECT_EQ(w.kPromptLabel.Caption(), "Drill ready");
    ui::test::Click(w.kAdvanceButton); // question 1
    // Phase 1 is the question with the flashing from-square, and phase 3 is the time in which an
    // answer is taken.
    EXPECT_EQ(w.Get_XTime(), 1);
    EXPECT_TRUE(w.Table().Square("e2")->Flashing());
    ui::test::Click(w.kAdvanceButton); // answer phase
    EXPECT_EQ(w.Get_XTime(), 3);
    // The capital letter is deliberate: "E4" must count as right, so the case of the typed text
    // does not matter.
    ui::test::Type(w.kANText, "E4");
    ui::test::KeyPress(w.kANText, 13);
    EXPECT_EQ(w.Right(), 1);
    EXPECT_EQ(w.counts.kRight.Caption(), "1");
    // A count of zero is shown as an empty caption, not as "0".
    EXPECT_EQ(w.counts.kWrong.Caption(), "");
    EXPECT_EQ(w.Get_XTime(), 1); // the next question at once
    ui::test::Click(w.kAdvanceButton);
    ui::test::Type(w.kANText, "e6");
    ui::test::KeyPress(w.kANText, 13);
    EXPECT_EQ(w.Wrong(), 1);
    ui::test::Click(w.kAdvanceButton);
    ui::test::Type(w.kANText, "nf3");
    ui::test::Click(w.kAdvanceButton); // Advance skips even with the right text typed
    EXPECT_EQ(w.Skipped(), 1);
    // The bold label follows the latest outcome: after the skip it is on Skipped and no longer on
    // Right.
    EXPECT_TRUE(w.counts.kSkippedLabel.FontBold());
    EXPECT_FALSE(w.counts.kRightLabel.FontBold());
    ui::test::Click(w.kCfgQuitButton);
    EXPECT_EQ(ini("gnb2", "Checked"), "True");
}

TEST_F(NotequizIntro, ConfiguringDrillsAppliesTheDialogAndRecordsNothingOnClose) {
    // Recording is switched on first, as otherwise the absence of a history file at the end would
    // prove nothing.
    BGenUtil::IniWrite("gnb6", "RecordScore", true);
    when_shown("fgncf", [&](ui::Form& form) {
        auto& d = static_cast<drills::fgncf&>(form);
        ui::test::Click(d.kOrientation[2]);
        ui::test::Click(d.kApplyButton);
    });
    auto& w = open<fgnb6>(6);
    EXPECT_EQ(w.Caption(), "Configuring Drills");
    EXPECT_EQ(w.Table().Get_Orientation(), 2);
    EXPECT_EQ(w.kPromptLabel.Caption(),
              "Click 'Configure' to re-enter the Configuration window. Click 'Quit' when done.");
    EXPECT_FALSE(w.kAdvanceButton.Enabled());
    // The frame closing with the drill open: no 0-item entry in the score history.
    f->Unload();
    // Events still waiting after the unload get their turn here, so a late write of the history
    // would be caught.
    ui::DoEvents();
    EXPECT_FALSE(BGenUtil::FileExists(folder + "/gnb6.cth"));
    // Closing the frame is not the same as Quit: the drill must not be marked as done.
    EXPECT_EQ(ini("gnb6", "Checked"), "");
}

TEST_F(NotequizIntro, SetupDrillSizesTurnsAndStoresAndUnlocks) {
    auto& w = open<fgns01>(0);
    EXPECT_EQ(w.Caption(), "Setup Drill Area");
    EXPECT_EQ(w.Size(), 18);
    EXPECT_EQ(w.Table().Square("e1")->Get_Man(), "K");
    EXPECT_EQ(w.Table().Captured(2)->Caption(), fgns01::CapturedCaption(2, 1));
    EXPECT_EQ(fgns01::CapturedCaption(2, 1), "qrbn\r\npppp"); // the chosen font's characters
    EXPECT_TRUE(ui::test::SavePng(*f, picture_path("notequiz_setup.png")));
    // A click on the form itself, not on a button, turns the board round, and the captured men
    // must be redrawn to match.
    ui::test::Click(w);
    EXPECT_EQ(w.Table().Get_Orientation(), 2);
    EXPECT_EQ(w.Table().Captured(1)->Caption(), "tvm\r\nooo");
    for (int i = 0; i < 3; ++i)
        ui::test::Click(w.kLargerButton);
    // Three clicks lead from 18 to 24, so a step here is 2.
    EXPECT_EQ(w.Size(), 24);
    for (int i = 0; i < 30; ++i)
        ui::test::Click(w.kLargerButton);
    // Far more clicks than needed: the size must stop exactly at the limit and not run past it.
    EXPECT_EQ(w.Size(), kMaxManSize);
    for (int i = 0; i < 30; ++i)
        ui::test::Click(w.kSmallerButton);
    EXPECT_EQ(w.Size(), kMinManSize);
    // One step up from the minimum gives a size that differs from both the limit and the opening
    // 18, so the stored "10" can only come from this last change.
    ui::test::Click(w.kLargerButton);
    ui::test::Click(w.kQuitButton);
    EXPECT_EQ(ini("gns01", "Checked"), "True");
    EXPECT_EQ(ini("App", "ControlFontSize"), "10");
    EXPECT_NE(ini("App", "TextWidth"), "");
    EXPECT_TRUE(f->mnuDB.Enabled());
}

} // namespace
} // namespace notequiz::test
