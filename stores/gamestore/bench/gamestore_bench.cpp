// Bulk work on a game library: 20,000 cells of PGN text under 10 columns are added,
// read back by key, half of them deleted and added again. Prints one figure a line.
#include "stores/gamestore/gamestore.h"
#include "stores/segstore/segstore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kCells = 20000;
// With 20,000 cells this makes 2,000 keys, each with a cell in all ten columns.
constexpr int kColumns = 10;
constexpr int kTexts = 48; // distinct cell records, reused round robin

// A PGN game of about the given size.
std::string pgn_game(size_t size, std::mt19937& gen) {
    static const char* moves[] = {"e4",  "e5",   "Nf3",  "Nc6",  "Bb5", "a6",   "Ba4",  "Nf6",
                                  "O-O", "Be7",  "Re1",  "b5",   "Bb3", "d6",   "c3",   "O-O",
                                  "h3",  "Nb8",  "d4",   "Nbd7", "c4",  "c6",   "Nc3",  "Qe7",
                                  "Bg5", "exd4", "Nxd4", "Qc7",  "Rd1", "Bxf6", "gxf6", "Kh1"};
    std::string s = "[Event \"Club championship\"]\n[Site \"Riverside\"]\n[Date \"2026.03.";
    s += std::to_string(gen() % 28 + 1) + "\"]\n[Round \"" + std::to_string(gen() % 9 + 1) +
         "\"]\n[White \"Player " + std::to_string(gen() % 500) + "\"]\n[Black \"Player " +
         std::to_string(gen() % 500) + "\"]\n[Result \"1-0\"]\n\n";
    // The size is tested before a move is added, so the text ends a little over the target. Moves
    // are drawn at random and need not form a legal game.
    for (int n = 1; s.size() < size; ++n) {
        s += std::to_string(n) + ". " + moves[gen() % 32] + " " + moves[gen() % 32] + " ";
        if (gen() % 7 == 0) s += "{A move worth a comment " + std::to_string(gen() % 100) + "} ";
        if (n % 8 == 0) s += "\n";
    }
    return s + "1-0\n";
}

double seconds_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "bench: %s failed\n", what);
        std::exit(1);
    }
}

} // namespace

int main() {
    char folder[] = "/tmp/gamestore_bench_XXXXXX";
    require(mkdtemp(folder) != nullptr, "temp folder");
    std::string path = std::string(folder) + "/bench.cgl";

    // The fixed seed repeats the same texts from run to run, which keeps the figures comparable.
    std::mt19937 gen(20260331);
    std::vector<int32_t> texts(kTexts);
    std::vector<int32_t> image_size(kTexts);
    for (int i = 0; i < kTexts; ++i) {
        // Target sizes run from 2,048 to 20,479 bytes.
        std::string pgn = pgn_game(2048 + gen() % (18 * 1024), gen);
        require(msr_CreateMsr("CGL", 0, 0, 2, &texts[i]) == 0, "record");
        require(msr_ReplaceData(texts[i], 0, pgn.data(), int32_t(pgn.size()), 1, 1) == 0, "data");
        require(msr_MsrPtrAndSize(texts[i], 0, nullptr, &image_size[i]) == 0, "image");
    }
    struct Cell {
        std::string key;
        std::string column;
        int text;
    };
    std::vector<Cell> cells;
    // Cell 123, for example, is "Game 12", "Column 3" with text 27 (123 less two rounds of 48).
    for (int i = 0; i < kCells; ++i)
        cells.push_back({"Game " + std::to_string(i / kColumns),
                         "Column " + std::to_string(i % kColumns), i % kTexts});
    // Shuffled cells are inserted all over the sorted cell table instead of at its end, and the
    // even positions used below become a random half.
    std::shuffle(cells.begin(), cells.end(), gen);
    int64_t stored = 0; // the compressed cells, as stored (images without their magic)
    for (const Cell& c : cells)
        stored += image_size[size_t(c.text)] - 4;

    int16_t id = 0;
    require(cgla_CreatePrl(path.c_str(), "") == 0, "create");
    require(cgla_OpenPrl(path.c_str(), "", 2, &id) == 0, "open");
    // The columns must exist before the cells: storing under a title that is no column fails with
    // 84.
    for (int c = 0; c < kColumns; ++c)
        require(cgla_AddColumn(id, ("Column " + std::to_string(c)).c_str(), nullptr) == 0,
                "column");
    require(cgla_SetCompressIndex(id, 1) == 0, "compress index");

    auto t = std::chrono::steady_clock::now();
    require(cgla_SetSynchIndex(id, 0) == 0, "synch");
    for (const Cell& c : cells)
        require(cgla_PccrToPrl(id, c.key.c_str(), c.column.c_str(), texts[size_t(c.text)]) == 0,
                "add");
    // The close is part of the timed work, so the figure includes what it has to write.
    require(cgla_ClosePrl(id) == 0, "commit");
    std::printf("add: %.0f cells/s\n", kCells / seconds_since(t));

    t = std::chrono::steady_clock::now();
    require(cgla_OpenPrl(path.c_str(), "", 2, &id) == 0, "reopen");
    std::printf("reopen: %.1f ms\n", seconds_since(t) * 1000);

    t = std::chrono::steady_clock::now();
    for (const Cell& c : cells) {
        // Load mode 0 reads the whole image. The caller owns the record, and without the release
        // 20,000 of them would pile up in memory.
        int32_t h = 0;
        require(cgla_PrlToPccr(id, c.key.c_str(), c.column.c_str(), 0, &h) == 0, "read");
        msr_ReleaseMsr(h);
    }
    std::printf("read: %.0f cells/s\n", kCells / seconds_since(t));

    int16_t mode = 2;
    t = std::chrono::steady_clock::now();
    require(cgla_SetSynchIndex(id, 0) == 0, "synch");
    // Record 0 asks for deletion. An absent cell also gives 0, so this check does not prove that a
    // cell was there.
    for (size_t i = 0; i < cells.size(); i += 2)
        require(cgla_PccrToPrl(id, cells[i].key.c_str(), cells[i].column.c_str(), 0) == 0,
                "delete");
    require(cgla_ReopenFenlo(id, &mode) == 0, "commit");
    std::printf("delete: %.0f cells/s\n", kCells / 2 / seconds_since(t));

    t = std::chrono::steady_clock::now();
    require(cgla_SetSynchIndex(id, 0) == 0, "synch");
    // The same half returns with its former texts, so the library again holds every cell counted
    // in stored and the ratio below compares like with like.
    for (size_t i = 0; i < cells.size(); i += 2)
        require(cgla_PccrToPrl(id, cells[i].key.c_str(), cells[i].column.c_str(),
                               texts[size_t(cells[i].text)]) == 0,
                "re-add");
    require(cgla_ReopenFenlo(id, &mode) == 0, "commit");
    std::printf("re-add: %.0f cells/s\n", kCells / 2 / seconds_since(t));

    struct stat st {};
    require(stat(path.c_str(), &st) == 0, "stat");
    std::printf("file: %lld bytes\n", static_cast<long long>(st.st_size));
    std::printf("cells: %lld bytes\n", static_cast<long long>(stored));
    // What exceeds 1 is space in the file beyond the cell images.
    std::printf("file/cells: %.3f\n", double(st.st_size) / double(stored));

    cgla_ClosePrl(id);
    for (int32_t h : texts)
        msr_ReleaseMsr(h);
    // The file goes first because rmdir removes only an empty folder.
    unlink(path.c_str());
    rmdir(folder);
    return 0;
}
