// What the suite writes, another PGN program reads: a table of games saved through the
// suite's own save paths (a game file in both forms, a game saved from one of its moves, a
// database of games, a database with LF line ends that has one game replaced, a book
// chapter exported) is read by pgn-extract game for game without a complaint, and the games
// pgn-extract writes back read in the suite as the same moves with the same annotations.
//
// Files of other writers (tag values holding quotes, games without Event tags, escape lines)
// are read as pgn-extract reads them, and what the suite saves of them it reads again.
//
// Left out, as they are no PGN: threat lines, written "(*", null moves, written "nul"
// (pgn-extract knows no "nul"; its own "--", which the suite reads as a null move, it takes
// only in a variation), and opinions beyond PGN's six move suffixes, such as "!=" or "=="
// typed at a move.
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "chess/inewgamedialog.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "load_fixture.h"
#include "peer_reader.h"
#include "pgn/cpgnsave.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using pgntest::Fixture;

namespace {

enum class Made {
    Loaded,        // the text as loaded
    NewGame,       // no text: a new game from the standard start
    ResultCleared, // loaded, then its result cleared (Terminate game > Clear)
};

struct Game {
    const char* name;
    const char* text;
    Made made = Made::Loaded;
};

const Game kGames[] = {
    {"new_game", nullptr, Made::NewGame},
    {"no_result", "1. e4 e5 2. Nf3"},
    {"white_wins", "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0"},
    {"black_wins", "1. f3 e5 2. g4 Qh4# 0-1"},
    {"draw", "1. d4 d5 1/2-1/2"},
    {"unknown_result", "1. c4 *"},
    {"result_cleared", "[Event \"x\"] 1. e4 e5 1-0", Made::ResultCleared},
    {"fen_move_0", "[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 0\"] 1. O-O Kd7 *"},
    {"fen_move_1", "[FEN \"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1\"] 1. O-O-O Ke7 1-0"},
    {"fen_black_to_move", "[FEN \"6k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 23\"] 24... Kf8 25. Kf1 0-1"},
    {"fen_black_to_move_at_0", "[FEN \"4k3/8/8/8/8/8/8/4K2R b K - 0 0\"] Kd7 2. O-O *"},
    {"comments", "{start} 1. e4 {one {open brace} e5 {two; three} 2. Nf3 {\"quoted\"} *"},
    {"nested_variations",
     "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5 {inner}) d6) (1... e6 {second}) 2. Nf3 Nc6 *"},
    // ";" comments, which pgn-extract does not read, with braces and parentheses in them and
    // in brace comments: saved as brace comments.
    {"semicolon_comments",
     "1. d4 ; a { b\n1... d5 (1... Nf6 {\"I\"} ; c) d } e\n2. c4) 2. c4 {f ; g) h} *"},
    {"variation_of_the_first_move", "1. e4 ({first} 1. d4 d5) e5 (1... c5) *"},
    {"marks_and_nags", "1. e4! e5?! 2. Nf3!! $1 Nc6?? $4 3. Bb5!? a6 $14 *"},
    {"nags_in_every_line",
     "{start} 1. e4 $1 e5 $2 {after} (1... c5 $5 2. Nf3 $14 $32) 2. Nf3 $146 Nc6 (2... d6 $6 "
     "(2... f5 $4 {risky} 3. exf5 $18)) 3. Bb5 $36 $40 a6 $255 *"},
    {"promotions", "[FEN \"8/P6k/8/8/8/8/p6K/8 w - - 0 0\"] 1. a8=Q a1=N 2. Qb7+ Kg6 *"},
    {"promotion_with_capture_and_check",
     "[FEN \"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1\"] 1. axb8=Q+ Kd7 2. Qb5+ 1-0"},
    {"castling", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O Nf6 5. d3 O-O *"},
    {"castling_queenside", "1. d4 d5 2. Nc3 Nc6 3. Bf4 Bf5 4. Qd2 Qd7 5. O-O-O O-O-O *"},
    {"en_passant", "1. e4 Nf6 2. e5 d5 3. exd6 e.p. exd6 1/2-1/2"},
    {"en_passant_in_a_variation", "1. e4 Nf6 2. e5 d5 (2... Nd5) 3. exd6 (3. d4) exd6 *"},
    {"tags", "[Event \"say \\\"hi\\\"\"] [White \"A, B\"] [Annotator \"C:\\\\x\"]\n"
             "[Site \"a ] (b) {c}\"] 1. d4 (1. e4 {x}) d5 *"},
};

// A set-up game made through the New Game dialog: the men put on the board, then the moves.
struct SetUpGame {
    const char* name;
    int32_t color;  // to move first: 1 White, 2 Black
    int32_t number; // the dialog's first move number (it gives at least 1)
    const char* flags;
    std::vector<std::pair<const char*, const char*>> men; // man, square
    std::vector<std::pair<const char*, const char*>> moves;
    const char* line; // the main line as played
};

const SetUpGame kSetUps[] = {
    {"set_up_white_castles",
     1,
     1,
     "K",
     {{"K", "e1"}, {"R", "h1"}, {"k", "e8"}},
     {{"e1", "g1"}, {"e8", "d7"}},
     "MAIN: 1. O-O Kd7"},
    {"set_up_at_move_1",
     2,
     1,
     "-",
     {{"K", "e1"}, {"k", "e8"}, {"p", "b3"}},
     {{"e8", "d7"}, {"e1", "d2"}, {"b3", "b2"}},
     "MAIN: 1. ... Kd7 2. Kd2 b2"},
    {"set_up_at_move_30",
     1,
     30,
     "-",
     {{"K", "e1"}, {"k", "e8"}, {"P", "d5"}, {"p", "e7"}},
     {{"e1", "d2"}, {"e7", "e5"}, {"d5", "e6"}},
     "MAIN: 30. Kd2 e5 31. dxe6 ep"},
};

class Dialog : public chess::inewgamedialog {
public:
    explicit Dialog(const SetUpGame& g) : g_(g) {}
    void Edit(chess::cfen&, bool) override {}
    int32_t Get_BoardSetup() override { return 1; }
    int32_t Get_ColorToMove() override { return g_.color; }
    std::string Get_CastlingFlags() override { return g_.flags; }
    std::string Get_EPSquare() override { return {}; }
    int32_t Get_FirstMoveNumber() override { return g_.number; }
    int32_t Get_FiftyMoveClock() override { return 0; }

private:
    const SetUpGame& g_;
};

// The game of a case, as the editor makes it.
void take(Fixture& f, const Game& g) {
    if (g.made == Made::NewGame) {
        f.game->Let_GameMode(chess::pqxgmSetup);
        f.game->NewGame();
        return;
    }
    ASSERT_EQ(f.Load(g.text).result, 0) << g.name << ": " << f.game->Get_PGNErrorText();
    if (g.made == Made::ResultCleared) f.game->Let_Result("");
}

void take(Fixture& f, const SetUpGame& g) {
    f.control.new_game_dialog = [&g] { return std::make_unique<Dialog>(g); };
    f.game->Let_GameMode(chess::pqxgmSetup);
    f.game->NewGame();
    for (auto [man, square] : g.men)
        f.game->ManMoved("", man, square, "");
    f.game->Let_GameMode(chess::pqxgmPlay);
    for (auto [from, to] : g.moves)
        f.game->MakeANMove(from, to);
    ASSERT_EQ(f.Describe(), g.line) << g.name;
}

bool is_new_game(const Game& g) {
    return g.made == Made::NewGame;
}
bool is_new_game(const SetUpGame&) {
    return false;
}

const Game& named(const std::string& name) {
    for (const Game& g : kGames)
        if (name == g.name) return g;
    ADD_FAILURE() << "no game " << name;
    return kGames[0];
}

constexpr int32_t kImport = 100, kExport = 200;

// A game saved from one of its moves: the FEN of the position before that move, then the rest.
struct FromMove {
    const char* game; // of kGames
    int32_t row, col; // the move's cell
};

const FromMove kFromMoves[] = {
    {"castling", 3, 2},           // Black to move, castling rights kept
    {"castling_queenside", 5, 1}, // before White castles
    {"en_passant", 3, 1},         // the e.p. square stands in the FEN
    {"promotions", 1, 2},         // in a set-up game
};

// The annotations of every move of every line as numeric glyphs, as pgn-extract writes them:
// a move suffix ("!", "?!") as the glyph it stands for, then the glyphs that follow the move.
std::string annotations(Fixture& f) {
    static const std::map<std::string, std::string> kSuffixes = {
        {"!", "$1"}, {"?", "$2"}, {"!!", "$3"}, {"??", "$4"}, {"!?", "$5"}, {"?!", "$6"}};
    std::string s;
    for (int32_t i = 1; i <= f.game->Get_GameLines(); ++i) {
        std::shared_ptr<chess::cgameline> line = f.game->Get_GameLine(i);
        s += (i > 1 ? " | " : "") + line->Get_GamelineKey() + ":" + line->Get_Glyphs();
        chess::imovelist& list = f.List(i);
        for (int32_t r = 1; r <= list.LastGridRow(); ++r)
            for (int32_t c = 1; c <= 2; ++c) {
                chess::imovecell* cell = list.MoveCell(r, c);
                if (!cell || cell->CellType() != chess::ctMove || !cell->MoveDetail()) continue;
                chess::CMoveDetail& md = *cell->MoveDetail();
                const auto suffix = kSuffixes.find(md.Get_Opinion());
                std::string a = suffix == kSuffixes.end() ? md.Get_Opinion() : suffix->second;
                if (!md.Get_Glyphs().empty()) a += (a.empty() ? "" : " ") + md.Get_Glyphs();
                s += " " + cell->Text() + (a.empty() ? "" : " " + a);
            }
    }
    return s;
}

// The games of a multi-game text, each as the suite reads it: its lines, then its
// annotations.
std::vector<std::string> games_read(const std::string& text) {
    library::cgamefile file;
    file.LoadFromBuffer(text);
    std::vector<std::string> games;
    for (int32_t g = 1; g <= file.Get_Games(); ++g) {
        Fixture f;
        const pgntest::Loaded l = f.Load(file.Get_GameBuffer(g));
        games.push_back(std::to_string(l.result) + " " + l.lines + " // " + annotations(f));
    }
    return games;
}

class PeerReading : public pgntest::TempDir {
protected:
    // pgn-extract reads the file without a complaint, and as many games as were written; the
    // games it writes back hold the same moves and annotations as the file, as the suite
    // reads both.
    void expect_read(const std::string& file, size_t games, const std::string& what) {
        ASSERT_FALSE(pgntest::PeerReader().empty()) << pgntest::kNoPeerReader;
        const pgntest::PeerRead r = pgntest::ReadByPeer(file);
        ASSERT_TRUE(r.ran) << what;
        EXPECT_EQ(r.complaints, "") << what << " as written:\n" << read(file);
        EXPECT_EQ(r.games, games) << what;
        EXPECT_EQ(games_read(r.written), games_read(read(file))) << what;
    }
    // Writes the game in both forms through the game's own save; adds the texts.
    template <typename Case>
    void save_both_forms(const Case& c, std::vector<std::string>& texts, int32_t row = 0,
                         int32_t col = 0) {
        for (int32_t format : {kImport, kExport}) {
            Fixture f;
            take(f, c);
            std::string what = std::string(c.name) + " in form " + std::to_string(format);
            if (row > 0) what += " from " + std::to_string(row) + "," + std::to_string(col);
            const std::string name = path(what);
            EXPECT_EQ(row > 0 ? f.game->SaveFromMove(name, row, col, format)
                              : f.game->SavePGNFile(name, format),
                      0)
                << what;
            texts.push_back(read(name));
            // The file reads as the game that was saved, annotations and all (a new game's
            // empty first row is no move).
            if (row == 0 && !is_new_game(c)) {
                EXPECT_EQ(games_read(texts.back()),
                          std::vector{"0 " + f.Describe() + " // " + annotations(f)})
                    << what;
            }
            expect_read(name, 1, what);
        }
    }
    // Every game of the tables in both forms.
    std::vector<std::string> saved_games() {
        std::vector<std::string> texts;
        for (const Game& g : kGames)
            save_both_forms(g, texts);
        for (const SetUpGame& g : kSetUps)
            save_both_forms(g, texts);
        for (const FromMove& m : kFromMoves)
            save_both_forms(named(m.game), texts, m.row, m.col);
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

// A file as another program writes it, its null moves "--" (in variations, where pgn-extract
// takes them), its glyphs after moves: both programs read the same games and moves.
TEST_F(PeerReading, AFileOfAnotherProgramWithNullMovesAndGlyphs) {
    write("peer.pgn",
          "[Event \"a\"]\n[Result \"*\"]\n\n1. e4 $1 e5 (1... -- 2. d4 $2 d5) 2. Nf3 $14 "
          "*\n\n[Event \"b\"]\n[Result \"1-0\"]\n\n1. d4 d5 2. c4 (2. -- $6 Nf6 3. c4) "
          "e6 $10 1-0\n");
    expect_read(path("peer.pgn"), 2, "the other program's file");
    const std::vector<std::string> games = games_read(read(path("peer.pgn")));
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0],
              "0 MAIN: 1. e4 e5 --- (d4) 2. Nf3 | 0002: 1. ... nul 2. d4 d5 // MAIN: e4 $1 "
              "e5 Nf3 $14 | 0002: nul d4 $2 d5");
    EXPECT_EQ(games[1], "0 MAIN: 1. d4 d5 2. c4 --- (Nf6) 2. ... e6 | 0002: 2. nul Nf6 3. c4 // "
                        "MAIN: d4 d5 c4 e6 $10 | 0002: nul $6 Nf6 c4");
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

// Files of other writers: what pgn-extract reads of them, the suite reads alike (its split into
// games, each game loaded), and each game as the suite saves it pgn-extract reads again
// without a complaint, with the same moves.
struct ReadForm {
    const char* name;
    const char* text;
};

const ReadForm kReadForms[] = {
    {"quotes_inside_tag_values", "[Event \"x\"]\n[White \"\"Mephisto\"\"]\n\n1. e4 e5 2. Nf3 *\n\n"
                                 "[Event \"The \"Big\" One\"]\n\n1. d4 d5 *\n\n"
                                 "[Event \"open]\n[Site \"s\"]\n\n1. c4 e5 *\n\n"
                                 "[Event \"trailing\\\"]\n\n1. Nf3 d5 1-0\n\n"
                                 "[Event \"ok\"]\n[Annotator \"a\\\"]b\"]\n\n1. g3 *\n"},
    {"no_event_tags",
     "[ECO \"A00\"]\n[Opening \"Polish\"]\n\n1. b4 *\n\n[ECO \"A01\"]\n\n1. b3 e5 2. Bb2 1-0\n"
     "[ECO \"A02\"]\n1. f4 d5 1/2-1/2\n"},
    // Glyphs written as text (read as their numbers, written back so) and a result glued to
    // the last move.
    {"text_glyphs", "[Event \"x\"]\n\n1. e4 e5 2. Nf3 +- Nc6 -+ 3. Bb5 a6 *\n"},
    {"glued_result",
     "[Event \"x\"]\n\n1. e4 e5 2. Nf3 Nc6*\n\n[Event \"y\"]\n\n1. d4 d5 2. c4 e6 1-0\n"},
    // Comments before the tag pairs (which stay the game's), marks standing apart from their
    // moves (read as their glyphs) and a result glued to a mate.
    {"comments_before_tags",
     "{note}\n[Event \"x\"]\n[White \"W\"]\n\n1. e4 e5 *\n\n{other}\n[Event \"y\"]\n\n1. d4 *\n"},
    {"marks_standing_apart", "[Event \"x\"]\n\n1. e4 !? e5 ?? 2. Nf3 ! Nc6 ?! 3. Bb5 !! a6 ? *\n"},
    {"result_glued_to_a_mate", "[Event \"x\"]\n\n1. f3 e5 2. g4 Qh4#0-1\n"},
    {"escape_lines", "% header\n[Event \"x\"]\n% between\n[Site \"y\"]\n\n1. e4 e5\n% 2. d4 d5\n2. "
                     "Nf3 {a\n% kept\n} "
                     "Nc6 *\n%end\n\n[Event \"z\"]\n\n1. d4 *\n"},
};

// The moves of a text's games as pgn-extract reads them, one text per game that has moves,
// without move numbers, checks and results.
std::vector<std::string> peer_moves(const std::string& file) {
    const std::string out = file + ".moves";
    const std::string cmd =
        pgntest::PeerReader() +
        " -s --notags -C -N -V --nomovenumbers --noresults --nochecks -w 100000 "
        "-o '" +
        out + "' '" + file + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::vector<std::string> games;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) games.push_back(line);
    unlink(out.c_str());
    return games;
}

// The main line of a loaded game in the same form.
std::string main_line_moves(Fixture& f) {
    std::string line = f.Describe();
    line = line.substr(0, line.find(" | "));
    std::istringstream words(line.substr(line.find(':') + 1));
    std::string moves;
    for (std::string w; words >> w;) {
        // Move numbers, and the marks of variations (the peer is asked for none).
        if (w.back() == '.' || w == "---" || w.front() == '(') continue;
        w.erase(std::remove_if(w.begin(), w.end(), [](char c) { return c == '+' || c == '#'; }),
                w.end());
        moves += (moves.empty() ? "" : " ") + w;
    }
    return moves;
}

// Shapes other writers use that pgn-extract does not read: as the suite reads and saves them,
// in both forms, pgn-extract reads them without a complaint and with the same moves.
TEST_F(PeerReading, ShapesPeersRefuseAreSavedAsTheyRead) {
    ASSERT_FALSE(pgntest::PeerReader().empty()) << pgntest::kNoPeerReader;
    const char* const shapes[] = {
        "1. e4 e5 2. Nf3=+ Nc6+- 3. Bb5+= a6-/+ 4. Ba4+/- Nf6-+ 5. O-O= Be7\xE2\x88\x9E *",
        "1. e4 \xC2\xB1 e5 \xE2\x88\x93 2. Nf3 \xE2\xA9\xB2 Nc6 \xE2\xA9\xB1 3. Bb5 ~ a6 N 4. Ba4 "
        "RR *",
        "1. e4!!! e5=! 2. Nf3?!? Nc6 *",
        "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf71-0",
        "1. e4 e5 2. Nf3 Nc61/2-1/2",
        "1. e4 e5 ((1... c5 {x}) 1... e6 {y}) 2. Nf3 ({pre} (2. d4 {z})) Nc6 *",
        "{start} (1. d4 {x}) 1. e4 ({only a comment}) e5 *",
    };
    int n = 0;
    for (const char* shape : shapes) {
        for (int32_t format : {kImport, kExport}) {
            const std::string what = "shape " + std::to_string(++n);
            Fixture f;
            ASSERT_EQ(f.Load(std::string("[Event \"x\"]\n\n") + shape + "\n").result, 0)
                << shape << ": " << f.game->Get_PGNErrorText();
            const std::string saved = path(what + ".pgn");
            ASSERT_EQ(f.game->SavePGNFile(saved, format), 0) << shape;
            expect_read(saved, 1, std::string(shape) + " as saved");
            EXPECT_EQ(peer_moves(saved), std::vector<std::string>{main_line_moves(f)}) << shape;
        }
    }
}

TEST_F(PeerReading, FilesOfOtherWritersAreReadAlike) {
    ASSERT_FALSE(pgntest::PeerReader().empty()) << pgntest::kNoPeerReader;
    for (const ReadForm& form : kReadForms) {
        const std::string file = path(std::string(form.name) + ".pgn");
        write(std::string(form.name) + ".pgn", form.text);
        const std::vector<std::string> peer = peer_moves(file);
        library::cgamefile games;
        ASSERT_EQ(games.LoadGDB(file), library::cgamefile::kLoaded) << form.name;
        ASSERT_EQ(size_t(games.Get_Games()), peer.size()) << form.name;
        for (int32_t g = 1; g <= games.Get_Games(); ++g) {
            const std::string what = std::string(form.name) + " game " + std::to_string(g);
            Fixture f;
            ASSERT_EQ(f.Load(games.Get_GameBuffer(g)).result, 0)
                << what << ": " << f.game->Get_PGNErrorText();
            EXPECT_EQ(main_line_moves(f), peer[size_t(g - 1)]) << what;
            const std::string saved = path(what + ".pgn");
            ASSERT_EQ(f.game->SavePGNFile(saved, kImport), 0) << what;
            expect_read(saved, 1, what + " as saved");
            EXPECT_EQ(peer_moves(saved), std::vector<std::string>{peer[size_t(g - 1)]}) << what;
        }
    }
}

} // namespace
