// What the suite writes, another PGN program reads: a table of games saved through the
// suite's own save paths (a game file in both forms, a database of games, a database with
// LF line ends that has one game replaced, a book chapter exported) is read by pgn-extract
// game for game without a complaint.
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "load_fixture.h"
#include "pgn/cpgnsave.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

using pgntest::Fixture;

namespace {

struct Game {
    const char* name;
    const char* text;     // as loaded; nullptr: a new game, never loaded
    bool cleared = false; // loaded, then cleared as the Terminate game menu clears it
};

const Game kGames[] = {
    {"new_game", nullptr},
    {"no_result", "1. e4 e5 2. Nf3"},
    {"white_wins", "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0"},
    {"black_wins", "1. f3 e5 2. g4 Qh4# 0-1"},
    {"draw", "1. d4 d5 1/2-1/2"},
    {"unknown_result", "1. c4 *"},
    {"fen_move_0", "[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 0\"] 1. O-O Kd7 *"},
    {"fen_move_1", "[FEN \"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1\"] 1. O-O-O Ke7 1-0"},
    {"fen_black_to_move", "[FEN \"6k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 23\"] 24... Kf8 25. Kf1 0-1"},
    {"cleared", "[Event \"x\"] 1. e4 e5 1-0", true},
    {"comments", "{start} 1. e4 {one {open brace} e5 {two; three} 2. Nf3 {\"quoted\"} *"},
    {"nested_variations",
     "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5 {inner}) d6) (1... e6 {second}) 2. Nf3 Nc6 *"},
    {"marks_and_nags", "1. e4! e5?! 2. Nf3!! $1 Nc6?? $4 3. Bb5!? a6 $14 *"},
    {"promotions", "[FEN \"8/P6k/8/8/8/8/p6K/8 w - - 0 0\"] 1. a8=Q a1=N 2. Qb7+ Kg6 *"},
    {"castling", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O Nf6 5. d3 O-O *"},
    {"en_passant", "1. e4 Nf6 2. e5 d5 3. exd6 e.p. exd6 1/2-1/2"},
    {"tags", "[Event \"say \\\"hi\\\"\"] [White \"A, B\"] [Annotator \"C:\\\\x\"] 1. d4 *"},
};

const Game& named(const std::string& name) {
    for (const Game& g : kGames)
        if (name == g.name) return g;
    return kGames[0];
}

constexpr int32_t kImport = 100, kExport = 200;

// The game of a case, loaded (or cleared: a new game).
void take(Fixture& f, const Game& g) {
    if (!g.text) {
        f.game->ClearGame();
        return;
    }
    ASSERT_EQ(f.Load(g.text).result, 0) << g.name << ": " << f.game->Get_PGNErrorText();
    if (g.cleared) f.game->ClearGame();
}

std::string pgn_extract() {
    for (const char* p : {"/usr/games/pgn-extract", "/usr/bin/pgn-extract"})
        if (access(p, X_OK) == 0) return p;
    return {};
}

class PeerReading : public pgntest::TempDir {
protected:
    // pgn-extract reads the file: its complaints (none expected) and the games it read.
    void expect_read(const std::string& file, size_t games, const std::string& what) {
        const std::string tool = pgn_extract();
        ASSERT_FALSE(tool.empty()) << "pgn-extract is not installed (scripts/install-deps.sh)";
        const std::string out = file + ".out", err = file + ".err";
        const std::string cmd =
            tool + " -s -o '" + out + "' '" + file + "' > /dev/null 2> '" + err + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        EXPECT_EQ(read(err), "") << what << " as written:\n" << read(file);
        EXPECT_EQ(count_games(read(out)), games) << what;
    }
    static size_t count_games(const std::string& text) {
        size_t n = 0;
        for (size_t at = text.find("[Event "); at != std::string::npos;
             at = text.find("[Event ", at + 1))
            if (at == 0 || text[at - 1] == '\n') ++n;
        return n;
    }
    // Every game of the table in both forms, as the game's own save writes them.
    std::vector<std::string> saved_games() {
        std::vector<std::string> texts;
        for (const Game& g : kGames) {
            for (int32_t format : {kImport, kExport}) {
                Fixture f;
                take(f, g);
                const std::string name = path(std::string(g.name) + std::to_string(format));
                EXPECT_EQ(f.game->SavePGNFile(name, format), 0) << g.name;
                texts.push_back(read(name));
                expect_read(name, 1, std::string(g.name) + " in form " + std::to_string(format));
            }
        }
        return texts;
    }
};

TEST_F(PeerReading, EveryFormOfEveryGameAndTheDatabaseOfThemAll) {
    const std::vector<std::string> texts = saved_games();
    library::cgamefile games;
    for (const std::string& t : texts)
        games.AddGameBuffer(t);
    ASSERT_EQ(games.SaveGameFile(path("all.pgn")), library::cgamefile::kSaved);
    expect_read(path("all.pgn"), texts.size(), "the database");
}

TEST_F(PeerReading, AGameReplacedInADatabaseWithLFLineEnds) {
    write("lf.pgn",
          "[Event \"a\"]\n[Result \"*\"]\n\n1. e4 *\n\n[Event \"b\"]\n[Result \"*\"]\n\n1. "
          "d4 *\n\n[Event \"c\"]\n[Result \"*\"]\n\n1. c4 *\n");
    library::cgamefile games;
    ASSERT_EQ(games.LoadGDB(path("lf.pgn")), library::cgamefile::kLoaded);
    Fixture f;
    take(f, named("nested_variations")); // written with CR LF
    std::string text;
    f.game->GetSaveBuffer(text, 0, 0, false, kImport);
    ASSERT_NE(text.find('\r'), std::string::npos);
    games.ReplaceGame(2, text, false);
    ASSERT_EQ(games.Save(), library::cgamefile::kSaved);
    const std::string written = read(path("lf.pgn"));
    EXPECT_EQ(written.find('\r'), std::string::npos) << written;
    EXPECT_NE(written.find("(\n1...c5"), std::string::npos) << written;
    expect_read(path("lf.pgn"), 3, "the LF database");
}

TEST_F(PeerReading, ABookChapterExported) {
    const std::vector<std::string> texts = saved_games();
    library::cgamefile chapter;
    for (const std::string& t : texts)
        chapter.AddGameBuffer(t);
    library::covb1 book;
    book.NewBook();
    const std::string key = book.AddChapter("");
    book.Let_ChapterGamesBuffer(key, chapter.Get_GamefileBuffer());
    ASSERT_EQ(book.SaveBook(path("book.ovb")), library::covb1::kSaved) << book.Get_ErrorText();
    library::covb1 stored;
    ASSERT_EQ(stored.LoadBook(path("book.ovb")), library::covb1::kLoaded);
    // The export of the chapter's games: each game's text as the chapter holds it.
    library::cgamefile listed;
    listed.LoadFromBuffer(stored.Get_ChapterGamesBuffer(1));
    std::string exported;
    for (int32_t g = 1; g <= listed.Get_Games(); ++g)
        exported += listed.Get_GameBuffer(g);
    ASSERT_TRUE(pgn::cpgnsave::ReplaceFile(path("chapter.pgn"), exported));
    expect_read(path("chapter.pgn"), texts.size(), "the chapter");
}

} // namespace
