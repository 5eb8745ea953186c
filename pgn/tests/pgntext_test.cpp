// Text preparation and variation flattening.
#include "pgn/pgntext.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace pgn::pgntext;

using namespace std::string_literals;

namespace {

// One row for the Prepare suite. The input goes through trimmed_pgn_buffer and then
// prepare_pgn_buffer, and the row holds what must come back from the pair.
struct PrepareCase {
    const char* name;
    std::string in;
    // The return value of prepare_pgn_buffer. Rows with 0 also have their text checked; rows with
    // 2 are those where nothing but blanks, line ends, tabs or a byte order mark came in.
    int32_t result;
    int32_t form; // -1: not recorded
    // Compared only when result is 0, so a row with another result can leave it empty without
    // claiming anything about the text.
    std::string out;
};

class Prepare : public ::testing::TestWithParam<PrepareCase> {};

// Trimming comes first and decides what the preparation sees. Blanks, line ends and NULs leave an
// empty text, and form stays unset; two tabs outlast the trimming, so "tabs_only" also returns 2
// but with form 200.
TEST_P(Prepare, GivesTheCleanLine) {
    const PrepareCase& c = GetParam();
    std::string text = trimmed_pgn_buffer(c.in);
    // Starts at a value that a row can expect: if the call returns without writing form, it is
    // still -1, which is how "empty" tells "not recorded" from a form of 0.
    int32_t form = -1;
    EXPECT_EQ(prepare_pgn_buffer(text, form), c.result);
    EXPECT_EQ(form, c.form);
    if (c.result == 0) {
        EXPECT_EQ(text, c.out);
    }
}

// Written with CR LF, so each of its line ends comes out as two blanks in the expected texts that
// use it.
const std::string kTags = "[Event \"x\"]\r\n[Site \"y\"]\r\n";

// A text reads the same with or without a line end after it, whatever it ends in: a ";"
// comment, an open brace comment, a line end of its own, a quote.
TEST(PrepareTexts, ALineEndAfterTheTextChangesNothing) {
    // The fixed seed and the plain remainder below give the same texts on every run and with every
    // standard library, so a failing text can be made again.
    std::mt19937 rng(20270101);
    // The NUL needs the counted constructor: a plain "\0" literal would turn into an empty string
    // and the zero byte would never be tried.
    const std::string pieces[] = {"e4",   " ",  ";",  "{", "}", "\r", "\n",
                                  "\r\n", "\t", "\"", "[", "]", "x",  std::string(1, '\0')};
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        // From 0 to 11 pieces, so the empty text is among the inputs.
        for (int k = static_cast<int>(rng() % 12); k > 0; --k)
            text += pieces[rng() % std::size(pieces)];
        for (const char* end : {"\r\n", "\n", "\r"}) {
            // Neither copy is trimmed here, unlike in the Prepare suite, so prepare_pgn_buffer
            // itself has to cope with the added line end.
            std::string plain = text, ended = text + end;
            // Shared by both calls and not compared; the two texts need to agree in result and
            // content, and nothing is claimed here about their form.
            int32_t form = -1;
            const int32_t a = prepare_pgn_buffer(plain, form);
            const int32_t b = prepare_pgn_buffer(ended, form);
            ASSERT_EQ(a, b) << testing::PrintToString(text);
            // Checked whatever the result was: even when the call returns 2, both copies must be
            // left with the same content.
            ASSERT_EQ(plain, ended) << testing::PrintToString(text);
        }
    }
}

// Each row runs as a test of its own, named by the lambda at the end, so a name must be unique and
// made of letters, digits and underscores. Inputs with a NUL need the s suffix, or the string
// would end there. In "semicolon_with_brace" the comment ";a}b{c" becomes "{a b{c}": its "}" turns
// into a blank, since it would otherwise close the new brace comment early. In
// "unbalanced_brace_keeps_semicolons" the open "{" holds the rest of the text, so both semicolons
// stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, Prepare,
    ::testing::Values(
        PrepareCase{"empty", "", 2, -1, ""},
        PrepareCase{"blanks_and_line_ends", " \r\n\n \0 "s, 2, -1, ""},
        PrepareCase{"tabs_only", "\t\t", 2, 200, ""},
        PrepareCase{"byte_order_mark_skipped", "\xEF\xBB\xBF[Event \"x\"]\r\ne4", 0, 200,
                    "[Event \"x\"]  e4"},
        PrepareCase{"byte_order_mark_alone", "\xEF\xBB\xBF\r\n", 2, -1, ""},
        PrepareCase{"byte_order_mark_inside_stays", "e4 {\xEF\xBB\xBF}", 0, 200,
                    "e4 {\xEF\xBB\xBF}"},
        PrepareCase{"crlf_joins_with_two_blanks", "e4 e5\r\nNf3", 0, 100, "e4 e5  Nf3"},
        PrepareCase{"lf_joins_with_one_blank", "e4 e5\nNf3", 0, 100, "e4 e5 Nf3"},
        PrepareCase{"cr_alone", "e4\re5", 0, 100, "e4 e5"},
        PrepareCase{"crlf_in_comment_is_one_blank", "e4 {a long\r\ncomment}\r\ne5", 0, 100,
                    "e4 {a long comment}  e5"},
        PrepareCase{"leading_tab_goes", "\te4 e5", 0, 200, "e4 e5"},
        PrepareCase{"semicolon_comment", "e4 ; best by test\ne5", 0, 100, "e4 { best by test} e5"},
        PrepareCase{"semicolon_with_brace", "e4 ;a}b{c\ne5", 0, 100, "e4 {a b{c} e5"},
        PrepareCase{"semicolon_at_end", "e4 ;end", 0, 200, "e4 {end}"},
        PrepareCase{"semicolon_in_tag_value", "[Event \"a;b\"] ;x\ne4", 0, 100,
                    "[Event \"a;b\"] ;x e4"},
        PrepareCase{"semicolon_after_quote", "e4 \"q\" ;x\ne5", 0, 100, "e4 \"q\" ;x e5"},
        PrepareCase{"semicolon_in_brace_comment", "e4 {a\n;b} ;c\ne5", 0, 100, "e4 {a ;b} {c} e5"},
        PrepareCase{"unbalanced_brace_keeps_semicolons", "e4 {a ;b\n;c", 0, 100, "e4 {a ;b ;c"},
        PrepareCase{"nul_is_a_line_end", "e4\0e5"s, 0, 100, "e4 e5"},
        PrepareCase{"tags_only_form_0", "[Event \"x\"]", 0, 0, "[Event \"x\"]"},
        PrepareCase{"tags_then_numbered_line", kTags + "1. e4 e5", 0, 100,
                    "[Event \"x\"]  [Site \"y\"]  1. e4 e5"},
        PrepareCase{"tags_then_comment_and_moves", kTags + "{c}\r\ne4", 0, 100,
                    "[Event \"x\"]  [Site \"y\"]  {c}  e4"},
        PrepareCase{"one_line_without_numbers", "e4 e5 Nf3", 0, 200, "e4 e5 Nf3"},
        PrepareCase{"quote_bracket_in_comment_moves_start", "[A \"1\"] {x\"]} e4\r\ne5", 0, 100,
                    "[A \"1\"] {x\"]} e4  e5"}),
    [](const auto& info) { return std::string(info.param.name); });

// The line ends are found wherever they fall in a long text, and once a CR LF inside a
// comment has been taken out the rest of the text moves down by one.
TEST(PrepareTexts, LineEndsAnywhereInALongText) {
    // Each step shifts every line end by one more character, so over 41 lengths they fall at
    // different offsets of any block the text may be read in.
    for (size_t pad = 0; pad <= 40; ++pad) {
        const std::string lead = std::string(pad, 'x') + "w", tail = "v" + std::string(pad, 'y');
        // With pad 0 these 27 characters become 24: each CR LF inside braces loses one, and the CR
        // at the very end goes. The CR LF after "c" is outside braces and keeps both blanks.
        std::string text = lead + " {a\r\nb} c\r\nd\t" + tail + " {e\r\nf\ng}\n" + tail + "\r";
        int32_t form = -1;
        ASSERT_EQ(prepare_pgn_buffer(text, form), 0) << pad;
        EXPECT_EQ(text, lead + " {a b} c  d " + tail + " {e f g} " + tail) << pad;
        EXPECT_EQ(form, 100) << pad;
    }
}

// Braces, line ends and tabs mixed however they fall in the blocks the text is read in: each
// CR, LF, NUL or tab is a blank, but a CR LF inside a brace comment (from a "{" to the next
// "}") is one blank in all.
TEST(PrepareTexts, JoinsACrLfOnlyInsideAComment) {
    // No semicolons, quotes or brackets, so the simple model below need not know about line
    // comments or tag pairs.
    const std::string pieces[] = {"{", "}", "\r\n", "\r", "\n", "\t", "x", "yz", " "};
    std::mt19937 rng(20270103);
    for (int n = 0; n < 3000; ++n) {
        // The "a" in front and the "b" behind keep the text from being empty or ending in a blank,
        // so nothing is cut from its ends and the result is 0 each time.
        std::string text = "a";
        for (int k = static_cast<int>(rng() % 60); k > 0; --k)
            text += pieces[rng() % std::size(pieces)];
        text += "b";
        // A second, character by character reading of the rule. For "a{\r\nx}\r\nb" it gives "a{
        // x}  b": one blank inside the comment, two after it.
        std::string want;
        bool comment = false;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // Comments do not nest: a second "{" changes nothing and the first "}" closes. An
            // unclosed "{" holds to the end of the text.
            if (c == '{' || c == '}') comment = c == '{';
            // Steps onto the LF while c still holds the CR, so the pair adds a single blank. The
            // bound keeps a CR at the end from reading past the text.
            if (comment && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            want += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
        }
        int32_t form = -1;
        ASSERT_EQ(prepare_pgn_buffer(text, form), 0);
        ASSERT_EQ(text, want) << testing::PrintToString(want);
    }
}

// The same one-line text gives 100 or 200 depending on the second argument. The last check shows
// that true does not force 200: with line ends before the number the text still gives 100.
TEST(PrepareForm, ViewerTakesNoNumberForImport) {
    EXPECT_EQ(file_type("[A \"1\"] 1. e4 e5", false), 100);
    EXPECT_EQ(file_type("[A \"1\"] 1. e4 e5", true), 200);
    EXPECT_EQ(file_type("[A \"1\"]\n{c}\n1. e4", true), 100);
}

// Blanks, line ends and the NUL go from both ends, but trimming stops at the first tab, so the
// blank between that tab and "e4" stays.
TEST(PrepareTrim, KeepsTabsAtTheEnds) {
    EXPECT_EQ(trimmed_pgn_buffer("\r\n \t e4 \t\0\n"s), "\t e4 \t");
}

// One text and all the lines it must be cut into.
struct FlattenCase {
    const char* name;
    std::string in;
    // Line n stands at index n - 1, and that number is what the "$[pgnline:...]$" marks refer to:
    // "0002" means out[1].
    std::vector<std::string> out;
};

class Flatten : public ::testing::TestWithParam<FlattenCase> {};

// The vector goes in with one text and comes back with the lines in place of it. The call must
// return true for unbalanced parentheses too; those rows show by their output what was left uncut.
TEST_P(Flatten, CutsTheVariations) {
    std::vector<std::string> buffers{GetParam().in};
    ASSERT_TRUE(FlattenVariations(buffers));
    EXPECT_EQ(buffers, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Flatten,
    ::testing::Values(
        FlattenCase{"none", "1. e4 e5 2. Nf3", {"1. e4 e5 2. Nf3"}},
        FlattenCase{
            "worked_example",
            "[Event \"x\"] 1. e4 e5 (1... c5 {Sicilian (sharp)} 2. Nf3) 2. Nf3 (2. f4 (2. d4) ) "
            "(* 2... d6) 1-0",
            {"[Event \"x\"] 1. e4 e5 $[pgnline:0002]$ 2. Nf3 $[pgnline:0003]$ $[pgnline:0004]$ 1-0",
             "$[pgnline:0001]$ 1... c5 {Sicilian (sharp)} 2. Nf3",
             "$[pgnline:0001]$ 2. f4 $[pgnline:0005]$ ", "$[pgnline:0001]$ * 2... d6",
             "$[pgnline:0003]$ 2. d4"}},
        FlattenCase{"paren_in_comment", "e4 {a (b) c} e5", {"e4 {a (b) c} e5"}},
        FlattenCase{"paren_in_tag_value",
                    "[Event \"a (b\"] e4 (d4) e5",
                    {"[Event \"a (b\"] e4 $[pgnline:0002]$ e5", "$[pgnline:0001]$ d4"}},
        FlattenCase{"bracket_and_brace_in_tag_value",
                    "[Event \"x] {y\"] e4 (d4) e5",
                    {"[Event \"x] {y\"] e4 $[pgnline:0002]$ e5", "$[pgnline:0001]$ d4"}},
        FlattenCase{"escaped_quote_in_tag_value",
                    "[Event \"a\\\"] (b\"] e4 (d4)",
                    {"[Event \"a\\\"] (b\"] e4 $[pgnline:0002]$ ", "$[pgnline:0001]$ d4"}},
        FlattenCase{"empty_variation_leaves_a_blank", "e4 (  ) e5", {"e4 e5"}},
        FlattenCase{"variation_first", "(d4) e4", {" $[pgnline:0002]$ e4", "$[pgnline:0001]$ d4"}},
        FlattenCase{"missing_close", "e4 (d4 e5 (c4) Nf3", {"e4 (d4 e5 (c4) Nf3"}},
        FlattenCase{"missing_close_after_a_cut",
                    "e4 (d4) e5 (c4",
                    {"e4 $[pgnline:0002]$ e5 (c4", "$[pgnline:0001]$ d4"}},
        FlattenCase{"stray_close_stays", "e4 ) e5", {"e4 ) e5"}},
        FlattenCase{"side_by_side",
                    "e4 (d4) (c4) e5",
                    {"e4 $[pgnline:0002]$ $[pgnline:0003]$ e5", "$[pgnline:0001]$ d4",
                     "$[pgnline:0001]$ c4"}},
        FlattenCase{"unclosed_comment_in_variation", "e4 (d4 {x) e5", {"e4 (d4 {x) e5"}},
        FlattenCase{"tag_without_its_closing_quote",
                    "[Event \"x] [Site \"y\"] e4 (d4) e5",
                    {"[Event \"x] [Site \"y\"] e4 $[pgnline:0002]$ e5", "$[pgnline:0001]$ d4"}},
        FlattenCase{"stray_bracket_in_the_moves",
                    "e4 [ \"e5 (d4) Nf3",
                    {"e4 [ \"e5 $[pgnline:0002]$ Nf3", "$[pgnline:0001]$ d4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One text before and after mend_damaged_tag_pairs.
struct TagSectionCase {
    const char* name;
    // The expected return value. False does not mean that the text is unchanged:
    // "closing_quote_missing" returns false and still gains its quote.
    bool damaged;
    std::string in;
    std::string out; // the text with every pair mended; empty: the text as it was
};

// Only the tag section counts; each damaged pair is mended on its own line and the pair
// after it stands. Blanks and line ends may stand around a value when the quote or the
// bracket comes next.
TEST(MendDamagedTagPairs, EachPairReadsAsOnePiece) {
    // A pair with no quoted value is taken out, but its line end stays, as in "name_only". A lone
    // backslash at the end of a value is doubled, because it would otherwise escape the quote
    // added after it. Words behind a value are dropped up to the line end, while a following pair
    // on the same line is kept.
    const TagSectionCase cases[] = {
        {"first", true, "[Event \"x\r\n[Site \"y\"]\r\n1. e4 *",
         "[Event \"x\"]\r\n[Site \"y\"]\r\n1. e4 *"},
        {"last_lf", true, "[Event \"x\"]\n[Site \"y\n\n1. e4 *",
         "[Event \"x\"]\n[Site \"y\"]\n\n1. e4 *"},
        {"no_line_end", true, "[Event \"x", "[Event \"x\"]"},
        {"two_on_a_line", true, "[Event \"x\"] [Site \"y\n1. e4",
         "[Event \"x\"] [Site \"y\"]\n1. e4"},
        {"escaped_quote", true, "[Event \"a \\\"b\n1. e4", "[Event \"a \\\"b\"]\n1. e4"},
        {"lone_backslash", true, "[Event \"a\\\n1. e4", "[Event \"a\\\\\"]\n1. e4"},
        {"lone_backslash_before_cr", true, "[Event \"a\\\r\n1. e4", "[Event \"a\\\\\"]\r\n1. e4"},
        {"lone_backslash_at_the_end", true, "[Event \"a\\", "[Event \"a\\\\\"]"},
        {"bracket_only_missing", true, "[Event \"x\"\n[Site \"y\"]\n1. e4",
         "[Event \"x\"]\n[Site \"y\"]\n1. e4"},
        {"bracket_missing_at_the_end", true, "[Event \"x\"", "[Event \"x\"]"},
        {"bracket_missing_before_the_moves", true, "[Event \"x\"\n\n1. e4 e5",
         "[Event \"x\"]\n\n1. e4 e5"},
        {"next_pair_on_the_line", true, "[Event \"x\" [Site \"y\"]\n1. e4",
         "[Event \"x\"][Site \"y\"]\n1. e4"},
        {"words_after_the_value", true, "[Event \"x\" and more\n[Site \"y\"]",
         "[Event \"x\"]\n[Site \"y\"]"},
        {"closed_inside_the_value", false, "[Event \"x] [Site \"y\"] [Date \"d\"]\n1. e4",
         "[Event \"x] [Site \\\"y\"] [Date \"d\"]\n1. e4"},
        {"quotes_around_the_value", false, "[White \"\"Mephisto\"\"]\n[Site \"y\"]",
         "[White \"\\\"Mephisto\\\"\"]\n[Site \"y\"]"},
        {"quotes_inside_the_value", false, "[Event \"The \"Big\" One\"]\r\n1. e4",
         "[Event \"The \\\"Big\\\" One\"]\r\n1. e4"},
        {"closing_quote_missing", false, "[Event \"open]\n[Site \"y\"]",
         "[Event \"open\"]\n[Site \"y\"]"},
        {"closing_quote_missing_before_blanks", false, "[Event \"open ] \n[Site \"y\"]",
         "[Event \"open\"] \n[Site \"y\"]"},
        {"closing_quote_escaped", false, "[Event \"trailing\\\"]\n[Site \"y\"]",
         "[Event \"trailing\\\\\"]\n[Site \"y\"]"},
        {"closing_quote_missing_before_the_moves", false, "[Event \"open] 1. e4 {[x]}",
         "[Event \"open\"] 1. e4 {[x]}"},
        {"open_value_then_words", true, "[Event \"x y [Event \"x y\n[Site \"y\"]",
         "[Event \"x y [Event \"]\n[Site \"y\"]"},
        {"brackets_alone", true, "[[[[\n[Site \"y\"]", "\n[Site \"y\"]"},
        {"name_only", true, "[Event\n[Site \"y\"]\n1. e4", "\n[Site \"y\"]\n1. e4"},
        {"name_only_at_the_end", true, "[Site \"y\"]\n[Event", "[Site \"y\"]\n"},
        {"unquoted_value", true, "[Event x]\n[Site \"y\"]", "\n[Site \"y\"]"},
        {"no_value", true, "[Event] [Site \"y\"]", "[Site \"y\"]"},
        {"bracket_alone", true, "[\n[Site \"y\"]", "\n[Site \"y\"]"},
        {"quote_in_the_moves", false, "[Event \"x\"]\n1. e4 {\"a\n} [Site \"y\n", ""},
        {"moves_first", false, "1. e4 [Event \"x\n e5", ""},
        {"written", false, "[Event \"x\"]\r\n[Site \"y\"]\r\n\r\n1. e4 *", ""},
        {"blank_before_the_bracket", false, "[Event \"x\" ]\n[Site \"y\"\t]",
         "[Event \"x\"]\n[Site \"y\"]"},
        {"bracket_on_the_next_line", false, "[Event \"x\"\r\n]\r\n[Site \"y\"]",
         "[Event \"x\"]\r\n[Site \"y\"]"},
        {"value_on_the_next_line", false, "[Event\n  \"x\"]\n1. e4", ""},
        {"brackets_in_the_value", false, "[Event \"[x] \\\"y\\\" \\\\\"]\n1. e4", ""},
        {"blanks_inside", false, "[ Event   \"x\"]", ""},
    };
    for (const TagSectionCase& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(mend_damaged_tag_pairs(text), c.damaged) << c.name;
        // An empty out stands for "same as in", so a row cannot use it to expect an empty text.
        EXPECT_EQ(text, c.out.empty() ? c.in : c.out) << c.name;
    }
}

// A line that begins with "%" goes, its line end stays; a "%" inside a line, inside a brace
// comment that runs over lines or after a ";" comment's line stays.
TEST(DropEscapeLines, OnlyWholeLinesOutsideComments) {
    // The "{" in a ";" comment and the one in a tag value open no brace comment, so the "%x" line
    // after each still goes. Line ends must still be in the text when this runs:
    // prepare_pgn_buffer turns them into blanks, after which a line's start can no longer be seen.
    const std::pair<std::string, std::string> cases[] = {
        {"% note\n[Event \"x\"]\n\n1. e4 *", "\n[Event \"x\"]\n\n1. e4 *"},
        {"[Event \"x\"]\r\n%a\r\n%b\r\n1. e4\r\n%2. d4\r\ne5 *",
         "[Event \"x\"]\r\n\r\n\r\n1. e4\r\n\r\ne5 *"},
        {"1. e4 {a\n% kept\n} e5\n%x", "1. e4 {a\n% kept\n} e5\n"},
        {"1. e4 ; {\n%x\ne5", "1. e4 ; {\n\ne5"},
        {"[Event \"{\"]\n%x\n1. e4", "[Event \"{\"]\n\n1. e4"},
        {"1. e4 %5 e5\n %x", "1. e4 %5 e5\n %x"},
        {"%only", ""},
    };
    for (const auto& [in, out] : cases) {
        std::string text = in;
        drop_escape_lines(text);
        EXPECT_EQ(text, out) << in;
    }
}

TEST(UnreadEncoding, NamesUtf16ByItsByteOrderMark) {
    // The s suffix keeps the zero bytes in the string. A hex escape takes in every hex digit after
    // it, so the character that follows "\xFE" here must not be one; "[" ends it.
    EXPECT_EQ(unread_encoding("\xFF\xFE[\0E\0"s),
              "The file is in UTF-16 (little-endian), which is not read: save it as UTF-8.");
    EXPECT_EQ(unread_encoding("\xFE\xFF\0[\0E"s),
              "The file is in UTF-16 (big-endian), which is not read: save it as UTF-8.");
    EXPECT_EQ(unread_encoding("\xEF\xBB\xBF[Event \"x\"]"), "");
    // Half a mark is no mark: one byte alone must not be taken for UTF-16, nor read past.
    EXPECT_EQ(unread_encoding("\xFF"), "");
    EXPECT_EQ(unread_encoding(""), "");
}

// A UTF-16 file written without its mark still begins with an ASCII character and a zero byte.
TEST(UnreadEncoding, NamesUtf16WithoutAByteOrderMarkByItsZeroBytes) {
    // The side of the zero byte gives the byte order: after the character is little-endian, before
    // it is big-endian.
    EXPECT_EQ(unread_encoding("[\0E\0v\0"s),
              "The file is in UTF-16 (little-endian), which is not read: save it as UTF-8.");
    EXPECT_EQ(unread_encoding("\0[\0E\0v"s),
              "The file is in UTF-16 (big-endian), which is not read: save it as UTF-8.");
    // Texts that must not be named: a lone line end with a zero byte, zeros that do not alternate
    // with characters, zeros alone, and alternating zeros beside bytes outside ASCII.
    EXPECT_EQ(unread_encoding("\n\0"s), "");
    EXPECT_EQ(unread_encoding("[E\0\0"s), "");
    EXPECT_EQ(unread_encoding("\0\0\0\0"s), "");
    EXPECT_EQ(unread_encoding("\xC3\0\xA9\0"s), "");
}

// The first "(" outside comments and tag pairs is found wherever it falls in the text, its
// position + 1; 0 for none.
TEST(FindLeftParen, FindsTheFirstOpenParenWhereverItStands) {
    for (size_t pad = 0; pad <= 40; ++pad) {
        const std::string lead(pad, 'e');
        // The "(" stands at index pad, so the answer is pad + 1; this leaves 0 free to mean that
        // there is none.
        EXPECT_EQ(find_left_paren(lead + "(x"), pad + 1) << pad;
        EXPECT_EQ(find_left_paren(lead), 0u) << pad;
        // With pad 0 the text is "{(} (x": the "(" in the comment at index 1 is passed over and
        // the one at index 4 gives 5.
        EXPECT_EQ(find_left_paren(lead + "{(" + lead + "} (x"), 2 * pad + 5) << pad;
        EXPECT_EQ(find_left_paren("[T \"(" + lead + "\"] (x"), pad + 9) << pad;
        // The second argument is the index to start from, and the answer still counts from the
        // start of the text. Since an answer is one past its "(", it can serve as the next start:
        // pad + 1 finds the second "(" at index pad + 3.
        EXPECT_EQ(find_left_paren(lead + "(x (y", pad + 1), pad + 4) << pad;
    }
}

TEST(FlattenNumbers, FourDigits) {
    EXPECT_EQ(LineNumber(1), "0001");
    EXPECT_EQ(LineNumber(10), "0010");
    EXPECT_EQ(LineNumber(100), "0100");
    std::string text = "e4";
    // 99 variations and the main line make 100 lines, enough to meet numbers of one, two and three
    // significant digits.
    for (int i = 0; i < 99; ++i)
        text += " (d4)";
    std::vector<std::string> buffers{text};
    ASSERT_TRUE(FlattenVariations(buffers));
    ASSERT_EQ(buffers.size(), 100u);
    EXPECT_EQ(buffers[99], "$[pgnline:0001]$ d4");
    EXPECT_NE(buffers[0].find("$[pgnline:0010]$"), std::string::npos);
    EXPECT_NE(buffers[0].find("$[pgnline:0100]$"), std::string::npos);
}

TEST(FlattenNumbers, MoreThan9999BuffersFail) {
    std::string text = "e4";
    // 9998 variations and the main line make 9999 lines, the last number that fits four digits.
    // The extra "(c4)" below would need a fifth, so the call must return false.
    for (int i = 0; i < 9998; ++i)
        text += " (d4)";
    std::vector<std::string> ok{text};
    EXPECT_TRUE(FlattenVariations(ok));
    EXPECT_EQ(ok.size(), 9999u);
    std::vector<std::string> over{text + " (c4)"};
    EXPECT_FALSE(FlattenVariations(over));
}

TEST(FlattenDepth, DeepNestingNamesEachParent) {
    std::vector<std::string> buffers{"a (b (c (d)))"};
    ASSERT_TRUE(FlattenVariations(buffers));
    EXPECT_EQ(buffers, (std::vector<std::string>{
                           "a $[pgnline:0002]$ ", "$[pgnline:0001]$ b $[pgnline:0003]$ ",
                           "$[pgnline:0002]$ c $[pgnline:0004]$ ", "$[pgnline:0003]$ d"}));
}

TEST(FlattenDepth, DeepNestingKeepsMemoryInLineWithTheText) {
    std::string text = "1. e4";
    // Each level adds 8 characters with its ")", about 80,000 in all. Were each line to keep room
    // for everything nested in it, the sum would be near 400 million; the lines themselves need
    // about 40 characters each.
    for (int i = 0; i < 9998; ++i)
        text += " (1. d4";
    std::vector<std::string> buffers{text + std::string(9998, ')')};
    ASSERT_TRUE(FlattenVariations(buffers));
    ASSERT_EQ(buffers.size(), 9999u);
    size_t held = 0, used = 0;
    for (const std::string& b : buffers) {
        held += b.capacity();
        used += b.size();
    }
    // Each buffer holds about its own text, not the text of the variations inside it.
    EXPECT_LT(held, 3 * used + 64 * buffers.size()) << used;
}

// The last line cut from a text, when it is a long variation without variations of its own,
// is made in the text's storage; the lines before it get room for their own text only.
TEST(FlattenStorage, ALongLastVariationTakesTheStorageOfTheText) {
    // A little over a million characters, so that the variation outweighs all the other text and
    // its storage is worth taking over.
    const std::string comment = "{" + std::string(1 << 20, 'x') + "}";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> want;
    };
    // The head "$[pgnline:0001]$ " takes 17 characters. In the first case exactly 17 stand before
    // "2. Nc3"; in the second just 5 stand before "d4", so the variation has to move to the right
    // within the storage, and the long tail after it leaves the room for that.
    const Case cases[] = {
        {"room for the head before it",
         "1. e4 e5 2. Nf3 (2. Nc3 " + comment + ") 2... Nc6",
         {"1. e4 e5 2. Nf3 $[pgnline:0002]$ 2... Nc6", "$[pgnline:0001]$ 2. Nc3 " + comment}},
        {"less text before it than its head",
         "e4 ( d4 " + comment + " ) e5 Nf3 Nc6 Bb5 a6",
         {"e4 $[pgnline:0002]$ e5 Nf3 Nc6 Bb5 a6", "$[pgnline:0001]$ d4 " + comment}},
        {"nested",
         "e4 (d4 (c4 " + comment + ") d5) e5 Nf3 Nc6",
         {"e4 $[pgnline:0002]$ e5 Nf3 Nc6", "$[pgnline:0001]$ d4 $[pgnline:0003]$ d5",
          "$[pgnline:0002]$ c4 " + comment}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> buffers{c.text};
        // Taken before the call and later only compared. The text is far too long for a string's
        // internal buffer, so moving the string keeps this address.
        const char* const storage = buffers[0].data();
        ASSERT_TRUE(FlattenVariations(buffers)) << c.name;
        EXPECT_EQ(buffers, c.want) << c.name;
        EXPECT_EQ(buffers.back().data(), storage) << c.name;
        // Leaves out the last line, which holds the big storage. The others would break the limit
        // if they had kept the room of the text they were cut from.
        for (size_t i = 0; i + 1 < buffers.size(); ++i)
            EXPECT_LT(buffers[i].capacity(), 64u) << c.name << " " << i;
    }
    // A long variation that is not the last line cut is copied out, and one whose text and
    // head take more than its source holds gets room of its own.
    std::vector<std::string> two{"e4 (d4 " + comment + ") (c4)"};
    ASSERT_TRUE(FlattenVariations(two));
    EXPECT_EQ(two,
              (std::vector<std::string>{"e4 $[pgnline:0002]$ $[pgnline:0003]$ ",
                                        "$[pgnline:0001]$ d4 " + comment, "$[pgnline:0001]$ c4"}));
    // Too small to reuse: besides the comment the source has 10 characters, while the line needs
    // 20, 17 for its head and 3 for "d4 ".
    std::vector<std::string> tight{"e4 ( d4 " + comment + " )"};
    ASSERT_TRUE(FlattenVariations(tight));
    EXPECT_EQ(tight,
              (std::vector<std::string>{"e4 $[pgnline:0002]$ ", "$[pgnline:0001]$ d4 " + comment}));
}

// Lines of little text are written one after another in one block; a long line keeps storage
// of its own, which a long comment in it can take over.
TEST(FlattenStorage, ShortLinesShareOneBlockAndLongOnesHaveTheirOwn) {
    // With its braces the comment alone is longer than kOwnedLine, so the line that holds it
    // counts as long whatever that limit is.
    const std::string comment = "{" + std::string(kOwnedLine, 'x') + "}";
    std::vector<std::string> sources{"e4 (d4 " + comment + ") (c4 (b4) a5) e5"};
    // Copied before sources is moved away below. The overload that works in place gives the
    // expected lines for the one that writes to a block.
    std::vector<std::string> buffers = sources;
    ASSERT_TRUE(FlattenVariations(buffers));
    // The short lines in texts point into this string, so it must outlive them and stay unchanged
    // while they are read.
    std::string block;
    std::vector<LineText> texts;
    ASSERT_TRUE(FlattenVariations(std::move(sources), block, texts));
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(buffers, (std::vector<std::string>{"e4 $[pgnline:0002]$ $[pgnline:0003]$ e5",
                                                 "$[pgnline:0001]$ d4 " + comment,
                                                 "$[pgnline:0001]$ c4 $[pgnline:0004]$ a5",
                                                 "$[pgnline:0003]$ b4"}));
    EXPECT_TRUE(texts[1].owned);
    EXPECT_EQ(texts[1].own, buffers[1]);
    const char* next = block.data();
    for (size_t n : {0u, 2u, 3u}) {
        EXPECT_FALSE(texts[n].owned) << n;
        EXPECT_EQ(texts[n].part, buffers[n]) << n;
        EXPECT_EQ(texts[n].part.data(), next) << n;
        next = texts[n].part.data() + texts[n].part.size();
    }
    // The block ends with the last short line, so it holds no separators and no leftover
    // characters.
    EXPECT_EQ(next, block.data() + block.size());
}

} // namespace

namespace {

// A variation's own variations are found however its text reads to the scan that matched its
// parentheses: a tag pair in it can hide a brace from the cut, and a comment a parenthesis.
TEST(FlattenNesting, FindsTheVariationsOfEveryVariation) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> want;
    };
    // In the last two cases the "}" after "c4" lets the outer parentheses match whether "{" is
    // read as a comment or as part of the tag value. The expected lines follow the second reading:
    // "(d4)" is a variation and gets its own line, and the "}" stays as plain text.
    const Case cases[] = {
        {"leaf", "e4 (d4 d5) e5", {"e4 $[pgnline:0002]$ e5", "$[pgnline:0001]$ d4 d5"}},
        {"nested",
         "e4 (d4 (c4) d5) e5",
         {"e4 $[pgnline:0002]$ e5", "$[pgnline:0001]$ d4 $[pgnline:0003]$ d5",
          "$[pgnline:0002]$ c4"}},
        {"a parenthesis in a comment",
         "e4 (d4 {(c4)} d5) e5",
         {"e4 $[pgnline:0002]$ e5", "$[pgnline:0001]$ d4 {(c4)} d5"}},
        {"a brace in a tag pair",
         "e4 ([a \"{\"] (d4) c4 }) e5",
         {"e4 $[pgnline:0002]$ e5", "$[pgnline:0001]$ [a \"{\"] $[pgnline:0003]$ c4 }",
          "$[pgnline:0002]$ d4"}},
        {"a brace in a tag pair, nested",
         "e4 (f4 ([a \"{\"] (d4) c4 }) g4) e5",
         {"e4 $[pgnline:0002]$ e5", "$[pgnline:0001]$ f4 $[pgnline:0003]$ g4",
          "$[pgnline:0002]$ [a \"{\"] $[pgnline:0004]$ c4 }", "$[pgnline:0003]$ d4"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> buffers{c.text};
        ASSERT_TRUE(FlattenVariations(buffers)) << c.name;
        EXPECT_EQ(buffers, c.want) << c.name;
    }
}

} // namespace
