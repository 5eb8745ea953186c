/*
 * Checks the conversion between single-byte text and UTF-8 in both directions, with a question
 * mark for what cannot be converted.
 */
#include "kernel/ansi.h"

#include <gtest/gtest.h>

using kernel::AnsiToUtf8;
using kernel::Utf8ToAnsi;

TEST(Ansi, EveryByteRoundTrips) {
    std::string all;
    // Starts at 0, so the text also holds a NUL, which must not end it early.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(Ansi, KnownCharacters) {
    struct Case {
        std::string ansi;
        std::string utf8;
    } cases[] = {
        {"\x99", "\xE2\x84\xA2"}, // trade mark sign
        {"\x80", "\xE2\x82\xAC"}, // euro sign
        {"\xE9", "\xC3\xA9"},     // e acute
        {"abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8);
        EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi);
    }
}

TEST(Ansi, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToAnsi("\xE4\xB8\xAD"), "?"); // a CJK character
    EXPECT_EQ(Utf8ToAnsi("a\xC3"), "a?");       // cut sequence
    // Split in two because "\xFFb" would be read as one hex escape.
    EXPECT_EQ(Utf8ToAnsi("\xFF"
                         "b"),
              "?b");
}
