/*
 * Opens the program's frame and checks its menus, its drill list, the limits on the number of
 * configurable drills and the place of its window. A case that depends on stored settings writes
 * them to the ini file before it calls open_frame. Menu entries and drills are matched through a
 * shared index, so a drill added in the middle shifts the numbers used here. The drill counts are
 * read back from the ini file after Unload.
 */
#include "common/bgenutil.h"
#include "drills/framework/drillprogram.h"
#include "squarefixture.h"
#include "ui/app.h"
#include "ui/testing.h"

namespace squaretest {
namespace {

class Frame : public SquareFixture {};

TEST_F(Frame, ListsTheSetupTheClickAndTheTypeDrills) {
    squarequiz::fMDI& f = open_frame();
    EXPECT_EQ(f.Caption(), std::string("Orvanta\x99 Zivir Avizividir Edarur"));
    // One setup drill, 4 click basics, 3 configurable click drills, 4 type basics and 3
    // configurable type drills make 15. Their indices are 1, 2 to 5, 6 to 8, 9 to 12 and 13 to 15.
    ASSERT_EQ(f.DrillCount(), 15);
    EXPECT_EQ(f.mnuDN[1].Caption(), "Format drill area");
    EXPECT_EQ(f.mnuDC.Caption(), "'&Click' drills");
    EXPECT_EQ(f.mnuDT.Caption(), "'&Type' drills");
    const char* basics[] = {"Basics - Item Presentation", "Basics - Timers",
                            "Basics - Instant Review", "Basics - Configuring Drills"};
    for (int16_t b = 0; b < 4; ++b) {
        EXPECT_EQ(f.mnuDCBN[int16_t(2 + b)].Caption(), basics[b]);
        EXPECT_EQ(f.mnuDTBN[int16_t(9 + b)].Caption(), basics[b]);
        EXPECT_EQ(f.Drill(2 + b)->DrillId(), "bcclkb" + std::to_string(b + 1));
        EXPECT_EQ(f.Drill(9 + b)->DrillId(), "bctypb" + std::to_string(b + 1));
        EXPECT_EQ(f.Drill(9 + b)->HelpContext(), 22100 + 100 * b);
    }
    for (int16_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(f.mnuDCN[int16_t(5 + k)].Caption(), "Configurable Drill " + std::to_string(k));
        EXPECT_EQ(f.Drill(5 + k)->DrillId(), "bcclkgx" + std::to_string(k));
        EXPECT_EQ(f.Drill(12 + k)->DrillId(), "bctypgx" + std::to_string(k));
    }
    // Element 0 of each menu array has to stay hidden; the entries checked above start at higher
    // indices.
    for (auto* anchors : {&f.mnuDN, &f.mnuDCBN, &f.mnuDCN, &f.mnuDTBN, &f.mnuDTN})
        EXPECT_FALSE((*anchors)[0].Visible());
    EXPECT_TRUE(f.mnuDCBN[2].Enabled()); // nothing waits for the setup drill here
    // First start: 80 % of the screen, centred, written at once.
    EXPECT_FALSE(ini("WindowStates", "fMDI").empty());
    EXPECT_NEAR(f.Width(), 0.8 * ui::Screen().Width(), 30);
    f.Unload();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ini("App", "ConfigurableClickDrills"), "3");
    EXPECT_EQ(ini("App", "ConfigurableTypeDrills"), "3");
}

TEST_F(Frame, CountsOfConfigurableDrillsAreBounded) {
    struct Case {
        const char* stored;
        int32_t count;
    };
    // Zero and negative counts fall back to 3, while a count that is too large is cut to 9.
    for (const Case& c : std::initializer_list<Case>{{"0", 3}, {"-4", 3}, {"12", 9}, {"1", 1}}) {
        BGenUtil::IniWrite("App", "ConfigurableClickDrills", c.stored);
        squarequiz::fMDI& f = open_frame();
        EXPECT_EQ(f.ClickDrillCount(), c.count) << c.stored;
        // For the stored 12 this is 1 + 4 + 9 + 4 + 3 = 21; the type drills stay at 3.
        EXPECT_EQ(f.DrillCount(), 1 + 4 + c.count + 4 + 3);
        f.Unload();
        EXPECT_EQ(ini("App", "ConfigurableClickDrills"), std::to_string(c.count));
    }
}

TEST_F(Frame, CompletedDrillsAreTicked) {
    BGenUtil::IniWrite("bctypb2", "Checked", true);
    squarequiz::fMDI& f = open_frame();
    // In this menu array bctypb2 has index 10, since the type basics start at 9.
    EXPECT_TRUE(f.mnuDTBN[10].Checked());
    EXPECT_FALSE(f.mnuDTBN[9].Checked());
}

TEST_F(Frame, APlaceFromAnotherScreenGivesTheFirstStartPlace) {
    BGenUtil::IniWrite("WindowStates", "fMDI", "0,0,0,0,0");
    BGenUtil::IniWrite("WindowStates", "ScreenWidth", int32_t(ui::Screen().Width() * 2));
    squarequiz::fMDI& f = open_frame();
    EXPECT_NEAR(f.Width(), 0.8 * ui::Screen().Width(), 30);
    // A centred window of 80 % leaves 20 % of the width, hence 10 % on the left.
    EXPECT_NEAR(f.Left(), 0.1 * ui::Screen().Width(), 30);
}

TEST_F(Frame, ASecondStartKeepsTheLastPlaceInTheNormalState) {
    squarequiz::fMDI& f = open_frame();
    f.Move(300, 450, 7000, 5000);
    f.SetWindowState(ui::vbMaximized);
    f.Unload();
    squarequiz::fMDI& again = open_frame();
    EXPECT_EQ(again.WindowState(), ui::vbNormal);
    EXPECT_NEAR(again.Width(), 0.8 * ui::Screen().Width(), 30);
}

} // namespace
} // namespace squaretest
