// Times the texts whose cost once grew with the square of their size, each at one size and at
// four times that size: one long comment saved in the import form, comment lines ("; ...")
// between two moves, brace comments between two moves, one line of unclosed "[", and
// variations nested in one another (the size is their depth). Each run loads the text into
// the plain test list and into the editor's move list on its grid model, then saves it in
// both forms. Prints one figure a line: the seconds at each size, then their ratio (about 4
// for a cost in proportion to the size). First, for one comment of 30 MB in the main line and
// inside a variation, the memory each step takes beyond what was resident before it: the load
// into a list that keeps only the records (the core load), into the editor's list and into the
// viewer control on its host form, and the editor's game saved in the import and in the export
// form. Last, for one long line of 1 M and 4 M plies, with move numbers, without them, and of
// null moves, the peak memory of its load into each of the three, in MB and in bytes a ply, and
// the seconds it takes.
//
// Usage: pgn_shapes_bench [SHAPE|comment_memory|line_memory [PLIES]]   (one shape by its name,
// or the memory figures alone, the long lines of PLIES plies alone; everything without)
#include "chess/cgame.h"
#include "chess/igametables.h"
#include "pgn/bench/benchtables.h"
#include "pgn/bench/editorcontrol.h"
#include "pgn/bench/peakmemory.h"
#include "pgn/bench/recordlist.h"
#include "pgn/bench/viewercontrol.h"
#include "pgn/testing/pgntesting.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Shape {
    const char* name;
    size_t size; // the smaller size, in bytes
    // A game whose shape takes about the given number of bytes.
    std::function<std::string(size_t)> make;
};

std::string repeated(const std::string& piece, size_t bytes) {
    std::string s;
    s.reserve(bytes + piece.size());
    while (s.size() < bytes)
        s += piece;
    return s;
}

const std::string kHead = "[Event \"shape\"]\r\n[Result \"*\"]\r\n\r\n";

const Shape kShapes[] = {
    {"long_comment", 2 << 20,
     [](size_t n) {
         return kHead + "1. e4 {" + repeated("a word or two of the analysis ", n) + "} e5 *\r\n";
     }},
    {"semicolon_lines", 1 << 20,
     [](size_t n) {
         return kHead + "1. e4\r\n" + repeated("; a comment line\r\n", n) + "1... e5 *\r\n";
     }},
    {"brace_comments", 1 << 20,
     [](size_t n) { return kHead + "1. e4 " + repeated("{ab} ", n) + "e5 *\r\n"; }},
    {"unclosed_tag_line", 200 << 10, [](size_t n) { return std::string(n, '[') + "\r\n"; }},
    // Variations nested that many deep (the size is the depth), each one move in place of
    // the one before it.
    {"nested_variations", 2400,
     [](size_t n) {
         return kHead + "1. e4 e5" + repeated(" (1... c5", 9 * n) + std::string(n, ')') + " *\r\n";
     }},
};

// The seconds a text takes: loaded by the core and by the editor's list, saved in both forms.
double seconds_of(const std::string& text) {
    pgn::testing::TestControl core;
    std::unique_ptr<pgn::testing::TestControl> editor = pgn::bench::NewEditorControl();
    const auto t0 = std::chrono::steady_clock::now();
    for (pgn::testing::TestControl* control : {&core, editor.get()}) {
        auto game = chess::CGame::Create(
            nullptr, control == &core ? nullptr : std::make_unique<pgn::bench::Tables>());
        game->Initialize(control);
        game->LoadPGNFromBuffer(text);
        std::string saved;
        game->GetSaveBuffer(saved, 0, 0, false, chess::pqxpfImport);
        game->GetSaveBuffer(saved, 0, 0, false, chess::pqxpfExport);
        game->ClearGame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The memory a step takes beyond what is resident before it, in MB: freed memory is given
// back first, so that a step does not reuse what an earlier one left.
template <class Step> double megabytes_of(Step&& step) {
    ::malloc_trim(0);
    pgn::bench::ResetPeak();
    const long before = pgn::bench::StatusKB("VmRSS:");
    step();
    return static_cast<double>(pgn::bench::StatusKB("VmHWM:") - before) / 1024.0;
}

// body(list, game) for a new game on the core list ("core"), then on the editor's ("editor"),
// then for the game of the viewer control on its host form ("viewer"), the game cleared after
// each.
template <class Body> void in_each_list(Body&& body) {
    {
        pgn::bench::CoreControl core;
        std::unique_ptr<pgn::testing::TestControl> editor = pgn::bench::NewEditorControl();
        pgn::testing::TestControl* const controls[] = {&core, editor.get()};
        for (pgn::testing::TestControl* control : controls) {
            auto game = chess::CGame::Create(
                nullptr, control == &core ? nullptr : std::make_unique<pgn::bench::Tables>());
            game->Initialize(control);
            body(control == &core ? "core" : "editor", *game);
            std::fflush(stdout);
            game->ClearGame();
        }
    }
    std::unique_ptr<pgn::bench::ViewerHost> viewer = pgn::bench::NewViewerHost();
    body("viewer", viewer->Game());
    std::fflush(stdout);
    viewer->Game().ClearGame();
    viewer->Settle();
}

// The memory figures of one comment of 30 MB in the main line and in a variation.
void comment_memory() {
    const std::string comment = repeated("a word or two of the analysis ", 30 << 20);
    const std::pair<const char*, std::string> places[] = {
        {"main line", kHead + "1. e4 {" + comment + "} e5 2. Nf3 Nc6 *\r\n"},
        {"variation", kHead + "1. e4 e5 (1... c5 {" + comment + "} 2. Nf3) 2. Nf3 Nc6 *\r\n"},
    };
    std::printf("comment_memory: comment %.1f MB\n",
                static_cast<double>(comment.size()) / (1 << 20));
    for (const auto& shown : places) {
        const char* place = shown.first;
        const std::string& text = shown.second;
        in_each_list([&](const std::string& list, chess::CGame& game) {
            const double load = megabytes_of([&] { game.LoadPGNFromBuffer(text); });
            // The core list keeps no cells, so that only the editor's game writes its moves.
            if (list == "core") {
                std::printf("comment_memory %s %s: load MB %.1f\n", place, list.c_str(), load);
                return;
            }
            const double import = megabytes_of([&] {
                std::string saved;
                game.GetSaveBuffer(saved, 0, 0, false, chess::pqxpfImport);
            });
            const double exported = megabytes_of([&] {
                std::string saved;
                game.GetSaveBuffer(saved, 0, 0, false, chess::pqxpfExport);
            });
            std::printf("comment_memory %s %s: load MB %.1f, import save MB %.1f, export "
                        "save MB %.1f\n",
                        place, list.c_str(), load, import, exported);
        });
    }
}

// The moves of a long line: knight moves with their numbers or without, or null moves.
enum class LineMoves { numbered, unnumbered, null_moves };

// One game of a line of plies moves (Nf3 Nf6 Ng1 Ng8 over and over, or "--"), in lines of at
// most 80 characters.
std::string long_line(size_t plies, LineMoves moves) {
    static const char* const kMoves[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    const bool numbered = moves == LineMoves::numbered;
    std::string text = kHead;
    text.reserve(text.size() + plies * (numbered ? 8 : 4) + 16);
    size_t line_start = text.size();
    for (size_t ply = 0; ply < plies; ++ply) {
        std::string word;
        if (numbered && ply % 2 == 0) word = std::to_string(ply / 2 + 1) + ". ";
        word += moves == LineMoves::null_moves ? "--" : kMoves[ply % 4];
        if (text.size() - line_start + word.size() + 1 > 80) {
            text += "\r\n";
            line_start = text.size();
        } else if (text.size() > line_start) {
            text += ' ';
        }
        text += word;
    }
    text += " *\r\n";
    return text;
}

// The peak memory of a long line's load into the core list and into the editor's list, each
// beyond what was resident before it, and the seconds of each load.
void line_memory(const std::vector<size_t>& sizes) {
    for (const size_t plies : sizes) {
        const std::pair<LineMoves, const char*> kinds[] = {
            {LineMoves::numbered, "numbered"},
            {LineMoves::unnumbered, "unnumbered"},
            {LineMoves::null_moves, "null moves"},
        };
        for (const auto& kind : kinds) {
            const char* const name = kind.second;
            const std::string text = long_line(plies, kind.first);
            in_each_list([&](const std::string& list, chess::CGame& game) {
                double seconds = 0;
                int32_t result = 0;
                const double mb = megabytes_of([&] {
                    const auto t0 = std::chrono::steady_clock::now();
                    result = game.LoadPGNFromBuffer(text);
                    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0)
                                  .count();
                });
                std::printf("line_memory %zu plies %s %s: result %d, peak MB %.1f, bytes/ply "
                            "%.0f, seconds %.3f\n",
                            plies, name, list.c_str(), result, mb,
                            mb * 1024 * 1024 / static_cast<double>(plies), seconds);
            });
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    bool ran = false;
    if (only.empty() || only == "comment_memory") {
        comment_memory();
        ran = true;
    }
    if (only.empty() || only == "line_memory") {
        std::vector<size_t> sizes = {1'000'000, 4'000'000};
        if (argc > 2) sizes = {std::strtoul(argv[2], nullptr, 10)};
        line_memory(sizes);
        ran = true;
    }
    for (const Shape& shape : kShapes) {
        if (!only.empty() && only != shape.name) continue;
        ran = true;
        // Each figure as soon as it is known.
        const double once = seconds_of(shape.make(shape.size));
        std::printf("%s %zu bytes: seconds %.3f\n", shape.name, shape.size, once);
        std::fflush(stdout);
        const double four = seconds_of(shape.make(4 * shape.size));
        std::printf("%s %zu bytes: seconds %.3f\n", shape.name, 4 * shape.size, four);
        std::printf("%s ratio: %.2f\n", shape.name, once > 0 ? four / once : 0.0);
        std::fflush(stdout);
    }
    if (!ran) {
        std::fprintf(stderr, "usage: pgn_shapes_bench [long_comment|semicolon_lines|"
                             "brace_comments|unclosed_tag_line|nested_variations|"
                             "comment_memory|line_memory [PLIES]]\n");
        return 2;
    }
    return 0;
}
