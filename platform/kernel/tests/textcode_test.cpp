/*
 * Checks how the kernel tells UTF-8 from Windows-1252 text, converts between them, and cuts and
 * counts by whole characters. The texts are spelled as bytes, so the results do not depend on the
 * encoding of the source.
 */
#include "kernel/textcode.h"

#include <gtest/gtest.h>

using kernel::Encoding;

namespace {

// The same names in both encodings.
const std::string kUtf8 = "R\xC3\xA9ti, Ljubojevi\xC4\x87, Caf\xC3\xA9 Open \xE2\x99\x94";
// Holds just characters that Windows-1252 has, so that it can make the round trip below; the c
// acute and the chess king of the other text have no place in it.
const std::string kAnsi = "R\xE9ti, Caf\xE9 Open \x99";

} // namespace

TEST(TextCode, TellsTheEncodingOfAText) {
    struct Case {
        std::string text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"plain ASCII", true},
        {kUtf8, true},
        {"\xF0\x9F\x98\x80", true}, // four bytes
        {kAnsi, false},
        {"Caf\xC3", false},          // cut inside a character
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\x99", false},
    };
    // Up to 17 letters in front move the bytes in question through each offset of a 16-byte block,
    // in case plain text is skipped several bytes at a time. A letter behind does not mend a cut
    // character: C3 needs a continuation byte, and "z" is none.
    for (const auto& c : cases) {
        EXPECT_EQ(kernel::IsUtf8(c.text), c.utf8) << c.text;
        EXPECT_EQ(kernel::EncodingOf(c.text), c.utf8 ? Encoding::Utf8 : Encoding::Ansi);
        // The same between plain text of any length, wherever the character falls.
        for (size_t before = 0; before <= 17; ++before)
            for (size_t after = 0; after <= 9; ++after)
                EXPECT_EQ(
                    kernel::IsUtf8(std::string(before, 'a') + c.text + std::string(after, 'z')),
                    c.utf8)
                    << c.text << " after " << before << " before " << after;
    }
}

TEST(TextCode, ShowsEitherEncodingAsWritten) {
    struct Case {
        std::string text, shown;
    } cases[] = {
        {kUtf8, kUtf8},
        {"R\xE9ti", "R\xC3\xA9ti"},
        {"Orvanta\x99", "Orvanta\xE2\x84\xA2"},
        // the suite's own Windows-1252 text beside a UTF-8 document's name
        {"Caf\xC3\xA9\x99", "Caf\xC3\xA9\xE2\x84\xA2"},
    };
    // In the mixed text the valid pair C3 A9 stays as it is, while the lone 99 is taken as
    // Windows-1252 and becomes the three bytes of the trade mark sign.
    for (const auto& c : cases)
        EXPECT_EQ(kernel::ShownText(c.text), c.shown) << c.text;
}

TEST(TextCode, RecodesBetweenTheEncodings) {
    std::string out;
    ASSERT_TRUE(kernel::Recode(kAnsi, Encoding::Ansi, Encoding::Utf8, out));
    EXPECT_EQ(out, "R\xC3\xA9ti, Caf\xC3\xA9 Open \xE2\x84\xA2");
    EXPECT_TRUE(kernel::IsUtf8(out));
    std::string back;
    ASSERT_TRUE(kernel::Recode(out, Encoding::Utf8, Encoding::Ansi, back));
    EXPECT_EQ(back, kAnsi);

    // No Windows-1252 form: refused, nothing replaced.
    std::string kept = "kept", bad;
    // The e acute before it could be converted, yet the output keeps its old content: nothing is
    // handed out in part. The last argument receives the bytes of the first character without a
    // counterpart.
    EXPECT_FALSE(kernel::Recode(kUtf8, Encoding::Utf8, Encoding::Ansi, kept, &bad));
    EXPECT_EQ(kept, "kept");
    EXPECT_EQ(bad, "\xC4\x87");
}

TEST(TextCode, CutsNeverSplitACharacter) {
    struct Case {
        std::string text;
        size_t limit;
        std::string cut;
    } cases[] = {
        {"Caf\xC3\xA9", 4, "Caf"}, // the limit falls inside the e acute
        {"Caf\xC3\xA9", 5, "Caf\xC3\xA9"},
        {"a\xE2\x99\x94", 3, "a"}, // inside a three-byte symbol
        {"a\xF0\x9F\x98\x80", 4, "a"},
        {"Caf\xE9 Open", 4, "Caf\xE9"}, // Windows-1252: one byte a character
        {"short", 64, "short"},
        {"", 3, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kernel::CutToBytes(c.text, c.limit), c.cut) << c.text << " " << c.limit;
        // Checks the table itself: a cut of UTF-8 text must be UTF-8 too.
        EXPECT_TRUE(kernel::IsUtf8(c.cut) || !kernel::IsUtf8(c.text));
    }
}

TEST(TextCode, CountsCharacters) {
    // Nine plain letters and one accented one: 11 bytes here and 10 in the Windows-1252 line
    // below, but 10 characters in both.
    EXPECT_EQ(kernel::CharCount("Ljubojevi\xC4\x87"), 10u);
    EXPECT_EQ(kernel::CharCount("Ljubojevi\xE6"), 10u);
    EXPECT_EQ(kernel::LeftChars("Ljubojevi\xC4\x87 Open", 10), "Ljubojevi\xC4\x87");
    EXPECT_EQ(kernel::LeftChars("R\xE9ti", 2), "R\xE9");
    EXPECT_EQ(kernel::LeftChars("ab", 5), "ab");
}
