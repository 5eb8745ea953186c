/*
 * Runs the program's real start-up, once with its files in place and once without the drill book,
 * and checks the help topics of the drills. The start-up tests share process-wide state: the files
 * in the program folder, the main frame, the game source and the EndProgram hook. Each of them
 * therefore sets up what it needs and puts the hook back at its end.
 */
#include "common/globals.h"
#include "drills/framework/drillstartup.h"
#include "drills/framework/fintro.h"
#include "drills/framework/standardframe.h"
#include "drills/notequiz/bmain.h"
#include "drills/notequiz/cgndrill.h"
#include "drills/notequiz/fgame.h"
#include "frame/endprogram.h"
#include "frame/fsplash.h"
#include "kernel/module.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Without ORVANTA_BIN the files are looked for in the current folder.
std::string bin_file(const char* name) {
    return (fs::path(std::getenv("ORVANTA_BIN") ? std::getenv("ORVANTA_BIN") : ".") / name)
        .string();
}

// Answers the splash and the welcome window as they come up.
void answer_windows(std::vector<std::string>& shown) {
    // Posting returns at once, and the pass over the forms runs when the start-up handles events.
    // A pass that finds no welcome window posts another. The list is held by reference, so it must
    // outlive the whole chain.
    ui::test::Post([&shown] {
        for (ui::Form* f : ui::Forms()) {
            if (auto* s = dynamic_cast<frame::fsplash*>(f); s && s->Visible()) {
                shown.push_back("splash");
                // Firing the timer by hand spares the test the splash's real waiting time. There
                // is no return here, so the same pass can still find the welcome window.
                ui::test::FireTimer(s->kTimer);
            }
            if (auto* i = dynamic_cast<drills::fintro*>(f); i && i->Visible()) {
                shown.push_back(i->Caption());
                ui::test::Click(i->kOKButton);
                // The welcome window is the last one to answer, so leaving here without a new post
                // ends the chain.
                return;
            }
        }
        answer_windows(shown);
    });
}

// Runs the program's start-up in the test's program folder against its real frame.
TEST(NotequizStartup, OpensTheFrameWithItsDrillMenuAndSavesAPicture) {
    ui::StartApp();
    const std::string bin = kernel::ProgramFolder();
    // Settings left by an earlier run would change what the start-up shows, so both files go
    // first.
    for (const char* f : {"notequiz.ini", "global.ini"})
        std::remove((bin + "/" + f).c_str());
    for (const char* f : {"gnapp.txt", "notequiz.fil"})
        fs::copy_file(bin_file(f), bin + "/" + f, fs::copy_options::overwrite_existing);
    // Other tests may have the font file mapped: it is only ever put in place whole.
    std::error_code ec;
    if (!fs::exists(bin + "/casefont.ttf", ec)) {
        // The process id keeps two test processes from writing the same partial file. The rename
        // within one folder then swaps the finished copy in, and the remove clears a partial file
        // left by a failed step.
        std::string part = bin + "/casefont.ttf.part" + std::to_string(::getpid());
        fs::copy_file(bin_file("casefont.ttf"), part, ec);
        if (!ec) fs::rename(part, bin + "/casefont.ttf", ec);
        fs::remove(part, ec);
    }
    // The chess font was seen before: no font test window.
    std::ofstream(bin + "/global.ini") << "[ChessFont]\nSeeTheQueen=1\n";
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    int ended = 0;
    // Counting replaces the real ending, which would take the test process down with it.
    frame::EndProgram = [&] { ++ended; };
    std::vector<std::string> shown;
    // This has to come before Main, which brings up the windows that the posted passes answer.
    answer_windows(shown);
    drills::Main(notequiz::Program());
    EXPECT_EQ(ended, 0);
    ASSERT_NE(notequiz::GameSource(), nullptr);
    EXPECT_GE(notequiz::GameSource()->DrillGameCount(), 1);
    auto* frame = dynamic_cast<drills::fMDI*>(drills::MainFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->Visible());
    EXPECT_EQ(frame->mnuDN1[1].Caption(), "Format drill area");
    EXPECT_EQ(frame->mnuDBN[2].Caption(), "Move Representation");
    EXPECT_EQ(frame->mnuDBN[7].Caption(), "Configuring Drills");
    EXPECT_FALSE(frame->mnuDB.Enabled()); // until the setup drill is done
    std::string path = (fs::path(::testing::TempDir()) / "notequiz.png").string();
    // With ORVANTA_BIN set, the picture goes into the parent of that folder instead of the
    // temporary one.
    if (const char* b = std::getenv("ORVANTA_BIN"))
        path = (fs::path(b).parent_path() / "notequiz.png").string();
    EXPECT_TRUE(ui::test::SavePngWithMenu(*frame, frame->mnuD, path));
    frame->Unload();
    // The hidden game window goes with the frame, before the program ends.
    EXPECT_EQ(notequiz::GameSource(), nullptr);
    EXPECT_EQ(ended, 1);
    // Frame and game source are released so that a following test finds neither.
    drills::CloseMainFrame();
    notequiz::ReleaseGameSource();
    for (const char* f : {"notequiz.ini", "global.ini", "gnapp.txt", "notequiz.fil"})
        std::remove((bin + "/" + f).c_str());
    // The counting hook refers to a local variable and must not outlive this test.
    frame::EndProgram = [] { ui::End(); };
}

// Without its drill book the program stops at once with a clear message.
TEST(NotequizStartup, AMissingDrillBookStopsTheStartWithAMessage) {
    ui::StartApp();
    const std::string bin = kernel::ProgramFolder();
    // Removing the book here makes the test independent of what ran before it.
    std::remove((bin + "/notequiz.fil").c_str());
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    int ended = 0;
    frame::EndProgram = [&] { ++ended; };
    drills::Main(notequiz::Program());
    // An assertion, because the lines below read the first message and need it to exist.
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Startup Error");
    EXPECT_NE(prompts.Messages[0].Prompt.find("notequiz.fil is missing"), std::string::npos);
    EXPECT_EQ(drills::MainFrame(), nullptr);
    EXPECT_EQ(notequiz::GameSource(), nullptr);
    frame::EndProgram = [] { ui::End(); };
    std::remove((bin + "/notequiz.ini").c_str());
}

TEST(NotequizDrills, EachDrillOpensItsHelpTopic) {
    EXPECT_EQ(notequiz::MakeSetupDrill()->HelpContext(), 20000);
    // Topics are 100 apart, so drill 3 has 21300; the number after a failure names the drill.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(notequiz::MakeBasicDrill(n)->HelpContext(), 21000 + 100 * n) << n;
    EXPECT_EQ(notequiz::MakeConfigurableDrill()->HelpContext(), 21900);
}

} // namespace
