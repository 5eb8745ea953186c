/*
 * Runs the whole start-up once, from no ini files to a visible frame, and answers the splash and
 * welcome windows on the way. A posted callback does the answering, because Main shows those
 * windows before it returns. The case then checks the order of the windows, the one prompt and the
 * ini path, saves a picture and unloads the frame, which must end the program exactly once.
 */
#include "common/globals.h"
#include "drills/framework/fintro.h"
#include "drills/squarequiz/bmain.h"
#include "drills/squarequiz/fmdi.h"
#include "frame/endprogram.h"
#include "frame/fsplash.h"
#include "kernel/module.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Runs the program's start-up in the test's program folder against its real frame.
TEST(SquareStartup, OpensTheFrameWithItsWelcomeAndSavesAPicture) {
    ui::StartApp();
    const std::string bin = kernel::ProgramFolder();
    // Settings left by an earlier run would keep this from being a first start.
    for (const char* f : {"squarequiz.ini", "global.ini"})
        std::remove((bin + "/" + f).c_str());
    std::filesystem::copy_file(
        std::filesystem::path(std::getenv("ORVANTA_BIN") ? std::getenv("ORVANTA_BIN") : ".") /
            "bcapp.txt",
        bin + "/bcapp.txt", std::filesystem::copy_options::overwrite_existing);
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    int ended = 0;
    frame::EndProgram = [&] { ++ended; };
    std::vector<std::string> shown;
    // The callback posts itself again until the welcome window has been answered. The splash only
    // has its timer fired, and polling goes on after it.
    std::function<void()> answer = [&] {
        ui::test::Post([&] {
            for (ui::Form* f : ui::Forms()) {
                if (auto* s = dynamic_cast<frame::fsplash*>(f); s && s->Visible()) {
                    shown.push_back("splash");
                    ui::test::FireTimer(s->kTimer);
                }
                if (auto* i = dynamic_cast<drills::fintro*>(f); i && i->Visible()) {
                    shown.push_back(i->Caption());
                    EXPECT_NE(i->kIntroText.Text().find("coordinate"), std::string::npos);
                    ui::test::Click(i->kOKButton);
                    return;
                }
            }
            answer();
        });
    };
    // This has to be queued before Main, which shows the windows it answers.
    answer();
    squarequiz::Main();
    // Start-up must not end the program; only the Unload further down raises the count to 1.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"splash", "Welcome"}));
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Check Your Version!");
    squarequiz::fMDI* frame = squarequiz::Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->Visible());
    EXPECT_EQ(Globals::IniFile, bin + "/squarequiz.ini");
    std::string path = (std::filesystem::path(::testing::TempDir()) / "squarequiz.png").string();
    if (const char* b = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(b).parent_path() / "squarequiz.png").string();
    EXPECT_TRUE(ui::test::SavePngWithMenu(*frame, frame->mnuDC, path));
    frame->Unload();
    EXPECT_EQ(ended, 1);
    squarequiz::CloseFrame();
    for (const char* f : {"squarequiz.ini", "global.ini", "bcapp.txt"})
        std::remove((bin + "/" + f).c_str());
    // The counting handler refers to the local variable ended, so it is replaced before that goes
    // out of scope.
    frame::EndProgram = [] { ui::End(); };
}

} // namespace
