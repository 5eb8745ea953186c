/*
 * Checks that a window's placement survives saving and restoring through the settings file, and
 * that labels and windows are sized and centred as asked. The fixture points the program's
 * settings at a file in a test folder, so the placement tests read and write real text. Tests on a
 * bare window name pass their own screen size and need no window; the others call ui::StartApp
 * before they build a form, and take the real screen's size for what they expect of centring.
 */
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/test_folder.h"
#include "common/window/bgenutil_window.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/label.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace BGenUtil;

namespace {

class WindowStates : public ::testing::Test {
protected:
    void SetUp() override {
        Globals::AppFolder = dir.Path();
        Globals::IniFile = dir.File("editor.ini");
    }
    // Replaces the whole file, so no entry of an earlier case is left over. The stream is a
    // temporary that closes at the end of the statement, so the text is on disk before a restore
    // reads it.
    void write(const std::string& text) {
        std::ofstream(Globals::IniFile, std::ios::binary) << text;
    }
    TestFolder dir;
};

} // namespace

TEST_F(WindowStates, SaveWritesFiveNumbersAndTheScreenWidth) {
    SaveWindowStateOf("fMain", 0, 1200, 900, 9600, 7200, 15360);
    EXPECT_EQ(IniRead("WindowStates", "fMain", ""), "0,1200,900,9600,7200");
    EXPECT_EQ(IniRead("WindowStates", "ScreenWidth", ""), "15360");
}

// The screen is 15360 by 11520 twips. A window of 9600 by 7200 at 14000, 11000 would end at 23600,
// 18200, so it comes back to 15360 - 9600 = 5760 and 11520 - 7200 = 4320.
TEST_F(WindowStates, RestoreOnlyWhatIsWhole) {
    struct Case {
        std::string ini;
        bool restored;
        float left, top, width, height;
    } cases[] = {
        {"ScreenWidth=15360\r\nfMain=2,1200,900,9600,7200", true, 1200, 900, 9600, 7200},
        {"ScreenWidth=19200\r\nfMain=0,1200,900,9600,7200", false, 0, 0, 0, 0}, // other screen
        {"fMain=0,1200,900,9600,7200", false, 0, 0, 0, 0},                      // first start
        {"ScreenWidth=15360", false, 0, 0, 0, 0},
        {"ScreenWidth=15360\r\nfMain=0,1200,900", false, 0, 0, 0, 0},           // too few
        {"ScreenWidth=15360\r\nfMain=0,12x0,900,9600,7200", false, 0, 0, 0, 0}, // not a number
        {"ScreenWidth=15360\r\nfMain=0,-50000,900,9600,7200", true, 0, 900, 9600,
         7200}, // off screen
        {"ScreenWidth=15360\r\nfMain=0,14000,11000,9600,7200", true, 5760, 4320, 9600, 7200},
        {"ScreenWidth=15360\r\nfMain=0,-1e10,900,9600,7200", false, 0, 0, 0, 0}, // far below
        {"ScreenWidth=15360\r\nfMain=0,1200,-2147483649,9600,7200", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        write("[WindowStates]\r\n" + c.ini + "\r\n");
        int16_t state = -1;
        // These start at 0, so the zeros expected of a refused row mean that nothing was written
        // to them.
        float l = 0, t = 0, w = 0, h = 0;
        EXPECT_EQ(RestoreWindowStateOf("fMain", 15360, 11520, state, l, t, w, h), c.restored)
            << c.ini;
        EXPECT_EQ(l, c.left) << c.ini;
        EXPECT_EQ(t, c.top) << c.ini;
        EXPECT_EQ(w, c.width) << c.ini;
        EXPECT_EQ(h, c.height) << c.ini;
    }
}

TEST(WindowUtilities, FitLabelAndCenterForm) {
    ui::StartApp();
    ui::Form form("fTest");
    ui::Label label(form, "kLabel");
    label.Move(0, 0, 100, 100);
    label.SetCaption("original");
    label.SetWordWrap(true);
    FitLabel(label, "X");
    EXPECT_EQ(label.Caption(), "original");
    EXPECT_TRUE(label.WordWrap());
    EXPECT_FALSE(label.AutoSize());
    EXPECT_GT(label.Height(), 0);
    EXPECT_LT(label.Height(), 600); // one line of the default font
    float one = label.Width();
    FitLabel(label, "XXXXXXXXXX");
    EXPECT_GT(label.Width(), one * 5);

    form.Move(0, 0, 4800, 3600);
    CenterForm(form);
    EXPECT_FLOAT_EQ(form.Left(), (ui::Screen().Width() - form.Width()) / 2);
    EXPECT_FLOAT_EQ(form.Top(), (ui::Screen().Height() - form.Height()) / 2);
}

// A window maximized as it closes keeps the place it had while normal, and opens there,
// maximized, the next time; with nothing kept it opens normal and centred at its own size.
TEST_F(WindowStates, AKeptPlaceIsTheNormalOneAndComesBack) {
    ui::StartApp();
    ui::Form form("fKept");
    form.Move(600, 300, 4800, 3600);
    KeptPlace fresh;
    EXPECT_FALSE(fresh.Read(form));
    fresh.PlaceKeptOrCentred(form);
    EXPECT_EQ(form.WindowState(), ui::vbNormal);
    EXPECT_FLOAT_EQ(form.Left(), (ui::Screen().Width() - 4800) / 2);
    EXPECT_FLOAT_EQ(form.Width(), 4800);

    form.Move(600, 300, 4800, 3600);
    KeptPlace kept;
    kept.Note(form);
    form.SetWindowState(ui::vbMaximized);
    // The form is maximized by now, so Save must keep the place noted before: state 2 goes out
    // with 600,300,4800,3600 and not with the maximized rectangle.
    kept.Save(form);
    EXPECT_EQ(IniRead("WindowStates", "fKept", ""), "2,600,300,4800,3600");

    KeptPlace read;
    ASSERT_TRUE(read.Read(form));
    EXPECT_EQ(read.State, ui::vbMaximized);
    EXPECT_EQ(read.Left, 600);
    EXPECT_EQ(read.Height, 3600);
}
