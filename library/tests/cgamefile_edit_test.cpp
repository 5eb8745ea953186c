/*
 * Checks how a cgamefile, a text of PGN chess games held in one buffer, changes under edits and
 * gets back to disk. Tests load text from a string or a file, edit games by their number counted
 * from 1, then compare the whole buffer byte for byte along with the game count, the tag values
 * and the changed flag. Comparing the whole text also catches damage to neighbouring games. The
 * later tests go through real files in a temporary folder and check that a save replaces the file
 * completely or leaves the old one as it was.
 */
#include "common/lineends.h"
#include "gamefile_fixture.h"
#include "library/cgamefile.h"

#include <gtest/gtest.h>

#include <map>

using library::cgamefile;
using namespace gamefiletest;
using namespace std::string_literals;

namespace {

// Each sample already ends in the blank line that trimming leaves behind a game, so expected texts
// can be built by plain concatenation. The Event letter tells which game ended up where.
const std::string kA = "[Event \"A\"]\r\n\r\n1. e4 *\r\n\r\n";
const std::string kB = "[Event \"B\"]\r\n\r\n1. d4 *\r\n\r\n";
const std::string kC = "[Event \"C\"]\r\n\r\n1. c4 *\r\n\r\n";
const std::string kN = "[Event \"N\"]\r\n\r\n1. Nf3 *\r\n\r\n";

// Loading leaves the changed flag clear, which the table of edits relies on when it expects no
// change from an edit without effect.
cgamefile three() {
    cgamefile f;
    f.LoadFromBuffer(kA + kB + kC);
    return f;
}

// Joins the Event values in game order, so one string such as "AXC" shows order and tag contents
// together. A game without an Event adds nothing, so it doesn't show here.
std::string events(const cgamefile& f) {
    std::string s;
    for (int32_t g = 1; g <= f.Get_Games(); ++g)
        s += f.Get_TagValue(g, "Event");
    return s;
}

// Trimming works in place: spaces, line ends and NUL characters go from both ends, tabs stay, and
// one line end plus a blank line is appended. Empty text therefore becomes just those two line
// ends. The s suffix on the second input keeps the characters after the embedded NUL, where a
// plain literal would stop.
TEST(GameFileEdit, TrimForSave) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", "\r\n\r\n"},
        {" \r\n\0 x \r\n"s, "x\r\n\r\n"},
        {"\tx\t", "\tx\t\r\n\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
    };
    for (Case& c : cases) {
        cgamefile::TrimForSave(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(GameFileEdit, InsertReplaceDeleteAdd) {
    using namespace std::string_literals;
    // Numbers out of range have defined results: replacing game 0 acts on game 1, inserting after
    // or replacing a game past the last one appends, and a delete range is cut to the games that
    // exist. A reversed range, or one wholly past the end, deletes nothing. Replacing by empty
    // text leaves two line ends where the game was.
    struct Case {
        const char* what;
        std::function<void(cgamefile&)> edit;
        std::string text;
    } cases[] = {
        {"insert at 0", [](cgamefile& f) { f.InsertAfterGame(0, "  " + kN, false); },
         kN + kA + kB + kC},
        {"insert after 1", [](cgamefile& f) { f.InsertAfterGame(1, kN + "\r\n\r\n", false); },
         kA + kN + kB + kC},
        {"insert after last", [](cgamefile& f) { f.InsertAfterGame(3, kN, false); },
         kA + kB + kC + kN},
        {"insert after 99", [](cgamefile& f) { f.InsertAfterGame(99, kN, false); },
         kA + kB + kC + kN},
        {"replace 0", [](cgamefile& f) { f.ReplaceGame(0, kN, false); }, kN + kB + kC},
        {"replace 2", [](cgamefile& f) { f.ReplaceGame(2, kN, false); }, kA + kN + kC},
        {"replace 3", [](cgamefile& f) { f.ReplaceGame(3, kN, false); }, kA + kB + kN},
        {"replace 9", [](cgamefile& f) { f.ReplaceGame(9, kN, false); }, kA + kB + kC + kN},
        {"replace 2 by nothing", [](cgamefile& f) { f.ReplaceGame(2, "", false); },
         kA + "\r\n\r\n" + kC},
        {"delete 1", [](cgamefile& f) { f.DeleteGames(1, 1); }, kB + kC},
        {"delete 2", [](cgamefile& f) { f.DeleteGames(2, 2); }, kA + kC},
        {"delete 2..9", [](cgamefile& f) { f.DeleteGames(2, 9); }, kA},
        {"delete all", [](cgamefile& f) { f.DeleteGames(0, 3); }, ""},
        {"delete out of order", [](cgamefile& f) { f.DeleteGames(3, 2); }, kA + kB + kC},
        {"delete beyond", [](cgamefile& f) { f.DeleteGames(4, 5); }, kA + kB + kC},
        {"add", [](cgamefile& f) { f.AddGameBuffer("\r\n" + kN + " "); }, kA + kB + kC + kN},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, since the edits change both the buffer and the flag.
        cgamefile f = three();
        c.edit(f);
        EXPECT_EQ(f.Get_GamefileBuffer(), c.text) << c.what;
        // The flag must follow the text: "delete beyond" and "delete out of order" leave the same
        // bytes and so must not mark the games as changed.
        EXPECT_EQ(f.Get_Changed(), c.text != kA + kB + kC) << c.what;
    }
    // Adding to an empty buffer still puts two line ends in front of the game, while inserting
    // into an empty one does not.
    cgamefile empty;
    empty.AddGameBuffer(kN);
    EXPECT_EQ(empty.Get_GamefileBuffer(), "\r\n\r\n" + kN);
    cgamefile none;
    none.InsertAfterGame(5, kN, false);
    EXPECT_EQ(none.Get_GamefileBuffer(), kN);
    none.ReplaceGame(3, kA, false);
    EXPECT_EQ(none.Get_GamefileBuffer(), kN + kA);
    // With no earlier game to join, the emptied game still counts as one.
    cgamefile one;
    one.LoadFromBuffer(kA);
    one.ReplaceGame(1, "", false);
    EXPECT_EQ(one.Get_GamefileBuffer(), "\r\n\r\n");
    EXPECT_EQ(one.Get_Games(), 1);
}

// A game written into the games takes their own line ends, whatever it came with.
TEST(GameFileEdit, AWrittenGameTakesTheLineEndsOfTheFile) {
    const auto lf = [](const std::string& t) { return common::WithLineEnds(t, "\n"); };
    const struct Edit {
        const char* what;
        std::function<void(cgamefile&, const std::string&)> edit;
        int32_t games; // after the edit
    } edits[] = {
        {"replace", [](cgamefile& f, const std::string& t) { f.ReplaceGame(2, t, false); }, 3},
        {"insert", [](cgamefile& f, const std::string& t) { f.InsertAfterGame(1, t, false); }, 4},
        {"add", [](cgamefile& f, const std::string& t) { f.AddGameBuffer(t); }, 4},
        {"tag", [](cgamefile& f, const std::string&) { f.Let_TagValue(2, "White", "W"); }, 3},
    };
    for (const char* line_end : {"\n", "\r\n"}) {
        const std::string own = common::WithLineEnds(kA + kB + kC, line_end);
        // The new game gets the opposite line ends to the file: CRLF text goes into the LF file
        // and LF text into the CRLF file. Building a std::string makes the comparison go by
        // content, not by pointer.
        const std::string other = line_end == std::string("\n") ? kN : lf(kN);
        for (const Edit& e : edits) {
            cgamefile f;
            f.LoadFromBuffer(own);
            EXPECT_EQ(f.Get_LineEnd(), line_end);
            e.edit(f, other);
            const std::string& text = f.Get_GamefileBuffer();
            // Converting text that already has uniform line ends changes nothing, so equality here
            // proves that no foreign line end got in. This also covers the roster lines that
            // setting a tag writes.
            EXPECT_EQ(common::WithLineEnds(text, line_end), text) << e.what << " " << line_end;
            EXPECT_EQ(f.Get_Games(), e.games) << e.what;
        }
    }
    // A file with LF line ends keeps them through a load and a save.
    TestFolder dir;
    Write(dir.File("lf.pgn"), lf(kA + kB));
    cgamefile f;
    ASSERT_EQ(f.LoadGDB(dir.File("lf.pgn")), cgamefile::kLoaded);
    // kN comes with CRLF, yet the saved file must hold it with LF.
    f.ReplaceGame(1, kN, false);
    ASSERT_EQ(f.Save(), cgamefile::kSaved);
    EXPECT_EQ(Read(dir.File("lf.pgn")), lf(kN + kB));
}

TEST(GameFileEdit, ReplacedGamesReadTheirTags) {
    cgamefile f = three();
    f.ReplaceGame(2, "[Event \"X\"]\r\n[White \"W\"]\r\n*", false);
    EXPECT_EQ(events(f), "AXC");
    EXPECT_EQ(f.Get_TagValue(2, "White"), "W");
    f.ReplaceGame(2, "", false); // joined to game 1
    // Game C has moved up to number 2, and its tags must have moved with it.
    EXPECT_EQ(events(f), "AC");
}

// Tag names match regardless of case, and quotes around the given value are dropped, so "white"
// with a quoted Tal fills White. The section is written anew with the seven roster tags first,
// missing ones empty, and other tags such as Title after them.
TEST(GameFileEdit, LetTagValueRewritesTheTagSection) {
    cgamefile f = three();
    f.Let_TagValue(2, "white", "\"Tal\"");
    f.Let_TagValue(2, "Title", "T");
    EXPECT_EQ(f.Get_GameBuffer(2), "[Event \"B\"]\r\n[Site \"\"]\r\n[Date \"\"]\r\n[Round \"\"]\r\n"
                                   "[White \"Tal\"]\r\n[Black \"\"]\r\n[Result \"\"]\r\n"
                                   "[Title \"T\"]\r\n\r\n\r\n1. d4 *\r\n\r\n");
    EXPECT_EQ(f.Get_TagValue(2, "Title"), "T");
    EXPECT_EQ(events(f), "ABC");
    // Games 0 and 4 don't exist, so these calls must not create one.
    f.Let_TagValue(0, "White", "x");
    f.Let_TagValue(4, "White", "x");
    EXPECT_EQ(f.Get_Games(), 3);

    cgamefile bare;
    bare.LoadFromBuffer("[Event \"E\"]");
    bare.Let_TagValue(1, "Event", "F");
    const std::string& t = bare.Get_GamefileBuffer();
    // The last 15 characters are the 11 of the empty Result tag plus two line ends: a game with
    // nothing but tags still ends in a blank line.
    EXPECT_EQ(t.substr(t.size() - 15), "[Result \"\"]\r\n\r\n");
}

// Where the tag scan could not read the whole section, only the one tag line changes: no
// second roster in front of the old lines, no second game, no doubled Result.
TEST(GameFileEdit, LetTagValueOnSectionsTheScanCouldNotRead) {
    // An existing tag has its value replaced where it stands, even in the middle of a line. A new
    // tag goes below the last tag line, or in front of the text if there is none. The byte-order
    // mark must stay the very first bytes. The inputs have no final line end, so each expected
    // text also gains the closing blank line.
    struct Case {
        const char* what;
        std::string text;
        const char* tag;
        std::string expected;
    } cases[] = {
        {"byte-order mark", "\xef\xbb\xbf[Event \"E\"]\r\n[Result \"1-0\"]\r\n\r\n1. e4 1-0",
         "Result", "\xef\xbb\xbf[Event \"E\"]\r\n[Result \"v\"]\r\n\r\n1. e4 1-0\r\n\r\n"},
        {"stray text", "My games\r\n[Event \"E\"]\r\n\r\n1. e4 *", "Title",
         "My games\r\n[Event \"E\"]\r\n[Title \"v\"]\r\n\r\n1. e4 *\r\n\r\n"},
        {"tab-indented", "[Event \"E\"]\r\n\t[White \"W\"]\r\n[Result \"1-0\"]\r\n\r\n1. e4 1-0",
         "Result", "[Event \"E\"]\r\n\t[White \"W\"]\r\n[Result \"v\"]\r\n\r\n1. e4 1-0\r\n\r\n"},
        {"tab-indented, new tag", "[Event \"E\"]\r\n\t[White \"W\"]\r\n\r\n1. e4 *", "ECO",
         "[Event \"E\"]\r\n\t[White \"W\"]\r\n[ECO \"v\"]\r\n\r\n1. e4 *\r\n\r\n"},
        {"no tags", "1. e4 *", "Event", "[Event \"v\"]\r\n1. e4 *\r\n\r\n"},
        {"tags on one line", "x [Event \"E\"][Result \"*\"] 1. e4 *", "Result",
         "x [Event \"E\"][Result \"v\"] 1. e4 *\r\n\r\n"},
    };
    for (const Case& c : cases) {
        cgamefile f;
        ASSERT_EQ(f.LoadFromBuffer(c.text), 0);
        f.Let_TagValue(1, c.tag, "v");
        EXPECT_EQ(f.Get_GamefileBuffer(), c.expected) << c.what;
        EXPECT_EQ(f.Get_Games(), 1) << c.what;
    }
}

// Setting a tag of many games at once leaves the text and tags that setting it game by game
// leaves, whatever stands between, before and after the games.
TEST(GameFileEdit, LetTagValuesIsLetTagValueForEachGame) {
    // Each text is run through both ways of setting tags, so no expected output is spelled out;
    // the single-game call serves as the reference.
    std::vector<std::pair<std::string, std::string>> texts = {
        {"three", kA + kB + kC},
        {"stray text first", "My games\r\n" + kA + kB},
        {"blank lines between and after",
         kA + "\r\n\r\n\r\n" + kB + "  \r\n\r\n\r\n" + kC + "\r\n\r\n \r\n"},
        {"LF line ends", common::WithLineEnds(kA + kB + kC, "\n")},
        {"a game begun by another tag after a result",
         kA + "[White \"W\"]\r\n[Event \"X\"]\r\n\r\n1. g3 1-0\r\n[Site \"S\"]\r\n\r\n1. b3 *"},
        {"titled and tab-indented", "[Event \"E\"]\r\n\t[Title \"T\"]\r\n\r\n1. e4 *\r\n\r\n" + kB},
    };
    for (const char* name : {"many.pgn", "bom.pgn", "tab_tags.pgn", "eventdate.pgn", "latin1.pgn",
                             "cr_only.pgn", "notags.pgn", "one.pgn"})
        texts.push_back({name, Read(Fixture(name))});
    for (const auto& [what, text] : texts) {
        cgamefile probe;
        probe.LoadFromBuffer(text);
        const int32_t games = probe.Get_Games();
        // The runs below use the game count as the number of the last game, so there must be at
        // least one.
        ASSERT_GT(games, 0) << what;
        // Every game; every other game, last first; the last alone; a game twice; numbers
        // out of range.
        std::vector<std::vector<cgamefile::TagValueOf>> runs(5);
        for (int32_t g = 1; g <= games; ++g) {
            runs[0].push_back({g, "All " + std::to_string(g)});
            // Counts down from the last game: with 3 games this sets 3, then 1; with 4 games 4,
            // then 2. The numbers arrive in descending order, which the batch call must cope with.
            if (g % 2 == 1) runs[1].push_back({games + 1 - g, "Odd " + std::to_string(g)});
        }
        runs[2] = {{games, "Last"}};
        runs[3] = {{1, "First"}, {games, "Other"}, {1, "Again"}};
        runs[4] = {{0, "None"}, {games + 1, "None"}, {1, "One"}};
        for (size_t r = 0; r < runs.size(); ++r) {
            cgamefile each, once;
            each.LoadFromBuffer(text);
            once.LoadFromBuffer(text);
            // A game set twice takes its last value.
            std::map<int32_t, std::string> last;
            // Later entries overwrite earlier ones, so run 3 leaves "Again" for game 1. If the
            // text has a single game, all three entries name it and "Again" still wins.
            for (const auto& [game, value] : runs[r])
                last[game] = value;
            for (const auto& [game, value] : last)
                each.Let_TagValue(game, "Title", value);
            once.Let_TagValues("Title", runs[r]);
            EXPECT_EQ(once.Get_GamefileBuffer(), each.Get_GamefileBuffer()) << what << " run " << r;
            // Stops on a mismatch, because the loop below uses one count to index both objects.
            ASSERT_EQ(once.Get_Games(), each.Get_Games()) << what << " run " << r;
            for (int32_t g = 1; g <= each.Get_Games(); ++g)
                EXPECT_EQ(once.Get_TagValue(g, "Title"), each.Get_TagValue(g, "Title"))
                    << what << " run " << r << " game " << g;
            // Holds for each run, as each one names at least one game that exists.
            EXPECT_TRUE(once.Get_Changed()) << what;
        }
    }
    cgamefile none = three();
    // With no valid number in the list, neither the text nor the flag may change.
    none.Let_TagValues("Title", {{0, "x"}, {4, "y"}});
    EXPECT_EQ(none.Get_GamefileBuffer(), kA + kB + kC);
    EXPECT_FALSE(none.Get_Changed());
}

// Setting the buffer finds where games begin but leaves their tags unread until an edit needs
// them. Until then the tag set is null and values read as empty, even though the games are
// counted.
TEST(GameFileEdit, LetGamefileBufferReadsNoTags) {
    cgamefile f;
    f.Let_StrictLoad(true);
    // Blank text gives no games and leaves the strict setting alone; the next text isn't blank and
    // switches it off.
    f.Let_GamefileBuffer("   ");
    EXPECT_EQ(f.Get_Games(), 0);
    EXPECT_TRUE(f.Get_StrictLoad());
    f.Let_GamefileBuffer("1. e4 *");
    EXPECT_EQ(f.Get_Games(), 0);
    EXPECT_FALSE(f.Get_StrictLoad());
    // The leading line end is trimmed away, and replacing the buffer this way doesn't count as a
    // change.
    f.Let_GamefileBuffer("\r\n" + kA + kB);
    EXPECT_EQ(f.Get_GamefileBuffer(), kA + kB);
    EXPECT_EQ(f.Get_Games(), 2);
    EXPECT_EQ(f.Get_TagSet(1), nullptr);
    EXPECT_EQ(f.Get_TagValue(1, "Event"), "");
    EXPECT_FALSE(f.Get_Changed());
    f.Let_TagValue(1, "White", "W"); // reads the game's tags first
    EXPECT_EQ(f.Get_TagValue(1, "Event"), "A");
    EXPECT_EQ(f.Get_TagValue(1, "White"), "W");
}

// A value is answered as PGN reads it, without the backslashes of its escapes, and a value
// set is written with them, whether the whole tag section or one tag line is written anew.
TEST(GameFileEdit, TagValuesAreReadAndWrittenWithTheirEscapes) {
    cgamefile f;
    // Game 1 has a readable section and will be rewritten whole. The tab-indented line in game 2
    // leads to the other path, where a single tag line is added. Black in game 1 has inner quotes
    // without backslashes, and these must be read as part of the value.
    f.LoadFromBuffer("[Event \"The \\\"Big\\\" One\"]\r\n[White \"back\\\\slash\"]\r\n"
                     "[Black \"\"Mephisto\"\"]\r\n\r\n1. e4 *\r\n\r\n"
                     "[Event \"E\"]\r\n\t[White \"W\"]\r\n\r\n1. d4 *\r\n\r\n");
    EXPECT_EQ(f.Get_TagValue(1, "Event"), "The \"Big\" One");
    EXPECT_EQ(f.Get_TagValue(1, "White"), "back\\slash");
    EXPECT_EQ(f.Get_TagValue(1, "Black"), "\"Mephisto\"");
    f.Let_TagValue(1, "Title", "Q \"R\" and \\");
    EXPECT_EQ(f.Get_TagValue(1, "Title"), "Q \"R\" and \\");
    f.Let_TagValue(2, "Black", "say \"hi\" now");
    // Only the values being set gain escapes. Tags carried over keep their original spelling, so
    // the unescaped quotes around Mephisto stay as they were and existing escapes aren't doubled.
    EXPECT_EQ(f.Get_GamefileBuffer(),
              "[Event \"The \\\"Big\\\" One\"]\r\n[Site \"\"]\r\n[Date \"\"]\r\n[Round \"\"]\r\n"
              "[White \"back\\\\slash\"]\r\n[Black \"\"Mephisto\"\"]\r\n[Result \"\"]\r\n"
              "[Title \"Q \\\"R\\\" and \\\\\"]\r\n\r\n\r\n1. e4 *\r\n\r\n"
              "[Event \"E\"]\r\n\t[White \"W\"]\r\n[Black \"say \\\"hi\\\" now\"]\r\n\r\n1. d4 "
              "*\r\n\r\n");
}

// Googletest builds a new fixture object for each test, so each starts with its own folder and can
// count the files in it.
class GameFileSave : public ::testing::Test {
protected:
    TestFolder dir;
};

TEST_F(GameFileSave, SaveEditedGamesAndLoadAgain) {
    // The padding makes the old file long, so leftover bytes behind a shorter new text would show
    // up in the comparison after saving.
    Write(dir.File("games.pgn"), Read(Fixture("many.pgn")) + std::string(5000, ' '));
    cgamefile f;
    ASSERT_EQ(f.LoadGDB(dir.File("games.pgn")), 0);
    // Game 2 becomes game 1 after the delete, which is why Annotator is looked up in game 1 after
    // reloading. The inserted game then follows the two remaining ones as game 3.
    f.Let_TagValue(2, "Annotator", "Me");
    f.DeleteGames(1, 1);
    f.InsertAfterGame(2, kN, false);
    ASSERT_TRUE(f.Get_Changed());
    ASSERT_EQ(f.Save(), 0);
    EXPECT_FALSE(f.Get_Changed());
    EXPECT_EQ(Read(dir.File("games.pgn")), f.Get_GamefileBuffer());
    cgamefile g;
    ASSERT_EQ(g.LoadGDB(dir.File("games.pgn")), 0);
    EXPECT_EQ(g.Get_GamefileBuffer(), f.Get_GamefileBuffer());
    ASSERT_EQ(g.Get_Games(), 3);
    EXPECT_EQ(g.Get_TagValue(1, "Annotator"), "Me");
    EXPECT_EQ(g.Get_TagValue(1, "White"), "Clara");
    EXPECT_EQ(g.Get_TagValue(3, "Event"), "N");

    // Save as: the object belongs to the new file from then on.
    ASSERT_EQ(f.SaveGameFile("  " + dir.File("copy.pgn") + " "), 0);
    EXPECT_EQ(f.Get_FullName(), dir.File("copy.pgn"));
    EXPECT_EQ(f.Get_FileName(), "copy.pgn");
    EXPECT_EQ(f.Get_FolderName(), dir.Path() + "/");
    // The last argument, true, saves right after the edit. It must write to copy.pgn, the current
    // name, and leave games.pgn alone.
    f.ReplaceGame(1, kA, true);
    EXPECT_EQ(Read(dir.File("copy.pgn")), f.Get_GamefileBuffer());
    EXPECT_NE(Read(dir.File("games.pgn")), f.Get_GamefileBuffer());
    // The empty braces make the end iterator, so this counts folder entries: the two saved files
    // and no leftover temporary one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

TEST_F(GameFileSave, AFailedSaveKeepsTheOldFile) {
    const std::string old = Read(Fixture("many.pgn"));
    Write(dir.File("games.pgn"), old);
    cgamefile f;
    ASSERT_EQ(f.LoadGDB(dir.File("games.pgn")), 0);
    // Makes the text far larger than the 4096 bytes allowed below, so that writing it must fail
    // partway.
    f.AddGameBuffer(std::string(20000, 'x'));
    {
        FileSizeLimit limit(4096); // a full disk
        EXPECT_EQ(f.Save(), cgamefile::kNotSaved);
        // An edit that saves at once reports the failure of its save.
        EXPECT_EQ(f.InsertAfterGame(0, kN, true), cgamefile::kNotSaved);
    }
    EXPECT_NE(f.Get_ErrorText().find("could not be saved"), std::string::npos);
    // The edits aren't on disk, so the flag must stay set.
    EXPECT_TRUE(f.Get_Changed());
    EXPECT_EQ(Read(dir.File("games.pgn")), old);
    EXPECT_EQ(f.SaveGameFile(dir.File("no/such/folder.pgn")), cgamefile::kNotSaved);
    // A failed save under a new name must not move the object to that name.
    EXPECT_EQ(f.Get_FullName(), dir.File("games.pgn"));

    Write(dir.File("locked.pgn"), "old");
    // This check runs for root too, whom permission bits don't stop from writing, so the refusal
    // can't depend on the system rejecting the write.
    chmod(dir.File("locked.pgn").c_str(), 0444);
    EXPECT_EQ(f.SaveGameFile(dir.File("locked.pgn")), cgamefile::kNotSaved);
    EXPECT_NE(f.Get_ErrorText().find("read-only"), std::string::npos);
    EXPECT_EQ(Read(dir.File("locked.pgn")), "old");
    // Root may write into a folder whatever its mode, so the next check would fail for that user.
    if (geteuid() != 0) {
        // The folder now takes no new files, though games.pgn itself remains writable. The save
        // must fail rather than overwrite the old file in place.
        chmod(dir.Path().c_str(), 0555);
        EXPECT_EQ(f.Save(), cgamefile::kNotSaved);
        // Write permission has to come back so that the folder's files can be removed again.
        chmod(dir.Path().c_str(), 0755);
        EXPECT_EQ(Read(dir.File("games.pgn")), old);
    }
    // Just games.pgn and locked.pgn: the failed saves left nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
    cgamefile nothing;
    EXPECT_EQ(nothing.SaveGameFile(""), cgamefile::kNotSaved);
}

} // namespace
