/*
 * Sets up a private program folder with books and drives the real main window in it. SetUp writes
 * the settings before any window exists, because Start reads them as the window loads; a test adds
 * its books in between. Clicks and keys go through the ui test helpers and are followed by
 * DoEvents, so their effects are complete when a test looks at the window. Prompts are collected
 * in place of being shown, and the program's end is only counted.
 */
#include "programs/hoardex/tests/library_fixture.h"

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/case_folder.h"
#include "controls/common/testing/hostactions.h"
#include "controls/quillview/cmovelist.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "library/covb1.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <fstream>

namespace hoardex::test {

namespace fs = std::filesystem;

const char* const kOpenGames =
    "[Event \"Club\"]\r\n[White \"Anna\"]\r\n[Black \"Boris\"]\r\n[Title \"Ruy Lopez\"]\r\n"
    "[Result \"*\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *\r\n\r\n"
    "[Event \"Open\"]\r\n[White \"Carl\"]\r\n[Black \"Dora\"]\r\n[Title \"Italian\"]\r\n"
    "[Result \"1-0\"]\r\n\r\n1. e4 e5 2. Nf3 (2. Nc3 Nf6 3. f4) 2... Nc6 3. Bc4 Bc5 "
    "(3... Nf6 4. Ng5) 4. c3 1-0\r\n";
// After 1. e4 e5 the king is still on e1, two ranks from e3, so 2. Ke3 cannot be played.
const char* const kBadMove =
    "[Event \"Bad\"]\r\n[Title \"Broken\"]\r\n[Result \"*\"]\r\n\r\n1. e4 e5 2. Ke3 *\r\n";

void LibraryWindow::SetUp() {
    ui::StartApp();
    dir = CaseFolder("hoardex");
    fs::remove_all(dir);
    fs::create_directories(dir / "help");
    books = dir / "Books";
    fs::create_directories(books);
    Globals::AppFolder = dir.string();
    Globals::IniFile = (dir / "hoardex.ini").string();
    Globals::AlwaysOnTop = false;
    frame::SetHelpObject(frame::cwinhelp("hoardex"));
    std::ofstream(dir / "help" / "hoardex.html") << "<html><body><a id=\"4010100\">Help</a>";
    if (const char* bin = std::getenv("ORVANTA_BIN")) {
        // The error code keeps a failed font copy from throwing; the test then runs without the
        // file.
        std::error_code ec;
        fs::copy_file(fs::path(bin) / "casefont.ttf", dir / "casefont.ttf", ec);
    }
    File("hoardex.ini", "[ShowTutorial]\r\nGameWindow=False\r\nLibraryWindow=False\r\n"
                        "[Paths]\r\nOVBPath=" +
                            books.string() + "\r\n");
    // The handler holds this fixture's address, so TearDown must replace it before the fixture is
    // gone.
    frame::EndProgram = [this] { ++ended; };
    scope = std::make_unique<kernel::ScopedPrompts>(prompts);
}

// The window goes while the scripted prompts are still in force, so a message raised on unloading
// cannot wait for a user; only then is the scope released.
void LibraryWindow::TearDown() {
    if (main && main->Loaded()) main->Unload();
    gameframe::VaryWindows().CloseAll();
    main.reset();
    ui::DoEvents();
    scope.reset();
    frame::EndProgram = [] { ui::End(); };
    Globals::AlwaysOnTop = false;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

std::string LibraryWindow::Book(const std::string& file, const std::string& title,
                                const std::vector<std::pair<std::string, std::string>>& chapters) {
    library::covb1 book;
    book.NewBook();
    book.Let_BookTitle(title);
    std::string after;
    for (const auto& [name, games] : chapters) {
        // Each chapter is added after the one before, which keeps the order of the list.
        after = book.AddChapter(after);
        book.Let_ChapterTitle(after, name);
        if (!games.empty()) book.Let_ChapterGamesBuffer(after, games);
    }
    std::string path = (books / file).string();
    EXPECT_EQ(book.SaveBook(path), 0) << book.Get_ErrorText();
    book.FreeObjects();
    return path;
}

void LibraryWindow::MakeLibrary() {
    // The file names set the order in the tree: "Openings" in a.ovb comes before "Endings" in
    // b.ovb.
    Book("a.ovb", "Openings", {{"Open games", kOpenGames}, {"Closed games", kBadMove}});
    std::ofstream(books / "broken.ovb", std::ios::binary) << "OVB1 this is no book at all";
    std::ofstream(books / "notes.txt") << "some notes";
    Book("b.ovb", "Endings", {{"Rook endings", kOpenGames}, {"Empty", ""}});
}

void LibraryWindow::Start() {
    main = std::make_unique<fMain>();
    main->Show();
    ui::DoEvents();
    main->Get_WfBook().ProgramStarted();
    ui::DoEvents();
}

bool LibraryWindow::Close() {
    ui::test::CloseWindow(*main);
    ui::DoEvents();
    return !main->Loaded();
}

// Closing first lets the window save its place, which the new window then reads back.
void LibraryWindow::Restart() {
    if (main && main->Loaded()) {
        EXPECT_TRUE(Close());
    }
    main.reset();
    ui::DoEvents();
    Start();
}

std::string LibraryWindow::File(const std::string& name, const std::string& text) {
    fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
}

std::string LibraryWindow::Setting(const std::string& section, const std::string& key) {
    // A missing key and an empty value both come back as "".
    return BGenUtil::IniReadPath(section, key, "");
}

void LibraryWindow::Set(const std::string& section, const std::string& key,
                        const std::string& value) {
    BGenUtil::IniWrite(section, key, value);
}

// Empties the list as well, so the next call returns only messages given since this one.
std::vector<std::string> LibraryWindow::TakeMessages() {
    std::vector<std::string> texts;
    for (const auto& m : prompts.Messages)
        texts.push_back(m.Prompt);
    prompts.Messages.clear();
    return texts;
}

// Only the first node with the text is tried, so a title used in two books finds the earlier one.
void ClickTreeNode(ui::TreeView& tree, const std::string& text, int16_t button) {
    ui::Nodes& nodes = tree.Nodes();
    for (int32_t i = 1; i <= nodes.Count(); ++i) {
        ui::Node& n = nodes.Item(i);
        if (n.Text() != text) continue;
        // On its text, away from the expand mark at its left.
        for (float y = 15; y < tree.Height(); y += 15) {
            float first = -1, last = -1;
            for (float x = 60; x < tree.Width(); x += 60)
                if (tree.HitTest(x, y) == &n) {
                    if (first < 0) first = x;
                    last = x;
                }
            if (first < 0) continue;
            ui::test::ClickAt(tree, (first + last) / 2, y + 45, button);
            ui::DoEvents();
            return;
        }
        ADD_FAILURE() << text << " not shown";
        return;
    }
    ADD_FAILURE() << "no node " << text;
}

void LibraryWindow::ClickNode(const std::string& text, int16_t button) {
    ClickTreeNode(main->kBookTree, text, button);
}

// The order is that of the collection, not of the screen: chapters of a book opened later follow
// all the books. Two spaces mark a node with a parent.
std::vector<std::string> LibraryWindow::TreeTexts() {
    std::vector<std::string> texts;
    ui::Nodes& nodes = main->kBookTree.Nodes();
    for (int32_t i = 1; i <= nodes.Count(); ++i) {
        ui::Node& n = nodes.Item(i);
        texts.push_back((n.Parent() ? "  " : "") + n.Text());
    }
    return texts;
}

void LibraryWindow::ClickRow(int32_t row) {
    controls::testing::ClickCell(main->kGameList, row, 1);
    ui::DoEvents();
}

void LibraryWindow::DblClickRow(int32_t row) {
    controls::testing::DblClickCell(main->kGameList, row, 1);
    ui::DoEvents();
}

std::vector<std::string> LibraryWindow::GameRows() {
    std::vector<std::string> rows;
    ui::FlexGrid& g = main->kGameList;
    // Row 0 is the header, so a grid of three rows gives two entries.
    for (int32_t r = 1; r < g.Rows(); ++r)
        rows.push_back(g.TextMatrix(r, 0));
    return rows;
}

// Needs a game in the viewer; the pointer is not checked.
chess::CGame& LibraryWindow::game() {
    return *main->kPgn.Get_Game();
}

// Gives "?" when there is no current line or its move list is of another type.
std::string LibraryWindow::Selected() {
    std::shared_ptr<chess::cgameline> line = game().Get_CurrentGameLine();
    auto* shown = line ? dynamic_cast<quillview::CMovelist*>(line->Get_MoveList().get()) : nullptr;
    return shown ? shown->SelectedWBMove() : "?";
}

void LibraryWindow::Key(int16_t keyCode) {
    // The table takes the focus, and the events of that run, before the key arrives.
    main->kPgn.kTable.SetFocus();
    ui::DoEvents();
    ui::test::PressKey(main->kPgn.kTable, keyCode);
    ui::DoEvents();
}

} // namespace hoardex::test
