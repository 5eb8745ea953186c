/*
 * Drives the diagram program's start-up through diagram::Main with a real window and checks what
 * it leaves behind in the ini files, in the recorded prompts and on the board. The first test
 * starts with defaults still to be written, then sets up a position by simulated drags, saves a
 * picture and leaves through the Exit menu. The second writes a font name, the trace switch and
 * the notice flags beforehand and expects the start to respect them. Closing the window belongs to
 * both tests, because some results are written only then.
 */
#include "boarddisplay/cboard.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/tests/startupfixture.h"
#include "kernel/module.h"
#include "kernel/profile.h"
#include "kernel/prompt.h"
#include "programs/diagram/start.h"
#include "programs/diagram/window/fdiagram.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

class DiagramStart : public frametest::StartupFixture {
protected:
    DiagramStart() : StartupFixture({"diagram.ini", "global.ini", "crashlog.txt", "diag_1.trc"}) {
        // The chess font ships in the program folder.
        std::filesystem::path font = kernel::ProgramFolder() + "/casefont.ttf";
        // copy_file without options fails when the target exists, so the font is copied only if it
        // is missing.
        if (!std::filesystem::exists(font)) std::filesystem::copy_file(ORVANTA_FONT_FILE, font);
    }
};

} // namespace

// A first start: the chess-font defaults are written, the window comes up with its empty
// board and the men in the chess font, the two one-time notices are given.
TEST_F(DiagramStart, FirstStartBringsUpTheDiagramWindow) {
    frametest::AnswerFontTest();
    diagram::fDiagram window(diagram::Variant::Diagram);
    diagram::Main(window);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(Globals::IniFile, kernel::ProgramFolder() + "/diagram.ini");
    EXPECT_EQ(kernel::ProfileSectionKeys("ChessFont", Globals::IniFile),
              (std::vector<std::string>{"DefaultName", "DefaultString", "FontName", "FontString"}));
    // Twelve characters, one for each label of the box: index 1 is "q", the caption that
    // kBoxLabel[1] must show below.
    EXPECT_EQ(BGenUtil::IniRead("ChessFont", "FontString", ""), "kqrbnplwtvmo");
    EXPECT_TRUE(ui::FontExists("Chess Cases"));
    EXPECT_EQ(window.kBoxLabel[1].FontName(), "Chess Cases");
    EXPECT_EQ(window.kBoxLabel[1].Caption(), "q");
    EXPECT_EQ(window.Board().Get_BoardImage(), std::string(64, ' '));
    ASSERT_FALSE(prompts.Messages.empty());
    EXPECT_EQ(prompts.Messages[0].Title, "Check Your Version!");
    EXPECT_EQ(BGenUtil::IniReadFile("ChessFont", "SeeTheQueen", "", "global.ini"), "1");
    EXPECT_FALSE(Globals::TraceOn);

    // The main window as a person sees it, with a position set up by dragging.
    window.Board().SetStartingPosition();
    ui::test::DragDrop(window.kTableControls.kSquareLabel[12],
                       window.kTableControls.kSquareLabel[28]);
    // Label 7 is the second row of the right-hand column (7 = 1 + 6). A drop from the box places
    // its man and leaves the label as it was.
    ui::test::DragDrop(window.kBoxLabel[7], window.kTableControls.kSquareLabel[35]);
    ui::DoEvents();
    std::string path = (std::filesystem::path(::testing::TempDir()) / "diagram.png").string();
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(bin).parent_path() / "diagram.png").string();
    ASSERT_TRUE(ui::test::SavePng(window, path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // Exit unloads the window, and the orientation is written on the way out. The board was not
    // flipped, hence "1" below.
    ui::test::ChooseMenu(*window.mnuFX);
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(BGenUtil::IniRead("Appearance", "Orientation", ""), "1");
}

TEST_F(DiagramStart, AFilledFontSectionIsLeftAlone) {
    // Main has not run yet, so the globals are set by hand: the ini writes below need the path.
    Globals::AppFolder = kernel::ProgramFolder();
    Globals::IniFile = kernel::ProgramFolder() + "/diagram.ini";
    kernel::WritePrivateProfileString("ChessFont", "FontName", "My Font", Globals::IniFile);
    kernel::WritePrivateProfileString("Debug", "Trace", "1", Globals::IniFile);
    BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "1", "global.ini");
    BGenUtil::IniWriteFile("License", "NoShowVersionWarning", "True", "global.ini");
    diagram::fDiagram window(diagram::Variant::Diagram);
    diagram::Main(window);
    EXPECT_EQ(kernel::ProfileSectionKeys("ChessFont", Globals::IniFile),
              (std::vector<std::string>{"FontName"}));
    EXPECT_TRUE(Globals::TraceOn);
    EXPECT_TRUE(prompts.Messages.empty());
    window.Unload();
    EXPECT_TRUE(std::filesystem::exists(kernel::ProgramFolder() + "/diag_1.trc"));
}
