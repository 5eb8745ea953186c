// Writes a database of the given number of games (100,000 unless told), opens it through
// File > Load of the editor's main window (offscreen unless a display is chosen) and prints
// the time the load and the listing took, the memory they took as a multiple of the file
// size (targets: under 2 s, under 5x), the longest pause of the window's events meanwhile,
// and for comparison the grid's own time to take 10,000 rows.
//
// Usage: database_bench [GAMES] [FOLDER]
#include "common/globals.h"
#include "grid/flexgrid.h"
#include "kernel/prompt.h"
#include "library/bench/benchfiles.h"
#include "programs/editor/fmain.h"
#include "ui/app.h"
#include "ui/testing.h"
#include "ui/timer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void reset_peak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

int main(int argc, char** argv) {
    const long games = argc > 1 ? std::atol(argv[1]) : 100000;
    const std::filesystem::path folder = std::filesystem::path(argc > 2 ? argv[2] : "/tmp") /
                                         ("database_bench_" + std::to_string(getpid()));
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::filesystem::create_directories(folder);
    Globals::AppFolder = folder.string();
    Globals::IniFile = (folder / "editor.ini").string();
    std::ofstream(Globals::IniFile) << "[Options]\r\nSaveWarning=False\r\n";
    const std::string path = (folder / "bench.pgn").string();
    {
        std::ofstream out(path, std::ios::binary);
        for (long n = 0; n < games; ++n)
            out << bench::Game(n);
    }
    const double fileBytes = double(std::filesystem::file_size(path));

    ui::StartApp(argc, argv);
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    int32_t listed = 0;
    double seconds = 0, longestPause = 0;
    long memory = 0;
    {
        editor::fMain main;
        main.Show();
        ui::DoEvents();
        // The longest time between two turns of the window's events.
        ui::Timer tick(main, "benchTick");
        Clock::time_point last = Clock::now();
        tick.OnTimer = [&] {
            longestPause = std::max(longestPause, since(last));
            last = Clock::now();
        };
        tick.SetInterval(5);
        tick.SetEnabled(true);

        long before = bench::StatusBytes("VmRSS:");
        reset_peak();
        prompts.FileAnswers.push_back(path);
        Clock::time_point start = Clock::now();
        last = start;
        ui::test::ChooseMenu(main.mnuFL);
        seconds = since(start);
        memory = std::max(bench::StatusBytes("VmHWM:"), bench::StatusBytes("VmRSS:")) - before;
        tick.SetEnabled(false);
        listed = main.kGrid[3].Rows() - 1;
        if (main.Get_WindowMode() != editor::wmDatabase || listed != games) {
            std::printf("open failed: window mode %d, %d rows of %ld games\n",
                        main.Get_WindowMode(), listed, games);
            return 1;
        }
    }

    // The grid model alone, for comparison: 10,000 rows of the same width.
    ui::FlexGridModel model;
    model.SetCols(5);
    Clock::time_point start = Clock::now();
    model.SetRedraw(false);
    for (int32_t r = 1; r <= 10000; ++r)
        model.AddItem(std::to_string(r) +
                      "\tPlayer, Number 12345\tOpponent, Another 54321\t1-0\tB90");
    model.SetRedraw(true);
    const double gridSeconds = since(start);

    std::filesystem::remove_all(folder);
    std::printf("file: %.1f MB, %ld games\n", fileBytes / 1e6, games);
    std::printf("open and list: %.3f s (%.3f s per 10,000 games)\n", seconds,
                seconds * 10000 / double(games));
    std::printf("memory: %.0f MB, %.2fx the file\n", double(memory) / 1e6,
                double(memory) / fileBytes);
    std::printf("longest pause of the window's events: %.3f s\n", longestPause);
    std::printf("grid model alone: 10,000 rows in %.3f s\n", gridSeconds);
    return 0;
}
