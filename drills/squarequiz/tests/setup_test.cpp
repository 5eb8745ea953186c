#include "common/bgenutil.h"
#include "drills/framework/cbasicdrill.h"
#include "drills/squarequiz/bmain.h"
#include "drills/squarequiz/fbcs01.h"
#include "squarefixture.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>

namespace squaretest {
namespace {

class Setup : public SquareFixture {
protected:
    squarequiz::fbcs01& open_setup() {
        squarequiz::fMDI& f = open_frame();
        ui::test::ChooseMenu(f.mnuDN[1], &f.mnuD);
        auto* d = dynamic_cast<drills::cbasicdrill*>(f.CurrentDrill());
        EXPECT_NE(d, nullptr);
        auto* w = d ? dynamic_cast<squarequiz::fbcs01*>(d->Window()) : nullptr;
        EXPECT_NE(w, nullptr);
        return *w;
    }
    bool green(squarequiz::fbcs01& w, int16_t i) {
        return w.kSquareLabel[i].BackColor() == squarequiz::fbcs01::kPickColor;
    }
    // Whether the frame has grown to the screen's height or width: within its window
    // frame's size of it, which the window manager may take off.
    static bool frameFillsScreen(const ui::Form& frame) {
        const float border_w = frame.Width() - frame.ScaleWidth();
        const float border_h = frame.Height() - frame.ScaleHeight();
        return frame.Width() + 2 * border_w >= ui::Screen().Width() ||
               frame.Height() + 2 * border_h >= ui::Screen().Height();
    }
    int greens(squarequiz::fbcs01& w) {
        int n = 0;
        for (int16_t i = 0; i < 64; ++i)
            n += green(w, i);
        return n;
    }
};

TEST_F(Setup, OpensWithA1PickedAndKeepsTheSize) {
    squarequiz::fbcs01& w = open_setup();
    EXPECT_EQ(w.Caption(), "Setup Drill Area");
    EXPECT_EQ(w.kDrillFrame.Caption(), "Setup");
    EXPECT_EQ(w.kANLabel.Caption(), "a1");
    EXPECT_TRUE(green(w, 0));
    EXPECT_EQ(greens(w), 1);
    EXPECT_EQ(w.kPromptLabel.Caption(),
              "This is a message area. Don't overlay it with the chess board.");
    EXPECT_FALSE(squarequiz::Frame()->mnuD.Enabled());
    // The board stands in the top right corner, the coordinate beside it.
    float m = 5 * ui::Screen().TwipsPerPixelX();
    EXPECT_NEAR(w.kTable.Left() + w.kTable.Width(), w.ScaleWidth() - m, 1);
    EXPECT_NEAR(w.kANLabel.Left() + w.kANLabel.Width(), w.kTable.Left() - m, 1);
    float width18 = w.kTable.Width();
    for (int i = 0; i < 3; ++i)
        ui::test::Click(w.kLargerButton);
    EXPECT_GT(w.kTable.Width(), width18);
    EXPECT_NEAR(w.kTable.Left() + w.kTable.Width(), w.ScaleWidth() - m, 1);
    EXPECT_NEAR(w.kANLabel.Left() + w.kANLabel.Width(), w.kTable.Left() - m, 1);
    ui::test::Click(w.kQuitButton);
    ui::DoEvents();
    EXPECT_EQ(ini("App", "ControlFontSize"), "24");
    EXPECT_EQ(squarequiz::Frame()->CurrentDrill(), nullptr);
    EXPECT_TRUE(squarequiz::Frame()->mnuD.Enabled());
    EXPECT_EQ(ini("bcs01", "Checked"), ""); // the setup drill records no completion
    squarequiz::fbcs01& again = open_setup();
    EXPECT_EQ(again.SquareSize(), 24);
}

TEST_F(Setup, SizesStayWithinTheBoardsBounds) {
    BGenUtil::IniWrite("App", "ControlFontSize", "large");
    squarequiz::fbcs01& w = open_setup();
    EXPECT_EQ(w.SquareSize(), 18);
    for (int i = 0; i < 30; ++i)
        ui::test::Click(w.kSmallerButton);
    EXPECT_GT(w.SquareSize(), 0);
    EXPECT_GT(w.kSquareLabel[0].Width(), 0);
    for (int i = 0; i < 40; ++i)
        ui::test::Click(w.kLargerButton);
    EXPECT_LE(w.SquareSize(), 48);
    // Closing the program while the drill runs keeps the size, as Quit does (the largest,
    // or the largest the screen can show).
    const int32_t largest = w.SquareSize();
    EXPECT_GE(largest, 30);
    squarequiz::Frame()->Unload();
    EXPECT_EQ(ini("App", "ControlFontSize"), std::to_string(largest));
}

// At the largest size the board, its side captions among them, shows whole in the window
// as the program's frame first opens it, in the setup drill and in a drill.
TEST_F(Setup, TheLargestBoardShowsWhole) {
    BGenUtil::IniWrite("App", "ControlFontSize", 48);
    squarequiz::fbcs01& w = open_setup();
    // The frame grows for it; a screen too small for that gets the largest board it shows, the
    // frame grown as far as the screen lets it.
    if (ui::test::OnRealDisplay() && !frameFillsScreen(*squarequiz::Frame()))
        EXPECT_EQ(w.SquareSize(), 48);
    EXPECT_GE(w.SquareSize(), 30);
    std::vector<std::string> faults = ui::test::ViewFaults(*squarequiz::Frame());
    for (const std::string& fault : ui::test::ViewFaults(w))
        faults.push_back(fault);
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_LE(w.kTable.Top() + w.kTable.Height(), w.ScaleHeight());
    EXPECT_LE(w.kBottomSide.Top() + w.kBottomSide.Height(), w.kTable.Height());
    ui::test::SavePng(*squarequiz::Frame(), picture_path("squarequiz_size48.png"));
    ui::test::Click(w.kQuitButton);
    ui::DoEvents();
    // A drill opened at that size shows its board whole too.
    BGenUtil::IniWrite("App", "ControlFontSize", 48);
    squarequiz::CoordinateDrill& d =
        open_drill([](squarequiz::fMDI& f) -> ui::Menu& { return f.mnuDCBN[3]; });
    EXPECT_EQ(ui::test::ViewFaults(d), std::vector<std::string>{});
    EXPECT_LE(d.kTable.Top() + d.kTable.Height(), d.ScaleHeight());
}

TEST_F(Setup, SquaresArePickedByClickOrByTyping) {
    squarequiz::fbcs01& w = open_setup();
    ui::test::Click(w.kSquareLabel[28]);
    EXPECT_TRUE(green(w, 28));
    EXPECT_EQ(greens(w), 1);
    EXPECT_EQ(w.kANLabel.Caption(), "e4");

    ui::test::Click(w.kANLabel);
    EXPECT_FALSE(w.kANLabel.Visible());
    EXPECT_TRUE(w.kANText.Visible());
    EXPECT_EQ(w.kANText.SelLength(), 2);
    ui::test::KeyPress(w.kANText, 'C');
    EXPECT_EQ(w.kANText.Text(), "c");
    EXPECT_EQ(greens(w), 0);
    ui::test::KeyPress(w.kANText, '9');
    EXPECT_EQ(w.kANText.Text(), "c");
    ui::test::KeyPress(w.kANText, '6');
    EXPECT_EQ(w.kANText.Text(), "c6");
    EXPECT_TRUE(green(w, 42));
    ui::test::KeyPress(w.kANText, 8);
    EXPECT_EQ(w.kANText.Text(), "c");
    EXPECT_EQ(greens(w), 0);
    ui::test::KeyPress(w.kANText, '.');
    EXPECT_EQ(w.kANText.Text(), "c.");
    EXPECT_EQ(greens(w), 0);

    ui::test::Click(w.kSquareLabel[63]);
    EXPECT_TRUE(w.kANLabel.Visible());
    EXPECT_FALSE(w.kANText.Visible());
    EXPECT_EQ(w.kANLabel.Caption(), "h8");
}

TEST_F(Setup, AClickBesideTheBoardTurnsIt) {
    squarequiz::fbcs01& w = open_setup();
    ui::test::Click(w);
    EXPECT_EQ(w.Table()->Get_Orientation(), 2);
    EXPECT_EQ(w.kTopSide.Caption(), "White");
    ui::test::Click(w);
    EXPECT_EQ(w.Table()->Get_Orientation(), 1);
    std::string path =
        (std::filesystem::path(::testing::TempDir()) / "squarequiz-setup.png").string();
    if (const char* b = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(b).parent_path() / "squarequiz-setup.png").string();
    EXPECT_TRUE(ui::test::SavePng(w, path));
}

} // namespace
} // namespace squaretest
