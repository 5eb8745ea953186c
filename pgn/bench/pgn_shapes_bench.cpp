// Times the texts whose cost once grew with the square of their size, each at one size and at
// four times that size: one long comment saved in the import form, comment lines ("; ...")
// between two moves, brace comments between two moves, and one line of unclosed "[". Each
// run loads the text into a list that keeps only the records (the core load) and into the
// editor's move list on its grid model, then saves it in both forms. Prints one figure a
// line: the seconds at each size, then their ratio (about 4 for a cost in proportion to the
// size).
//
// Usage: pgn_shapes_bench [SHAPE]   (one shape by its name; all four without)
#include "chess/cgame.h"
#include "chess/igametables.h"
#include "pgn/bench/benchtables.h"
#include "pgn/bench/editorcontrol.h"
#include "pgn/testing/pgntesting.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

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

} // namespace

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    bool ran = false;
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
                             "brace_comments|unclosed_tag_line]\n");
        return 2;
    }
    return 0;
}
