// Loads every game of a multi-game PGN file through the game's buffer entry point (full
// move validation, lines built, no window) and prints games/s, MB/s and memory.
//
// Usage: pgn_bench FILE [ROUNDS]   (make the file with make_games.py)
#include "pgn/cpgnerror.h"
#include "pgn/cpgnline.h"
#include "pgn/cpgnload.h"
#include "pgn/pgntext.h"
#include "pgn/testing/pgntesting.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The games of a file: each starts at a tag line that follows a movetext line.
std::vector<std::string> split_games(const std::string& text) {
    std::vector<std::string> games;
    size_t start = 0, pos = 0;
    bool in_moves = false;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        bool tag = text[pos] == '[';
        if (tag && in_moves) {
            games.push_back(text.substr(start, pos - start));
            start = pos;
            in_moves = false;
        } else if (!tag && end > pos + 1) {
            in_moves = true;
        }
        pos = end + 1;
    }
    if (start < text.size()) games.push_back(text.substr(start));
    return games;
}

// Text preparation, flattening and pass 1 of every line, without a game: the share of a
// load that is the PGN reader's own.
size_t chunk_only(const std::string& text) {
    std::string buffer = pgn::pgntext::trimmed_pgn_buffer(text);
    int32_t form = 0;
    if (pgn::pgntext::prepare_pgn_buffer(buffer, form) != 0) return 0;
    std::vector<std::string> buffers{std::move(buffer)};
    pgn::pgntext::FlattenVariations(buffers);
    pgn::CPGNError error;
    pgn::cpgnload loader;
    loader.Let_Game(nullptr, &error);
    size_t chunks = 0;
    for (size_t i = 0; i < buffers.size(); ++i) {
        pgn::cpgnline line;
        line.Initialize(static_cast<int32_t>(i + 1), nullptr, &loader);
        line.Let_LineBuffer(std::move(buffers[i]));
        line.DoPass1();
        chunks += static_cast<size_t>(line.Get_ChunkCount());
        line.FreeObjects();
    }
    return chunks;
}

long resident_kb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pgn_bench FILE [ROUNDS]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 1;
    std::vector<std::string> games = split_games(text);
    if (games.empty()) {
        std::fprintf(stderr, "no games in %s\n", argv[1]);
        return 2;
    }

    pgn::testing::TestControl control;
    auto game = pgn::testing::NewGame(control);
    size_t failed = 0, loaded = 0;
    long rss_early = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        for (const std::string& g : games) {
            if (game->LoadPGNFromBuffer(g) != 0) ++failed;
            if (++loaded == 1000) rss_early = resident_kb();
        }
    auto t1 = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    const double mb = static_cast<double>(text.size()) * rounds / (1024.0 * 1024.0);
    auto c0 = std::chrono::steady_clock::now();
    size_t chunks = 0;
    for (int round = 0; round < rounds; ++round)
        for (const std::string& g : games)
            chunks += chunk_only(g);
    const double chunkSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - c0).count();
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("games %zu\n", loaded);
    std::printf("failed %zu\n", failed);
    std::printf("seconds %.3f\n", seconds);
    std::printf("games/s %.0f\n", static_cast<double>(loaded) / seconds);
    std::printf("MB/s %.2f\n", mb / seconds);
    std::printf("chunking only: games/s %.0f\n", static_cast<double>(loaded) / chunkSeconds);
    std::printf("chunking only: MB/s %.2f\n", mb / chunkSeconds);
    std::printf("chunks %zu\n", chunks);
    std::printf("peak memory KB %ld\n", usage.ru_maxrss);
    std::printf("resident KB after 1000 games %ld\n", rss_early);
    std::printf("resident KB at the end %ld\n", resident_kb());
    return failed == 0 ? 0 : 1;
}
