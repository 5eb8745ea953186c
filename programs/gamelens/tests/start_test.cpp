// The viewer's start: the command-line forms, the first start's settings, the trace file
// named after the program, and the main window opening the command line's database (its
// picture is saved for a person to look at).
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/imovelist.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "controls/quillview/quillview.h"
#include "frame/tests/startupfixture.h"
#include "kernel/module.h"
#include "kernel/profile.h"
#include "programs/gamelens/fmain.h"
#include "programs/gamelens/start.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const char* const kTwoGames =
    "[Event \"First\"]\n[Site \"Hastings\"]\n[Date \"1895.08.05\"]\n[White \"Carl\"]\n"
    "[Black \"Dora\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n\n"
    "[Event \"Second\"]\n[Site \"Leipzig\"]\n[Date \"1903.02.11\"]\n[White \"Emil\"]\n"
    "[Black \"Fay\"]\n[Result \"*\"]\n\n1. d4 d5 2. c4 *\n\n"
    "[Event \"Third\"]\n[Site \"Riga\"]\n[Date \"1911.06.30\"]\n[White \"Gustav\"]\n"
    "[Black \"Hanna\"]\n[Result \"1/2-1/2\"]\n\n1. c4 c5 1/2-1/2\n";

class GamelensStart : public frametest::StartupFixture {
protected:
    GamelensStart()
        : StartupFixture({"gamelens.ini", "global.ini", "crashlog.txt", "gamelens_1.trc"}) {
        fs::path font = kernel::ProgramFolder() + "/casefont.ttf";
        if (!fs::exists(font)) fs::copy_file(ORVANTA_FONT_FILE, font);
        files = fs::temp_directory_path() / ("gamelens_start_" + std::to_string(::getpid()));
        fs::create_directories(files / "my games");
    }
    ~GamelensStart() override { fs::remove_all(files); }

    std::string File(const std::string& name, const std::string& text) {
        fs::path p = files / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    // A start with the command line; the font test is answered when it comes.
    void Run(gamelens::fMain& window, const std::string& commandLine) {
        ui::App().SetCommand(commandLine);
        frametest::AnswerFontTest();
        gamelens::Main(window);
    }

    fs::path files;
};

TEST_F(GamelensStart, TheCommandLineNamesOneFile) {
    std::string spaced = File("my games/two games.pgn", kTwoGames);
    std::string empty = File("empty.pgn", "");
    std::string plain = File("plain.pgn", kTwoGames);
    struct Case {
        std::string Line, File;
    } cases[] = {
        {"\"" + spaced + "\"", spaced},         // quoted, blanks inside
        {spaced, spaced},                       // unquoted, blanks and all
        {"  \"" + spaced + "\"  ", spaced},     // blanks around
        {"\"" + spaced + "\" 12", spaced},      // after the closing quote: ignored
        {"\"" + spaced, ""},                    // a lone quote stays in the name
        {plain, plain},                         //
        {"   ", ""},                            // blanks only
        {"", ""},                               //
        {empty, ""},                            // an empty file
        {(files / "missing.pgn").string(), ""}, // a missing file
        {"\"\"", ""},                           // empty quotes
    };
    for (const Case& c : cases)
        EXPECT_EQ(gamelens::CommandLineFile(c.Line), c.File) << "[" << c.Line << "]";
}

TEST_F(GamelensStart, ADatabaseOnTheCommandLineOpensInTheGameList) {
    std::string db = File("my games/two games.pgn", kTwoGames);
    gamelens::fMain window;
    Run(window, "\"" + db + "\"");
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(Globals::IniFile, kernel::ProgramFolder() + "/gamelens.ini");
    EXPECT_EQ(kernel::ProfileSectionKeys("ChessFont", Globals::IniFile),
              (std::vector<std::string>{"DefaultName", "DefaultString", "FontName", "FontString"}));
    EXPECT_EQ(BGenUtil::IniReadFile("ChessFont", "SeeTheQueen", "", "global.ini"), "1");
    // No version notice in the viewer; no message at all.
    for (const auto& m : prompts.Messages)
        EXPECT_NE(m.Title, "Check Your Version!");
    EXPECT_EQ(window.Get_WindowMode(), gamelens::wmDatabase);
    EXPECT_EQ(window.Caption(), "Database: " + db);
    EXPECT_EQ(window.kGrid[2].Rows(), 4);
    EXPECT_FALSE(Globals::TraceOn);
    // The list has the keys: the arrows move its row.
    const int32_t row = window.kGrid[2].Row();
    ui::test::TypedKey(ui::vbKeyDown);
    EXPECT_EQ(window.kGrid[2].Row(), row + 1);

    // The main window as a person sees it: the game list of a database.
    std::string path = (fs::path(::testing::TempDir()) / "gamelens.png").string();
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (fs::path(bin).parent_path() / "gamelens.png").string();
    ASSERT_TRUE(ui::test::SavePng(window, path));
    EXPECT_GT(fs::file_size(path), 1000u);

    ui::test::ChooseMenu(window.mnuFX);
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(BGenUtil::IniRead("Files", "File01", ""), db);
}

TEST_F(GamelensStart, AOneGameFileOnTheCommandLineOpensOnTheBoard) {
    Globals::AppFolder = kernel::ProgramFolder();
    BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "1", "global.ini");
    std::string one =
        File("one game.pgn", "[Event \"One\"]\n[White \"Ida\"]\n[Black \"Jan\"]\n\n1. f4 e5 *\n");
    gamelens::fMain window;
    Run(window, one); // unquoted, a blank inside
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(window.Get_WindowMode(), gamelens::wmGame);
    EXPECT_EQ(window.Caption(), "Game file: one game.pgn");
    EXPECT_EQ(window.RecentFiles().Slot(1), one);
    // The viewer has the keys: the arrow walks to the first move.
    ui::test::TypedKey(ui::vbKeyDown);
    EXPECT_EQ(window.kPgn.Get_Game()->Get_CurrentGameLine()->Get_MoveList()->CurrentCol(), 1);
    EXPECT_EQ(window.kPgn.Get_Game()->Get_BoardImage()[29], 'P'); // f4
    window.Unload();
}

TEST_F(GamelensStart, AMissingCommandLineFileStartsWithNothingOpen) {
    Globals::AppFolder = kernel::ProgramFolder();
    BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "1", "global.ini");
    gamelens::fMain window;
    Run(window, (files / "missing.pgn").string());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(window.Get_WindowMode(), gamelens::wmFiles);
    window.Unload();
}

TEST_F(GamelensStart, TracingWritesAFileNamedAfterTheProgram) {
    Globals::AppFolder = kernel::ProgramFolder();
    Globals::IniFile = kernel::ProgramFolder() + "/gamelens.ini";
    kernel::WritePrivateProfileString("ChessFont", "FontName", "My Font", Globals::IniFile);
    kernel::WritePrivateProfileString("Debug", "Trace", "1", Globals::IniFile);
    BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "1", "global.ini");
    gamelens::fMain window;
    Run(window, " ");
    EXPECT_EQ(kernel::ProfileSectionKeys("ChessFont", Globals::IniFile),
              (std::vector<std::string>{"FontName"}));
    EXPECT_TRUE(Globals::TraceOn);
    window.Unload();
    EXPECT_TRUE(fs::exists(kernel::ProgramFolder() + "/gamelens_1.trc"));
}

} // namespace
