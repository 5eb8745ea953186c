// Every placement of comments, glyphs and variations sent through the three move lists (the
// plain list, the viewer's loader, the editor control's list), traced and untraced, and
// through every save path a host has: each list loads what the plain list loads and writes
// byte for byte what it writes, and the plain list's saves keep every move, comment, glyph
// and variation of the game read. One test body a path; the sources are data
// (placementrows.cpp): the table of placements, the repository's PGN files and generated
// long annotated games.
#include "chess/bstatic.h"
#include "chess/cgame.h"
#include "chess/igametables.h"
#include "common/cdebug.h"
#include "common/tests/test_folder.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "pgn/bench/benchtables.h"
#include "pgn/bench/movelists.h"
#include "pgn/testing/gamereport.h"
#include "programs/gamesieve/scan/cfiltermodel.h"
#include "programs/gamesieve/scan/cscanrun.h"
#include "suite/placements/movetokens.h"
#include "suite/placements/placementrows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pgn::bench::ListKind;
using placements::Source;

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A list, traced or not. The plain list untraced comes first: the others are held to it.
struct ListRun {
    ListKind kind;
    bool traced;
    std::string name() const {
        return std::string(pgn::bench::ListName(kind)) + (traced ? " traced" : "");
    }
};

std::vector<ListRun> runs() {
    std::vector<ListRun> all;
    for (bool traced : {false, true})
        for (ListKind kind : pgn::bench::kListKinds)
            all.push_back({kind, traced});
    return all;
}

// The process-wide tracer of the chess model and the PGN classes, tracing into a folder while
// the scope lasts (when asked to).
class TraceScope {
public:
    TraceScope(bool on, const std::string& folder) : tracer_(folder), on_(on) {
        if (!on_) return;
        was_ = chess::BStatic::Tracer;
        chess::BStatic::Tracer = &tracer_;
        tracer_.Let_TraceName("placements");
        tracer_.TraceOn = true;
        tracer_.TraceLevel = 1;
    }
    ~TraceScope() {
        if (!on_) return;
        tracer_.TraceOn = false;
        chess::BStatic::Tracer = was_;
    }

private:
    common::cdebug tracer_;
    common::cdebug* was_ = nullptr;
    bool on_;
};

// What a path wrote, and the whole games among it that must hold all of the game read
// (game index, text); a game the plain list did not load is not asked of.
struct Written {
    std::ostringstream text;
    std::vector<std::pair<size_t, std::string>> games;
    // The games as the path read them, where that is not the source's text (a book holds
    // its games in UTF-8).
    std::vector<std::string> read;
};

using placements::games_of;

// The games of a file written back, each standing for the game read at its place.
void add_games(Written& out, const std::string& file) {
    const std::vector<std::string> games = games_of(file);
    for (size_t g = 0; g < games.size(); ++g)
        out.games.emplace_back(g, games[g]);
}

// Whether a load read the game, whole or up to a move it cannot play: the saves write what it
// read.
bool read_in(int32_t result) {
    return result == chess::lrSuccess || result == chess::lrMoveError;
}

// A save path: the source's games (and its text in the folder's "source.pgn") loaded into the
// game and saved as the host does, all it wrote in out.
using Path =
    std::function<void(chess::CGame&, const std::vector<std::string>&, TestFolder&, Written&)>;

class Placements : public ::testing::TestWithParam<Source> {
protected:
    // Runs the path in every list, traced and untraced. The editor's list writes what the
    // plain list writes; the viewer's loader tells a file's form by its own rule, so it is held
    // to itself untraced. The plain list's and the viewer's writes keep each game they load; a
    // game cut at a move gives its row's message and keeps what was read before the move.
    void expect_alike(const Path& path) {
        const Source& source = GetParam();
        const std::vector<std::string> games = games_of(source.text);
        std::map<ListKind, std::string> expected;
        for (const ListRun& run : runs()) {
            if (run.traced && !source.traced) continue;
            SCOPED_TRACE(run.name());
            TestFolder folder;
            write(folder.File("source.pgn"), source.text);
            Written out;
            std::vector<bool> loads, cut;
            {
                TraceScope trace(run.traced, folder.Path());
                pgn::bench::ListGame made = pgn::bench::NewListGame(run.kind);
                // Which games the list loads: only those must come back whole.
                for (const std::string& game : games) {
                    const int32_t result = made.game->LoadPGNFromBuffer(game);
                    loads.push_back(result == chess::lrSuccess);
                    cut.push_back(!source.message.empty() && cut.empty());
                    if (!cut.back()) continue;
                    EXPECT_EQ(result, chess::lrMoveError);
                    EXPECT_EQ(made.game->Get_PGNErrorText(), source.message);
                }
                made.game->ClearGame();
                path(*made.game, games, folder, out);
            }
            const ListKind held_to =
                run.kind == ListKind::Viewer ? ListKind::Viewer : ListKind::Plain;
            auto [first, fresh] = expected.emplace(held_to, out.text.str());
            if (!fresh) {
                EXPECT_EQ(out.text.str(), first->second);
                continue;
            }
            const std::vector<std::string>& read = out.read.empty() ? games : out.read;
            const std::vector<placements::Expected>& wanted = source.games;
            // A game of a shape held to what it must come back with is read.
            for (size_t g = 0; g < wanted.size() && g < loads.size(); ++g)
                EXPECT_TRUE(loads[g]) << "game " << g << " not read";
            for (const auto& [g, text] : out.games) {
                if (g >= read.size() || g >= loads.size() || !(loads[g] || cut[g])) continue;
                const std::string written = placements::MovetextContents(text);
                if (cut[g] && written == placements::MovetextContents(source.read)) continue;
                const std::string& held = g < wanted.size() ? wanted[g].movetext : read[g];
                EXPECT_EQ(written, placements::MovetextContents(held))
                    << "game " << g << " read as\n"
                    << (cut[g] ? source.read : held) << "\nwritten as\n"
                    << text;
                for (size_t k = 0; g < wanted.size() && k < wanted[g].tags.size(); ++k)
                    EXPECT_NE(text.find(wanted[g].tags[k]), std::string::npos)
                        << "game " << g << " written without " << wanted[g].tags[k] << ":\n"
                        << text;
            }
        }
    }
};

// The board labels of an editor game's tables, as they show after a load.
std::string captions(chess::CGame& game) {
    auto* tables = dynamic_cast<pgn::bench::Tables*>(game.Tables());
    if (!tables) return {};
    std::string text;
    for (const pgn::bench::Label& label : tables->labels)
        text += label.caption.empty() ? "." : label.caption;
    return text;
}

// Each game loaded from its text, then again into the same game (its kept lines, spare cells
// and boards taken back; in the editor's list a square label touched between the loads),
// then the whole file from its path.
TEST_P(Placements, LoadsAlike) {
    expect_alike([](chess::CGame& game, const std::vector<std::string>& games, TestFolder& folder,
                    Written& out) {
        // A load that fails but at a move read no line after the one it failed in; one cut
        // at a move reads the variations linked before it.
        auto describe = [&](int32_t result) {
            std::ostringstream text;
            pgn::testing::DescribeLoad(text, game, result);
            pgn::testing::DescribeLines(
                text, game, false, read_in(result) ? 0 : game.Get_PGNError()->Get_GameLineIndex());
            return text.str();
        };
        for (const std::string& text : games) {
            const std::string once = describe(game.LoadPGNFromBuffer(text));
            const std::string shown = captions(game);
            EXPECT_EQ(describe(game.LoadPGNFromBuffer(text)), once) << "loaded again";
            EXPECT_EQ(captions(game), shown) << "loaded again";
            if (auto* tables = dynamic_cast<pgn::bench::Tables*>(game.Tables()))
                tables->labels[1].Let_BackColor(tables->labels[1].back + 1);
            EXPECT_EQ(describe(game.LoadPGNFromBuffer(text)), once) << "a label touched";
            EXPECT_EQ(captions(game), shown) << "a label touched";
            out.text << once;
        }
        out.text << describe(game.LoadPGNFile(folder.File("source.pgn")));
    });
}

// File > Save as in both forms.
TEST_P(Placements, SavesAGameInBothForms) {
    expect_alike([](chess::CGame& game, const std::vector<std::string>& games, TestFolder& folder,
                    Written& out) {
        for (size_t g = 0; g < games.size(); ++g) {
            if (!read_in(game.LoadPGNFromBuffer(games[g]))) continue;
            for (int32_t format : {chess::pqxpfImport, chess::pqxpfExport}) {
                const std::string file = folder.File("game.pgn");
                out.text << "save " << format << " rc " << game.SavePGNFile(file, format) << '\n';
                const std::string saved = read(file);
                out.text << saved;
                out.games.emplace_back(g, saved);
            }
        }
    });
}

// The save buffers: the whole game in both forms, from moves of the main line, and each
// line's variation buffer.
TEST_P(Placements, FillsTheSaveBuffers) {
    expect_alike(
        [](chess::CGame& game, const std::vector<std::string>& games, TestFolder&, Written& out) {
            for (size_t g = 0; g < games.size(); ++g) {
                if (!read_in(game.LoadPGNFromBuffer(games[g]))) continue;
                pgn::testing::DescribeBuffers(out.text, game);
                for (int32_t format : {chess::pqxpfImport, chess::pqxpfExport}) {
                    std::string text;
                    game.GetSaveBuffer(text, 0, 0, false, format);
                    out.games.emplace_back(g, text);
                }
            }
        });
}

// Saves from a move of the main line, in both forms.
TEST_P(Placements, SavesFromAMove) {
    expect_alike([](chess::CGame& game, const std::vector<std::string>& games, TestFolder& folder,
                    Written& out) {
        for (const std::string& text : games) {
            if (!read_in(game.LoadPGNFromBuffer(text))) continue;
            for (auto [row, col] : pgn::testing::SavePlaces(game))
                for (int32_t format : {chess::pqxpfImport, chess::pqxpfExport}) {
                    const std::string file = folder.File("from.pgn");
                    out.text << "from " << row << ',' << col << ' ' << format << " rc "
                             << game.SaveFromMove(file, row, col, format) << '\n'
                             << read(file);
                    fs::remove(file);
                }
        }
    });
}

// The editor's save of a game of a listed file: the game replaced by its save buffer, the
// whole file written.
TEST_P(Placements, SavesTheWholeFile) {
    expect_alike(
        [](chess::CGame& game, const std::vector<std::string>&, TestFolder& folder, Written& out) {
            const std::string path = folder.File("source.pgn");
            library::cgamefile file;
            out.text << "load " << file.LoadGDB(path) << '\n';
            for (int32_t g = 1; g <= file.Get_Games(); ++g) {
                if (!read_in(game.LoadPGNFromBuffer(file.Get_GameBuffer(g)))) continue;
                std::string text;
                game.GetSaveBuffer(text, 0, 0, true, game.Get_PGNFileType());
                out.text << "replace " << g << ' ' << file.ReplaceGame(g, text, false) << '\n';
            }
            out.text << "save " << file.SaveGameFile(path) << '\n';
            const std::string saved = read(path);
            out.text << saved;
            add_games(out, saved);
        });
}

// The scan's window side: nothing shown, never cancelled; the results kept but for the
// lines that tell the time.
class ResultsHost : public gamesieve::QuietScanHost {
public:
    explicit ResultsHost(std::ostream& out) : out_(out) {}
    void AddItem(const gamesieve::ScanResult& r) override {
        if (r.Text.rfind("Scanning started", 0) == 0 || r.Text.rfind("Elapsed time", 0) == 0)
            return;
        out_ << "result " << r.Text << ' ' << r.Kind << ' ' << r.Source << ' ' << r.Game << '\n';
    }

private:
    std::ostream& out_;
};

// gamesieve's "Scan, reformat and update in-place", in both save forms, over two copies of the
// file: the first the scan takes over from its count, the second it reads itself.
TEST_P(Placements, ReformatsInPlaceInTheScan) {
    expect_alike(
        [](chess::CGame& game, const std::vector<std::string>&, TestFolder& folder, Written& out) {
            for (int32_t format : {100, 200}) {
                const std::string text = read(folder.File("source.pgn"));
                for (const char* name : {"first.pgn", "second.pgn"})
                    write(folder.File(name), text);
                ResultsHost host(out.text);
                gamesieve::cfiltermodel filter;
                gamesieve::cscanrun run(host, game, filter);
                run.Options.SaveFiles = true;
                run.Options.SaveFormat = format;
                run.Folder = folder.Path();
                run.Files = {"first.pgn", "second.pgn"};
                run.count_the_files();
                run.scan_the_files();
                for (const char* name : {"first.pgn", "second.pgn"}) {
                    const std::string saved = read(folder.File(name));
                    out.text << name << ' ' << format << '\n' << saved;
                    add_games(out, saved);
                }
            }
        });
}

// The editor's save of a game of a book's chapter: the game replaced in the chapter's games
// by its save buffer, the chapter stored into the book and the book written, then read again.
TEST_P(Placements, SavesABookChapter) {
    expect_alike(
        [](chess::CGame& game, const std::vector<std::string>&, TestFolder& folder, Written& out) {
            const std::string path = folder.File("book.ovb");
            {
                library::covb1 book;
                book.NewBook();
                book.Let_ChapterTitle(book.AddChapter(0), "Placements");
                book.Let_ChapterGamesBuffer(1, read(folder.File("source.pgn")));
                ASSERT_EQ(book.SaveBook(path), 0) << book.Get_ErrorText();
            }
            library::covb1 book;
            ASSERT_EQ(book.LoadBook(path), 0) << book.Get_ErrorText();
            library::cgamefile games;
            out.read = games_of(book.Get_ChapterGamesBuffer(1));
            out.text << "load " << games.LoadFromBuffer(book.Get_ChapterGamesBuffer(1)) << '\n';
            for (int32_t g = 1; g <= games.Get_Games(); ++g) {
                if (!read_in(game.LoadPGNFromBuffer(games.Get_GameBuffer(g)))) continue;
                std::string text;
                game.GetSaveBuffer(text, 0, 0, true, game.Get_PGNFileType());
                out.text << "replace " << g << ' ' << games.ReplaceGame(g, text, false) << '\n';
                book.Let_ChapterGamesBuffer(1, games.Get_GamefileBuffer());
                out.text << "save " << book.SaveBook(path) << '\n';
            }
            library::covb1 again;
            ASSERT_EQ(again.LoadBook(path, true), 0) << again.Get_ErrorText();
            const std::string chapter = again.Get_ChapterGamesBuffer(1);
            out.text << chapter;
            add_games(out, chapter);
        });
}

} // namespace

namespace {

std::string source_name(const ::testing::TestParamInfo<Source>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Table, Placements, ::testing::ValuesIn(placements::PlacementRows()),
                         source_name);
INSTANTIATE_TEST_SUITE_P(Files, Placements, ::testing::ValuesIn(placements::RepositoryFiles()),
                         source_name);

} // namespace
