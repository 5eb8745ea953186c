// The writer: exact bytes in both forms, files written through a temporary file, and
// load-save-load round trips.
#include "kernel/tests/synccalls.h"
#include "load_fixture.h"

#include "common/lineends.h"
#include "kernel/file_replace.h"
#include "pgn/cpgnsave.h"
#include "pgn/pgntext.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

using pgntest::Fixture;

namespace {

// The seven-tag heading without Result, since that value differs from case to case. In the import
// form each tag ends with CR LF, so a case appends its next tag directly. The export form below
// has blanks only between tags, so what a case appends to it starts with a blank.
const std::string kRosterImport = "[Event \"\"]\r\n[Site \"\"]\r\n[Date \"\"]\r\n[Round "
                                  "\"\"]\r\n[White \"\"]\r\n[Black \"\"]\r\n";
const std::string kRosterExport =
    "[Event \"\"] [Site \"\"] [Date \"\"] [Round \"\"] [White \"\"] [Black \"\"]";

// One text to load and the two texts expected back. The name becomes part of the test's name, so
// it may hold only letters, digits and underscores and must differ from the others.
struct SaveCase {
    const char* name;
    std::string text;
    std::string import;
    std::string exported;
};

class Save : public ::testing::TestWithParam<SaveCase> {};

TEST_P(Save, WritesTheBytes) {
    Fixture f;
    ASSERT_EQ(f.Load(GetParam().text).result, 0);
    EXPECT_EQ(f.Save(100), GetParam().import);
    EXPECT_EQ(f.Save(200), GetParam().exported);
    // Format 200 selects the export form. The numbers 0 and 7 show that a format which is neither
    // 100 nor 200 falls back to the import form.
    EXPECT_EQ(f.Save(0), GetParam().import);
    EXPECT_EQ(f.Save(7), GetParam().import);
}

// In the import form a comment or a variation ends the line, and a Black move that follows one
// gets its number again: "1. e4 {king} e5" gives "1.e4 {king}", then "1...e5". A glyph does not
// break the pair, so "1.e4 $1 e5 $2" stays on one line. A text without a result gets "*" both in
// the tag and after the moves. Neighbouring comments are joined with a blank, a "}" inside one
// becomes a blank, and "--" is written as "nul".
INSTANTIATE_TEST_SUITE_P(
    Cases, Save,
    ::testing::Values(
        SaveCase{"no_moves", "[Result \"*\"]", kRosterImport + "[Result \"*\"]\r\n *\r\n",
                 kRosterExport + " [Result \"*\"]\r\n *"},
        SaveCase{"unknown_result", "1. e4 e5",
                 kRosterImport + "[Result \"*\"]\r\n\r\n1.e4 e5 *\r\n",
                 kRosterExport + " [Result \"*\"]\r\ne4 e5 *"},
        SaveCase{"moves_comments_variation", "{start} 1. e4 {king} e5 (1... c5 {sharp}) 2. Nf3 1-0",
                 kRosterImport + "[Result \"1-0\"]\r\n\r\n{start}\r\n1.e4 "
                                 "{king}\r\n1...e5\r\n(\r\n1...c5 {sharp}\r\n)\r\n"
                                 "2.Nf3 1-0\r\n",
                 kRosterExport + " [Result \"1-0\"]\r\n{start} e4 {king} e5 (c5 {sharp}) Nf3 1-0"},
        // ";" comments are written as brace comments, the braces and parentheses in them and
        // in brace comments kept as text (a "}" cannot stand in a brace comment).
        SaveCase{"semicolon_comments_with_braces_and_parentheses",
                 "1. e4 ; a { b\n1... e5 (1... c5 {\"S\"} ; the Sicilian :) or a } Najdorf\n"
                 "2. Nf3 {x ; y) z}) 2. Nf3 *",
                 kRosterImport + "[Result \"*\"]\r\n\r\n1.e4 {a { b}\r\n1...e5\r\n(\r\n"
                                 "1...c5 {\"S\" the Sicilian :) or a   Najdorf}\r\n"
                                 "2.Nf3 {x ; y) z}\r\n)\r\n2.Nf3 *\r\n",
                 kRosterExport + " [Result \"*\"]\r\ne4 {a { b} e5 (c5 {\"S\" the Sicilian :) or a "
                                 "  Najdorf} Nf3 {x ; y) z}) Nf3 *"},
        SaveCase{"glyphs_where_they_stood", "1. e4 $1 e5 $2 2. Nf3! $14 $32 {good} Nc6 *",
                 kRosterImport + "[Result \"*\"]\r\n\r\n1.e4 $1 e5 $2\r\n2.Nf3! $14 $32 "
                                 "{good}\r\n2...Nc6 *\r\n",
                 kRosterExport + " [Result \"*\"]\r\ne4 $1 e5 $2 Nf3! $14 $32 {good} Nc6 *"},
        SaveCase{"glyphs_in_lines_and_after_null_moves",
                 "{start} $10 1. e4 e5 (1... c5 $5 2. Nf3 nul $6) 2. Nf3 -- $7 *",
                 kRosterImport + "[Result \"*\"]\r\n\r\n{start} $10\r\n1.e4 "
                                 "e5\r\n(\r\n1...c5 $5\r\n2.Nf3 nul $6\r\n)\r\n"
                                 "2.Nf3 nul $7 *\r\n",
                 kRosterExport +
                     " [Result \"*\"]\r\n{start} $10 e4 e5 (c5 $5 Nf3 nul $6) Nf3 nul $7 *"},
        SaveCase{"threat_line", "1. e4 e5 2. Nf3 (* 3. Ng5) Nc6 *",
                 kRosterImport +
                     "[Result \"*\"]\r\n\r\n1.e4 e5\r\n2.Nf3\r\n(*\r\n3.Ng5\r\n)\r\n2...Nc6 *\r\n",
                 kRosterExport + " [Result \"*\"]\r\ne4 e5 Nf3 (*Ng5) Nc6 *"},
        SaveCase{
            "set_up", "[FEN \"6k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 24\"] 24... Kf8 0-1",
            kRosterImport + "[Result \"0-1\"]\r\n[Setup \"1\"]\r\n[FEN \"6k1/5ppp/8/8/8/8/5PPP/6K1 "
                            "b - - 0 24\"]\r\n"
                            "\r\n24...Kf8 0-1\r\n",
            kRosterExport +
                " [Result \"0-1\"] [Setup \"1\"] [FEN \"6k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 24\"]\r\n"
                "Kf8 0-1"},
        SaveCase{"escaped_tags", "[Event \"say \\\"hi\\\"\"] [Annotator \"C:\\\\x\"] 1. d4 *",
                 "[Event \"say \\\"hi\\\"\"]\r\n[Site \"\"]\r\n[Date \"\"]\r\n[Round "
                 "\"\"]\r\n[White \"\"]\r\n"
                 "[Black \"\"]\r\n[Result \"*\"]\r\n[Annotator \"C:\\\\x\"]\r\n\r\n1.d4 *\r\n",
                 "[Event \"say \\\"hi\\\"\"] [Site \"\"] [Date \"\"] [Round \"\"] [White \"\"] "
                 "[Black \"\"] "
                 "[Result \"*\"] [Annotator \"C:\\\\x\"]\r\nd4 *"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFromMove, OnePairForThePositionTheTextStartsFrom) {
    const std::string e6 =
        "[Setup \"1\"] [FEN \"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2\"]";
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 e5 2. Nf3 Nc6 *").result, 0);
    // The arguments after the format are the move and the side, 1 for White and 2 for Black, so 2,
    // 1 starts at White's second move. The position carries the en passant square e6 left by 1...
    // e5.
    EXPECT_EQ(f.Save(200, 2, 1), kRosterExport + " [Result \"*\"] " + e6 + "\r\nNf3 Nc6 *");
    EXPECT_EQ(f.Save(100, 2, 1),
              kRosterImport +
                  "[Result \"*\"]\r\n[Setup \"1\"]\r\n"
                  "[FEN \"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2\"]\r\n"
                  "\r\n2.Nf3 Nc6 *\r\n");
    // A set-up game saved from a move: the pair of that move's position only.
    Fixture s;
    // The move argument counts from the start of the line and not by printed number: here the
    // moves start at 10, so move 2 is 11. Ke2 and the written FEN ends in 11.
    ASSERT_EQ(s.Load("[FEN \"6k1/5ppp/8/8/8/8/5PPP/6K1 w - - 0 9\"] 10. Kf1 Kf8 11. Ke2 *").result,
              0);
    std::string text = s.Save(200, 2, 1);
    // The first and the last match being the same place means there is no second Setup tag. The
    // next check looks for the FEN of the later position directly before the move text.
    EXPECT_EQ(text.find("[Setup"), text.rfind("[Setup"));
    EXPECT_NE(text.find("[FEN \"5k2/5ppp/8/8/8/8/5PPP/5K2 w - - 0 11\"]\r\nKe2 *"),
              std::string::npos)
        << text;
}

// A written FEN tag numbers the first move as every PGN program reads it, never below 1; the
// game reads back the same.
TEST(SaveSetUp, TheFullMoveNumberIsTheFirstMovesNumber) {
    // The number in the move text wins over the one in the FEN: a FEN ending in 9 before "10. O-O"
    // is written with 10. Where the moves carry no number, as in the last row, the FEN's own 2
    // stays. A 0 in the FEN comes out as 1 for White and for Black to move.
    struct Case {
        const char* fen;
        const char* moves;
        const char* written;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 0", "1. O-O Kd7 *", "4k3/8/8/8/8/8/8/4K2R w K - 0 1"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "1. O-O Kd7 *", "4k3/8/8/8/8/8/8/4K2R w K - 0 1"},
        {"4k3/8/8/8/8/8/8/4K2R b K - 0 0", "1... Kd7 2. O-O *", "4k3/8/8/8/8/8/8/4K2R b K - 0 1"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 9", "10. O-O *", "4k3/8/8/8/8/8/8/4K2R w K - 0 10"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 2", "O-O *", "4k3/8/8/8/8/8/8/4K2R w K - 0 2"},
    };
    for (const Case& c : cases)
        for (int32_t format : {100, 200}) {
            Fixture a;
            ASSERT_EQ(a.Load(std::string("[FEN \"") + c.fen + "\"] " + c.moves).result, 0) << c.fen;
            const std::string text = a.Save(format);
            EXPECT_NE(text.find(std::string("[FEN \"") + c.written + "\"]"), std::string::npos)
                << text;
            Fixture b;
            ASSERT_EQ(b.Load(text).result, 0) << text;
            EXPECT_EQ(b.Describe(), a.Describe()) << text;
            EXPECT_EQ(b.game->Get_GameLine(1)->Get_FirstMoveNumber(),
                      a.game->Get_GameLine(1)->Get_FirstMoveNumber())
                << text;
        }
    // Saved from Black's first move of the standard start.
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 c5 *").result, 0);
    // After 1. e4 it is Black's turn, the en passant square is e3 and the move number is still 1,
    // as it goes up only after Black has moved. Only this tail of the FEN is searched for.
    EXPECT_NE(f.Save(200, 1, 2).find(" b KQkq e3 0 1\"]"), std::string::npos) << f.Save(200, 1, 2);
}

// Load, save, load again, save again: the second text equals the first, in both forms, and
// the game is the same.
TEST(RoundTrip, TextsTheSuiteWritesLoadBackTheSame) {
    // The inputs cover escaped quotes and backslashes, single-byte accented letters, comments side
    // by side, threats, null moves, en passant, castling on both wings, and comments long enough
    // to be broken over lines. When adding a \x escape, mind that it swallows every hex digit
    // after it: "\xfcl" ends before the l, but a letter from a to f would be taken into the
    // number.
    const std::vector<std::string> games = {
        "[Event \"Open \\\"A\\\"\"] [White \"M\xfcller, J\xf6rg\"] [ECO \"C65\"] [Site "
        "\"C:\\\\x\"]\r\n"
        "1. e4 e5 2. Nf3 Nc6 (2... d6 3. d4 (3. Bc4 Be7) exd4) 3. Bb5 {Ruy} a6 4. Ba4 Nf6 5. O-O "
        "1-0",
        "{before} 1. d4 {c1} {c2} d5 2. c4 (* 3. cxd5) e6 3. Nc3 nul 4. e4 1/2-1/2",
        "[FEN \"r3k2r/pppq1ppp/2n5/3pP3/8/5N2/PPP2PPP/R3K2R w KQkq d6 0 9\"] 10. exd6 O-O-O 11. "
        "O-O *",
        "1. e4 c5!? 2. Nf3 d6?! (2... Nc6! 3. d4) 3. d4 0-1",
        "1. e4 {a long comment that the import form breaks over two lines because it is longer "
        "than "
        "eighty characters in all} e5 (1... c5 {and another one in a variation that runs on past "
        "the "
        "eighty characters of a line}) 2. Nf3 *",
        "1. e4 e5 2. Nf3",
        "[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 0\"] 1. O-O Kd7",
        "1. e4 ; a { b\n1... e5 (1... c5 ; the Sicilian :) or a } Najdorf\n2. Nf3 {x ; y) z}) "
        "2. Nf3 *",
    };
    for (const std::string& game : games)
        for (int32_t format : {100, 200}) {
            Fixture a;
            ASSERT_EQ(a.Load(game).result, 0) << game;
            std::string first = a.Save(format);
            Fixture b;
            ASSERT_EQ(b.Load(first).result, 0) << first;
            // The second text is compared with the first and not with the input, because the input
            // is not in the writer's own layout.
            EXPECT_EQ(b.Save(format), first);
            EXPECT_EQ(b.Describe(), a.Describe());
            // 300 - format swaps the two forms: 100 gives 200 and 200 gives 100. So a game read
            // back from one form must also write the other form just as the original game does.
            EXPECT_EQ(b.Save(300 - format), a.Save(300 - format));
        }
}

// A variation of null moves only is kept as written, with its comments, and loads back the
// same.
TEST(RoundTrip, AVariationOfNullMovesOnlyIsKept) {
    struct Case {
        const char* text;
        const char* variation; // as the export form writes it
        const char* lines;
    } cases[] = {
        {"1. e4 e5 2. Nf3 Nc6 (2... nul) 3. Bb5 *", "Nc6 (nul) Bb5",
         "MAIN: 1. e4 e5 2. Nf3 Nc6 --- (nul) 3. Bb5 | 0002: 2. ... nul"},
        {"1. e4 e5 2. Nf3 Nc6 (2... nul {threat}) 3. Bb5 *", "Nc6 (nul {threat}) Bb5",
         "MAIN: 1. e4 e5 2. Nf3 Nc6 --- (nul) 3. Bb5 | 0002: 2. ... nul"},
        {"1. e4 (1. nul nul) e5 *", "e4 (nul nul) e5",
         "MAIN: 1. e4 --- (nul) 1. ... e5 | 0002: 1. nul nul"},
        {"1. e4 e5 (1... c5 2. Nf3 (2. nul)) 2. Nf3 *", "Nf3 (nul)) Nf3",
         "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5 2. Nf3 --- (nul) | 0003: 2. nul"},
    };
    for (const Case& c : cases) {
        Fixture a;
        ASSERT_EQ(a.Load(c.text).result, 0) << c.text;
        EXPECT_EQ(a.Describe(), c.lines) << c.text;
        const std::string first = a.Save(200);
        EXPECT_NE(first.find(c.variation), std::string::npos) << c.text << "\n" << first;
        Fixture b;
        ASSERT_EQ(b.Load(first).result, 0) << first;
        EXPECT_EQ(b.Save(200), first);
        EXPECT_EQ(b.Save(100), a.Save(100));
        EXPECT_EQ(b.Describe(), a.Describe());
    }
}

// The most variations a game may have, each nested in the one before it: both forms are
// written without a level of the writer's own for each level of nesting, and read back as
// the same game.
TEST(RoundTrip, VariationsNestedAsDeepAsAGameMayHaveThem) {
    // The main line takes one of the line buffers, which leaves one fewer for variations.
    constexpr int kDepth = pgn::pgntext::kMaxLineBuffers - 1;
    std::string text = "1. e4 e5";
    // Each variation opens inside the one before it and replaces the same move, Black's first.
    // None is closed until all are open, so the nesting depth equals the number of variations.
    for (int i = 0; i < kDepth; ++i)
        text += " (1... c5";
    text += std::string(kDepth, ')') + " 2. Nf3 *";
    Fixture a;
    ASSERT_EQ(a.Load(text).result, 0);
    // The main line plus one line for each variation. This check shows that loading dropped none,
    // without which the comparisons below could agree on a shortened game.
    ASSERT_EQ(a.game->Get_GameLines(), kDepth + 1);
    const std::string exported = a.Save(200), imported = a.Save(100);
    EXPECT_NE(exported.find("e5 (c5 (c5"), std::string::npos);
    EXPECT_NE(exported.find("c5" + std::string(kDepth, ')') + " Nf3"), std::string::npos);
    // Whichever form is read back, both forms must come out as they did from the first game, so
    // neither loses anything the other needs.
    for (const std::string& saved : {exported, imported}) {
        Fixture b;
        ASSERT_EQ(b.Load(saved).result, 0);
        EXPECT_EQ(b.Save(200), exported);
        EXPECT_EQ(b.Save(100), imported);
    }
}

// A save of the main line puts each variation's text in as the line itself writes it, however
// deep it is nested: with comments at its ends, threats, glyphs and variations side by side.
TEST(RoundTrip, EachNestedVariationIsSavedAsItsLineWritesIt) {
    // The variations follow a cycle of three shapes: a comment after the move, a glyph with a
    // padded comment, and a comment before the move. This puts different neighbours at each edge
    // between two levels.
    constexpr int kDepth = 300;
    // Each variation takes the place of Black's first move, the one before it after it.
    std::string opens = "1. e4 e5", closes = " 2. Nf3 {end} *";
    for (int i = 0; i < kDepth; ++i) {
        opens += i % 3 == 0   ? " (1... c5 {c" + std::to_string(i) + " }"
                 : i % 3 == 1 ? " (1... c6 $1 {  note }"
                              : " ( {lead} 1... d5";
        // Closing text goes in at the front because the innermost variation has to close first.
        // After i = 0 the text starts with ")". At i = 1 the second move, its own variation and a
        // threat are put before that, so they belong to variation 1 and come before variation 0
        // closes.
        closes.insert(0, i % 3 == 1 ? " 2. d4 (2. c4 {x}) d5 (* 3... Nf6 {t}))" : ")");
    }
    const std::string text = opens + closes;
    Fixture a;
    ASSERT_EQ(a.Load(text).result, 0);
    const std::string exported = a.Save(200), imported = a.Save(100);
    for (int32_t i = 2; i <= a.game->Get_GameLines(); ++i) {
        auto line = a.game->Get_GameLine(i);
        const std::string ex = line->Get_MoveText(0, 0, 200);
        // A threat opens with "(*" and has no blank before its first move, as in "(*Ng5)".
        // Searching with the parentheses on both ends proves that the whole variation matches and
        // not just a piece of it.
        const std::string open = line->Get_IsThreat() ? " (*" : " (";
        EXPECT_NE(exported.find(open + ex + ")"), std::string::npos) << i << ": " << ex;
        std::string im = line->Get_MoveText(0, 0, 100);
        // Finding the break at position 0 means that the line's own text begins with it. It is
        // dropped so that the search depends on the moves and comments and not on how the line
        // opens.
        if (im.rfind("\r\n", 0) == 0) im.erase(0, 2);
        EXPECT_NE(imported.find(im), std::string::npos) << i << ": " << im;
    }
}

class SaveFile : public pgntest::TempDir {
protected:
    // Lists what is in the test folder, one name to a line. The listing is written beside the
    // folder and not in it, or it would list itself. -A includes names that start with a dot, so a
    // temporary file left behind under such a name would show up as well.
    std::string entries() {
        std::string cmd = "ls -A '" + dir + "' > '" + dir + ".ls'";
        EXPECT_EQ(system(cmd.c_str()), 0);
        std::string s = read(dir + ".ls");
        unlink((dir + ".ls").c_str());
        return s;
    }
};

TEST_F(SaveFile, ReplacesTheFileAndRecordsTheForm) {
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 e5 *").result, 0);
    // The old file is far longer than the new text, so old bytes would remain at the end if the
    // file were overwritten without being cut. The mode 0640 is there to show that the replacement
    // takes over the permissions of the file it replaces.
    write("game.pgn", std::string(5000, 'x'), 0640);
    f.control.changed = true;
    EXPECT_EQ(f.game->SavePGNFile(path("game.pgn"), 200), 0);
    // The export form's file ends with its line end, as the import form's does.
    EXPECT_EQ(read(path("game.pgn")), f.Save(200) + "\r\n");
    EXPECT_EQ(f.File().Get_FileType(), 200);
    EXPECT_EQ(f.File().Get_FileName(), path("game.pgn"));
    EXPECT_FALSE(f.control.changed);
    struct stat st;
    ASSERT_EQ(stat(path("game.pgn").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), "game.pgn\n");
    // A later buffer leaves the file name and form alone.
    f.Save(100);
    EXPECT_EQ(f.File().Get_FileType(), 200);
    // Format 0 is recorded as given, while the bytes written are those of the import form.
    EXPECT_EQ(f.game->SavePGNFile(path("other.pgn"), 0), 0);
    EXPECT_EQ(f.File().Get_FileType(), 0);
    EXPECT_EQ(read(path("other.pgn")), f.Save(100));
}

// A game keeps the line ends of the text it was read from: LF alone, or CR LF; a game not
// read from a text with line ends gets CR LF.
TEST_F(SaveFile, AGameIsWrittenWithTheLineEndsItWasReadWith) {
    // The first row also has a line end inside a comment. The last row has none at all, so it
    // shows the default.
    const struct {
        const char* text;
        bool lf;
    } rows[] = {
        {"[Event \"x\"]\n[Site \"y\"]\n\n1. e4 {a\nb} e5 (1... c5) *\n", true},
        {"[Event \"x\"]\r\n[Site \"y\"]\r\n\r\n1. e4 {a b} e5 (1... c5) *\r\n", false},
        {"1. e4 e5 *", false},
    };
    for (const auto& r : rows) {
        Fixture f;
        ASSERT_EQ(f.Load(r.text).result, 0) << r.text;
        for (int32_t format : {100, 200}) {
            ASSERT_EQ(f.game->SavePGNFile(path("g.pgn"), format), 0);
            const std::string written = read(path("g.pgn"));
            // The buffer holds CR LF whatever the game was read with, and its export form lacks
            // the last line end that the file gets. Both differences are made up here before the
            // comparison.
            const std::string buffer = format == 200 ? f.Save(format) + "\r\n" : f.Save(format);
            const std::string expected = r.lf ? common::WithLineEnds(buffer, "\n") : buffer;
            EXPECT_EQ(written, expected) << r.text << " form " << format;
            // A game read with LF must be written without a single CR, and the other games must
            // have some.
            EXPECT_EQ(written.find('\r') == std::string::npos, r.lf) << r.text;
        }
    }
}

TEST_F(SaveFile, AFailedSaveKeepsTheOldFileAndChanged) {
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 e5 *").result, 0);
    // This save succeeds and sets the file name and form that the failed saves below must leave as
    // they are.
    ASSERT_EQ(f.game->SavePGNFile(path("first.pgn"), 100), 0);
    f.control.changed = true;
    EXPECT_EQ(f.game->SavePGNFile(path("no/such/folder.pgn"), 100), 1);
    EXPECT_EQ(f.File().Get_FileName(), path("first.pgn"));
    EXPECT_EQ(f.File().Get_FileType(), 100);
    EXPECT_TRUE(f.control.changed);
    // A folder already has the target name, so no file can be put in its place.
    mkdir(path("folder.pgn").c_str(), 0755);
    EXPECT_EQ(f.game->SavePGNFile(path("folder.pgn"), 100), 1);
    write("locked.pgn", "old", 0444);
    // Root is not held back by permission bits, so these saves would succeed for it and are left
    // out.
    if (geteuid() != 0) {
        // A rename needs write permission only on the folder, so it could replace a read-only
        // file. The save must refuse by the file's own mode.
        EXPECT_EQ(f.game->SavePGNFile(path("locked.pgn"), 100), 1);
        EXPECT_EQ(read(path("locked.pgn")), "old");
        // With the folder read-only no new file can be made in it. Write permission comes back
        // before the checks, so that a failed check does not leave a folder that cannot be
        // emptied.
        chmod(dir.c_str(), 0555);
        EXPECT_EQ(f.game->SavePGNFile(path("first.pgn"), 200), 1);
        chmod(dir.c_str(), 0755);
        EXPECT_EQ(read(path("first.pgn")), f.Save(100));
    }
    EXPECT_TRUE(f.control.changed);
    // The list has only the files the test made itself, which shows that the failed saves left no
    // temporary file.
    EXPECT_EQ(entries(), "first.pgn\nfolder.pgn\nlocked.pgn\n");
}

TEST_F(SaveFile, TheNewFileIsSyncedBeforeTheRenameAndTheFolderAfter) {
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 e5 *").result, 0);
    write("game.pgn", "old", 0644);
    // One name exists already and the other is new, because both ways of saving need the same
    // order of syncs. The recorder is made anew on each pass, so calls from the first save cannot
    // count for the second.
    for (const char* name : {"game.pgn", "new.pgn"}) {
        kernel::test::SyncCalls calls;
        ASSERT_EQ(f.game->SavePGNFile(path(name), 100), 0);
        EXPECT_EQ(calls.Missing(path(name)), "") << name;
    }
}

TEST_F(SaveFile, ALinkIsFollowed) {
    ASSERT_TRUE(pgn::cpgnsave::ReplaceFile(path("real.pgn"), "old"));
    ASSERT_EQ(symlink(path("real.pgn").c_str(), path("link.pgn").c_str()), 0);
    // The write goes to the link's target. Renaming over the link's own name would turn it into a
    // plain file and leave real.pgn with the old text.
    ASSERT_TRUE(pgn::cpgnsave::ReplaceFile(path("link.pgn"), "new"));
    EXPECT_EQ(read(path("real.pgn")), "new");
    struct stat st;
    // lstat looks at the link itself, where stat would follow it and report the target.
    ASSERT_EQ(lstat(path("link.pgn").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

} // namespace

// Another program writes the game's file after this one read it: the save writes nothing
// until it is let go.
TEST_F(SaveFile, ASaveOverAnotherProgramsNewerVersionWaitsForLeave) {
    Fixture f;
    write("game.pgn", "1. e4 e5 *\r\n", 0644);
    ASSERT_EQ(f.game->LoadPGNFile(path("game.pgn")), 0);
    EXPECT_FALSE(f.game->Get_ChangedOnDisk(path("game.pgn")));
    const std::string theirs = "[Event \"Theirs\"]\r\n\r\n1. d4 d5 *\r\n";
    pid_t child = fork();
    // The child writes as a separate process and leaves with _exit, which skips destructors and
    // exit handlers, so it does not clean up the folder the parent still uses. Its exit status
    // tells the parent whether the write worked.
    if (child == 0) _exit(kernel::ReplaceFileContents(path("game.pgn"), theirs) ? 0 : 1);
    int status = 0;
    // Waiting here makes sure the other version is completely on disk before the checks begin.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_TRUE(f.game->Get_ChangedOnDisk(path("game.pgn")));
    // A path other than the one the game was loaded from is not reported as changed.
    EXPECT_FALSE(f.game->Get_ChangedOnDisk(path("other.pgn")));
    // Cleared first, so that ESTALE below can only come from this save. It tells a newer file on
    // disk apart from other failures, which also return 1.
    errno = 0;
    EXPECT_EQ(f.game->SavePGNFile(path("game.pgn"), 100), 1);
    EXPECT_EQ(errno, ESTALE);
    EXPECT_EQ(read(path("game.pgn")), theirs);
    // After this the same save goes through and replaces the other program's text. The saved file
    // then counts as the known version, so the last check reports no change.
    f.game->AcceptDiskChange();
    EXPECT_EQ(f.game->SavePGNFile(path("game.pgn"), 100), 0);
    EXPECT_EQ(read(path("game.pgn")), f.Save(100));
    EXPECT_FALSE(f.game->Get_ChangedOnDisk(path("game.pgn")));
}
