// Every window of the library and the viewer, as a user sees it (suite/tests/views.h).
#include "suite/tests/views.h"

#include "common/globals.h"
#include "programs/gamelens/fmain.h"
#include "programs/hoardex/fmain.h"
#include "programs/hoardex/fselpath.h"
#include "programs/hoardex/gameframe/tutorials.h"

#include <fstream>

namespace views {
namespace {

// The program's main window on a game opened from its command line, the move it names
// selected in the move list.
template <class M> void LookAtAGame(const std::string& name, const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / "game.pgn";
    std::ofstream(file) << "[Event \"Club\"]\r\n[White \"Anna\"]\r\n[Black \"Boris\"]\r\n"
                           "[Result \"*\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 *\r\n";
    M window;
    window.Show();
    ui::DoEvents();
    Globals::CommandFile = file.string();
    Globals::CommandMove = "W3";
    window.DoCommand();
    Globals::CommandFile.clear();
    Globals::CommandMove.clear();
    Look(name, window);
    window.Unload();
}

TEST_F(EveryWindow, ShowsEveryControlAndTextWholeInTheLibraryAndTheViewer) {
    const std::vector<View> views = {
        {"Library Game Hint", Shown<gameframe::ftutrgame>([](auto& d) { d.ShowTutorial(); })},
        {"Library Hint", Shown<gameframe::ftutrlib>([](auto& d) { d.ShowTutorial(); })},
        {"Library Folder", Shown<hoardex::fselpath>([&](auto& d) { d.SelectPath(dir.string()); })},
    };
    const std::vector<View> mainWindows = {
        {"Viewer", MainWindow<gamelens::fMain>("Viewer", {0, 1, 2}), Kind::Itself},
        {"Viewer Game", [&] { LookAtAGame<gamelens::fMain>("Viewer Game", dir); }, Kind::Itself},
        {"Library", MainWindow<hoardex::fMain>("Library", {0, 1}), Kind::Itself},
    };
    CheckEvery(views);
    Settings("[ShowTutorial]\r\nGameWindow=False\r\nLibraryWindow=False\r\n");
    CheckEvery(mainWindows);
}

} // namespace
} // namespace views
