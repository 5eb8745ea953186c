// Damaged tag sections: a tag pair that cannot be closed is an open-ended tag error
// wherever it stands, through the buffer and the file entry points.
#include "common/tests/many_tags.h"
#include "load_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using pgntest::Fixture;

namespace {

const char* const kMoves = "1. e4 e5 2. Nf3 Nc6 *";
const char* const kAllMoves = "MAIN: 1. e4 e5 2. Nf3 Nc6";
const char* const kOpenTag = "PGN file format error (open-ended PGN tag)";

struct Damage {
    const char* name;
    const char* tag; // stands in for one of the three tag pairs
};

const Damage kDamages[] = {
    {"missing_bracket", "[Event \"x\""},
    {"missing_quotes", "[Event x]"},
    {"no_value", "[Event]"},
    {"stray_bracket", "["},
};

enum Where { First, Middle, Last };

std::string tag_section(Where where, const char* damaged) {
    std::vector<std::string> tags = {"[Event \"e\"]", "[Site \"s\"]", "[Date \"d\"]"};
    tags[where == First ? 0 : where == Middle ? 1 : 2] = damaged;
    std::string s;
    for (const std::string& t : tags)
        s += t + "\n";
    return s + "\n";
}

struct Expect {
    int32_t result;
    std::string error;
    std::string lines;
};

// A damaged pair with a quote-bracket pair after it runs on to it and keeps the moves;
// one with none after it is an open-ended tag, whichever pair it is.
Expect expected(Where where) {
    if (where == Last) return {3, kOpenTag, "MAIN: "};
    return {0, "", kAllMoves};
}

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

TEST_F(DamagedTags, InEveryPosition) {
    for (const Damage& d : kDamages)
        for (Where where : {First, Middle, Last})
            check(tag_section(where, d.tag) + kMoves, expected(where),
                  std::string(d.name) + " at " + std::to_string(where));
}

TEST_F(DamagedTags, ASingleDamagedPairIsAnError) {
    for (const Damage& d : kDamages)
        check(std::string(d.tag) + "\n" + kMoves, {3, kOpenTag, "MAIN: "}, d.name);
    // The issue's own cases.
    check("[Event \"x\"\n1. e4 e5 *", {3, kOpenTag, "MAIN: "}, "first");
    check("[Event \"x\"]\n[Site \"y\"\n1. e4 e5 *", {3, kOpenTag, "MAIN: "}, "second");
}

// A value still open at the end of its line is an open-ended tag wherever its pair stands;
// it keeps what it holds, and the pairs after it are read as pairs.
TEST_F(DamagedTags, AValueOpenAtItsLineEndLosesNoTag) {
    const std::vector<std::pair<const char*, const char*>> tags = {
        {"Event", "e"}, {"Site", "s"}, {"Date", "d"}};
    // What is left of the end of the damaged pair.
    for (const char* end : {"", "]"})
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

// The moves' variations are found whatever a tag pair before them holds.
TEST_F(DamagedTags, ATagWithoutItsClosingQuoteHidesNoVariation) {
    const std::string tags = "[Event \"x] [Site \"y\"] [Date \"d\"]\n";
    check(tags + "1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6 *",
          {0, "", "MAIN: 1. e4 e5 --- (c5) 2. Nf3 Nc6 | 0002: 1. ... c5 2. Nf3"}, "variation");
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
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(f.game->LoadPGNFromBuffer(text), 0) << f.game->Get_PGNErrorText();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now() - start)
                  .count();
    EXPECT_LT(ms, testtext::kManyTagsMilliseconds);
    EXPECT_EQ(f.game->Get_TagValue("TAG49999"), "v49999");
    EXPECT_EQ(f.game->Get_TagValue("tag0"), "v0");
    EXPECT_EQ(f.Describe(), "MAIN: 1. e4 e5");
}

} // namespace
