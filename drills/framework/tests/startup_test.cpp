/*
 * Runs drills::Main on the test program and checks which windows and messages appear, what is
 * written to the ini file and how a failure is reported. Start-up opens its windows one after
 * another, so answer_windows keeps queueing itself and closes whichever is up, while message boxes
 * go to the scripted prompts. What one call of Main stores in the program folder decides what the
 * next call in the same test shows.
 */
#include "testdrill.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "drills/framework/drillstartup.h"
#include "drills/framework/fintro.h"
#include "frame/cdebug.h"
#include "frame/endprogram.h"
#include "frame/ffont.h"
#include "frame/fsplash.h"
#include "kernel/module.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdio>
#include <fstream>

namespace drilltest {
namespace {

// Start-up works in the program folder of the test, cleaned before and after.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        ui::StartApp();
        clean();
        // Counts the request to end; the real one would stop the test process. TearDown puts it
        // back.
        frame::EndProgram = [this] { ++ended; };
        std::ofstream(kernel::ProgramFolder() + "/tsapp.txt", std::ios::binary)
            << "Welcome to the test drills.\r\n";
    }
    void TearDown() override {
        // Set before events are run, so that a queued answer_windows step returns without queueing
        // another and none is left holding a pointer to this fixture.
        stop = true;
        drills::CloseMainFrame();
        ui::DoEvents();
        clean();
        frame::EndProgram = [] { ui::End(); };
    }
    void clean() {
        for (const char* f : {"drilltest.ini", "global.ini", "tsapp.txt", "crashlog.txt"})
            std::remove((kernel::ProgramFolder() + "/" + f).c_str());
    }
    // Answers each modal window of the start-up as a user would, noting its name.
    void answer_windows() {
        ui::test::Post([this] {
            if (stop) return;
            for (ui::Form* f : ui::Forms()) {
                // The main frame stays open after start-up and needs no answer.
                if (!f->Visible() || f->Name() == "fMDI") continue;
                shown.push_back(f->Name());
                // The splash is closed by its timer, fired here at once instead of waited for.
                if (auto* s = dynamic_cast<frame::fsplash*>(f)) ui::test::FireTimer(s->kTimer);
                if (auto* font = dynamic_cast<frame::ffont*>(f))
                    ui::test::Click(font->kAskButton[0]);
                if (auto* intro = dynamic_cast<drills::fintro*>(f)) {
                    EXPECT_EQ(intro->Caption(), "Welcome");
                    if (tick_dont_show) ui::test::Click(intro->kDontShow);
                    ui::test::Click(intro->kOKButton);
                }
                // One window a pass, since closing it can change the list being walked.
                break;
            }
            answer_windows();
        });
    }

    std::vector<std::string> log, shown;
    RecordingDrill* window = nullptr;
    // Declared before scope, which refers to it, so it is destroyed after it.
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    int ended = 0;
    bool stop = false, tick_dont_show = false;
};

TEST_F(Startup, RunsItsStepsInOrderAndOnlyOnceWhatIsOnce) {
    drills::DrillProgram p = TestProgram(log, window);
    answer_windows();
    drills::Main(p);
    EXPECT_EQ(ended, 0);
    ASSERT_NE(drills::MainFrame(), nullptr);
    EXPECT_TRUE(drills::MainFrame()->Visible());
    EXPECT_EQ(Globals::IniFile, kernel::ProgramFolder() + "/drilltest.ini");
    EXPECT_EQ(shown, (std::vector<std::string>{"fsplash", "ffont", "fintro"}));
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Check Your Version!");

    // Once the notice was given and the font seen: the splash and the welcome only, and
    // no welcome after "Don't show this again".
    shown.clear();
    tick_dont_show = true;
    drills::Main(p);
    EXPECT_EQ(shown, (std::vector<std::string>{"fsplash", "fintro"}));
    // The tick is stored under the program's introduction id, which is why the third start shows
    // the splash alone.
    EXPECT_EQ(BGenUtil::IniRead("tsapp", "ShowIntro", ""), "False");
    shown.clear();
    drills::Main(p);
    EXPECT_EQ(shown, std::vector<std::string>{"fsplash"});
    EXPECT_EQ(prompts.Messages.size(), 1u);
}

TEST_F(Startup, AFailureShowsTheStartupErrorBoxWithItsLocationAndEnds) {
    drills::DrillProgram p = TestProgram(log, window);
    p.InitObjects = [] { kernel::Raise(53, "fgame", "File not found"); };
    drills::Main(p);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Startup Error");
    EXPECT_EQ(prompts.Messages[0].Icon(), kernel::vbCritical);
    // The text up to the location is 17 + 14 + 13 = 44 characters long, so the number starts at
    // index 44. Whatever follows "103." is left unchecked.
    EXPECT_EQ(prompts.Messages[0].Prompt.substr(0, 44),
              "Startup error 53 File not found at location ");
    EXPECT_EQ(prompts.Messages[0].Prompt.substr(44, 4), "103.");
    EXPECT_EQ(drills::MainFrame(), nullptr);
}

TEST_F(Startup, ADescriptionThatEndsASentenceGoesOnWithoutItsFullStop) {
    drills::DrillProgram p = TestProgram(log, window);
    p.InitObjects = [] {
        kernel::Raise(53, "fgame", "The drill book b.fil is damaged: it holds no games.");
    };
    drills::Main(p);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    // The description ends in a full stop, which must go before " at location" is added: 17 + 50 +
    // 13 + 4 = 84 characters.
    EXPECT_EQ(prompts.Messages[0].Prompt.substr(0, 84),
              "Startup error 53 The drill book b.fil is damaged: it holds no games at location "
              "103.");
}

} // namespace
} // namespace drilltest
