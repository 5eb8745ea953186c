// The program's start-up against the real main window in the program folder, and the
// picture of the main window with a game open.
#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "controls/common/testing/hostactions.h"
#include "frame/fsplash.h"
#include "frame/tests/startupfixture.h"
#include "kernel/module.h"
#include "library/covb1.h"
#include "library/tests/damaged_book.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/fmain.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "programs/hoardex/start.h"
#include "programs/hoardex/tests/library_fixture.h"
#include "tree/treeview.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class HoardexStart : public frametest::StartupFixture {
protected:
    HoardexStart()
        : StartupFixture({"hoardex.ini", "global.ini", "crashlog.txt", "hoardex_1.trc"}) {
        fs::path font = kernel::ProgramFolder() + "/casefont.ttf";
        if (!fs::exists(font)) fs::copy_file(ORVANTA_FONT_FILE, font);
        books = fs::temp_directory_path() / ("hoardex_start_" + std::to_string(::getpid()));
        fs::remove_all(books);
        fs::create_directories(books);
        library::covb1 book;
        book.NewBook();
        book.Let_BookTitle("Lessons");
        std::string c = book.AddChapter("");
        book.Let_ChapterTitle(c, "Open games");
        book.Let_ChapterGamesBuffer(
            c,
            "[Event \"Club\"]\r\n[White \"Anna\"]\r\n[Black \"Boris\"]\r\n[Title \"Italian\"]\r\n"
            "[Result \"1-0\"]\r\n\r\n1. e4 e5 2. Nf3 (2. Nc3 Nf6 3. f4) 2... Nc6 3. Bc4 {the "
            "Italian game} Bc5 4. c3 Nf6 5. d4 exd4 6. cxd4 Bb4+ 1-0\r\n");
        EXPECT_EQ(book.SaveBook((books / "lessons.ovb").string()), 0);
        book.FreeObjects();
    }
    // A start on the books' folder with the command line given and the one-time notices
    // already seen.
    void quiet_start(const std::string& command) {
        ui::App().SetCommand(command);
        Globals::AppFolder = kernel::ProgramFolder();
        Globals::IniFile = kernel::ProgramFolder() + "/hoardex.ini";
        BGenUtil::IniWrite("Paths", "OVBPath", books.string());
        BGenUtil::IniWrite("ShowTutorial", "LibraryWindow", false);
        BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "1", "global.ini");
        BGenUtil::IniWriteFile("License", "NoShowVersionWarning", "True", "global.ini");
    }
    ~HoardexStart() override {
        std::error_code ec;
        fs::remove_all(books, ec);
    }
    fs::path books;
};

// A first start: the window opens in library mode on the folder of the settings, the
// one-time notices are given; the chess player opens a book, a chapter and a game.
TEST_F(HoardexStart, FirstStartShowsTheLibraryAndAGameOpensInTheViewer) {
    ui::App().SetCommand("nosplash");
    Globals::AppFolder = kernel::ProgramFolder();
    Globals::IniFile = kernel::ProgramFolder() + "/hoardex.ini";
    BGenUtil::IniWrite("Paths", "OVBPath", books.string());
    BGenUtil::IniWrite("ShowTutorial", "LibraryWindow", false);
    BGenUtil::IniWrite("ShowTutorial", "GameWindow", false);
    frametest::AnswerFontTest();
    hoardex::fMain window;
    hoardex::Main(window);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(Globals::IniFile, kernel::ProgramFolder() + "/hoardex.ini");
    EXPECT_EQ(window.Get_WindowMode(), 0);
    EXPECT_EQ(window.Caption(), std::string("Orvanta") + char(153) + " Personal Game Library");
    ASSERT_FALSE(prompts.Messages.empty());
    EXPECT_EQ(prompts.Messages[0].Title, "Check Your Version!");
    ASSERT_EQ(window.kBookTree.Nodes().Count(), 1);
    EXPECT_EQ(window.kBookTree.Nodes().Item(1).Text(), "Lessons");
    EXPECT_FALSE(Globals::TraceOn);
    EXPECT_EQ(gameframe::VaryWindows().Component(), "HOARDEX");

    // The book, its chapter and the game, as the user picks them.
    hoardex::test::ClickTreeNode(window.kBookTree, "Lessons");
    hoardex::test::ClickTreeNode(window.kBookTree, "Open games");
    controls::testing::DblClickCell(window.kGameList, 1, 1);
    ui::DoEvents();
    ASSERT_EQ(window.Get_WindowMode(), 1);
    window.kPgn.kTable.SetFocus();
    for (int i = 0; i < 6; ++i)
        ui::test::PressKey(window.kPgn.kTable, ui::vbKeyDown);
    ui::DoEvents();

    std::string path = (fs::path(::testing::TempDir()) / "hoardex.png").string();
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (fs::path(bin).parent_path() / "hoardex.png").string();
    ASSERT_TRUE(ui::test::SavePng(window, path));
    EXPECT_GT(fs::file_size(path), 1000u);

    ui::test::ChooseMenu(window.mnuFX);
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(BGenUtil::IniRead("Restart", "LastGameMove", ""), "B3");
    EXPECT_EQ(BGenUtil::IniRead("Restart", "LastFile", ""), (books / "lessons.ovb").string());
}

// A damaged book among the books (one whose records raise an error of the record client
// as they are read): the start-up leaves it out of the list and shows no error box.
TEST_F(HoardexStart, ADamagedBookInTheFolderIsLeftOutWithoutAnErrorBox) {
    library::covb1 small;
    small.NewBook();
    small.Let_BookTitle("Damaged");
    small.Let_ChapterGamesBuffer(small.AddChapter(""), "[Event \"E\"]\r\n\r\n1. e4 e5 *\r\n");
    const std::string bad = (books / "bad.ovb").string();
    ASSERT_EQ(small.SaveBook(bad), 0);
    ASSERT_NE(booktest::DamageARecord(bad), "") << "no damage of the records themselves";
    quiet_start("nosplash");
    hoardex::fMain window;
    hoardex::Main(window);
    EXPECT_EQ(ended, 0);
    for (const auto& m : prompts.Messages)
        EXPECT_EQ(m.Prompt.find("must terminate"), std::string::npos) << m.Prompt;
    ASSERT_EQ(window.kBookTree.Nodes().Count(), 1);
    EXPECT_EQ(window.kBookTree.Nodes().Item(1).Text(), "Lessons");
    EXPECT_FALSE(fs::exists(kernel::ProgramFolder() + "/crashlog.txt"));
    window.Unload();
}

// Without a command line the splash window comes first, titled for the library.
TEST_F(HoardexStart, TheSplashWindowBearsTheLibrarysTitle) {
    quiet_start("");
    std::string title, name;
    int tries = 0;
    std::function<void()> answer = [&] {
        for (ui::Form* f : ui::Forms())
            if (auto* splash = dynamic_cast<frame::fsplash*>(f); splash && splash->Visible()) {
                title = splash->kTitle1Label.Caption();
                name = splash->kAppNameLabel.Caption();
                ui::test::FireTimer(splash->kTimer);
                return;
            }
        if (++tries < 1000) ui::test::Post(answer);
    };
    ui::test::Post(answer);
    hoardex::fMain window;
    hoardex::Main(window);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(title, "Varnhollow Software");
    EXPECT_EQ(name, "Personal Game Library");
    window.Unload();
}

// Tracing on: the trace files carry the program's own name, never the editor's "edit".
TEST_F(HoardexStart, TraceFilesCarryTheProgramsName) {
    ui::App().SetCommand("nosplash");
    Globals::AppFolder = kernel::ProgramFolder();
    Globals::IniFile = kernel::ProgramFolder() + "/hoardex.ini";
    BGenUtil::IniWrite("Paths", "OVBPath", books.string());
    BGenUtil::IniWrite("Debug", "Trace", "1");
    BGenUtil::IniWrite("ShowTutorial", "LibraryWindow", false);
    BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "1", "global.ini");
    BGenUtil::IniWriteFile("License", "NoShowVersionWarning", "True", "global.ini");
    hoardex::fMain window;
    hoardex::Main(window);
    EXPECT_TRUE(Globals::TraceOn);
    EXPECT_TRUE(prompts.Messages.empty());
    window.Unload();
    EXPECT_TRUE(fs::exists(kernel::ProgramFolder() + "/hoardex_1.trc"));
    EXPECT_FALSE(fs::exists(kernel::ProgramFolder() + "/edit_1.trc"));
}

} // namespace
