/*
 * Loads PGN text into cgamefile objects, by LoadGDB from files on disk and by LoadFromBuffer from
 * strings, and checks how it is split into numbered games and how their tags are read. Game
 * numbers and start positions count from 1. StrictLoad and ReadTags are set before the load they
 * govern, and the results are then read from the same object. Fixture files cover line ends,
 * encodings and empty input, while short literals cover where a game begins and where its tags
 * end. Further tests change the file on disk, clear the object or call it again in the middle of a
 * load.
 */
#include "common/tests/many_tags.h"
#include "common/tests/utf16_text.h"
#include "gamefile_fixture.h"
#include "library/cgamefile.h"
#include "pgn/pgnevents.h"

#include <gtest/gtest.h>

#include <vector>

using library::cgamefile;
using namespace gamefiletest;

namespace {

// A tag expected after a load. The name is looked up without regard to case, so "white" finds
// White, and an expected "" covers both a tag that is there without a value and one that is
// absent.
struct TagCheck {
    int32_t game;
    const char* name;
    const char* value;
};

struct LoadCase {
    const char* file;
    bool strict;
    // 0 is a load that succeeds, 1 stands here for a file that is empty or missing, and 2 for a
    // strict load that finds no game start. blank.pgn shows the difference: it loads as one game
    // without StrictLoad and fails with 2 under it.
    int32_t result;
    std::vector<int32_t> starts; // of every member
    std::vector<TagCheck> tags;
};

TEST(GameFileLoad, FixtureFiles) {
    const LoadCase cases[] = {
        {"one.pgn", false, 0, {1}, {{1, "white", "Tal, Mikhail"}, {1, "Result", "1-0"}}},
        {"many.pgn",
         false,
         0,
         {1, 148, 297},
         {{2, "Black", "Dmitri"}, {3, "ECO", "C03"}, {3, "Result", "1/2-1/2"}}},
        // EventDate starts no game; "[Event " in a comment does.
        {"eventdate.pgn",
         false,
         0,
         {1, 88, 176},
         {{1, "EventDate", "2003.??.??"}, {2, "White", "C"}, {2, "Event", "Open"}}},
        // Text before the first tag line is no gap: member 1 keeps empty roster tags.
        {"bom.pgn", false, 0, {1}, {{1, "Event", ""}, {1, "White", ""}}},
        {"blank.pgn", false, 0, {1}, {{1, "Event", ""}}},
        {"blank.pgn", true, 2, {}, {}},
        {"empty.pgn", false, 1, {}, {}},
        {"missing.pgn", false, 1, {}, {}},
        {"cr_only.pgn", false, 0, {1, 49}, {{1, "White", "W1"}, {2, "White", "W2"}}},
        {"latin1.pgn",
         false,
         0,
         {1},
         {{1, "Site", "M\xfcnchen"}, {1, "Black", "Ren\xe9\x65 Fran\xe7ois"}}},
        // The scan stops at the tab: only the tags before it are read.
        {"tab_tags.pgn", false, 0, {1}, {{1, "Site", "S"}, {1, "White", ""}, {1, "Result", ""}}},
        {"notags.pgn", false, 0, {1}, {{1, "Event", ""}}},
        {"notags.pgn", true, 2, {}, {}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.strict ? " strict" : ""));
        cgamefile f;
        f.Let_StrictLoad(c.strict);
        EXPECT_EQ(f.LoadGDB(Fixture(c.file)), c.result);
        // The load itself resets StrictLoad, also when it fails with 2, so the flag covers a
        // single load and must be set again before the next one.
        EXPECT_FALSE(f.Get_StrictLoad());
        // A wrong count ends the test here, since the loop below indexes starts with g - 1.
        ASSERT_EQ(f.Get_Games(), int32_t(c.starts.size()));
        std::string joined;
        for (int32_t g = 1; g <= f.Get_Games(); ++g) {
            EXPECT_EQ(f.Get_MemberStart(g), c.starts[size_t(g - 1)]) << g;
            joined += f.Get_GameBuffer(g);
        }
        // The members in order make up the whole buffer, with no byte left out or held twice. In
        // many.pgn the starts 148 and 297 make member 2 149 bytes long. After a failed load there
        // are no members, so the buffer has to be empty too.
        EXPECT_EQ(joined, f.Get_GamefileBuffer());
        for (const TagCheck& t : c.tags)
            EXPECT_EQ(f.Get_TagValue(t.game, t.name), t.value) << t.game << " " << t.name;
        // Without tags the split is the same, and no member claims tags.
        cgamefile bare;
        bare.Let_ReadTags(false);
        bare.Let_StrictLoad(c.strict);
        EXPECT_EQ(bare.LoadGDB(Fixture(c.file)), c.result);
        ASSERT_EQ(bare.Get_Games(), f.Get_Games());
        EXPECT_EQ(bare.Get_GamefileBuffer(), f.Get_GamefileBuffer());
        for (int32_t g = 1; g <= f.Get_Games(); ++g) {
            EXPECT_EQ(bare.Get_MemberStart(g), f.Get_MemberStart(g)) << g;
            EXPECT_EQ(bare.Get_MemberLength(g), f.Get_MemberLength(g)) << g;
            EXPECT_EQ(bare.Get_TagSet(g), nullptr) << g;
        }
        // ReadTags outlasts the load, unlike StrictLoad.
        EXPECT_FALSE(bare.Get_ReadTags());
        EXPECT_EQ(f.Get_Loaded(), c.result == 0);
        EXPECT_EQ(f.Get_FullName(), c.result == 0 ? Fixture(c.file) : "");
        EXPECT_EQ(f.Get_FileName(), c.result == 0 ? c.file : "");
        if (c.result == 0) {
            const std::string& text = f.Get_GamefileBuffer();
            // Two line ends of the file's own kind close the text.
            const std::string end = f.Get_LineEnd() + f.Get_LineEnd();
            // Guards the subtractions below, which would wrap round in size_t if the text were
            // shorter than its two line ends.
            ASSERT_GE(text.size(), end.size());
            EXPECT_EQ(text.substr(text.size() - end.size()), end);
            // blank.pgn leaves a text that is nothing but the two line ends, so there is no
            // character before them to look at.
            if (text.size() > end.size()) EXPECT_NE(text[text.size() - end.size() - 1], '\n');
            EXPECT_GT(f.Get_FileDate(), 0);
            EXPECT_TRUE(f.Get_CanEdit());
            EXPECT_FALSE(f.Get_FileChanged());
        }
    }
}

TEST(GameFileLoad, BytesStayAsTheyAre) {
    cgamefile f;
    ASSERT_EQ(f.LoadGDB(Fixture("latin1.pgn")), 0);
    std::string file = Read(Fixture("latin1.pgn"));
    // The last two bytes of the file give way to two CRLF pairs. The rest must match byte for
    // byte, so a Latin-1 \xfc is not turned into UTF-8.
    EXPECT_EQ(f.Get_GamefileBuffer(), file.substr(0, file.size() - 2) + "\r\n\r\n");
    ASSERT_EQ(f.LoadGDB(Fixture("blank.pgn")), 0);
    EXPECT_EQ(f.Get_GamefileBuffer(), "\r\n\r\n");
    ASSERT_EQ(f.LoadGDB(Fixture("bom.pgn")), 0);
    // The UTF-8 byte order mark stays in game 1's text, ahead of the bracket.
    EXPECT_EQ(f.Get_GameBuffer(1).substr(0, 4), "\xef\xbb\xbf[");
}

TEST(GameFileLoad, TextsFromBuffers) {
    struct Case {
        const char* text;
        bool strict;
        int32_t result;
        int32_t games;
    } cases[] = {
        {"   ", false, 0, 0},
        {"   ", true, 0, 0},
        {"  1. e4 *  ", false, 0, 1},
        {"1. e4 *", true, 2, 0},
        {"[Event \"a\"] 1. e4 * [eVeNt \"b\"] *", false, 0, 2},
        {"[EventDate \"x\"] 1. e4 *", true, 2, 0},
        {"[Event]", true, 0, 1},
        {"[Event", true, 0, 1},
        {"[Event_x \"\"] [Event-y \"\"] [Event:z] [Event\t\"w\"]", true, 0, 1},
    };
    for (const Case& c : cases) {
        cgamefile f;
        f.Let_StrictLoad(c.strict);
        // Three blanks leave no text after trimming and give 0 with no games, even under
        // StrictLoad. Movetext without tags is one game in a plain load and result 2 in a strict
        // one. The tag name is matched without regard to case, so [eVeNt starts a second game.
        EXPECT_EQ(f.LoadFromBuffer(c.text), c.result) << c.text;
        EXPECT_EQ(f.Get_Games(), c.games) << c.text;
        // A text empty after trimming is not split and leaves StrictLoad as it was.
        EXPECT_EQ(f.Get_StrictLoad(), c.strict && c.games == 0 && c.result == 0) << c.text;
    }
    cgamefile f;
    ASSERT_EQ(f.LoadFromBuffer("  [Event \"x\"]\r\n1. e4 *  "), 0);
    // A buffer gets no closing line ends added, unlike a file read by LoadGDB, and with no path
    // behind it both names stay empty.
    EXPECT_EQ(f.Get_GamefileBuffer(), "[Event \"x\"]\r\n1. e4 *");
    EXPECT_EQ(f.Get_FileName(), "");
    EXPECT_EQ(f.Get_FullName(), "");
}

TEST(GameFileLoad, TagScan) {
    struct Case {
        const char* text;
        // The number of bytes up to and including the "]" of the last tag read, or 0 when none is
        // read. In the first case [White and three blanks are 9 bytes, the quoted name 17 and the
        // bracket 1, which makes 27.
        int32_t tagEnd;
        std::vector<TagCheck> tags;
    } cases[] = {
        {"[White   \"Kasparov, Garry\"]\r\n\r\n1. e4 *", 27, {{1, "White", "Kasparov, Garry"}}},
        // A "[" in a comment right after the tags is movetext.
        {"[Event \"a\"]\r\n[Site \"b\"]\r\n{see [x \"y\"]} 1. e4 *",
         23,
         {{1, "Site", "b"}, {1, "x", ""}}},
        {"[Event \"a\" 1. e4 *", 0, {{1, "Event", ""}}},
        {"\r\n \0[Event \"a\"]\r\n*", 15, {{1, "Event", "a"}}},
        {"\t[Event \"a\"]\r\n*", 0, {{1, "Event", ""}}},
        {"[Event\"a\"] *", 10, {{1, "Event", "a"}}},
    };
    for (const Case& c : cases) {
        cgamefile f;
        std::string text(c.text, c.text + std::char_traits<char>::length(c.text));
        // A C string ends at its first NUL, so the string built above holds just CR, LF and a
        // blank for this case, and the full text is made again with an explicit length. The
        // literal in find is cut short in the same way and still picks out this case, as no other
        // begins with a line end. The expected 15 is the 4 bytes in front plus the 11 of the Event
        // tag: blanks, line ends and NUL before a tag are passed over, a tab is not.
        if (text.find("\r\n \0") == 0) text = std::string("\r\n \0[Event \"a\"]\r\n*", 19);
        ASSERT_EQ(f.LoadFromBuffer(text), 0);
        EXPECT_EQ(f.Get_MemberTagEnd(1), c.tagEnd) << c.text;
        for (const TagCheck& t : c.tags)
            EXPECT_EQ(f.Get_TagValue(t.game, t.name), t.value) << c.text;
    }
}

TEST(GameFileLoad, NumbersOutsideTheGames) {
    cgamefile f;
    ASSERT_EQ(f.LoadGDB(Fixture("many.pgn")), 0);
    // many.pgn holds games 1 to 3, so 4 is the first number past the end and 0 the one just before
    // the start.
    for (int32_t n : {0, -1, 4, 1000}) {
        EXPECT_EQ(f.Get_GameBuffer(n), "");
        EXPECT_EQ(f.Get_TagValue(n, "White"), "");
    }
}

TEST(GameFileLoad, ResetKeepsCanEdit) {
    TestFolder dir;
    Write(dir.File("ro.pgn"), "[Event \"x\"]\r\n*\r\n");
    chmod(dir.File("ro.pgn").c_str(), 0444);
    cgamefile f;
    ASSERT_EQ(f.LoadGDB(dir.File("ro.pgn")), 0);
    EXPECT_FALSE(f.Get_CanEdit());
    EXPECT_TRUE(f.Get_FileReadOnly());
    EXPECT_EQ(f.Get_FileAttribute(), 1);
    // Set with no load after it, so that it is Clear that has to reset the flag.
    f.Let_StrictLoad(true);
    f.Clear();
    EXPECT_FALSE(f.Get_StrictLoad());
    // CanEdit keeps what the last LoadGDB found, although the file's attribute and read-only flag
    // are cleared along with the games.
    EXPECT_FALSE(f.Get_CanEdit());
    EXPECT_EQ(f.Get_Games(), 0);
    EXPECT_EQ(f.Get_FileAttribute(), 0);
    EXPECT_FALSE(f.Get_FileReadOnly());
    // The flag is set by LoadGDB alone.
    ASSERT_EQ(f.LoadFromBuffer("[Event \"y\"]"), 0);
    EXPECT_FALSE(f.Get_CanEdit());
}

TEST(GameFileLoad, AnUnreadableFileFailsWithAMessage) {
    TestFolder dir;
    // A folder named like a game file exists on disk but cannot be read as one.
    std::filesystem::create_directory(dir.File("folder.pgn"));
    Write(dir.File("folder.pgn/inner"), "x");
    cgamefile f;
    // Gives the object a game first, so that the checks below show the failed LoadGDB dropping
    // what was loaded before.
    ASSERT_EQ(f.LoadFromBuffer("[Event \"old\"]"), 0);
    EXPECT_EQ(f.LoadGDB(dir.File("folder.pgn")), cgamefile::kUnreadable);
    EXPECT_NE(f.Get_ErrorText().find("could not be read"), std::string::npos);
    EXPECT_EQ(f.Get_Games(), 0);
    EXPECT_EQ(f.Get_FullName(), "");
    EXPECT_FALSE(f.Get_Loaded());
}

TEST(GameFileLoad, AUtf16FileIsRefusedWithWhatItIs) {
    TestFolder dir;
    for (bool little : {true, false}) {
        // The second pass writes the same file again in the other byte order. A new object in each
        // pass keeps the first result out of the second's checks.
        Write(dir.File("wide.pgn"), testtext::Utf16Text("[Event \"x\"]\r\n1. e4 *\r\n", little));
        cgamefile f;
        EXPECT_EQ(f.LoadGDB(dir.File("wide.pgn")), cgamefile::kUnreadable);
        EXPECT_EQ(f.Get_ErrorText(), testtext::Utf16Refusal(little));
        EXPECT_EQ(f.Get_Games(), 0);
        EXPECT_FALSE(f.Get_Loaded());
        EXPECT_EQ(f.Get_GamefileBuffer(), "");
    }
}

// The games begin at every Event tag as they always have, and also at a tag line that follows
// a game's movetext after its result or a blank line, whatever the tag.
TEST(GameFileLoad, GamesBeginAtATagLineAfterMovetext) {
    // Several cases differ in one deciding detail. A comment line before tags goes with the next
    // game, but one with moves after it stays with the game before, and so does a % line. An Event
    // tag below the Site tag that opened a game joins that game, whereas two Event tags in a row
    // make two games. An ECO tag line inside a brace comment starts nothing, while an Event tag
    // there does.
    struct Case {
        const char* name;
        const char* text;
        // In the first case the ECO line takes 12 bytes with its line end and the moves 8, so game
        // 2 starts at 21; another 12 and 10 bytes put game 3 at 43. In title_first the title and
        // its blank line are 10 bytes that belong to game 1.
        std::vector<int32_t> starts; // 1-based
    } cases[] = {
        {"eco_after_results",
         "[ECO \"A00\"]\n1. b4 *\n[ECO \"A01\"]\n1. b3 1-0\n[ECO \"A02\"]\n1. f4 *",
         {1, 21, 43}},
        {"eco_after_blank_lines",
         "[ECO \"A00\"]\n\n1. b4 e5\n\n[ECO \"A01\"]\n[Opening \"x\"]\n\n1. b3",
         {1, 24}},
        {"no_blank_no_result", "[ECO \"A00\"]\n1. b4 e5\n[ECO \"A01\"]\n1. b3", {1}},
        {"events_as_ever", "[Event \"a\"]\n1. e4 *\n[Event \"b\"]\n[Site \"s\"]\n1. d4 *", {1, 21}},
        {"event_after_moves_without_a_break",
         "[Event \"a\"]\n1. e4\n[Event \"b\"]\n1. d4 *",
         {1, 19}},
        {"event_in_a_comment", "[Event \"a\"]\n1. e4 {see [Event x]} *", {1, 24}},
        {"tags_before_the_event_tag",
         "[Site \"s\"]\n[Event \"a\"]\n1. e4 *\n\n[Site \"t\"]\n[Event \"b\"]\n*",
         {1, 33}},
        {"two_event_tags", "[Event \"a\"]\n[Event \"b\"]\n1. e4 *", {1, 13}},
        {"title_first", "My games\n\n[ECO \"A00\"]\n1. b4 *\n\n[ECO \"A01\"]\n1. b3 *", {1, 32}},
        {"escape_line_between", "[ECO \"A00\"]\n1. b4 *\n% x\n[ECO \"A01\"]\n1. b3 *", {1, 25}},
        {"tag_line_in_a_comment", "[ECO \"A00\"]\n1. b4 *\n{\n[ECO \"A01\"]}\n1. b3 *", {1}},
        {"semicolon_comment_ends_the_line",
         "[ECO \"A00\"]\n1. b4 * ; {\n[ECO \"A01\"]\n1. b3 *",
         {1, 25}},
        {"result_inside_a_tag_value", "[ECO \"1-0\"]\n[Site \"s\"]\n1. b4 *", {1}},
        {"bracket_in_the_moves", "[ECO \"A00\"]\n1. b4 *\n\n[%clk 1:00] b5", {1}},
        {"no_tags", "1. e4 *\n\n1. d4 *", {1}},
        // Comment lines right before a game's tags are that game's.
        {"comment_line_before_the_tags",
         "[Event \"a\"]\n1. e4 *\n\n{note}\n[Event \"b\"]\n1. d4 *",
         {1, 22}},
        {"semicolon_comment_before_the_tags",
         "[Event \"a\"]\n1. e4 *\n; note\n[ECO \"A01\"]\n1. d4 *",
         {1, 21}},
        {"comment_then_movetext",
         "[ECO \"A00\"]\n1. b4 *\n{c}\n1... e5\n\n[ECO \"A01\"]\n1. b3",
         {1, 34}},
    };
    for (const Case& c : cases) {
        cgamefile f;
        ASSERT_EQ(f.LoadFromBuffer(c.text), 0) << c.name;
        std::vector<int32_t> starts;
        for (int32_t g = 1; g <= f.Get_Games(); ++g)
            starts.push_back(f.Get_MemberStart(g));
        // Comparing the lists whole makes an extra or missing game fail as well as a shifted one.
        EXPECT_EQ(starts, c.starts) << c.name;
    }
    // A file of such games, loaded strictly as an import does.
    cgamefile f;
    f.Let_StrictLoad(true);
    // The strict load accepts this text though it has no Event tag, because the tag lines after
    // results count as game starts.
    ASSERT_EQ(f.LoadFromBuffer(cases[0].text), 0);
    EXPECT_EQ(f.Get_Games(), 3);
    EXPECT_EQ(f.Get_TagValue(2, "ECO"), "A01");
    // The tags of a game that begins with a comment line.
    cgamefile noted;
    // Third from the end is comment_line_before_the_tags; a case added behind it would shift this
    // index.
    ASSERT_EQ(noted.LoadFromBuffer(cases[std::size(cases) - 3].text), 0);
    // The tag scan passes over the comment line that leads the game, and that line stays in the
    // game's text.
    EXPECT_EQ(noted.Get_TagValue(2, "Event"), "b");
    EXPECT_EQ(noted.Get_GameBuffer(2).rfind("{note}", 0), 0u);
}

// Quotes inside a value are part of it; a value that lacks its closing quote reads up to its
// line's "]"; a pair left open on its line is passed over, and takes no tag of the next line.
TEST(GameFileLoad, TagValuesHoldingQuotes) {
    // The % line ahead of the tags does not stop the scan. In the Round line the backslash is an
    // ordinary character that does not escape the quote after it, so it ends up in the value.
    const std::string text =
        "% by hand\r\n[White \"\"Mephisto\"\"]\r\n[Black \"The \"Big\" One\"]\r\n"
        "[Site \"open]\r\n[Round \"trailing\\\"]\r\n[Date \"x\r\n"
        "[Event \"e\"]\r\n\r\n1. e4 *";
    cgamefile f;
    ASSERT_EQ(f.LoadFromBuffer(text), 0);
    ASSERT_EQ(f.Get_Games(), 1);
    EXPECT_EQ(f.Get_TagValue(1, "White"), "\"Mephisto\"");
    EXPECT_EQ(f.Get_TagValue(1, "Black"), "The \"Big\" One");
    EXPECT_EQ(f.Get_TagValue(1, "Site"), "open");
    EXPECT_EQ(f.Get_TagValue(1, "Round"), "trailing\\");
    // The Date pair has no "]" on its line. If it ran on to the next one, it would swallow the
    // Event tag checked below.
    EXPECT_EQ(f.Get_TagValue(1, "Date"), "");
    EXPECT_EQ(f.Get_TagValue(1, "Event"), "e");
    // The 0-based index of the line end after the last tag equals the count of bytes up to that
    // tag's "]".
    EXPECT_EQ(f.Get_MemberTagEnd(1), int32_t(text.find("\r\n\r\n")));
}

TEST(GameFileLoad, ALaterChangeOfTheFileIsSeen) {
    TestFolder dir;
    Write(dir.File("a.pgn"), "[Event \"x\"]\r\n*\r\n");
    cgamefile f;
    ASSERT_EQ(f.LoadGDB(dir.File("a.pgn")), 0);
    EXPECT_FALSE(f.Get_FileChanged());
    // The first entry is the access time, left alone by UTIME_OMIT; the second sets the
    // modification time to 12345 seconds after the start of 1970. The change is seen although the
    // file now looks older and its content is the same.
    timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
    utimensat(AT_FDCWD, dir.File("a.pgn").c_str(), times, 0);
    EXPECT_TRUE(f.Get_FileChanged());
}

TEST(GameFileLoad, EventsDuringASplitCannotReenter) {
    cgamefile f;
    int pumped = 0;
    int32_t inner = -1;
    // The pump runs while LoadFromBuffer is still splitting and calls back into the same object.
    // The inner load must report kBusy, and Clear and DeleteGames must have no effect, or the
    // split would go on over games that are gone.
    pgn::SetEventPump([&] {
        ++pumped;
        inner = f.LoadFromBuffer("[Event \"other\"]");
        f.Clear();
        f.DeleteGames(1, 1);
    });
    EXPECT_EQ(f.LoadFromBuffer("[Event \"a\"] * [Event \"b\"] * [Event \"c\"] *"), 0);
    // The lambda refers to locals of this test, so it is taken out before they end.
    pgn::SetEventPump(nullptr);
    EXPECT_EQ(pumped, 3);
    EXPECT_EQ(inner, cgamefile::kBusy);
    EXPECT_EQ(f.Get_Games(), 3);
    EXPECT_EQ(f.Get_TagValue(3, "Event"), "c");
}

} // namespace

// The cost of a tag section grows with its size alone: 50,000 pairs load and are looked up
// in a second, and a pair added among them or deleted keeps the others where they are.
TEST(GameFileLoad, FiftyThousandTagPairsLoadInUnderASecond) {
    // Built before the clock starts, so that making the text does not count against the limit.
    const std::string text = testtext::ManyTagPairs(50000);
    cgamefile f;
    const long long start = testtext::CpuMilliseconds();
    ASSERT_EQ(f.LoadFromBuffer(text), 0);
    ASSERT_EQ(f.Get_Games(), 1);
    EXPECT_EQ(f.Get_TagValue(1, "Tag49999"), "v49999");
    EXPECT_EQ(f.Get_TagValue(1, "TAG0"), "v0");
    const long long ms = testtext::CpuMilliseconds() - start;
    EXPECT_LT(ms, testtext::kManyTagsMilliseconds);

    // A copy, so the edits below leave the tag set held by f as it is.
    library::cgametags tags = *f.Get_TagSet(1);
    const int32_t n = tags.Get_Tags();
    // The tag goes in behind position 100, at index 101, and moves the later ones up by one:
    // Tag49999 goes from n - 1 to n.
    tags.AddTag("Added", 100);
    EXPECT_EQ(tags.Get_TagIndex("added"), 101);
    EXPECT_EQ(tags.Get_TagIndex("Tag49999"), n);
    // The new value is longer than the old one, yet the neighbour Tag201 must still read v201.
    tags.Let_TagValue("Tag200", "changed value, longer than before");
    EXPECT_EQ(tags.Get_TagValue(tags.Get_TagIndex("Tag201")), "v201");
    tags.DeleteTag("Tag5");
    EXPECT_EQ(tags.Get_TagIndex("Tag5"), -1);
    EXPECT_EQ(tags.Get_TagValue("Tag200"), "changed value, longer than before");
    EXPECT_EQ(tags.Get_TagName(tags.Get_TagIndex("TAG49999")), "Tag49999");
    // One tag added and one deleted bring the count back to n.
    EXPECT_EQ(tags.Get_Tags(), n);
}
