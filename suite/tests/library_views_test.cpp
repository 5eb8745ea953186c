// Every window of the library and the viewer, as a user sees it (suite/tests/views.h).
#include "suite/tests/views.h"

#include "programs/gamelens/fmain.h"
#include "programs/hoardex/fmain.h"
#include "programs/hoardex/fselpath.h"
#include "programs/hoardex/gameframe/tutorials.h"

namespace views {
namespace {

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

// The viewer's Game Options, shown beside its window, opens its help readable above it.
TEST_F(EveryWindow, OpensReadableHelpFromTheViewersWindowsWithAHelpButton) {
    const std::filesystem::path file = dir / "game.pgn";
    std::ofstream(file) << "[Event \"Club\"]\r\n[Result \"*\"]\r\n\r\n1. e4 e5 *\r\n";
    const std::vector<HelpView> table = {
        {"Viewer Game Options", From<gamelens::fMain>([&](auto& m) {
             // The options are offered with a game shown.
             Globals::CommandFile = file.string();
             m.DoCommand();
             Globals::CommandFile.clear();
             ui::test::ChooseMenu(m.mnuO);
         })},
    };
    CheckHelpOfEvery(table);
}

} // namespace
} // namespace views
