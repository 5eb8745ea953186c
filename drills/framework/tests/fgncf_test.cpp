/*
 * Checks the points of the configure dialog and how it reads a drill's settings. The first test
 * calls CalcPoints directly; the others write the section of configurable drill 1, which has index
 * 4 after the setup drill and two basic ones, and then call Configure with or without the window.
 */
#include "testdrill.h"

#include "common/bgenutil.h"
#include "ui/app.h"
#include "ui/testing.h"

namespace drilltest {
namespace {

// Right points start at 50 and double for orientation 2, for hidden labels and for notation 1, so
// all three give 400. Wrong and skipped points follow the notation alone.
TEST(ConfigurePoints, FollowOrientationLabelsAndNotation) {
    ui::StartApp();
    struct Case {
        int32_t orientation;
        bool labels;
        int32_t notation;
        int32_t right, wrong, skipped;
    } cases[] = {
        {1, true, 0, 50, -500, -200},   {1, true, 1, 100, -100, -50},
        {1, false, 0, 100, -500, -200}, {1, false, 1, 200, -100, -50},
        {2, true, 0, 100, -500, -200},  {2, true, 1, 200, -100, -50},
        {2, false, 0, 200, -500, -200}, {2, false, 1, 400, -100, -50},
        {7, true, 5, 50, -500, -200}, // anything else counts as White and Abbreviated
    };
    drills::fgncf points;
    for (const Case& c : cases) {
        points.CalcPoints(c.orientation, c.labels, c.notation);
        EXPECT_EQ(points.Get_RightPoints(), c.right) << c.orientation << c.labels << c.notation;
        EXPECT_EQ(points.Get_WrongPoints(), c.wrong);
        EXPECT_EQ(points.Get_SkippedPoints(), c.skipped);
    }
}

class Configure : public DrillFixture {};

TEST_F(Configure, StartingWithoutShowAtStartLoadsTheSettingsWithoutTheWindow) {
    drills::fMDI& f = open_frame();
    drills::DrillDescriptor& drill = *f.Drill(4);
    BGenUtil::IniWrite("tsgx1", "ShowAtStart", false);
    BGenUtil::IniWrite("tsgx1", "Orientation", 2);
    BGenUtil::IniWrite("tsgx1", "InstantReview", 2);
    drills::fgncf d;
    d.Configure(drill, true);
    EXPECT_FALSE(d.Loaded());
    // Nothing was applied, and that counts as cancelled even though no button was pressed.
    EXPECT_TRUE(d.Get_Cancelled());
    EXPECT_EQ(d.Get_DrillCaption(), "Configurable Drill 1");
    EXPECT_EQ(d.Get_Orientation(), 2);
    EXPECT_EQ(d.Get_InstantReview(), 2);
    EXPECT_TRUE(d.Get_ShowLabels());
    EXPECT_EQ(d.Get_RightPoints(), 100);
    // From the Configure button it opens all the same.
    bool opened = false;
    // Posted before the call because Configure blocks while the dialog is shown; the click on
    // Cancel is what lets it return.
    ui::test::Post([&] {
        opened = d.Visible();
        EXPECT_FALSE(d.kRecordScore.Enabled()); // instant review is on
        ui::test::Click(d.kCancelButton);
    });
    d.Configure(drill, false);
    EXPECT_TRUE(opened);
}

// A word, an empty value, a negative or a huge number is read as the setting's default.
TEST_F(Configure, ASettingThatIsNoFitNumberGivesItsDefault) {
    drills::fMDI& f = open_frame();
    BGenUtil::IniWrite("tsgx1", "ShowAtStart", false);
    for (const char* value : {"white", "", "-7", "999999999"}) {
        for (const char* key : {"Orientation", "ItemOrder", "MoveNotation", "InstantReview"})
            BGenUtil::IniWrite("tsgx1", key, value);
        // A new dialog for each key, so a value left from the last round cannot hide a bad read.
        drills::fgncf d;
        d.Configure(*f.Drill(4), true);
        EXPECT_EQ(crashes, 0) << value;
        EXPECT_EQ(d.Get_Orientation(), 1) << value;
        EXPECT_EQ(d.Get_InstantReview(), 0) << value;
        EXPECT_EQ(d.Get_RightPoints(), 50) << value;
    }
}

} // namespace
} // namespace drilltest
