// Scans a multi-game PGN file the way a scan run checks it (split into games, every game
// loaded with full move validation into the editor control of the hidden game host, which
// is never shown), and beside it loads the same games straight into that control. Prints
// games/s of each and their ratio. Without a display the window layer runs offscreen.
// "window" instead scans the file as a user does: the program started, the file chosen in
// its selection window, Begin Scan clicked on the shown main window, timed until "Scan
// complete." comes (the program's settings files in the program folder are removed after).
//
// Usage: gamesieve_bench FILE [ROUNDS] [eco|window]   (make the file with
// pgn/bench/make_games.py; "eco" also runs the ECO search on every game)
#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "frame/endprogram.h"
#include "kernel/module.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "programs/editor/dialogs/fselfiles.h"
#include "programs/gamesieve/fmain.h"
#include "programs/gamesieve/fpgn.h"
#include "programs/gamesieve/scan/cfiltermodel.h"
#include "programs/gamesieve/scan/cscanrun.h"
#include "programs/gamesieve/start.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class QuietHost : public gamesieve::QuietScanHost {
public:
    void AddItem(const gamesieve::ScanResult& r) override {
        if (r.Kind == gamesieve::rkIllegal) ++illegal;
    }
    int illegal = 0;
};

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The scan through the program's main window; games/s, or 0 when it did not complete.
double window_scan(const std::filesystem::path& file, int32_t& scanned) {
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    frame::EndProgram = [] {};
    gamesieve::Windows w;
    gamesieve::Main(w);
    if (!w.Main) return 0;
    BGenUtil::IniWrite("Paths", "PGNPath", file.parent_path().string());
    const std::string name = file.filename().string();
    ui::test::WhenShown("fselect", [name](ui::Form& form) {
        auto& f = static_cast<editor::fselfiles&>(form);
        for (int32_t i = 0; i < f.kFileList.ListCount(); ++i)
            if (f.kFileList.List(i) == name) ui::test::ClickItem(f.kFileList, i);
        ui::test::Click(f.kContinueButton);
    });
    ui::test::ChooseMenu(w.Main->mnuFS);
    ui::DoEvents();
    prompts.Messages.clear();
    auto t0 = std::chrono::steady_clock::now();
    ui::test::Click(w.Main->kBeginScanButton);
    const double seconds = seconds_since(t0);
    const bool complete =
        !prompts.Messages.empty() && prompts.Messages.back().Prompt == "Scan complete.";
    const std::string count = w.Main->kCountLabel.Caption();
    scanned = complete ? std::atoi(count.c_str() + std::string("Scanned game ").size()) : 0;
    w.Main->Unload();
    for (const char* f : {"gamesieve.ini", "gamesieve.rpt", "global.ini", "ovfonts.ini"})
        std::filesystem::remove(std::filesystem::path(kernel::ProgramFolder()) / f);
    return complete ? scanned / seconds : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gamesieve_bench FILE [ROUNDS] [eco]\n");
        return 2;
    }
    const std::filesystem::path file = std::filesystem::absolute(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const bool eco = argc > 3 && std::string(argv[3]) == "eco";
    const bool window = argc > 3 && std::string(argv[3]) == "window";

    ui::StartApp(argc, argv);
    gamesieve::fPgn host_window;
    host_window.Load();
    std::shared_ptr<chess::CGame> game = host_window.kPgn.Get_Game();

    // The plain load: the same games, already split, straight into the game.
    library::cgamefile games;
    if (games.LoadGDB(file.string()) != 0 || games.Get_Games() == 0) {
        std::fprintf(stderr, "no games in %s\n", argv[1]);
        return 2;
    }
    size_t loaded = 0, failed = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        for (int32_t g = 1; g <= games.Get_Games(); ++g) {
            if (game->LoadPGNFromBuffer(games.Get_GameBuffer(g)) != 0) ++failed;
            ++loaded;
        }
    const double loadSeconds = seconds_since(t0);
    game->ClearGame();
    const double loadRate = double(loaded) / loadSeconds;
    std::printf("load: games %zu failed %zu seconds %.3f games/s %.0f\n", loaded, failed,
                loadSeconds, loadRate);
    if (window) {
        int32_t scanned = 0;
        const double rate = window_scan(file, scanned);
        std::printf("window scan: games %d games/s %.0f\n", scanned, rate);
        std::printf("window scan/load: %.2f\n", rate / loadRate);
        return rate > 0 && failed == 0 ? 0 : 1;
    }

    QuietHost host;
    gamesieve::cfiltermodel filter;
    gamesieve::cscanrun run(host, *game, filter);
    run.Folder = file.parent_path().string();
    run.Files = {file.filename().string()};
    run.Options.SearchECO = eco;
    run.Options.ECOString = std::string(1, '*');
    t0 = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        run.scan_the_files();
    const double scanSeconds = seconds_since(t0);

    const double scanRate = double(run.GamesScanned) / scanSeconds;
    std::printf("scan: games %d illegal %d seconds %.3f games/s %.0f\n", run.GamesScanned,
                host.illegal, scanSeconds, scanRate);
    std::printf("scan/load: %.2f\n", scanRate / loadRate);
    return failed == 0 && host.illegal == 0 ? 0 : 1;
}
