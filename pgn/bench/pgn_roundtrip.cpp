// Loads PGN files and saves them in every way a host does, and writes down all it saw, so
// that two builds can be compared file by file: every load result, error record, line, cell
// and move record, and every save (the file saves, the save buffers, the saves from a move,
// the variation buffers of the lines). Each file is loaded whole from its path and game by game
// from its text, into the plain test list, the plain list with the viewer's loader, and the
// editor's move list on its grid model. With --trace the same runs trace too, and each
// trace goes to its own file with its times of day cut off.
//
// Usage: pgn_roundtrip [--trace] OUTDIR FILE...   (then diff -r two OUTDIRs; the saves' paths
// show in the traces). Inputs: make_games.py, make_shapes.py and the fixtures' files.
// OUTDIR/NNN.txt describes file NNN (its path on the first line); the files saved to disk
// are OUTDIR/NNN.*.pgn. A text longer than 4 KB is given by its size and checksum.
#include "chess/bstatic.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "chess/ipgnfile.h"
#include "common/cdebug.h"
#include "pgn/bench/movelists.h"
#include "pgn/cpgnfile.h"
#include "pgn/testing/gamereport.h"
#include "pgn/testing/pgntesting.h"
#include "pgn/testing/pinsupport.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class Recorder {
public:
    Recorder(fs::path out, bool trace) : out_(std::move(out)), trace_(trace) {}

    void file(size_t index, const std::string& path) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%03zu", index);
        const std::string text = read_bytes(path);
        std::ostringstream out;
        out << path << '\n' << "bytes " << text.size() << '\n';
        std::vector<std::string> games = pgn::testing::SplitGames(text);
        out << "games " << games.size() << '\n';
        for (pgn::bench::ListKind kind : pgn::bench::kListKinds) {
            const std::string name = pgn::bench::ListName(kind);
            const std::string base = std::string(tag) + "." + name;
            pgn::bench::ListGame made = pgn::bench::NewListGame(kind);
            chess::CGame* game = made.game.get();
            traced(base + ".file", [&] {
                out << "== " << name << " file\n";
                const int32_t result = game->LoadPGNFile(path);
                describe(out, *game, result, base + ".file");
            });
            for (size_t g = 0; g < games.size(); ++g) {
                const std::string step = base + ".game" + std::to_string(g);
                traced(step, [&] {
                    out << "== " << name << " game " << g << '\n';
                    const int32_t result = game->LoadPGNFromBuffer(games[g]);
                    describe(out, *game, result, games.size() <= 5 ? step : std::string());
                });
            }
            game->ClearGame();
        }
        std::ofstream(out_ / (std::string(tag) + ".txt"), std::ios::binary) << out.str();
    }

private:
    // Runs the step, traced to its own file when tracing.
    template <class Step> void traced(const std::string& name, Step&& step) {
        if (!trace_) {
            step();
            return;
        }
        common::cdebug& tracer = *chess::BStatic::Tracer;
        tracer.Let_TraceSizeKB(2000000);
        tracer.Let_TraceName("trace_" + name);
        tracer.TraceOn = true;
        tracer.TraceLevel = 1;
        step();
        tracer.TraceOn = false;
        const std::string raw = tracer.trace_file_path(1);
        std::ifstream in(raw, std::ios::binary);
        std::ofstream cut(out_ / (name + ".trace"), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            const size_t space = line.find(' ');
            cut << (space == std::string::npos ? line : line.substr(space + 1)) << '\n';
        }
        in.close();
        fs::remove(raw);
    }

    void describe(std::ostream& out, chess::CGame& game, int32_t result, const std::string& save) {
        pgn::testing::DescribeLoad(out, game, result);
        pgn::testing::DescribeLines(out, game);
        pgn::testing::DescribeBuffers(out, game);
        if (save.empty()) return;
        for (int32_t format : {chess::pqxpfImport, chess::pqxpfExport}) {
            const std::string whole = save + "." + std::to_string(format) + ".pgn";
            out << "save " << format << " rc " << game.SavePGNFile((out_ / whole).string(), format)
                << '\n';
            if (std::shared_ptr<chess::cgameline> main = game.Get_GameLine(1))
                if (std::shared_ptr<chess::imovelist> list = main->Get_MoveList()) {
                    const int32_t row = list->LastGridRow() / 2;
                    const std::string from = save + ".from." + std::to_string(format) + ".pgn";
                    out << "save from " << row << ",1 rc "
                        << game.SaveFromMove((out_ / from).string(), row, 1, format) << '\n';
                }
        }
    }

    fs::path out_;
    bool trace_;
};

} // namespace

int main(int argc, char** argv) {
    int arg = 1;
    bool trace = false;
    if (arg < argc && std::strcmp(argv[arg], "--trace") == 0) {
        trace = true;
        ++arg;
    }
    if (argc - arg < 2) {
        std::fprintf(stderr, "usage: pgn_roundtrip [--trace] OUTDIR FILE...\n");
        return 2;
    }
    const fs::path out = argv[arg++];
    fs::create_directories(out);
    // The chess model's and the PGN classes' tracer, writing into OUTDIR.
    common::cdebug tracer(fs::absolute(out).string());
    chess::BStatic::Tracer = &tracer;
    Recorder recorder(out, trace);
    for (size_t i = 0; arg < argc; ++arg, ++i) {
        recorder.file(i, argv[arg]);
        std::printf("%03zu %s\n", i, argv[arg]);
        std::fflush(stdout);
    }
    return 0;
}
