// Tag pairs: the roster, stored chunks, repeats, the written text and its reading back.
#include "pgn/cpgntags.h"
#include "pgn/testing/pgntesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pgn::cpgntags;
using pgn::TagKey;

namespace {

// The key is built from the same index that gives the name, so lookup by position is tested too.
// Nothing is escaped: a value holding ";" would read like two tags.
std::string listing(cpgntags& t) {
    std::string s;
    for (int32_t i = 0; i < t.Get_Tags(); ++i)
        s += t.Get_TagName(i) + "=" + t.Get_TagValue(TagKey(i)) + ";";
    return s;
}

// Also serves as a prefix length: 48 characters, right only while all seven values are empty.
const std::string kRoster = "Event=;Site=;Date=;Round=;White=;Black=;Result=;";

TEST(Tags, NewListHoldsTheRoster) {
    cpgntags t;
    EXPECT_EQ(t.Get_Tags(), 7);
    EXPECT_EQ(listing(t), kRoster);
    // An empty Result is written as "*", though the list itself still holds an empty value; the
    // other empty tags are written as "". Format 100 ends each pair with CR LF, format 200 with
    // one blank.
    EXPECT_EQ(t.Get_TagsBuffer(100),
              "[Event \"\"]\r\n[Site \"\"]\r\n[Date \"\"]\r\n[Round \"\"]\r\n[White \"\"]\r\n"
              "[Black \"\"]\r\n[Result \"*\"]\r\n");
    EXPECT_EQ(t.Get_TagsBuffer(200), "[Event \"\"] [Site \"\"] [Date \"\"] [Round \"\"] [White "
                                     "\"\"] [Black \"\"] [Result \"*\"] ");
    // Format 0 gives the same text as 100.
    EXPECT_EQ(t.Get_TagsBuffer(0), t.Get_TagsBuffer(100));
}

struct StoreCase {
    const char* name;
    std::vector<std::string> chunks;
    std::string after; // the tags after the roster, or the whole listing when it starts "Event"
};

class Store : public ::testing::TestWithParam<StoreCase> {};

// Chunks go into one list in their order, so a later chunk meets the tags left by the earlier
// ones.
TEST_P(Store, GivesTheList) {
    cpgntags t;
    for (const auto& c : GetParam().chunks)
        t.StoreTagPair(c);
    std::string all = listing(t);
    // With start position 0, rfind tests only for a prefix. A case that fills a roster tag must
    // give the whole listing: with "White=B" the text is 49 characters long before any added tag,
    // and cutting at 48 would leave a stray ";".
    if (GetParam().after.rfind("Event", 0) == 0)
        EXPECT_EQ(all, GetParam().after);
    else
        EXPECT_EQ(all.substr(kRoster.size()), GetParam().after);
}

// Position decides what a repeat does. ECO, stored first, lands at index 7, where the last value
// wins as in the roster; Opening at index 8 joins its values with a blank, so "A" then "" gives "A
// " with the blank kept. One quote is taken from each end, which leaves x" y from "x" y", while a
// single quote alone remains the value. A backslash is dropped only before a quote or another
// backslash, so C:\games stays whole. A chunk with a bad name or no opening bracket adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Store,
    ::testing::Values(
        StoreCase{"upper_case_name_keeps_roster_name",
                  {"[EVENT \"Open\"]"},
                  "Event=Open;Site=;Date=;Round=;White=;Black=;Result=;"},
        StoreCase{
            "new_names_append", {"[ECO \"C20\"]", "[Annotator \"me\"]"}, "ECO=C20;Annotator=me;"},
        StoreCase{"roster_repeat_keeps_last",
                  {"[White \"A\"]", "[White \"B\"]"},
                  "Event=;Site=;Date=;Round=;White=B;Black=;Result=;"},
        StoreCase{"index_7_repeat_keeps_last", {"[ECO \"A\"]", "[ECO \"B\"]"}, "ECO=B;"},
        StoreCase{"repeat_in_another_case_keeps_first_form",
                  {"[Eco \"A\"]", "[ECO \"B\"]", "[eCo \"C\"]"},
                  "Eco=C;"},
        StoreCase{"index_8_repeat_gathers",
                  {"[ECO \"x\"]", "[Opening \"A\"]", "[Opening \"B\"]"},
                  "ECO=x;Opening=A B;"},
        StoreCase{"index_8_repeat_with_empty",
                  {"[ECO \"x\"]", "[Opening \"A\"]", "[Opening \"\"]"},
                  "ECO=x;Opening=A ;"},
        StoreCase{"no_blank_after_name", {"[ECO\"C20\"]"}, ""},
        StoreCase{"value_without_quotes", {"[ECO C20]"}, "ECO=C20;"},
        StoreCase{"quotes_removed_one_each", {"[ECO \"x\" y\"]"}, "ECO=x\" y;"},
        StoreCase{"two_quotes_are_empty", {"[ECO \"\"]"}, "ECO=;"},
        StoreCase{"lone_quote", {"[ECO \"]"}, "ECO=\";"},
        StoreCase{"escapes_read_back", {"[ECO \"a\\\"b\\\\c\"]"}, "ECO=a\"b\\c;"},
        StoreCase{"lone_backslash_stays",
                  {"[Site \"C:\\games\"]"},
                  "Event=;Site=C:\\games;Date=;Round=;White=;Black=;Result=;"},
        StoreCase{"not_a_bracket", {"ECO \"C20\"]"}, ""},
        StoreCase{"not_a_symbol_name", {"[Bad;Name \"x\"]", "[-x \"y\"]"}, ""},
        StoreCase{"symbol_characters", {"[My_Tag+#=:-1 \"v\"]"}, "My_Tag+#=:-1=v;"},
        StoreCase{"other_case_fen_is_a_tag",
                  {"[Fen \"8/8/8/8/8/8/8/8 w - - 0 1\"]"},
                  "Fen=8/8/8/8/8/8/8/8 w - - 0 1;"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tags, EveryValueRoundTrips) {
    const std::vector<std::string> values = {
        "plain", "say \"hi\"", "back\\slash",       "\"", "\\", "\"\"",
        "end\\", "a\"]b",      "caf\xe9 M\xfcller", ""};
    // In format 200 only a blank parts the pairs, so the cutting below can't rely on line ends.
    for (int32_t format : {100, 200}) {
        cpgntags written;
        // Setting a value strips one quote from each end, so the added pair protects quotes that
        // belong to the value, as in the one made of two quotes.
        for (size_t i = 0; i < values.size(); ++i)
            written.Let_TagValue("Tag" + std::to_string(i), "\"" + values[i] + "\"");
        std::string text = written.Get_TagsBuffer(format);
        cpgntags read;
        // Cut the text into tag pairs as line chunking does: at each unescaped quote-bracket.
        size_t from = text.find('[');
        while (from != std::string::npos) {
            size_t i = from;
            // A backslash is skipped together with the character after it. So a"]b, written a\"]b,
            // doesn't end early, and end\, written end\\, still lets the closing quote be seen.
            while (i + 1 < text.size() && !(text[i] == '"' && text[i + 1] == ']'))
                i += text[i] == '\\' ? 2 : 1;
            // Here i stands on the closing quote, and the 2 takes in quote and bracket: for [ECO
            // "x"] from 0, i is 7 and the length 9.
            read.StoreTagPair(text.substr(from, i + 2 - from));
            from = text.find('[', i + 2);
        }
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(read.Get_TagValue("Tag" + std::to_string(i)), values[i])
                << i << " " << format;
    }
}

TEST(Tags, AddAndDelete) {
    cpgntags t;
    t.AddTag("ECO", 2);
    // Position 2 lies inside the roster, so the new name goes behind it, to 7.
    EXPECT_EQ(t.Get_TagIndex("ECO"), 7);
    t.AddTag("Opening", 7);
    t.AddTag("Mode", 7);
    // A tag added at 7 goes behind the one at 7: Opening follows ECO, then Mode comes between
    // them.
    EXPECT_EQ(listing(t).substr(kRoster.size()), "ECO=;Mode=;Opening=;");
    // None of these three adds a tag: the first name exists in another case, the second has a
    // blank, the third is empty.
    t.AddTag("eco", 9);
    t.AddTag("Two Words", 7);
    t.AddTag("", 7);
    EXPECT_EQ(t.Get_Tags(), 10);
    t.DeleteTag(TagKey(std::string("MODE")));
    t.DeleteTag(TagKey(std::string("Absent")));
    EXPECT_EQ(listing(t).substr(kRoster.size()), "ECO=;Opening=;");
    // With Mode gone, index 7 is ECO, and Opening moves up into its place.
    t.DeleteTag(TagKey(7));
    EXPECT_EQ(listing(t).substr(kRoster.size()), "Opening=;");
}

TEST(Tags, ValuesByName) {
    cpgntags t;
    EXPECT_EQ(t.Get_TagIndex("Absent"), -1);
    EXPECT_EQ(t.Get_TagValue("Absent"), "");
    // Reading an absent name must not create it.
    EXPECT_EQ(t.Get_Tags(), 7);
    // Blanks around name and value are dropped before the quotes are removed.
    t.Let_TagValue(" result ", "  \"1-0\" ");
    EXPECT_EQ(t.Get_TagValue("RESULT"), "1-0");
    // Setting an unknown but valid name appends it; a name with a blank is refused, so the count
    // stays at 8.
    t.Let_TagValue("New", "v");
    EXPECT_EQ(t.Get_TagIndex("new"), 7);
    t.Let_TagValue("bad name", "v");
    EXPECT_EQ(t.Get_Tags(), 8);
    EXPECT_EQ(t.Get_TagName(99), "");
    t.Reset();
    EXPECT_EQ(listing(t), kRoster);
}

// Whatever the list holds, a reset gives the roster without values, in its order.
TEST(Tags, ResetGivesTheEmptyRosterFromAnyList) {
    using Change = void (*)(cpgntags&);
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"unchanged", [](cpgntags&) {}},
        {"reset already", [](cpgntags& t) { t.Reset(); }},
        {"a value", [](cpgntags& t) { t.Let_TagValue("White", "Anna"); }},
        {"a tag added", [](cpgntags& t) { t.AddTag("ECO", 7); }},
        {"a tag deleted", [](cpgntags& t) { t.DeleteTag(TagKey(std::string("Round"))); }},
        {"a tag moved",
         [](cpgntags& t) {
             t.DeleteTag(TagKey(std::string("Event")));
             t.AddTag("Event", 6);
         }},
        {"a name in capitals",
         [](cpgntags& t) {
             // The listing is compared with its case, so the reset has to bring back the spelling
             // "Event" as well as the place.
             t.DeleteTag(TagKey(std::string("Event")));
             t.AddTag("EVENT", 0);
         }},
    };
    for (const auto& c : cases) {
        cpgntags t;
        c.change(t);
        t.Reset();
        EXPECT_EQ(listing(t), kRoster) << c.name;
        // Lookup by name must agree with the restored order, not just the listing.
        EXPECT_EQ(t.Get_TagIndex("result"), 6) << c.name;
        t.Let_TagValue("Black", "Ben");
        EXPECT_EQ(t.Get_TagValue("BLACK"), "Ben") << c.name;
        t.Reset();
        EXPECT_EQ(listing(t), kRoster) << c.name;
    }
}

TEST(Tags, DialogsGoThroughTheControl) {
    cpgntags t;
    std::vector<bool> asked;
    // Answers true each time, so a false Get_Changed below comes from the control and not from the
    // dialog.
    pgn::SetTagGridDialog([&](chess::CGame&, cpgntags&, bool editable) {
        asked.push_back(editable);
        return true;
    });
    pgn::testing::TestControl control;
    auto game = pgn::testing::NewGame(control);
    t.EditTags(*game, true);
    EXPECT_TRUE(t.Get_Changed());
    t.ViewTags(*game);
    EXPECT_FALSE(t.Get_Changed());
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    // While the game is loading, the dialog isn't called at all: the count of calls stays at 2.
    game->Let_PGNLoading(true);
    t.EditTags(*game, true);
    EXPECT_FALSE(t.Get_Changed());
    EXPECT_EQ(asked.size(), 2u);
    game->Let_PGNLoading(false);
    // The dialog outlives this test unless cleared, and it holds a reference to the local vector.
    pgn::SetTagGridDialog(nullptr);
    t.EditTags(*game, true);
    EXPECT_FALSE(t.Get_Changed());
}

} // namespace
