/*
 * Checks the settings dialog of the click drills: the points it works out, the values it stores,
 * and when it opens at all. The points are first tested on a dialog that is never shown. The other
 * checks share a fixture with one configurable drill and one dialog; they register a step, call
 * Configure, and compare the dialog's values and the settings after it has closed. Since the
 * dialog outlives each call, a second call also shows what Cancel restores.
 */
#include "common/bgenutil.h"
#include "drills/squarequiz/bmain.h"
#include "drills/squarequiz/fbccf.h"
#include "squarefixture.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <limits>

namespace squaretest {
namespace {

// Black below doubles the points, and so do hidden labels: 3 seconds give 70, 140 for one of these
// and 280 for both.
TEST(CoordinatePoints, FollowTimerSideAndLabels) {
    // item time: White with labels, Black with labels, White without, Black without
    const int32_t right[6][4] = {{110, 220, 220, 440}, {90, 180, 180, 360}, {70, 140, 140, 280},
                                 {50, 100, 100, 200},  {30, 60, 60, 120},   {10, 20, 20, 40}};
    // There is no fixture here, so the application is started before the dialog is made.
    ui::StartApp();
    squarequiz::fbccf dialog;
    for (int32_t t = 1; t <= 6; ++t)
        for (int col = 0; col < 4; ++col) {
            // Even columns are White below and odd ones Black; the first two columns have labels.
            // Column 3 is thus Black without labels.
            int32_t orientation = col % 2 == 0 ? 1 : 2;
            bool labels = col < 2;
            dialog.CalcPoints(orientation, labels, t);
            EXPECT_EQ(dialog.Get_RightPoints(), right[t - 1][col]) << t << "s, column " << col;
            EXPECT_EQ(dialog.Get_WrongPoints(), -100);
            EXPECT_EQ(dialog.Get_SkippedPoints(), -50);
            // CalcPoints also keeps the settings it was given, not just the points.
            EXPECT_EQ(dialog.Get_Orientation(), orientation);
            EXPECT_EQ(dialog.Get_QSTime(), t);
        }
}

class Configure : public SquareFixture {
protected:
    void SetUp() override {
        SquareFixture::SetUp();
        drill =
            squarequiz::MakeConfigurableDrill(squarequiz::Windows(), squarequiz::DrillKind::Click);
        // The id completes the drill's settings section, bcclkgx1, and its default caption,
        // "Configurable Drill 1".
        drill->SetDrillId("1");
    }
    // Opens the dialog, lets the step work on it while it is up, and waits for it to close.
    void configure(bool atStart, std::function<void(squarequiz::fbccf&)> step) {
        if (step)
            when_shown("fbccf",
                       [&, step](ui::Form& f) { step(static_cast<squarequiz::fbccf&>(f)); });
        dialog.Configure(*drill, atStart);
    }
    std::shared_ptr<drills::DrillDescriptor> drill;
    squarequiz::fbccf dialog;
};

TEST_F(Configure, FirstShowingHasTheDefaultsAndApplyWritesEveryKey) {
    configure(true, [](squarequiz::fbccf& d) {
        EXPECT_EQ(d.kDrillCaption.Text(), "Configurable Drill 1");
        EXPECT_TRUE(d.kOrientation[1].Value());
        EXPECT_EQ(d.kShowLabels.Value(), ui::vbChecked);
        EXPECT_EQ(d.kQTime.Text(), "2 seconds");
        EXPECT_TRUE(d.kInstantReview[0].Value());
        EXPECT_EQ(d.kRecordScore.Value(), ui::vbUnchecked);
        EXPECT_TRUE(d.kRecordScore.Enabled());
        EXPECT_EQ(d.kShowAtStart.Value(), ui::vbChecked);
        // 2 seconds, White below and labels shown give 90.
        EXPECT_EQ(d.kRightPoints.Caption(), "90");
        EXPECT_EQ(d.kWrongPoints.Caption(), "-100");
        EXPECT_EQ(d.kSkippedPoints.Caption(), "-50");
        ui::test::Click(d.kApplyButton);
    });
    EXPECT_FALSE(dialog.Get_Cancelled());
    for (auto [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"DrillCaption", "Configurable Drill 1"},
             {"Orientation", "1"},
             {"ShowLabels", "True"},
             {"QTime", "2"},
             {"InstantReview", "0"},
             {"RecordScore", "False"},
             {"ShowAtStart", "True"}})
        EXPECT_EQ(ini("bcclkgx1", key), value) << key;
}

// The first round applies its changes and the second cancels its own. The dialog must then hold
// the values of the first round again, not those clicked before Cancel.
TEST_F(Configure, ChangesFollowThePointsAndCancelTakesThemBack) {
    configure(false, [](squarequiz::fbccf& d) {
        d.kDrillCaption.SetText("  Night drill ");
        ui::test::Click(d.kOrientation[2]);
        ui::test::Click(d.kShowLabels);
        // The list starts at 1 second, so index 0 is 1 second and index 5 below is 6. With Black
        // below and no labels, 1 second gives 110 x 4 = 440.
        d.kQTime.SetListIndex(0);
        EXPECT_EQ(d.kRightPoints.Caption(), "440");
        // Recording a score is only on offer with the first review choice; going back to that
        // choice enables it again.
        ui::test::Click(d.kInstantReview[1]);
        EXPECT_FALSE(d.kRecordScore.Enabled());
        ui::test::Click(d.kInstantReview[0]);
        EXPECT_TRUE(d.kRecordScore.Enabled());
        ui::test::Click(d.kApplyButton);
    });
    EXPECT_EQ(ini("bcclkgx1", "DrillCaption"), "Night drill"); // the reader trims
    EXPECT_EQ(dialog.Get_DrillCaption(), "Night drill");
    EXPECT_EQ(dialog.Get_Orientation(), 2);
    EXPECT_FALSE(dialog.Get_ShowLabels());
    EXPECT_EQ(dialog.Get_QSTime(), 1);

    configure(false, [](squarequiz::fbccf& d) {
        ui::test::Click(d.kOrientation[1]);
        ui::test::Click(d.kShowLabels);
        d.kQTime.SetListIndex(5);
        ui::test::Click(d.kInstantReview[2]);
        ui::test::Click(d.kShowAtStart);
        ui::test::Click(d.kCancelButton);
    });
    EXPECT_TRUE(dialog.Get_Cancelled());
    EXPECT_EQ(dialog.Get_Orientation(), 2);
    EXPECT_FALSE(dialog.Get_ShowLabels());
    EXPECT_EQ(dialog.Get_QSTime(), 1);
    EXPECT_EQ(dialog.Get_InstantReview(), 0);
    EXPECT_TRUE(dialog.Get_ShowAtStart());
    EXPECT_EQ(ini("bcclkgx1", "QTime"), "1");
}

// A dialog that was not shown reports itself as cancelled, yet it has read the stored settings.
TEST_F(Configure, NoDialogAtStartWhenItIsSwitchedOff) {
    BGenUtil::IniWrite("bcclkgx1", "ShowAtStart", false);
    BGenUtil::IniWrite("bcclkgx1", "QTime", 9);
    dialog.Configure(*drill, true);
    EXPECT_TRUE(dialog.Get_Cancelled());
    EXPECT_FALSE(dialog.Visible());
    // A stored time off the list keeps its value and its points.
    EXPECT_EQ(dialog.Get_QSTime(), 9);
    dialog.CalcPoints(dialog.Get_Orientation(), dialog.Get_ShowLabels(), dialog.Get_QSTime());
    // 50 x (1 - 0.4 x 5) = -50: beyond 6 seconds a right answer costs points.
    EXPECT_EQ(dialog.Get_RightPoints(), -50);
    // The drill's own Configure button always opens it.
    configure(false, [](squarequiz::fbccf& d) {
        // The list has no entry for 9, so the dialog shows 2 seconds.
        EXPECT_EQ(d.kQTime.Text(), "2 seconds");
        ui::test::Click(d.kCancelButton);
    });
}

// A stored time off the list, below it or far beyond it, keeps its value, and the points
// follow the rule base x (1 - 0.4 x (t - 4)) (White, labels shown: base 50), held within a
// 32-bit number.
TEST_F(Configure, ATimeOffTheListGivesThePointsOfTheRule) {
    BGenUtil::IniWrite("bcclkgx1", "ShowAtStart", false);
    struct Case {
        const char* stored;
        int32_t time, right;
    } cases[] = {
        {"-7", -7, 270},
        {"0", 0, 130},
        {"9", 9, -50},
        {"61", 61, -1090},
        {"2147483647", 2147483647, std::numeric_limits<int32_t>::min()},
        {"-2147483648", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
        {"soon", 2, 90},
    };
    for (const Case& c : cases) {
        BGenUtil::IniWrite("bcclkgx1", "QTime", c.stored);
        // A new dialog for each case keeps a value from the case before out of the result.
        squarequiz::fbccf d;
        d.Configure(*drill, true);
        EXPECT_EQ(d.Get_QSTime(), c.time) << c.stored;
        d.CalcPoints(1, true, d.Get_QSTime());
        EXPECT_EQ(d.Get_RightPoints(), c.right) << c.stored;
    }
}

// Tab goes through the dialog as it reads, top to bottom and left to right, each group of
// options entered at its choice.
TEST_F(Configure, TabGoesThroughTheDialogAsItReads) {
    std::vector<std::string> order;
    configure(true, [&](squarequiz::fbccf& d) {
        d.kDrillCaption.SetFocus();
        // Nine other stops and the return to the caption make ten, so the last entry proves that
        // the round closes.
        for (int i = 0; i < 10; ++i) {
            ui::test::TypedKey(ui::vbKeyTab);
            ui::Control* c = d.ActiveControl();
            // Controls that belong to an array carry their index, which shows at which option a
            // group was entered. A dash stands for no active control.
            order.push_back(c ? c->Name() + (c->Index() >= 0 ? std::to_string(c->Index()) : "")
                              : "-");
        }
        ui::test::Click(d.kCancelButton);
    });
    EXPECT_EQ(order,
              (std::vector<std::string>{"kOrientation1", "kQTime", "kShowLabels", "kInstantReview0",
                                        "kRecordScore", "kApplyButton", "kCancelButton",
                                        "kHelpButton", "kShowAtStart", "kDrillCaption"}));
}

} // namespace
} // namespace squaretest
