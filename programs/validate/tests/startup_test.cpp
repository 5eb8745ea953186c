// validate's start-up against its real window, in the test program's own folder: splash,
// window, version notice, introduction and its switch, the window's placement and caption.
#include "programs/validate/tests/folder.h"

#include "programs/validate/fmain.h"
#include "programs/validate/validatemain.h"

#include "common/bgenutil.h"
#include "kernel/module.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdio>

namespace validate::test {
namespace {

class Startup : public ProgramFolder {
protected:
    Startup() { clean(); }
    ~Startup() override {
        // The window goes before the files do, since closing it can write validate.ini again.
        CloseMain();
        clean();
    }
    void clean() {
        // A file that does not exist is no error here; the result of remove is ignored.
        for (const char* f : {"validate.ini", "global.ini", "crashlog.txt"})
            std::remove((kernel::ProgramFolder() + "/" + f).c_str());
    }
};

TEST_F(Startup, TheWindowOpensCentredAfterTheNoticeAndTheIntroductionUntilSwitchedOff) {
    AnswerWindows();
    Main();
    fMain* window = MainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    // Byte 0x99 is the trade mark sign in Windows-1252; the space after it ends the hex escape.
    EXPECT_EQ(window->Caption(), "Orvanta\x99 Validation Program");
    EXPECT_EQ(window->mnuCF.Caption(), "Chess &Font");
    const float sw = ui::Screen().Width();
    EXPECT_NEAR(window->Width(), 0.6f * sw, 30);
    // On a screen 15000 wide the window is 9000 wide with its left edge at 3000; 30 units allow
    // for rounding.
    EXPECT_NEAR(window->Left(), (sw - window->Width()) / 2, 30);
    EXPECT_EQ(window->kList.ListCount(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"fsplash", "fintro"}));
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Check Your Version!");
    EXPECT_EQ(ended, 0);
    window->Unload();
    EXPECT_EQ(ended, 1);
    CloseMain();
    // The key is still absent after a full run: a missing ShowIntro counts as on.
    EXPECT_EQ(BGenUtil::IniRead("Intro", "ShowIntro", ""), "");
    EXPECT_EQ(BGenUtil::IniRead("Check", "Components", ""), "False");

    // Switched off: the next start shows neither the notice nor the introduction.
    BGenUtil::IniWrite("Intro", "ShowIntro", false);
    shown.clear();
    // This call returns at once, as the answerer of the first start is still running and goes on
    // filling shown.
    AnswerWindows();
    Main();
    EXPECT_EQ(shown, (std::vector<std::string>{"fsplash"}));
    // Messages was not cleared, so a count still at 1 means that the second start added no notice.
    EXPECT_EQ(prompts.Messages.size(), 1u);
    MainWindow()->Unload();
}

// Needs no window or folder, hence a plain TEST without the fixture.
TEST(ValidateIntroduction, TheTextTellsTheUserToRunAllThreeChecks) {
    EXPECT_EQ(IntroductionText(),
              "This program performs basic tests on the installation of Orvanta. In the "
              "menu-bar, under 'Check...', there are three items. You should run all three of "
              "these. If they all run ok, chances are you have no installation errors.");
}

} // namespace
} // namespace validate::test
