/*
 * Drives the real main window from tests with scripted answers in place of dialogs. SetUp builds a
 * fresh program folder and points the globals at it, Start makes the window, and the helpers act
 * on it through menus and grid clicks. Each action is followed by DoEvents so that queued work is
 * done before a test looks at the result. TearDown takes the pieces apart and restores the
 * end-of-program handler.
 */
#include "programs/gamelens/tests/viewer_fixture.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/case_folder.h"
#include "controls/common/testing/hostactions.h"
#include "controls/quillview/quillview.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <fstream>

namespace gamelens::test {

namespace fs = std::filesystem;

// The variation on move 2 gives the move list a row that opens; tests click it at grid row 2,
// column 0.
const char* const kOneGame =
    "[Event \"Casual\"]\r\n[Site \"Here\"]\r\n[Date \"2026.01.02\"]\r\n[Round \"1\"]\r\n"
    "[White \"Anna\"]\r\n[Black \"Boris\"]\r\n[Result \"*\"]\r\n\r\n"
    "1. e4 e5 2. Nf3 (2. Nc3 Nf6 3. f4) 2... Nc6 3. Bb5 a6 *\r\n";
const char* const kTwoGames =
    "[Event \"First\"]\r\n[White \"Carl\"]\r\n[Black \"Dora\"]\r\n[Result \"1-0\"]\r\n\r\n"
    "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\r\n"
    "\r\n"
    "[Event \"Second\"]\r\n[White \"Emil\"]\r\n[Black \"Fay\"]\r\n[Result \"*\"]\r\n\r\n"
    "1. d4 d5 (1... Nf6 2. c4) 2. c4 *\r\n";
// The king on e1 cannot reach e3 in one move, so reading stops at a move error.
const char* const kBadMove = "[Event \"Bad\"]\r\n[Result \"*\"]\r\n\r\n1. e4 e5 2. Ke3 *\r\n";

void ViewerWindow::SetUp() {
    ui::StartApp();
    dir = CaseFolder("gamelens");
    // Clears what an earlier run left, so no old settings or recent files leak into this test.
    fs::remove_all(dir);
    fs::create_directories(dir / "help");
    Globals::AppFolder = dir.string();
    Globals::IniFile = (dir / "gamelens.ini").string();
    frame::SetHelpObject(frame::cwinhelp("gamelens"));
    std::ofstream(dir / "help" / "gamelens.html") << "<html><body><a id=\"4010100\">Help</a>";
    controls::testing::ProvideFont(quillview::DataFolder());
    gameframe::VaryWindows().Initialize("GAMELENS");
    // Ending the program only raises a counter here, so the test process lives on.
    frame::EndProgram = [this] { ++ended; };
    scope = std::make_unique<kernel::ScopedPrompts>(prompts);
}

void ViewerWindow::TearDown() {
    // Work boards outlive a loaded file and are unloaded by hand. OpenForms returns its own
    // vector, so unloading does not disturb the loop.
    for (ui::Form* f : OpenForms("fDiagram"))
        f->Unload();
    main.reset();
    scope.reset();
    // The handler from SetUp captures this fixture and must be replaced before the fixture is
    // destroyed.
    frame::EndProgram = [] { ui::End(); };
    Globals::CommandFile.clear();
    std::error_code ec;
    // With an error code the removal does not throw on a file system error, so clean-up cannot
    // fail the test that way.
    fs::remove_all(dir, ec);
}

void ViewerWindow::Start() {
    main = std::make_unique<fMain>();
    main->Show();
    // Room for the board and the whole move list (the test screen is small).
    main->Move(0, 0, 16000, 9000);
    ui::DoEvents();
}

bool ViewerWindow::Close() {
    ui::test::CloseWindow(*main);
    ui::DoEvents();
    // False means the window is still loaded, as when a prompt refused the close.
    return !main->Loaded();
}

void ViewerWindow::Restart() {
    if (main && main->Loaded()) {
        EXPECT_TRUE(Close());
    }
    // Destroys the old window before Start builds the next; otherwise both would exist during
    // construction.
    main.reset();
    Start();
}

std::string ViewerWindow::File(const std::string& name, const std::string& text) {
    fs::path p = dir / name;
    // Binary mode keeps the line ends as written, so a test can compare the bytes later.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
}

std::string ViewerWindow::Setting(const std::string& section, const std::string& key) {
    return BGenUtil::IniReadPath(section, key, "");
}

void ViewerWindow::SetSetting(const std::string& section, const std::string& key,
                              const std::string& value) {
    BGenUtil::IniWrite(section, key, value);
}

// Empties the record as it reads, so a second call returns only newer messages.
std::vector<std::string> ViewerWindow::TakeMessages() {
    std::vector<std::string> texts;
    for (const auto& m : prompts.Messages)
        texts.push_back(m.Prompt);
    prompts.Messages.clear();
    return texts;
}

void ViewerWindow::LoadThroughMenu(const std::string& path) {
    // The answer is queued before the menu is chosen, because the file dialog asks for it during
    // that call.
    prompts.FileAnswers.push_back(path);
    ui::test::ChooseMenu(main->mnuFL);
    ui::DoEvents();
}

std::vector<std::string> ViewerWindow::RecentEntries() {
    std::vector<std::string> shown;
    for (int16_t i : main->mnuMF.Indices())
        if (main->mnuMF[i].Visible()) shown.push_back(main->mnuMF[i].Caption());
    return shown;
}

void ViewerWindow::ClickMove(int32_t row, int32_t col) {
    controls::testing::ClickCell(main->kPgn.kMoveGrid, row, col);
    ui::DoEvents();
}

void ViewerWindow::DblClickMove(int32_t row, int32_t col) {
    controls::testing::DblClickCell(main->kPgn.kMoveGrid, row, col);
    ui::DoEvents();
}

void ViewerWindow::DblClickGameRow(int32_t row) {
    controls::testing::ClickCell(main->kGrid[2], row, 1);
    controls::testing::DblClickCell(main->kGrid[2], row, 1);
    ui::DoEvents();
}

// Needs a window from Start; main is null before it and after TearDown.
chess::CGame& ViewerWindow::game() {
    return *main->kPgn.Get_Game();
}

// Returns a snapshot in the order of ui::Forms; the pointers are not owned and last only as long
// as their windows.
std::vector<ui::Form*> OpenForms(const std::string& name) {
    std::vector<ui::Form*> found;
    for (ui::Form* f : ui::Forms())
        if (f->Name() == name && f->Loaded() && f->Visible()) found.push_back(f);
    return found;
}

} // namespace gamelens::test
