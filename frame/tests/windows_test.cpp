/*
 * Opens the program's windows for real and answers them from the event loop. A modal call returns
 * only when its window has closed, so a case first queues its click or key with when_shown, then
 * opens the window, and checks captions, results and settings after the close. The fixture gives
 * each case a folder and settings file of its own and swaps frame::EndProgram for a counter, so
 * that a window that ends the program leaves the test run going.
 */
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/test_folder.h"
#include "frame/bmain.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/fabout.h"
#include "frame/fcrashbox.h"
#include "frame/ffont.h"
#include "frame/fsplash.h"
#include "frame/ftutor.h"
#include "frame/fwarnsave.h"
#include "kernel/clock.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/font.h"
#include "ui/testing.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string read_all(const std::string& path) {
    // Binary mode keeps CR LF pairs as they are in the file, which the log checks compare. A file
    // that cannot be opened gives an empty text.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs f from the event loop once the window is up.
void when_shown(ui::Form& form, std::function<void()> f) {
    // The form is held by reference and must outlive the wait; f is copied, since the caller's
    // temporary is gone when the event runs. While the form is hidden the function posts itself
    // again.
    ui::test::Post([&form, f] {
        if (form.Visible())
            f();
        else
            when_shown(form, f);
    });
}

// A program folder of its own, scripted prompts and an end of program that only records.
class FrameWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ui::StartApp();
        Globals::AppFolder = dir.Path();
        Globals::IniFile = dir.File("editor.ini");
        Globals::AlwaysOnTop = false;
        frame::SetHelpObject(frame::cwinhelp("editor"));
        // Hiding the window lets its modal call return; a counter alone would leave the case
        // waiting in the window for good.
        frame::EndProgram = [this] {
            ++ended;
            if (ending) ending->Hide();
        };
    }
    void TearDown() override {
        // The hook set in SetUp holds this fixture, which is destroyed after the case, so it must
        // not stay installed.
        frame::EndProgram = [] { ui::End(); };
    }

    TestFolder dir;
    kernel::ScriptedPrompts prompts;
    // Declared after prompts, which it refers to, and so destroyed before it.
    kernel::ScopedPrompts scope{prompts};
    int ended = 0;
    ui::Form* ending = nullptr; // the modal window an end of program closes
};

} // namespace

TEST_F(FrameWindows, CrashBoxShowsWritesTheLogAndEnds) {
    frame::fcrashbox box;
    ending = &box;
    box.Component = "editor";
    box.Version = "1.0.0.0001";
    box.ErrModule = "cgame";
    box.Routine = "LoadPGN";
    box.Location = 4;
    box.ErrorNumber = -5;
    box.ErrorText = "bad";
    when_shown(box, [&] { ui::test::Click(box.kOKButton); });
    box.ShowCrash();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(box.kTitle.Caption(), "An unrecoverable program error has occured.");
    EXPECT_EQ(box.kComponent.Caption(), "editor");
    EXPECT_EQ(box.kErrorNumber.Caption(), "-5");
    EXPECT_EQ(box.kTerminateLabel.Caption(), "This program must terminate. Click 'OK'.");
    EXPECT_NE(box.kCrashLog.Caption().find("have been saved"), std::string::npos);
    std::string log = read_all(dir.File("crashlog.txt"));
    // Eight characters are the six of the component, in capitals here, and CR LF.
    EXPECT_EQ(log.substr(0, 8), "EDITOR\r\n");
    EXPECT_NE(log.find("Error -5 (bad)\r\n"), std::string::npos);
}

TEST_F(FrameWindows, CrashBoxSaysWhenTheLogCannotBeWritten) {
    // Nothing creates this folder, so the log has no place to go; the box must still open and
    // close on its button.
    Globals::AppFolder = dir.File("missing");
    frame::fcrashbox box;
    ending = &box;
    when_shown(box, [&] { ui::test::Click(box.kOKButton); });
    box.ShowCrash();
    EXPECT_NE(box.kCrashLog.Caption().find("could not be saved"), std::string::npos);
}

TEST_F(FrameWindows, SaveWarningAnswers) {
    struct Case {
        int key;
        bool tick;
        bool save;
        const char* setting;
    } cases[] = {
        {ui::vbKeyReturn, false, true, ""},
        {ui::vbKeyEscape, false, false, ""},
        {ui::vbKeyEscape, true, false, "False"},
    };
    for (const auto& c : cases) {
        // Each round starts without a stored answer, or the "False" of one round could reach the
        // next.
        std::remove(Globals::IniFile.c_str());
        frame::fWarnSave warn;
        when_shown(warn, [&] {
            if (c.tick) {
                ui::test::Click(warn.kShowWarning);
                ui::test::Click(warn.kShowWarning); // cleared again: stays off
            }
            ui::test::PressKey(warn.kSaveButton, c.key);
        });
        EXPECT_EQ(warn.OKToSave(), c.save);
        EXPECT_EQ(BGenUtil::IniRead("Options", "SaveWarning", ""), c.setting);
    }
}

TEST_F(FrameWindows, FontTestAnswers) {
    const char* bin = std::getenv("ORVANTA_BIN");
    // Ends the case before a null pointer can be made into a std::string.
    ASSERT_NE(bin, nullptr);
    ASSERT_GT(ui::AddFontFile(std::string(bin) + "/casefont.ttf"), 0);
    // Buttons 0 and 1 both give result 0; only the count of ends tells them apart.
    struct Case {
        int16_t button;
        int32_t result;
        int ends;
    } cases[] = {{0, 0, 0}, {2, 1, 0}, {1, 0, 1}};
    for (const auto& c : cases) {
        ended = 0;
        frame::ffont test;
        // Set anew each round, as the window of the round before no longer exists.
        ending = &test;
        when_shown(test, [&] {
            ui::test::Click(test.kAskButton[3]); // help: the window stays
            EXPECT_TRUE(test.Visible());
            ui::test::Click(test.kAskButton[c.button]);
        });
        EXPECT_EQ(test.TestFont(), c.result);
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(test.kManLabel.Caption(), "q");
        EXPECT_EQ(test.kManLabel.FontName(), "Chess Cases");
    }
}

TEST_F(FrameWindows, OneTimeWindowsHonourTheirFlags) {
    {
        frame::ftutrchap chap;
        when_shown(chap, [&] { ui::test::Click(chap.kDoneButton); });
        chap.ShowTutorial();
        // The sentence has 65 characters; with CR LF that makes 67.
        EXPECT_EQ(chap.kTextLabel.Caption().substr(0, 67),
                  "After adding a chapter, you typically would do one of two things:\r\n");
        EXPECT_EQ(BGenUtil::IniRead("ShowTutorial", "NewChapter", ""), "");
    }
    {
        frame::fitwarn warn;
        when_shown(warn, [&] {
            EXPECT_EQ(warn.Caption(), "WARNING");
            // The box is ticked before Escape, because the key closes the window.
            ui::test::Click(warn.kNoShow);
            ui::test::PressKey(warn.kDoneButton, ui::vbKeyEscape);
        });
        warn.ShowTutorial();
        EXPECT_NE(warn.kTextBox.Text().find("Orvanta.Unless"), std::string::npos);
        EXPECT_EQ(BGenUtil::IniRead("InfoWindows", "fitwarn", ""), "False");
    }
    frame::fitwarn again;
    // The object is new, so the flag must hold beyond the window that set it. No answer is queued:
    // a window that did open would wait for ever.
    again.ShowTutorial(); // returns at once: nothing to answer
    EXPECT_FALSE(again.Loaded());
}

TEST_F(FrameWindows, AboutBoxTexts) {
    ui::App().SetTitle("Orvanta Game and Book Editor");
    frame::fabout about;
    when_shown(about, [&] { ui::test::PressKey(about.kOKButton, ui::vbKeyReturn); });
    about.Show(ui::vbModal);
    // The window is unloaded but its object lives on, so the labels can still be read below.
    EXPECT_FALSE(about.Loaded());
    EXPECT_EQ(about.Caption(), "About ...");
    EXPECT_EQ(about.kAppTitle.Caption(), "Orvanta Game and Book Editor");
    EXPECT_EQ(about.kVersion.Caption(), frame::AboutVersionText());
    EXPECT_EQ(about.kVersion.Caption().substr(0, 8), "Version ");
}

TEST_F(FrameWindows, SplashClosesItselfAfterTwoSeconds) {
    frame::fsplash splash;
    splash.Let_AppName("  Game and Book Editor ");
    uint32_t start = kernel::GetTickCount();
    splash.Load();
    // No answer is queued: the window has to close by itself. The lower limit leaves 100 ms of
    // slack under two seconds, the upper one room for a slow machine.
    splash.Show(ui::vbModal);
    uint32_t took = kernel::GetTickCount() - start;
    EXPECT_GE(took, 1900u);
    EXPECT_LT(took, 6000u);
    EXPECT_EQ(splash.kAppNameLabel.Caption(), "Game and Book Editor");
    EXPECT_EQ(splash.kTitle1Label.Caption(), "Varnhollow Orvanta\x99");
    EXPECT_FALSE(splash.Loaded());
}
