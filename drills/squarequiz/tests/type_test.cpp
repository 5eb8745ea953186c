/*
 * Plays the type drills through their windows and checks judging, review, pausing, scoring and
 * what is saved. Keys, buttons and timers are driven by the tests, so no case waits for a real
 * time limit. Each drill is opened through a small function that picks its menu entry from the
 * frame, and the right answer is read from the board, since the question square is not fixed.
 * Settings that matter at opening are written to the ini file, or their window is answered, before
 * the drill opens.
 */
#include "common/bgenutil.h"
#include "drills/framework/fcth.h"
#include "drills/squarequiz/bmain.h"
#include "drills/squarequiz/clickdrill.h"
#include "drills/squarequiz/typedrill.h"
#include "squarefixture.h"
#include "ui/app.h"
#include "ui/menu.h"
#include "ui/testing.h"

#include <cctype>

namespace squaretest {
namespace {

using squarequiz::CoordinateDrill;
using squarequiz::fMDI;
using squarequiz::TypeDrill;

// These functions are handed to open_drill, which calls them only once a frame exists; a menu
// reference taken earlier would have no frame to come from. Indices 9 to 12 are the basics, 13 the
// first configurable drill.
ui::Menu& type_b1(fMDI& f) {
    return f.mnuDTBN[9];
}
ui::Menu& type_b2(fMDI& f) {
    return f.mnuDTBN[10];
}
ui::Menu& type_b3(fMDI& f) {
    return f.mnuDTBN[11];
}
ui::Menu& type_b4(fMDI& f) {
    return f.mnuDTBN[12];
}
ui::Menu& type_gx1(fMDI& f) {
    return f.mnuDTN[13];
}

class TypeDrills : public SquareFixture {
protected:
    // The cast to a reference throws if the drill runs in another kind of window, as type_b4 does.
    TypeDrill& open(ui::Menu& (*entry)(fMDI&)) {
        return dynamic_cast<TypeDrill&>(open_drill(entry));
    }
    static std::string name(CoordinateDrill& w) {
        return w.Table()->Get_TblBoard()->Get_Square(w.QuestionSquare()).Get_ANSquare();
    }
    // Changes only the rank, so e4 becomes e1 and e1 becomes e2. The result is still a square's
    // name, which the answer box accepts and judges as wrong.
    static std::string wrong_name(CoordinateDrill& w) {
        std::string n = name(w);
        n[1] = n[1] == '1' ? '2' : '1';
        return n;
    }
    static bool marked(CoordinateDrill& w) {
        return w.kSquareLabel[int16_t(w.QuestionSquare())].BackColor() == CoordinateDrill::kGreen;
    }
};

// Esc typed on the keyboard pauses every timed type drill right after Begin and after
// typed answers.
TEST_F(TypeDrills, TypedEscPausesRightAfterBeginAndMidDrill) {
    // Without this the settings window could open along with the configurable drill and stand in
    // the way of Begin.
    BGenUtil::IniWrite("bctypgx1", "ShowAtStart", false);
    BGenUtil::IniWrite("bctypgx1", "RecordScore", false);
    for (auto* entry : {type_b2, type_b3, type_gx1}) {
        TypeDrill& w = open(entry);
        ui::test::PressButton(w.kAdvanceButton, true);
        ASSERT_EQ(w.Phase(), 3) << w.Caption();
        ui::test::TypedKey(ui::vbKeyEscape);
        EXPECT_TRUE(w.Paused()) << w.Caption();
        ui::test::Click(w.kPauseButton);
        ASSERT_FALSE(w.Paused()) << w.Caption();
        for (int i = 0; i < 2; ++i) {
            // Letter keys have the codes of their capitals, hence toupper; digits pass through
            // unchanged. The name is fetched once before the loop, so typing cannot change it
            // midway.
            for (char ch : name(w))
                ui::test::TypedKey(int16_t(std::toupper(static_cast<unsigned char>(ch))));
            ui::test::FireTimer(w.kTimerQD);
            ui::test::FireTimer(w.kTimerAD);
        }
        ui::test::TypedKey(ui::vbKeyEscape);
        EXPECT_TRUE(w.Paused()) << w.Caption() << ", mid-drill";
        quit_when_paused(w, entry == type_gx1);
    }
}

TEST_F(TypeDrills, InstantReviewTakesTypedNames) {
    TypeDrill& w = open(type_b3);
    EXPECT_EQ(w.Module(), "fantypb3");
    EXPECT_TRUE(w.kANText.Visible());
    EXPECT_EQ(w.kANText.Text(), "");
    EXPECT_FALSE(w.kANLabel.Visible());
    EXPECT_EQ(w.kANLabel.ForeColor(), TypeDrill::kNameGreen);
    EXPECT_EQ(w.QTime(), 6);
    EXPECT_EQ(w.ReviewMode(), 2);
    EXPECT_EQ(w.RightPoints(), 10);
    // The answer box stands left of the board with the name beneath it.
    float m = 5 * ui::Screen().TwipsPerPixelX();
    EXPECT_NEAR(w.kANText.Left() + w.kANText.Width(), w.kTable.Left() - m, 1);
    EXPECT_NEAR(w.kANLabel.Top(), w.kANText.Top() + w.kANText.Height(), 1);

    ui::test::Click(w.kAdvanceButton);
    EXPECT_TRUE(marked(w));
    EXPECT_EQ(w.kItem.Caption(), "1");
    EXPECT_FALSE(w.kANText.Locked());
    // The interval is in milliseconds: a QTime of 6 gives 6000.
    EXPECT_EQ(w.kTimerAS.Interval(), 6000);
    // Only a file letter, then a rank digit: upper case is taken, blanks are not.
    std::string n = name(w);
    // In an empty box the blank, the 4 and the i are all refused, so only the capital letter at
    // the end remains.
    ui::test::Type(w.kANText, std::string(" 4i") + char(std::toupper(n[0])));
    EXPECT_EQ(w.kANText.Text(), std::string(1, char(std::toupper(n[0]))));
    ui::test::KeyPress(w.kANText, 8);
    EXPECT_EQ(w.kANText.Text(), "");
    // For a square named e4 this types "E9 4": the 9 and the blank are refused, the box holds E4,
    // and the answer is kept as e4.
    ui::test::Type(w.kANText, std::string(1, char(std::toupper(n[0]))) + "9 " + n[1]);
    EXPECT_EQ(w.RightCount(), 1);
    EXPECT_EQ(w.AnswerText(), n);
    EXPECT_EQ(w.Phase(), 4);
    EXPECT_TRUE(w.kANText.Locked());
    EXPECT_FALSE(w.Paused()); // a right answer is never reviewed
    EXPECT_FALSE(marked(w));
    ui::test::KeyPress(w.kANText, 'a'); // the box holds two characters and is locked
    EXPECT_EQ(w.kANText.Text().size(), 2u);
    // The next item comes only when this timer fires; until then the answered one stays in the
    // box.
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    EXPECT_EQ(w.kANText.Text(), "");
    EXPECT_EQ(w.kItem.Caption(), "2");

    // Wrong: the review shows the typed text red above the right name.
    std::string right = name(w);
    ui::test::Type(w.kANText, wrong_name(w));
    EXPECT_EQ(w.WrongCount(), 1);
    EXPECT_TRUE(w.Paused());
    EXPECT_TRUE(w.kANLabel.Visible());
    EXPECT_EQ(w.kANLabel.Caption(), right);
    EXPECT_EQ(w.kANText.ForeColor(), CoordinateDrill::kRed);
    EXPECT_TRUE(marked(w));
    EXPECT_TRUE(w.kSkipped.Visible());
    // The same button that pauses a run also leaves the review and goes on to the next item.
    ui::test::Click(w.kPauseButton);
    EXPECT_EQ(w.kItem.Caption(), "3");
    EXPECT_EQ(w.kANText.ForeColor(), 0);
    EXPECT_FALSE(w.kANLabel.Visible());

    // One character when the time runs out: skipped, and reviewed.
    ui::test::KeyPress(w.kANText, 'c');
    // A single character never becomes an answer, so the item counts as skipped and the wrong
    // count stays at 1.
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAS));
    EXPECT_EQ(w.SkippedCount(), 1);
    EXPECT_EQ(w.WrongCount(), 1);
    EXPECT_TRUE(w.Paused());
    EXPECT_EQ(w.kANText.Text(), "c");
    ui::test::Click(w.kPauseButton);

    // A user pause empties and locks the box and drops the item.
    ui::test::KeyPress(w.kANText, 'a');
    ui::test::KeyPress(w, 27);
    EXPECT_TRUE(w.Paused());
    EXPECT_EQ(w.kANText.Text(), "");
    EXPECT_TRUE(w.kANText.Locked());
    EXPECT_FALSE(marked(w));
    ui::test::Click(w.kPauseButton);
    // The paused item was number 4 and is not counted, so its number is used again. The 3 items
    // done are one right, one wrong and one skipped.
    EXPECT_EQ(w.kItem.Caption(), "4");
    EXPECT_EQ(w.ItemsDone(), 3);
    EXPECT_FALSE(w.kANText.Locked());
}

// The same wrong and unfinished answers that start a review in type_b3 must leave this drill
// running, with the text in its normal colour.
TEST_F(TypeDrills, TimersDrillNeverReviews) {
    TypeDrill& w = open(type_b2);
    EXPECT_FALSE(w.kConfigButton.Enabled());
    ui::test::Click(w.kAdvanceButton);
    ui::test::Type(w.kANText, wrong_name(w));
    EXPECT_FALSE(w.Paused());
    EXPECT_EQ(w.kANText.ForeColor(), 0);
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    ui::test::KeyPress(w.kANText, 'e');
    ASSERT_TRUE(ui::test::FireTimer(w.kTimerAS));
    EXPECT_EQ(w.kANText.Text(), "e"); // kept, locked, for the wait
    EXPECT_FALSE(w.Paused());
    ui::test::Click(w.kPauseButton);
    EXPECT_EQ(w.kWrong.Caption(), "1");
    EXPECT_EQ(w.kSkipped.Caption(), "1");
    EXPECT_FALSE(w.kScore.Visible());
    ui::test::Click(w.kRunQuitButton);
    ui::DoEvents();
    // Leaving a paused run with kRunQuitButton records no completion, unlike kCfgQuitButton in the
    // cases below.
    EXPECT_EQ(ini("bctypb2", "Checked"), "");
}

TEST_F(TypeDrills, ItemPresentationWaitsForAdvance) {
    TypeDrill& w = open(type_b1);
    ui::test::Click(w.kAdvanceButton);
    // The drill sets no time limit, so an item stays until it is answered or the user advances.
    EXPECT_FALSE(w.kTimerAS.Enabled());
    ui::test::Type(w.kANText, name(w));
    EXPECT_EQ(w.kRight.Caption(), "1");
    EXPECT_EQ(w.kANText.Text(), ""); // emptied after the item
    ui::test::Click(w.kAdvanceButton);
    EXPECT_TRUE(marked(w));
    // Advancing past a marked square without an answer counts it as skipped.
    ui::test::Click(w.kAdvanceButton);
    EXPECT_EQ(w.kSkipped.Caption(), "1");
    ui::test::Click(w.kCfgQuitButton);
    ui::DoEvents();
    EXPECT_EQ(ini("bctypb1", "Checked"), "True");
}

TEST_F(TypeDrills, ConfiguringDrillsRunsInAClickWindow) {
    BGenUtil::IniWrite("bctypb4", "ShowAtStart", false);
    // The window is a ClickDrill although the entry belongs to the type drills, so the open helper
    // cannot be used.
    auto& w = dynamic_cast<squarequiz::ClickDrill&>(open_drill(type_b4));
    EXPECT_EQ(w.Module(), "fantypb4");
    EXPECT_FALSE(w.kANText.Visible());
    EXPECT_FALSE(w.kAdvanceButton.Enabled());
    ui::test::Click(w.kCfgQuitButton);
    ui::DoEvents();
    EXPECT_EQ(ini("bctypb4", "Checked"), "True");
    EXPECT_TRUE(squarequiz::Frame()->mnuDTBN[12].Checked());
    // The type drills trace under names of their own.
    for (int32_t b = 1; b <= 4; ++b)
        EXPECT_EQ(squarequiz::Frame()->Drill(8 + b)->Module(), "cantypb" + std::to_string(b));
    EXPECT_EQ(squarequiz::Frame()->Drill(13)->Module(), "cantypgx");
    EXPECT_EQ(squarequiz::Frame()->Drill(2)->Module(), "cbcclkb1");
}

TEST_F(TypeDrills, ConfigurableDrillScoresStreaksAndSavesOnClosing) {
    // Queued before the drill is opened, because the settings window appears during the opening
    // and must be answered there.
    when_shown("fbccf", [](ui::Form& f) {
        auto& d = static_cast<squarequiz::fbccf&>(f);
        d.kDrillCaption.SetText(" Squares by name ");
        ui::test::ChooseItem(d.kQTime, 3); // 4 seconds: 50 points
        d.kRecordScore.SetValue(ui::vbChecked);
        ui::test::Click(d.kApplyButton);
    });
    TypeDrill& w = open(type_gx1);
    // The blanks typed around the caption are trimmed, and the frame's menu entry takes the new
    // name too.
    EXPECT_EQ(w.Caption(), "Squares by name");
    EXPECT_EQ(squarequiz::Frame()->mnuDTN[13].Caption(), "Squares by name");
    EXPECT_TRUE(w.kANText.Visible());
    EXPECT_TRUE(w.kTable.Visible());
    EXPECT_TRUE(w.RecordScore());
    ui::test::Click(w.kAdvanceButton);
    for (int i = 0; i < 3; ++i) {
        ui::test::Type(w.kANText, name(w));
        ASSERT_TRUE(ui::test::FireTimer(w.kTimerQD));
    }
    ui::test::Type(w.kANText, wrong_name(w));
    EXPECT_EQ(w.PointsTotal(), 65);
    ui::test::KeyPress(w, 27);
    // 65 points over 4 items are 16.25, shown with one decimal as 16.2.
    EXPECT_EQ(w.kScore.Caption(), "16.2");
    // The frame is closed with the drill still paused; the history read afterwards must hold the 4
    // items all the same.
    squarequiz::Frame()->Unload();
    ui::DoEvents();
    drills::fcth history;
    history.Initialize("bctypgx1");
    EXPECT_EQ(history.History().TotalItems(), 4);
    EXPECT_EQ(history.History().TotalPoints(), 65);
}

TEST_F(TypeDrills, PictureOfARunningTypeDrill) {
    TypeDrill& w = open(type_b3);
    ui::test::Click(w.kAdvanceButton);
    // A wrong answer stops the drill in its review, so the picture shows the red text with the
    // right name below.
    ui::test::Type(w.kANText, wrong_name(w));
    EXPECT_TRUE(ui::test::SavePng(w, picture_path("squarequiz-type.png")));
}

} // namespace
} // namespace squaretest
