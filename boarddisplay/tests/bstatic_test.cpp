/*
 * Checks the board's static helpers without a window: square names and indexes, valid men, font
 * characters and opposite colours. The tables pair ordinary input with values just outside the
 * accepted range.
 */
#include "boarddisplay/bstatic.h"

#include <gtest/gtest.h>

using namespace boarddisplay;

TEST(BStatic, NamesAndIndexesOfSquares) {
    struct Case {
        int32_t index;
        const char* name;
    };
    for (Case c : {Case{0, "a1"}, {7, "h1"}, {8, "a2"}, {28, "e4"}, {63, "h8"}}) {
        EXPECT_EQ(BStatic::SquareAN(c.index), c.name);
        EXPECT_EQ(BStatic::ANSquareIndex(c.name), c.index);
    }
    // Letter case is ignored, but the text must be exactly a file and a rank: a space or a further
    // digit gives -1.
    EXPECT_EQ(BStatic::ANSquareIndex("E4"), 28);
    for (const char* bad : {"a0", "a9", "i1", "e", "e44", "", " e4"})
        EXPECT_EQ(BStatic::ANSquareIndex(bad), -1) << "'" << bad << "'";
}

TEST(BStatic, SquareGivenAsNumberOrText) {
    struct Case {
        SquareId square;
        int32_t index;
        const char* name;
    };
    // Fractions become whole squares, 63.4 giving 63 and 2.5 giving 2. Text is read as a name, so
    // "28" is refused although the number 28 is e4.
    const Case cases[] = {
        {28, 28, "e4"}, {"E4", 28, "e4"}, {0, 0, "a1"},   {63.4, 63, "h8"},
        {2.5, 2, "c1"}, {-1, -1, ""},     {64, -1, ""},   {"28", -1, ""},
        {"z9", -1, ""}, {" e2 ", -1, ""}, {"h9", -1, ""},
    };
    for (const Case& c : cases) {
        // Starting from 99 shows that a refused square still sets the index to -1. The name is
        // compared for accepted squares alone.
        int32_t index = 99;
        std::string name = "x";
        BStatic::GetSquareIndexAndAN(c.square, index, name);
        std::string what = c.square.IsText() ? c.square.Text() : std::to_string(c.square.Number());
        EXPECT_EQ(index, c.index) << what;
        if (index >= 0) {
            EXPECT_EQ(name, c.name) << what;
        }
        EXPECT_EQ(BStatic::ValidSquare(c.square), c.index >= 0) << what;
    }
}

TEST(BStatic, ValidMen) {
    // Blank text counts as valid, being an empty square, and spaces around a letter are ignored.
    for (const char* man : {"", "   ", "K", " k ", "p", "Q"})
        EXPECT_TRUE(BStatic::IsValidMan(man)) << "'" << man << "'";
    for (const char* man : {"KQ", "x", "1", "kk"})
        EXPECT_FALSE(BStatic::IsValidMan(man)) << "'" << man << "'";
}

TEST(BStatic, ChessFontCharacters) {
    // The string is shared static state, so the test sets it before reading. Characters stand in
    // the order KQRBNPkqrbnp: "k" is seventh and shows "l", "p" is twelfth and shows "o".
    BStatic::ChessFontString = "kqrbnplwtvmo";
    struct Case {
        const char* man;
        const char* shown;
    };
    for (Case c : {Case{"K", "k"},
                   {"Q", "q"},
                   {"P", "p"},
                   {"k", "l"},
                   {"p", "o"},
                   {"Kx", "k"},
                   {"", " "},
                   {"x", " "},
                   {" ", " "}})
        EXPECT_EQ(BStatic::ChessFontCharacter(c.man), c.shown) << "'" << c.man << "'";
    BStatic::ChessFontString = "KQRBNPkqrbnp";
    EXPECT_EQ(BStatic::ChessFontCharacter("n"), "n");
    // With no font string, a known man gives empty text while an unknown one still gives a blank.
    BStatic::ChessFontString.clear();
    EXPECT_EQ(BStatic::ChessFontCharacter("K"), "");
    EXPECT_EQ(BStatic::ChessFontCharacter("x"), " ");
}

TEST(BStatic, OppositeColors) {
    EXPECT_EQ(BStatic::OppositeColor(1), 2);
    EXPECT_EQ(BStatic::OppositeColor(2), 1);
    // Values that are no colour give 0.
    EXPECT_EQ(BStatic::OppositeColor(0), 0);
    EXPECT_EQ(BStatic::OppositeColor(3), 0);
}
