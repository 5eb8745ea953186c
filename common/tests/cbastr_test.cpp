/*
 * Checks the codec between byte fields and texts, first with every byte value and then with
 * fixed-size fields. Reading a field stops at NUL and trims blanks; writing one trims the text,
 * then pads or cuts it to the size the vector already has.
 */
#include "common/cbastr.h"

#include "kernel/ansi.h"
#include "kernel/runtime_error.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using common::cbastr;

TEST(Cbastr, EveryByteValueBothWays) {
    cbastr codec;
    EXPECT_EQ(codec.Get_Module(), "cbastr");
    std::vector<uint8_t> all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<uint8_t>(b));
    // Framed so that the blank (32) is not at either end and no byte is NUL.
    std::string text = codec.BytesToStr(all);
    // The loop below indexes the text by byte value, so a wrong size has to end the case here.
    ASSERT_EQ(text.size(), 255u);
    for (int b = 1; b < 256; ++b)
        EXPECT_EQ(static_cast<uint8_t>(text[b - 1]), b);

    // Each value alone: NUL ends the text and a blank is trimmed away.
    for (int b = 0; b < 256; ++b) {
        std::string one = codec.BytesToStr(std::vector<uint8_t>{static_cast<uint8_t>(b)});
        EXPECT_EQ(one, b == 0 || b == ' ' ? "" : std::string(1, static_cast<char>(b))) << b;
    }

    // The codec fills the vector at its given size, so it is made 255 long for nothing to be cut
    // or padded.
    std::vector<uint8_t> back(255);
    codec.StrToBytes(text, back);
    EXPECT_EQ(back, all);
    // The texts are Windows-1252: byte 153 is the trade mark sign.
    EXPECT_EQ(kernel::AnsiToUtf8(codec.BytesToStr(std::vector<uint8_t>{153})), "\u2122");
}

TEST(Cbastr, FixedFields) {
    cbastr codec;
    auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    struct Case {
        std::string field;
        // The explicit lengths in the table keep the NUL inside the string; without them the field
        // would end there.
        std::string text;
    } toText[] = {
        {"BOOK    ", "BOOK"},
        {std::string("BOOK\0xy ", 8), "BOOK"},
        {std::string("\0BOOK", 5), ""},
        {"  CGL   ", "CGL"},
        {"        ", ""},
        {"", ""},
    };
    for (const auto& c : toText)
        EXPECT_EQ(codec.BytesToStr(bytes(c.field)), c.text) << c.field;

    // "TOOLONGTYPE" has 11 characters and loses its last three in a field of 8, while "  book  "
    // is trimmed first and then padded at the right.
    struct Back {
        std::string text;
        size_t size;
        std::string field;
    } toBytes[] = {
        {"CGL", 8, "CGL     "},
        {"  book  ", 8, "book    "},
        {"TOOLONGTYPE", 8, "TOOLONGT"},
        {"   ", 4, "    "},
        {"A", 1, "A"},
    };
    for (const auto& c : toBytes) {
        // The 'z' filling would show through wherever a byte was left unwritten.
        std::vector<uint8_t> field(c.size, 'z');
        codec.StrToBytes(c.text, field);
        EXPECT_EQ(field, bytes(c.field)) << c.text;
    }
    // A field of no size cannot take a text and raises error 9, subscript out of range.
    std::vector<uint8_t> none;
    try {
        codec.StrToBytes("x", none);
        ADD_FAILURE() << "no error";
    } catch (const kernel::RuntimeError& e) {
        EXPECT_EQ(e.Number, 9);
    }
}
