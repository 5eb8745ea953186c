/*
 * Covers three helpers of the frame: cwinhelp, which turns a help request into a page and anchor
 * of the help window, SetAlwaysOnTop, and cchessfont, which translates font strings and looks men
 * up in them. Each test starts the window layer first and then reads the result back from the
 * window, form or map.
 */
#include "common/globals.h"
#include "common/tests/test_folder.h"
#include "frame/alwaysontop.h"
#include "frame/cchessfont.h"
#include "frame/cwinhelp.h"
#include "help/help.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/form.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

TEST(HelpAccess, OpensTheProgramsFilesAtTheirTopics) {
    ui::StartApp();
    TestFolder dir;
    Globals::AppFolder = dir.Path();
    std::filesystem::create_directory(dir.File("help"));
    // No gamelibs page is made, which is what the last step of the test relies on.
    for (const char* name : {"editor", "validate", "ovfonts"})
        std::ofstream(dir.File(std::string("help/") + name + ".html"))
            << "<html><body><a id=\"2000\">topic</a></body></html>";
    frame::cwinhelp help("editor");
    // The paths keep the .hlp ending, although the window opens the .html page of that name in the
    // help folder.
    EXPECT_EQ(help.AppHelpFile(), dir.File("editor.hlp"));
    EXPECT_EQ(help.SupportHelpFile(), dir.File("support.hlp"));
    EXPECT_EQ(help.PGNFileHelpFile(), dir.File("pgnfile.hlp"));

    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    help.ShowValidateContext(2000);
    EXPECT_TRUE(help::HelpWindowVisible());
    // The topic number becomes the anchor, 2000 giving #2000; the contents call below opens the
    // page without one.
    EXPECT_EQ(help::HelpWindowLocation(), dir.File("help/validate.html") + "#2000");
    help.ShowAppContents();
    EXPECT_EQ(help::HelpWindowLocation(), dir.File("help/editor.html"));
    help.HelpQuit();
    EXPECT_FALSE(help::HelpWindowVisible());
    EXPECT_TRUE(prompts.Messages.empty());

    help.ShowGamelibContents(); // no such file
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_NE(prompts.Messages[0].Prompt.find("gamelibs.html\" cannot be found."),
              std::string::npos);
}

TEST(AlwaysOnTop, PutsAWindowInAndOutOfTheTopBandWithoutMovingIt) {
    ui::StartApp();
    ui::Form form("fTest");
    form.Move(600, 600, 3000, 2000);
    form.Show();
    // Read from the form after Show, so that the loop compares with where the window stands and
    // not with the numbers asked for.
    float left = form.Left(), top = form.Top(), width = form.Width();
    // A value other than 0 means on, negative ones too: -3 does the same as 1.
    struct Case {
        int16_t on;
        bool top;
    } cases[] = {{0, false}, {1, true}, {0, false}, {-3, true}};
    for (const auto& c : cases) {
        frame::SetAlwaysOnTop(form, c.on);
        EXPECT_EQ(form.AlwaysOnTop(), c.top) << c.on;
        EXPECT_EQ(form.Left(), left);
        EXPECT_EQ(form.Top(), top);
        EXPECT_EQ(form.Width(), width);
    }
    form.Unload();
}

TEST(ChessFontMap, StoresTranslatedStringsAndLooksUpMen) {
    ui::StartApp();
    cchessfont map;
    EXPECT_EQ(map.Get_FontString(), "KQRBNPkqrbnp");
    EXPECT_EQ(map.ManString(), "KQRBNPkqrbnp");
    EXPECT_EQ(map.FontCharacter("K"), "K");
    EXPECT_EQ(map.Font()->Name(), ui::NewFont("Courier New", 8.25f)->Name());
    // Both calls must return the same font object, not a new one each time.
    EXPECT_EQ(map.Font().get(), map.Font().get());
    // ((81)) is the character with code 81, Q, so the seven codes and letters are stored as the
    // three characters KQR.
    map.Let_FontString("K((81))R");
    EXPECT_EQ(map.Get_FontString(), "KQR");
    // N is fifth in ManString and only three characters are stored, so there is nothing at its
    // place.
    EXPECT_EQ(map.FontCharacter("N"), "");
    map.Let_FontString("kqrbnplwtvmo");
    EXPECT_EQ(map.FontCharacter("q"), "w");
    EXPECT_EQ(map.Module(), "cchessfont");
}
