/*
 * Pins down the text and record rules that keys and cells are built on. Blank handling comes
 * first, then padding to a fixed width, then the folded comparison that works on padded text, and
 * last the cell record, which joins a padded key, a column and a place in the file. The later
 * tests call pad_text to make their keys, so a fault in padding shows up in them too.
 */
#include "stores/gamestore/prl_format.h"

#include <gtest/gtest.h>

using namespace gamestore;

TEST(GamestoreFormat, NormalisesBlanks) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Book", "Book"}, {"  Book  ", "Book"}, {"Ch  1   a", "Ch 1 a"}, {"   ", ""},
        {"", ""},         {" a ", "a"},         {"\tx", "\tx"}, // only the blank counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalise_text(c.in), c.out) << '"' << c.in << '"';
}

TEST(GamestoreFormat, PadsKeysToWidth) {
    char out[kKeyWidth];
    EXPECT_FALSE(pad_text("   ", kKeyWidth, out));
    // The width is 40, so 41 letters are refused, not cut. The next call passes 43 characters and
    // succeeds, because outer blanks go before the length is measured.
    EXPECT_FALSE(pad_text(std::string(41, 'k'), kKeyWidth, out));
    ASSERT_TRUE(pad_text(" " + std::string(40, 'k') + "  ", kKeyWidth, out));
    EXPECT_EQ(std::string(out, 40), std::string(40, 'k'));
    ASSERT_TRUE(pad_text(" a  b ", kKeyWidth, out));
    // Inner blanks shrink to one: " a  b " becomes "a b", 3 characters, and 37 blanks fill the
    // field. No NUL is written, hence the explicit length.
    EXPECT_EQ(std::string(out, 40), "a b" + std::string(37, ' '));
}

TEST(GamestoreFormat, ComparesFoldingOnlyAsciiCapitals) {
    auto cmp = [](const char* a, const char* b) {
        char pa[kKeyWidth], pb[kKeyWidth];
        pad_text(a, kKeyWidth, pa);
        pad_text(b, kKeyWidth, pb);
        return compare_folded(reinterpret_cast<uint8_t*>(pa), reinterpret_cast<uint8_t*>(pb),
                              kKeyWidth);
    };
    EXPECT_EQ(cmp("Book", "BOOK"), 0);
    EXPECT_EQ(cmp("book", "bOoK"), 0);
    EXPECT_LT(cmp("Book", "Books"), 0);          // the blank pads below letters
    EXPECT_NE(cmp("\xC9t\xE9", "\xE9t\xE9"), 0); // no folding beyond A-Z
    EXPECT_LT(cmp("Z", "\xE0"), 0);              // bytes compare unsigned
    EXPECT_LT(cmp("[", "a"), 0);                 // '[' (91) against 'a' (97), not 'A' (65)
}

TEST(GamestoreFormat, CellRecordsOrderByKeyThenColumn) {
    char k[kKeyWidth];
    pad_text("Key", kKeyWidth, k);
    CellRecord r = make_cell_record(k, 3);
    const auto* key = reinterpret_cast<const uint8_t*>(k);
    EXPECT_EQ(compare_cell(key, 3, r), 0);
    EXPECT_LT(compare_cell(key, 2, r), 0);
    // A column above 127 shows that the number is not compared as a signed byte, where 200 would
    // turn into -56 and sort below 3.
    EXPECT_GT(compare_cell(key, 200, r), 0);
}

// The scrambled bytes are part of every stored library: they must never change.
TEST(GamestoreFormat, ScrambleOfCellPlaceIsFixed) {
    char k[kKeyWidth];
    pad_text("Book", kKeyWidth, k);
    CellRecord r = make_cell_record(k, 1);
    set_cell_place(r, CellPlace{0x00123456, 0x0000ABCD, 0x55});
    const uint8_t expect[12] = {0xED, 0x56, 0xCB, 0x00, 0xFF, 0xCD,
                                0x54, 0x00, 0x55, 0x00, 0x00, 0x00};
    EXPECT_EQ(0, std::memcmp(r.bytes + 44, expect, 12));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(r.bytes), 40), "Book" + std::string(36, ' '));
    EXPECT_EQ(r.bytes[40], 0);
    EXPECT_EQ(r.bytes[41], 1);
    CellPlace p = cell_place(r);
    EXPECT_EQ(p.offset, 0x00123456);
    EXPECT_EQ(p.length, 0x0000ABCD);
    EXPECT_EQ(p.header_length, 0x55);
    // 0x01020304 has four different bytes, so a swapped byte order could not survive the round
    // trip; 0 and 0x7FFFFFFF are the ends of the non-negative range.
    for (int32_t v : {0, 1, 2104, 0x7FFFFFFF, 0x01020304}) {
        set_cell_place(r, CellPlace{v, v, 0});
        EXPECT_EQ(cell_place(r).offset, v);
        EXPECT_EQ(cell_place(r).length, v);
    }
}
