/*
 * Exercises cgametags, an ordered set of tag names and values that starts out with the seven
 * roster tags at positions 0 to 6. Pairs go in by name, by position or as whole PGN tag lines, and
 * are read back by lookup or as one text from Get_TagsBuffer. Each test builds its own set, so no
 * state passes between them.
 */
#include "library/cgametags.h"

#include <gtest/gtest.h>

using library::cgametags;

namespace {

const char* const kRosterLines = "[Event \"\"]\r\n[Site \"\"]\r\n[Date \"\"]\r\n[Round \"\"]\r\n"
                                 "[White \"\"]\r\n[Black \"\"]\r\n[Result \"\"]";

TEST(GameTags, NewSetIsTheRoster) {
    cgametags t;
    EXPECT_EQ(t.Get_Tags(), 7);
    EXPECT_EQ(t.Get_TagsBuffer(100), kRosterLines);
    EXPECT_EQ(t.Get_TagsBuffer(55), kRosterLines);
    // The argument decides how the tags are joined: 100 and 55 put them on separate lines, 200
    // puts them on one line with blanks between.
    EXPECT_EQ(t.Get_TagsBuffer(200), "[Event \"\"] [Site \"\"] [Date \"\"] [Round \"\"] "
                                     "[White \"\"] [Black \"\"] [Result \"\"]");
    EXPECT_EQ(t.Get_TagName(6), "Result");
    EXPECT_EQ(t.Get_TagName(99), "");
    EXPECT_EQ(t.Get_TagName(-1), "");
    EXPECT_FALSE(t.Get_Changed());
    EXPECT_EQ(t.Get_Module(), "cgametags");
}

TEST(GameTags, ValuesAreNormalised) {
    struct Case {
        const char* stored;
        const char* held;
    } cases[] = {
        {"\"\"", ""},
        {"\"", "\""},
        {"  \"Tal, Mikhail\"  ", "Tal, Mikhail"},
        {"\" inner \"quote\" \"", " inner \"quote\" "},
        {"back\\slash\"", "back\\slash"},
        {"\"open", "open"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        cgametags t;
        // A quote at either end is dropped, even without its partner, but a value that is one lone
        // quote stays. Blanks outside the quotes go and those inside are kept.
        t.Let_TagValue("White", c.stored);
        EXPECT_EQ(t.Get_TagValue("white"), c.held) << c.stored;
        EXPECT_EQ(t.Get_TagsBuffer(200).find(std::string("[White \"") + c.held + "\"]") !=
                      std::string::npos,
                  true);
    }
}

TEST(GameTags, LookupIgnoresCaseAndBlanks) {
    cgametags t;
    t.Let_TagValue("event", "Open");
    EXPECT_EQ(t.Get_TagName(0), "Event");
    EXPECT_EQ(t.Get_TagValue(0), "Open");
    t.Let_TagValue("  ECO ", "\"B90\"");
    EXPECT_EQ(t.Get_TagIndex("eco"), 7);
    EXPECT_EQ(t.Get_TagName(7), "ECO");
    EXPECT_EQ(t.Get_TagValue(" WHITE "), "");
    EXPECT_EQ(t.Get_TagValue("Missing"), "");
    EXPECT_EQ(t.Get_TagIndex("Missing"), -1);
    EXPECT_EQ(t.Get_Tags(), 8);
    // Writing to a position past the end lands on position 0, while reading from one out of range
    // gives an empty text.
    t.Let_TagValue(42, "to position 0");
    EXPECT_EQ(t.Get_TagValue("Event"), "to position 0");
    EXPECT_EQ(t.Get_TagValue(-3), "");
}

TEST(GameTags, StoreTagPairLines) {
    struct Case {
        const char* line;
        const char* name; // nullptr: nothing stored
        const char* value;
    } cases[] = {
        {"[White   \"Tal, Mikhail\"]", "White", "Tal, Mikhail"},
        {"  [Site \"Riga\"]  ", "Site", "Riga"},
        {"[Annotator \"X\"] extra", "Annotator", "X\"] extr"},
        {"White \"A\"]", nullptr, nullptr},
        {"[WhiteElo\"2000\"]", nullptr, nullptr},
        {"[", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"[ ]", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        cgametags t;
        // A pair needs the opening bracket and a blank after the name. The last character is
        // dropped as if it were the closing bracket, so [Annotator "X"] extra loses its final a
        // and the leading quote, which leaves X"] extr.
        t.StoreTagPair(c.line);
        if (c.name) {
            EXPECT_EQ(t.Get_TagValue(c.name), c.value) << c.line;
        } else {
            // Comparing the whole set also catches a tag stored under an unexpected name.
            EXPECT_EQ(t.Get_TagsBuffer(100), kRosterLines) << c.line;
        }
    }
}

TEST(GameTags, RepeatedPairsJoinFromPositionEight) {
    cgametags t;
    t.StoreTagPair("[ECO \"A\"]");
    t.StoreTagPair("[ECO \"B\"]");
    t.StoreTagPair("[Annotator \"C\"]");
    t.StoreTagPair("[Annotator \"D\"]");
    t.StoreTagPair("[White \"E\"]");
    t.StoreTagPair("[White \"F\"]");
    // ECO sits at position 7 and is overwritten, as is White in the roster; Annotator at 8 joins
    // its two values with a blank.
    EXPECT_EQ(t.Get_TagValue("ECO"), "B");
    EXPECT_EQ(t.Get_TagValue("Annotator"), "C D");
    EXPECT_EQ(t.Get_TagValue("White"), "F");
    t.Let_TagValue("Annotator", "G");
    EXPECT_EQ(t.Get_TagValue("Annotator"), "G");
}

TEST(GameTags, AddAndDelete) {
    cgametags t;
    t.Let_TagValue("ECO", "A00");
    // Position 0 does not put a tag before the roster: it lands at 7 and pushes ECO to 8.
    t.AddTag("PlyCount", 0);
    EXPECT_EQ(t.Get_TagIndex("PlyCount"), 7);
    EXPECT_EQ(t.Get_TagIndex("ECO"), 8);
    EXPECT_EQ(t.Get_TagValue("PlyCount"), "");
    t.AddTag("plycount", 8);
    EXPECT_EQ(t.Get_Tags(), 9);
    // Position 50 is past the end, so the tag goes last.
    t.AddTag("Last", 50);
    EXPECT_EQ(t.Get_TagIndex("Last"), 9);
    t.DeleteTag("White");
    EXPECT_EQ(t.Get_TagName(4), "Black");
    EXPECT_EQ(t.Get_TagName(5), "Result");
    t.DeleteTag("Nothing");
    t.DeleteTag(99);
    EXPECT_EQ(t.Get_Tags(), 9);
    while (t.Get_Tags() > 0)
        t.DeleteTag(0);
    EXPECT_EQ(t.Get_TagsBuffer(100), "");
    // With no tags left there is no position 0 to fall back on, so the write does nothing.
    t.Let_TagValue(0, "nothing to address");
    EXPECT_EQ(t.Get_Tags(), 0);
    t.Reset();
    EXPECT_EQ(t.Get_TagsBuffer(100), kRosterLines);
}

} // namespace
