// Damaged tag sections: a tag pair that cannot be closed is an open-ended tag error
// wherever it stands, through the buffer and the file entry points.
#include "common/tests/many_tags.h"
#include "common/tests/utf16_text.h"
#include "load_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pgntest::Fixture;

namespace {

const char* const kMoves = "1. e4 e5 2. Nf3 Nc6 *";
const char* const kAllMoves = "MAIN: 1. e4 e5 2. Nf3 Nc6";
const char* const kOpenTag = "PGN file format error (open-ended PGN tag)";

struct Damage {
    const char* name;
    const char* tag;  // stands in for one of the three tag pairs; "@" is its name
    const char* kept; // what is left of its value
};

const Damage kDamages[] = {
    {"missing_bracket", "[@ \"x\"", "x"},
    {"words_after_the_value", "[@ \"x\" y", "x"},
    {"quote_then_the_bracket_missing", "[@ \"x\" \"", "x"},
    {"missing_quotes", "[@ x]", ""},
    {"no_value", "[@]", ""},
    {"name_only", "[@", ""},
    {"stray_bracket", "[", ""},
};

enum Where { First, Middle, Last };

const char* const kNames[] = {"Event", "Site", "Date"};
const char* const kValues[] = {"e", "s", "d"};

std::string named(std::string tag, const char* name) {
    if (size_t at = tag.find('@'); at != std::string::npos) tag.replace(at, 1, name);
    return tag;
}

std::string tag_section(Where where, const char* damaged) {
    std::string s;
    for (int i = 0; i < 3; ++i) {
        std::string t = std::string("[") + kNames[i] + " \"" + kValues[i] + "\"]";
        s += (i == where ? named(damaged, kNames[i]) : t) + "\n";
    }
    return s + "\n";
}

struct Expect {
    int32_t result;
    std::string error;
    std::string lines;
};

class DamagedTags : public pgntest::TempDir {
protected:
    void check(const std::string& text, const Expect& e, const std::string& what) {
        Fixture f;
        EXPECT_EQ(f.game->LoadPGNFromBuffer(text), e.result) << what;
        EXPECT_EQ(f.game->Get_PGNErrorText(), e.error) << what;
        EXPECT_EQ(f.Describe(), e.lines) << what;
        write("game.pgn", text);
        Fixture g;
        EXPECT_EQ(g.game->LoadPGNFile(path("game.pgn")), e.result) << what << " (file)";
        EXPECT_EQ(g.game->Get_PGNErrorText(), e.error) << what << " (file)";
        EXPECT_EQ(g.Describe(), e.lines) << what << " (file)";
    }
};

// A damaged pair is an open-ended tag wherever it stands; the pairs after it are read as
// pairs and the variations after them are found.
TEST_F(DamagedTags, InEveryPosition) {
    for (const Damage& d : kDamages)
        for (Where where : {First, Middle, Last})
            for (auto [moves, lines] :
                 {std::pair{kMoves, "MAIN: "},
                  {"1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6 *", "MAIN:  | 0002: "}}) {
                const std::string text = tag_section(where, d.tag) + moves;
                const std::string what =
                    std::string(d.name) + " at " + std::to_string(where) + ", then " + moves;
                check(text, {3, kOpenTag, lines}, what);
                Fixture f;
                f.game->LoadPGNFromBuffer(text);
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(f.game->Get_TagValue(kNames[i]), i == where ? d.kept : kValues[i])
                        << what << ": " << kNames[i];
            }
}

// Blanks and line ends before the bracket or the value keep a pair whole.
TEST_F(DamagedTags, BlanksAroundTheValueAreNoDamage) {
    for (const char* tag : {"[Site \"s\" ]", "[Site \"s\"\t ]", "[Site \"s\"\n]",
                            "[Site \"s\" \r\n  ]", "[Site\n\"s\"]", "[ Site  \"s\"]"})
        for (Where where : {First, Middle, Last}) {
            std::vector<std::string> tags = {"[Event \"e\"]", "[Date \"d\"]"};
            tags.insert(tags.begin() + where, tag);
            std::string text;
            for (const std::string& t : tags)
                text += t + "\n";
            text += "\n1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6 *";
            const std::string what = std::string(tag) + " at " + std::to_string(where);
            check(text, {0, "", "MAIN: 1. e4 e5 --- (c5) 2. Nf3 Nc6 | 0002: 1. ... c5 2. Nf3"},
                  what);
            Fixture f;
            f.game->LoadPGNFromBuffer(text);
            EXPECT_EQ(f.game->Get_TagValue("Event"), "e") << what;
            EXPECT_EQ(f.game->Get_TagValue("Site"), "s") << what;
            EXPECT_EQ(f.game->Get_TagValue("Date"), "d") << what;
        }
}

TEST_F(DamagedTags, ASingleDamagedPairIsAnError) {
    for (const Damage& d : kDamages)
        check(named(d.tag, "Event") + "\n" + kMoves, {3, kOpenTag, "MAIN: "}, d.name);
    // A first and a second value left open.
    check("[Event \"x\"\n1. e4 e5 *", {3, kOpenTag, "MAIN: "}, "first");
    check("[Event \"x\"]\n[Site \"y\"\n1. e4 e5 *", {3, kOpenTag, "MAIN: "}, "second");
}

// A value still open at the end of its line is an open-ended tag wherever its pair stands;
// it keeps what it holds, and the pairs after it are read as pairs.
TEST_F(DamagedTags, AValueOpenAtItsLineEndLosesNoTag) {
    const std::vector<std::pair<const char*, const char*>> tags = {
        {"Event", "e"}, {"Site", "s"}, {"Date", "d"}};
    // What is left of the end of the damaged pair.
    for (const char* end : {"", " "})
        for (const char* line_end : {"\n", "\r\n"})
            for (size_t open = 0; open < tags.size(); ++open) {
                std::string text;
                for (size_t i = 0; i < tags.size(); ++i)
                    text += std::string("[") + tags[i].first + " \"" + tags[i].second +
                            (i == open ? end : "\"]") + line_end;
                // The variation's line is made, and nothing is played.
                for (auto [moves, lines] :
                     {std::pair{kMoves, "MAIN: "},
                      {"1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6 *", "MAIN:  | 0002: "}}) {
                    const std::string what =
                        std::to_string(open) + " open with \"" + end + "\", then " + moves;
                    check(text + line_end + moves, {3, kOpenTag, lines}, what);
                    Fixture f;
                    f.game->LoadPGNFromBuffer(text + moves);
                    for (size_t i = 0; i < tags.size(); ++i)
                        EXPECT_EQ(f.game->Get_TagValue(tags[i].first),
                                  std::string(tags[i].second) + (i == open ? end : ""))
                            << what;
                }
            }
}

// The moves' variations are found whatever a tag pair before them holds; a value without
// its closing quote runs to the first quote that a "]" follows, and the pairs after it stand.
TEST_F(DamagedTags, ATagWithoutItsClosingQuoteHidesNoVariation) {
    const std::string text = "[Event \"x] [Site \"y\"] [Date \"d\"]\n"
                             "1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6 *";
    check(text, {0, "", "MAIN: 1. e4 e5 --- (c5) 2. Nf3 Nc6 | 0002: 1. ... c5 2. Nf3"},
          "variation");
    Fixture f;
    f.game->LoadPGNFromBuffer(text);
    EXPECT_EQ(f.game->Get_TagValue("Event"), "x] [Site \"y");
    EXPECT_EQ(f.game->Get_TagValue("Date"), "d");
}

struct QuotedValue {
    const char* name;
    const char* tag;   // the White tag as a file holds it
    const char* value; // as read
};

// Quotes inside a value are part of it, and a value that lacks only its closing quote reads
// up to the "]" of its line: the game loads whole, and what is saved reads back the same.
TEST_F(DamagedTags, QuotesInsideAValueAreRead) {
    const QuotedValue cases[] = {
        {"quoted_name", "[White \"\"Mephisto\"\"]", "\"Mephisto\""},
        {"quoted_word", "[White \"The \"Big\" One\"]", "The \"Big\" One"},
        {"escaped_quotes", "[White \"The \\\"Big\\\" One\"]", "The \"Big\" One"},
        {"closing_quote_missing", "[White \"open]", "open"},
        {"closing_quote_escaped", "[White \"trailing\\\"]", "trailing\\"},
        {"quote_then_bracket_in_the_value", "[White \"a\\\"]b\"]", "a\"]b"},
        {"backslashes", "[White \"C:\\\\x\\y\"]", "C:\\x\\y"},
    };
    for (const QuotedValue& c : cases)
        for (const char* line_end : {"\n", "\r\n"}) {
            const std::string le = line_end;
            const std::string text = "[Event \"e\"]" + le + c.tag + le + "[Black \"b\"]" + le + le +
                                     "1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6 *";
            check(text, {0, "", "MAIN: 1. e4 e5 --- (c5) 2. Nf3 Nc6 | 0002: 1. ... c5 2. Nf3"},
                  c.name);
            Fixture f;
            ASSERT_EQ(f.game->LoadPGNFromBuffer(text), 0) << c.name;
            EXPECT_EQ(f.game->Get_TagValue("White"), c.value) << c.name;
            EXPECT_EQ(f.game->Get_TagValue("Black"), "b") << c.name;
            for (int32_t format : {100, 200}) {
                Fixture again;
                ASSERT_EQ(again.game->LoadPGNFromBuffer(f.Save(format)), 0) << c.name;
                EXPECT_EQ(again.game->Get_TagValue("White"), c.value) << c.name << " saved";
                EXPECT_EQ(again.Describe(), f.Describe()) << c.name << " saved";
            }
        }
}

// A line that begins with "%" is passed over wherever it stands, and the game saved from
// what was read holds none of it.
TEST_F(DamagedTags, EscapeLinesArePassedOver) {
    const std::string text = "% made by hand\n[Event \"e\"]\n%x\n[Site \"s\"]\n\n"
                             "1. e4 e5\n% 2. d4\n2. Nf3 Nc6 *\n%end";
    check(text, {0, "", kAllMoves}, "escape lines");
    Fixture f;
    ASSERT_EQ(f.game->LoadPGNFromBuffer(text), 0);
    EXPECT_EQ(f.game->Get_TagValue("Site"), "s");
    for (int32_t format : {100, 200})
        EXPECT_EQ(f.Save(format).find('%'), std::string::npos) << f.Save(format);
}

// A UTF-16 file is refused with what it is: nothing is read from it.
TEST_F(DamagedTags, Utf16IsRefused) {
    for (bool little : {true, false})
        check(testtext::Utf16Text("[Event \"x\"]\n\n1. e4 *", little),
              {2, testtext::Utf16Refusal(little), ""}, little ? "little" : "big");
}

TEST_F(DamagedTags, StrayBracketInTheMovetext) {
    check(tag_section(Last, "[Date \"d\"]") + "1. e4 e5 [ 2. Nf3 Nc6 *", {3, kOpenTag, "MAIN: "},
          "in the moves");
    check("1. e4 e5 2. Nf3 Nc6 [", {3, kOpenTag, "MAIN: "}, "at the end");
}

TEST_F(DamagedTags, WellFormedTagsKeepEveryMove) {
    check(tag_section(Last, "[Date \"d\"]") + kMoves, {0, "", kAllMoves}, "well formed");
    Fixture f;
    ASSERT_EQ(f.game->LoadPGNFromBuffer(tag_section(Last, "[Date \"d\"]") + kMoves), 0);
    EXPECT_EQ(f.game->Get_TagValue("Event"), "e");
    EXPECT_EQ(f.game->Get_TagValue("Date"), "d");
    EXPECT_EQ(f.game->Get_Result(), "*");
}

} // namespace

namespace {

// The cost of a tag section grows with its size alone: 50,000 pairs load in a second.
TEST(ManyTags, FiftyThousandPairsLoadInUnderASecond) {
    const std::string text = testtext::ManyTagPairs(50000);
    Fixture f;
    const long long start = testtext::CpuMilliseconds();
    ASSERT_EQ(f.game->LoadPGNFromBuffer(text), 0) << f.game->Get_PGNErrorText();
    const long long ms = testtext::CpuMilliseconds() - start;
    EXPECT_LT(ms, testtext::kManyTagsMilliseconds);
    EXPECT_EQ(f.game->Get_TagValue("TAG49999"), "v49999");
    EXPECT_EQ(f.game->Get_TagValue("tag0"), "v0");
    EXPECT_EQ(f.Describe(), "MAIN: 1. e4 e5");
}

} // namespace
