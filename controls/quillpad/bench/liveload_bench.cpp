// Times loads into the editor control standing on a shown form (offscreen unless a display is
// chosen): from the call until the window has run its events and painted what was loaded,
// the best of a few rounds, and the peak memory each load added.
//
// Usage: liveload_bench [FILE] [DEPTH ...]
//   FILE: a PGN file of one game (pgn/bench/make_games.py OUT 1 1 long makes a 320-ply game
//   with some 230 variations and 200 comments); "-" for none.
//   DEPTH: a game of variations nested that deep, each inside the one before (9998 at most).
// ROUNDS in the environment: the rounds of each load (5 for the file, 3 or 1 for nesting).
#include "chess/cgame.h"
#include "com/propertybag.h"
#include "controls/quillpad/quillpad.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/form.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

long status_bytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string k(key);
    while (std::getline(status, line))
        if (line.rfind(k, 0) == 0) return std::atol(line.c_str() + k.size()) * 1024;
    return 0;
}

std::string nested_game(int depth) {
    std::string text = "[Event \"Nested\"]\n[Result \"*\"]\n\n1. e4";
    for (int i = 0; i < depth; ++i)
        text += " (1. d4";
    return text + std::string(size_t(depth), ')') + " *\n";
}

struct Timing {
    double best = 1e9;
    long added = 0;
    bool loaded = true;
};

Timing time_load(quillpad::quillpad& pad, const std::string& text, int rounds) {
    Timing t;
    for (int r = 0; r < rounds; ++r) {
        pad.Get_Game()->ClearGame();
        ui::DoEvents();
        const long before = status_bytes("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5";
        const Clock::time_point start = Clock::now();
        pad.Get_Game()->Let_GameMode(chess::pqxgmPlay);
        if (pad.Get_Game()->LoadPGNFromBuffer(text) != chess::lrSuccess) t.loaded = false;
        ui::DoEvents();
        t.best = std::min(t.best, std::chrono::duration<double>(Clock::now() - start).count());
        t.added = std::max(t.added, status_bytes("VmHWM:") - before);
    }
    return t;
}

void print(const char* what, const Timing& t) {
    std::printf("%s: ms %.1f peak MB added %.1f%s\n", what, t.best * 1000,
                double(t.added) / (1 << 20), t.loaded ? "" : " (load failed)");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::StartApp(argc, argv);
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    ui::Form form("fHost");
    form.Move(0, 0, 15000, 9600);
    quillpad::quillpad pad(form, "quillpad1");
    com::LoadProperties(pad, nullptr);
    form.Show();
    pad.Move(0, 0, 14000, 8400);
    pad.UserControl_Show();
    ui::DoEvents();

    const int rounds = std::getenv("ROUNDS") ? std::max(1, std::atoi(std::getenv("ROUNDS"))) : 0;
    int status = 0;
    if (argc > 1 && std::string(argv[1]) != "-") {
        std::ifstream in(argv[1], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 2;
        }
        Timing t = time_load(pad, text.str(), rounds ? rounds : 5);
        print(argv[1], t);
        if (!t.loaded) status = 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int depth = std::atoi(argv[i]);
        Timing t = time_load(pad, nested_game(depth), rounds ? rounds : depth > 2000 ? 1 : 3);
        print(("nested " + std::to_string(depth)).c_str(), t);
        if (!t.loaded) status = 1;
    }
    pad.Get_Game()->ClearGame();
    return status;
}
