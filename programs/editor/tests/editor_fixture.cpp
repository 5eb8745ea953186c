/*
 * Gives an editor test a fresh program folder, scripted prompts and a main window, and drives that
 * window through its menus, mouse and keys. SetUp points Globals at the folder before a window
 * exists; the test then writes its files, sets realDatabase or realBook if it wants those frames,
 * and calls Start. Helpers that drive the window reach it through main, so they need Start first.
 * Answers to dialogs are queued or hooked before the action that opens them, and the messages
 * asked are read back from prompts. TearDown resets process-wide state that would outlive the
 * fixture, such as EndProgram and the command values.
 */
#include "programs/editor/tests/editor_fixture.h"

#include "chess/bstatic.h"
#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/case_folder.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace editor::test {

namespace fs = std::filesystem;

const char* const kOneGame =
    "[Event \"Casual\"]\r\n[Site \"Here\"]\r\n[Date \"2026.01.02\"]\r\n[Round \"1\"]\r\n"
    "[White \"Anna\"]\r\n[Black \"Boris\"]\r\n[Result \"*\"]\r\n\r\n"
    "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *\r\n";
const char* const kTwoGames =
    "[Event \"First\"]\r\n[Result \"1-0\"]\r\n\r\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\r\n"
    "\r\n"
    "[Event \"Second\"]\r\n[Result \"*\"]\r\n\r\n1. d4 d5 (1... Nf6 2. c4) 2. c4 *\r\n";
const char* const kBadMove = "[Event \"Bad\"]\r\n[Result \"*\"]\r\n\r\n1. e4 e5 2. Ke3 *\r\n";

void EditorWindow::SetUp() {
    ui::StartApp();
    dir = CaseFolder("editor");
    fs::remove_all(dir);
    fs::create_directories(dir / "help");
    Globals::AppFolder = dir.string();
    Globals::IniFile = (dir / "editor.ini").string();
    Globals::AlwaysOnTop = false;
    frame::SetHelpObject(frame::cwinhelp("editor"));
    std::ofstream(dir / "help" / "editor.html") << "<html><body><a id=\"4010100\">Help</a>";
    // The chess font as the program folder has it.
    if (const char* bin = std::getenv("ORVANTA_BIN")) {
        std::error_code ec;
        // A failed copy ends up in ec instead of throwing, so a missing font does not stop the
        // test here.
        fs::copy_file(fs::path(bin) / "casefont.ttf", dir / "casefont.ttf", ec);
    }
    File("editor.ini", "[Options]\r\nSaveWarning=False\r\n");
    frame::EndProgram = [this] { ++ended; };
    FrameLog.clear();
    scope = std::make_unique<kernel::ScopedPrompts>(prompts);
    ui::Clipboard::Clear();
}

void EditorWindow::TearDown() {
    // The window goes before the scope, so anything it asks while being destroyed still meets the
    // scripted prompts.
    main.reset();
    scope.reset();
    // The handler from SetUp holds this fixture's address, so it is replaced before the fixture
    // goes.
    frame::EndProgram = [] { ui::End(); };
    Globals::CommandFile.clear();
    Globals::CommandChapter = Globals::CommandGame = Globals::CommandGameLine = 0;
    Globals::CommandMove.clear();
    Globals::AlwaysOnTop = false;
    std::error_code ec;
    // Puts the owner's rights back first, as a folder left read-only could not be emptied; the
    // error codes keep a failure from throwing.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
}

void EditorWindow::Start() {
    fMain::FrameMakers makers;
    if (!realDatabase) makers.Database = [] { return std::make_unique<StandinDatabase>(); };
    if (!realBook) makers.Book = [] { return std::make_unique<StandinBook>(); };
    main = std::make_unique<fMain>(makers);
    main->Show();
    ui::DoEvents();
}

std::string EditorWindow::PicturePath(const std::string& name) {
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        return (fs::path(bin).parent_path() / name).string();
    return (fs::path(::testing::TempDir()) / name).string();
}

bool EditorWindow::Close() {
    ui::test::CloseWindow(*main);
    ui::DoEvents();
    return !main->Loaded();
}

void EditorWindow::Restart() {
    if (main && main->Loaded()) {
        EXPECT_TRUE(Close());
    }
    // The old window is destroyed before Start builds the next; assigning over it in Start would
    // have both alive for a moment.
    main.reset();
    Start();
}

std::string EditorWindow::File(const std::string& name, const std::string& text) {
    fs::path p = dir / name;
    // The temporary stream closes at the end of this statement, so the file is complete on return;
    // binary mode keeps line ends and bytes as given.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
}

std::string EditorWindow::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string EditorWindow::Setting(const std::string& section, const std::string& key) {
    return BGenUtil::IniReadPath(section, key, "");
}

std::vector<std::string> EditorWindow::TakeMessages() {
    std::vector<std::string> texts;
    for (const auto& m : prompts.Messages)
        texts.push_back(m.Prompt);
    prompts.Messages.clear();
    return texts;
}

void EditorWindow::LoadThroughMenu(const std::string& path) {
    prompts.FileAnswers.push_back(path);
    ui::test::ChooseMenu(main->mnuFL);
    ui::DoEvents();
}

void EditorWindow::AnswerNewGame(bool startingPosition) {
    // The flag is captured by value because the handler runs after this method has returned.
    quillpad::testing::WhenShown("fnewgame", [startingPosition](ui::Form& f) {
        if (auto* choice = f.FindControl("kBoardSetup", startingPosition ? 0 : 1))
            ui::test::Click(*choice);
        if (auto* done = f.FindControl("kDoneButton")) ui::test::Click(*done);
    });
}

void EditorWindow::Drag(const std::string& from, const std::string& to) {
    auto& squares = main->kPgn.kSquareLabel;
    ui::test::DragDrop(squares[int16_t(chess::BStatic::ANSquareIndex(from))],
                       squares[int16_t(chess::BStatic::ANSquareIndex(to))]);
    ui::DoEvents();
}

} // namespace editor::test

namespace editor::test {

void EditorWindow::PlayAtTheEnd(const std::string& from, const std::string& to) {
    ui::test::ChooseMenu(main->mnuEGTC);
    ui::test::PressKey(main->kPgn.kMoveGrid, ui::vbKeyEnd);
    ui::DoEvents();
    Drag(from, to);
}

} // namespace editor::test

namespace editor::test {

void EditorWindow::ClickCell(ui::FlexGrid& grid, int32_t row, int32_t col, int16_t button,
                             int16_t shift) {
    float x = ui::Screen().TwipsPerPixelX(), y = ui::Screen().TwipsPerPixelY();
    for (int32_t c = 0; c < col; ++c)
        x += float(grid.ColWidth(c));
    x += float(grid.ColWidth(col)) / 2;
    y += row == 0 ? 0 : float(grid.RowHeight(0));
    // Rows scrolled out of view are skipped: with TopRow 5, row 7 lies below the heights of rows
    // 0, 5 and 6. Apart from row 0, the row must not be above TopRow.
    for (int32_t r = row == 0 ? 0 : grid.TopRow(); r < row; ++r)
        y += float(grid.RowHeight(r));
    y += float(grid.RowHeight(row)) / 2;
    if (button == ui::vbLeftButton) {
        ui::test::ClickAt(grid, x, y, button, shift);
    } else {
        ui::test::MouseDown(grid, button, shift, x, y);
        ui::test::MouseUp(grid, button, shift, x, y);
    }
    ui::DoEvents();
}

} // namespace editor::test
