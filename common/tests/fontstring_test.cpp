/*
 * Checks the two steps that lead from a configured font string to the character drawn for a man:
 * bracketed codes are turned into characters, then a man's letter picks a character by its
 * position.
 */
#include "common/fontstring.h"

#include <gtest/gtest.h>

// The man's place in KQRBNPkqrbnp is the index into the font string: "k" is at 6, which is "l" in
// kqrbnplwtvmo. A string too short for that index gives an empty result.
TEST(FontString, CharacterOfEachMan) {
    struct Case {
        std::string man, fontString, expected;
    } cases[] = {
        {"K", "KQRBNPkqrbnp", "K"},   {"q", "KQRBNPkqrbnp", "q"},  {"K", "kqrbnplwtvmo", "k"},
        {"k", "kqrbnplwtvmo", "l"},   {"Q", "kqrbnplwtvmo", "q"},  {"q", "kqrbnplwtvmo", "w"},
        {"p", "kqrbnplwtvmo", "o"},   {"", "kqrbnplwtvmo", ""},    {"   ", "kqrbnplwtvmo", ""},
        {" Q ", "kqrbnplwtvmo", "q"}, {"Qx", "kqrbnplwtvmo", "q"}, {"x", "kqrbnplwtvmo", ""},
        {"1", "kqrbnplwtvmo", ""},    {"N", "KQRB", ""},           {"K", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontCharacterOf(c.man, c.fontString), c.expected) << "'" << c.man << "'";
}

// Halves round to even: 65.5 gives 66, "B", and 64.5 gives 64, "@". An unclosed code stays as
// text.
TEST(FontString, CodesTurnIntoCharacters) {
    using namespace std::string_literals;
    struct Case {
        std::string configured, stored;
    } cases[] = {
        {"K((81))R", "KQR"}, {"((65))((66))", "AB"},     {"((300))", " "},      {"((-1))", " "},
        {"(())", "\0"s},     {"((abc))", "\0"s},         {"((12abc))", "\x0c"}, {"(( 6 5 ))", "A"},
        {"((&H41))", "A"},   {"((65.5))", "B"},          {"((64.5))", "@"},     {"((65", "((65"},
        {"ab(", "ab("},      {"((9999999999))", "\x14"}, {"(((65)))", "\0)"s},  {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslateFontString(c.configured), c.stored) << c.configured;
}
