// Imports every game of a PGN file into a new chapter of a new book, as a user does in the
// editor's main window (offscreen unless a display is chosen): File > New > Book, "Add
// chapter" on the book, File > Import game[s] with the file chosen. Prints the time the
// import took, from the menu choice to its closing message, as the last word.
//
// Usage: bookimport_bench FILE   (python3 pgn/bench/make_games.py FILE GAMES makes one)
#include "common/globals.h"
#include "grid/flexgrid.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "programs/editor/fmain.h"
#include "tree/treeview.h"
#include "ui/app.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/testing.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Takes the title a title prompt offers.
void accept_title() {
    ui::test::WhenShown("frename",
                        [](ui::Form& f) { ui::test::Click(*f.FindControl("kOKButton")); });
}

// A right click on the tree node where it is shown.
bool right_click_node(ui::TreeView& tree, ui::Node& node) {
    for (float y = 15; y < tree.Height(); y += 15)
        for (float x = 60; x < tree.Width(); x += 120)
            if (tree.HitTest(x, y) == &node) {
                ui::test::ClickAt(tree, x, y + 45, ui::vbRightButton);
                ui::DoEvents();
                return true;
            }
    return false;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "bookimport_bench: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return fail("usage: bookimport_bench FILE");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path folder =
        fs::temp_directory_path() / ("bookimport_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "import.pgn";
    std::error_code ec;
    fs::copy_file(argv[1], file, ec);
    if (ec) return fail(std::string(argv[1]) + ": " + ec.message());
    Globals::AppFolder = folder.string();
    Globals::IniFile = (folder / "editor.ini").string();
    std::ofstream(Globals::IniFile) << "[Options]\r\nSaveWarning=False\r\n"
                                    << "[ShowTutorial]\r\nNewChapter=False\r\n"
                                    << "[InfoWindows]\r\nftutrbook=False\r\n"
                                    << "[BookGrid]\r\nLastImportPath=" << folder.string() << "\r\n";
    library::cgamefile games;
    games.Let_StrictLoad(true);
    games.LoadGDB(file.string());
    const int32_t expected = games.Get_Games();
    games.Clear();

    ui::StartApp(argc, argv);
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    double seconds = 0;
    int32_t listed = 0;
    std::string said;
    {
        editor::fMain main;
        main.Show();
        ui::DoEvents();
        accept_title();
        ui::test::ChooseMenu(main.mnuFNB);
        ui::Nodes& nodes = main.kBookTree.Nodes();
        if (nodes.Count() < 1) return fail("no new book");
        accept_title();
        ui::test::QueuePopupChoice(&main.popOVBA);
        if (!right_click_node(main.kBookTree, nodes.Item(1))) return fail("the book is not shown");
        if (main.kBookTitle.Caption().rfind("Games for", 0) != 0)
            return fail("no chapter listed: " + main.kBookTitle.Caption());
        prompts.Messages.clear();
        ui::test::WhenShown("fselfiles", [](ui::Form& f) {
            auto& list = dynamic_cast<ui::FileListBox&>(*f.FindControl("kFileList"));
            for (int32_t i = 0; i < list.ListCount(); ++i)
                if (list.List(i) == "import.pgn") ui::test::ClickItem(list, i);
            ui::test::Click(*f.FindControl("kContinueButton"));
        });
        const auto start = std::chrono::steady_clock::now();
        ui::test::ChooseMenu(main.mnuFI);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        listed = main.kGrid[4].Rows() - 1;
        if (!prompts.Messages.empty()) said = prompts.Messages.back().Prompt;
    }
    fs::remove_all(folder);
    if (listed != expected)
        return fail(std::to_string(listed) + " of " + std::to_string(expected) +
                    " games listed; said: " + said);
    std::printf("%d games imported into a new chapter (%s), seconds %.3f\n", listed, said.c_str(),
                seconds);
    return 0;
}
