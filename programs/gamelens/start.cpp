/*
 * Runs the start-up in a fixed order around the main window. Start hands Main to the shared
 * program starter; Main sets the globals, reads the command line into Globals::CommandFile, shows
 * the window and only then opens that file.
 */
#include "programs/gamelens/start.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/bmain.h"
#include "frame/program.h"
#include "frame/startprogram.h"
#include "programs/gamelens/fmain.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "ui/app.h"

namespace gamelens {

std::string CommandLineFile(const std::string& commandLine) {
    std::string line = BGenUtil::Trim(commandLine);
    std::string file = line;
    size_t open = line.find('"');
    if (open != std::string::npos) {
        size_t close = line.find('"', open + 1);
        if (close != std::string::npos) {
            std::string quoted = BGenUtil::Trim(line.substr(0, close + 1));
            // For "a b.pgn" 12 with its quotes, the cut keeps the 9 characters up to the closing
            // quote, and dropping the first and last leaves a b.pgn. Two bare quotes give an empty
            // name.
            file = quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : std::string();
        }
    }
    if (!file.empty() && !BGenUtil::FileExists(file)) file.clear();
    return file;
}

void do_command() {
    frame::Traced("BMain", "do_command",
                  [] { Globals::CommandFile = CommandLineFile(ui::App().Command()); });
}

void Main(fMain& window) {
    // location is passed by reference and raised between steps, so RunStartup can see how far the
    // start got.
    BMain::RunStartup([&](int32_t& location) {
        BMain::InitGlobals("gamelens");
        gameframe::VaryWindows().Initialize("GAMELENS");
        location = 2;
        BMain::ShowSplash("PGN Viewer");
        location = 3;
        // Trace files are named after the program: the programs share one folder.
        BMain::InitTrace("gamelens");
        location = 5;
        do_command();
        location = 6;
        window.Show();
        ui::DoEvents();
        location = 7;
        BMain::check_font();
        ui::DoEvents();
        // Runs after the window is shown and the font checked; an empty name leaves the window as
        // it opened.
        if (!Globals::CommandFile.empty()) window.DoCommand();
        location = 8;
    });
}

int Start(int argc, char** argv) {
    return BMain::StartProgram<fMain>(argc, argv, kProgramTitle,
                                      [](fMain& window) { Main(window); });
}

} // namespace gamelens
