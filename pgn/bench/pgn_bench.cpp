// Loads every game of a multi-game PGN file through the game's buffer entry point, with full
// move validation and no window, twice: the core load (the reader and the chess model, into
// a list that only keeps the records) and the full load (into the editor's move list and its
// grid model). Prints games/s and MB/s of each, and memory. With "viewer", the load into the
// viewer control on its host form alone.
//
// Usage: pgn_bench FILE [ROUNDS] [core|full|viewer]   (make the file with make_games.py; the
// last argument runs only one of the loads)
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/igametables.h"
#include "pgn/bench/benchtables.h"
#include "pgn/bench/editorcontrol.h"
#include "pgn/bench/peakmemory.h"
#include "pgn/bench/recordlist.h"
#include "pgn/bench/viewercontrol.h"
#include "pgn/pgnhooks.h"
#include "pgn/testing/pgntesting.h"
#include "pgn/testing/pinsupport.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Run {
    size_t games = 0, failed = 0;
    double seconds = 0;
};

Run load_games(chess::CGame& game, const std::vector<std::string>& games, int rounds) {
    Run run;
    auto t0 = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        for (const std::string& g : games) {
            if (game.LoadPGNFromBuffer(g) != 0) ++run.failed;
            ++run.games;
        }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    game.ClearGame();
    return run;
}

Run load_all(pgn::testing::TestControl& control, const std::vector<std::string>& games, int rounds,
             bool tables) {
    auto game =
        chess::CGame::Create(nullptr, tables ? std::make_unique<pgn::bench::Tables>() : nullptr);
    game->Initialize(&control);
    return load_games(*game, games, rounds);
}

void report(const char* name, const Run& run, double mb, long before_kb) {
    std::printf("%s: games %zu failed %zu seconds %.3f games/s %.0f MB/s %.2f\n", name, run.games,
                run.failed, run.seconds, static_cast<double>(run.games) / run.seconds,
                mb / run.seconds);
    const long peak = pgn::bench::StatusKB("VmHWM:");
    std::printf("%s peak memory KB %ld, %ld over the %ld KB before it\n", name, peak,
                peak - before_kb, before_kb);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pgn_bench FILE [ROUNDS]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
    std::string text(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    std::vector<std::string> games = pgn::testing::SplitGames(text);
    if (games.empty()) {
        std::fprintf(stderr, "no games in %s\n", argv[1]);
        return 2;
    }
    const double mb = static_cast<double>(text.size()) * rounds / (1024.0 * 1024.0);
    // Only the games stay, so that the memory a load takes is seen beside one copy of its text.
    std::string().swap(text);

    const std::string only = argc > 3 ? argv[3] : "";
    Run coreRun, fullRun;
    if (only == "viewer") {
        std::unique_ptr<pgn::bench::ViewerHost> viewer = pgn::bench::NewViewerHost();
        pgn::bench::ResetPeak();
        const long before = pgn::bench::StatusKB("VmRSS:");
        const Run run = load_games(viewer->Game(), games, rounds);
        report("viewer load", run, mb, before);
        return run.failed == 0 ? 0 : 1;
    }
    if (only != "full") {
        pgn::bench::CoreControl core;
        pgn::bench::ResetPeak();
        const long before = pgn::bench::StatusKB("VmRSS:");
        coreRun = load_all(core, games, rounds, false);
        report("core load", coreRun, mb, before);
    }
    if (only != "core") {
        std::unique_ptr<pgn::testing::TestControl> full = pgn::bench::NewEditorControl();
        pgn::bench::ResetPeak();
        const long before = pgn::bench::StatusKB("VmRSS:");
        fullRun = load_all(*full, games, rounds, true);
        report("full load", fullRun, mb, before);
    }
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory KB %ld\n", usage.ru_maxrss);
    return coreRun.failed == 0 && fullRun.failed == 0 ? 0 : 1;
}
