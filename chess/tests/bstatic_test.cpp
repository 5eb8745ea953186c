/*
 * Checks the conversions between square names, square indexes, file and rank pairs, man codes and
 * 64-character board images, and then the rays that run from a square over a board. Squares count
 * from a1 along each rank, so an index is (rank - 1) * 8 + file. A board array has an element 0
 * that is no square, so the man at image position i - 1 stands in element i. Bad input is answered
 * in three ways, which the tests keep apart: a "no square" result, a report in the abend log, or a
 * thrown kernel::RuntimeError. The ray tests need no tracer and build their boards with Men.
 */
#include "board_fixture.h"

#include "chess/bcompass.h"

namespace chess::testing {
namespace {

using BStaticTest = TracedTest;

TEST_F(BStaticTest, SquareNamesAndIndexesConvertBothWays) {
    // The corners and rank ends catch an index that is off by one; e4 is (4 - 1) * 8 + 5 = 29.
    struct Case {
        int32_t index;
        const char* name;
    } cases[] = {{1, "a1"}, {8, "h1"}, {9, "a2"}, {29, "e4"}, {57, "a8"}, {64, "h8"}};
    for (const Case& c : cases) {
        EXPECT_EQ(BStatic::SquareAN(c.index), c.name);
        EXPECT_EQ(BStatic::SquareNames[c.index], c.name);
        EXPECT_EQ(BStatic::ANSquareIndex(c.name), c.index);
    }
    // The cases above run before this call and the full round trip after it, so the names must
    // convert in both states.
    BStatic::InitStatic();
    for (int32_t i = 1; i <= 64; ++i)
        EXPECT_EQ(BStatic::ANSquareIndex(BStatic::SquareAN(i)), i);
}

TEST_F(BStaticTest, OnlyExactTwoCharacterNamesAreSquares) {
    // The file letter may be upper case, but blanks are not trimmed and a longer text is not cut
    // to its first two characters. No square is -1 here, not 0.
    struct Case {
        const char* name;
        int32_t index;
    } cases[] = {{"E4", 29}, {"e9", -1},  {"e0", -1},  {"i1", -1},  {"e", -1},
                 {"", -1},   {" e4", -1}, {"e4 ", -1}, {"e44", -1}, {"4e", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(BStatic::ANSquareIndex(c.name), c.index) << c.name;
    // A name that is no square is an ordinary answer, so nothing may be reported.
    EXPECT_TRUE(abends.Calls.empty());
}

TEST_F(BStaticTest, FileAndRankGiveIndexOrName) {
    // Only the resulting index is held to 1 to 64, not file and rank themselves. File 9 of rank 1
    // gives 9, which is a2, and file 0 of rank 2 gives 8, which is h1. File 1 of rank 9 gives 65,
    // so the answer is 0 and two blanks.
    struct Case {
        int32_t file, rank, index;
        const char* name;
    } cases[] = {{1, 1, 1, "a1"}, {5, 4, 29, "e4"}, {8, 8, 64, "h8"}, {1, 9, 0, "  "},
                 {9, 1, 9, "a2"}, {0, 2, 8, "h1"},  {0, 1, 0, "  "}};
    for (const Case& c : cases) {
        EXPECT_EQ(BStatic::FileRankIndex(c.file, c.rank), c.index);
        EXPECT_EQ(BStatic::FileRankAN(c.file, c.rank), c.name);
    }
}

TEST_F(BStaticTest, SquareValuesByNameOrRoundedNumber) {
    // Halves round to the even number: 63.5 and 64.5 both give 64, 1.5 and 2.5 both give 2, and
    // 0.5 gives 0, which is no square. A text is read only as a name, so "29" is not square 29.
    struct Case {
        BStatic::SquareValue square;
        int32_t index;
        const char* name;
    } cases[] = {
        {std::string("E4"), 29, "e4"},
        {29, 29, "e4"},
        {std::string("29"), -1, ""},
        {0, -1, ""},
        {65, -1, ""},
        {64.5, 64, "h8"},
        {63.5, 64, "h8"},
        {2.5, 2, "b1"},
        {0.5, -1, ""},
        {1.5, 2, "b1"},
        {std::string("i4"), -1, ""},
        {std::string(""), -1, ""},
    };
    for (const Case& c : cases) {
        // Neither 7 nor "x" is expected in any case, so an output left unset shows up.
        int32_t index = 7;
        std::string name = "x";
        BStatic::GetSquareIndexAndAN(c.square, index, name);
        EXPECT_EQ(index, c.index) << c.name;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(BStatic::ValidSquare(c.square), c.index > 0);
    }
    EXPECT_TRUE(abends.Calls.empty());
}

TEST_F(BStaticTest, UnconvertibleSquareValueIsReportedAndLeavesTheOutputs) {
    // 3e10 is beyond the range of a 32-bit index, so it fails in the conversion itself, unlike 65
    // above, which converts and is then no square.
    for (const BStatic::SquareValue& v : {BStatic::SquareValue{}, BStatic::SquareValue{3e10}}) {
        abends.Calls.clear();
        int32_t index = 7;
        std::string name = "x";
        BStatic::GetSquareIndexAndAN(v, index, name);
        EXPECT_EQ(index, 7);
        EXPECT_EQ(name, "x");
        ASSERT_EQ(abends.Calls.size(), 1u);
        // Finding the text at position 0 makes this a prefix test; the error number that follows
        // is left open.
        EXPECT_EQ(abends.Calls[0].rfind("BStatic.GetSquareIndexAndAN", 0), 0u);
        // Asked only after the log is counted, so a report from this call cannot upset the count.
        EXPECT_FALSE(BStatic::ValidSquare(v));
    }
}

TEST_F(BStaticTest, ManTextsAndColours) {
    // Blanks around the letter are ignored, and an empty or blank text is valid too.
    for (const char* man : {"K", " k ", "", " ", "p", "N"})
        EXPECT_TRUE(BStatic::IsValidMan(man));
    for (const char* man : {"KK", "x", "Kq", "C"})
        EXPECT_FALSE(BStatic::IsValidMan(man));

    // Colour goes by the code alone and accepts more than IsValidMan does: 'C' is refused as a man
    // above but has colour 1 here.
    struct Case {
        int32_t code, color;
    } colors[] = {{'K', 1}, {'C', 1}, {'B', 1}, {'R', 1}, {'A', 0}, {'S', 0},
                  {'p', 2}, {'b', 2}, {'r', 2}, {'a', 0}, {' ', 0}, {0, 0}};
    for (const Case& c : colors)
        EXPECT_EQ(BStatic::ManColorFromCode(c.code), c.color);

    EXPECT_EQ(BStatic::OtherColor(1), 2);
    EXPECT_EQ(BStatic::OtherColor(2), 1);
    EXPECT_EQ(BStatic::OtherColor(0), 0);
    EXPECT_EQ(BStatic::OtherColor(3), 0);
    // The type library's "either" and "number" colours are no colour.
    EXPECT_EQ(BStatic::OtherColor(pqxwbcEither), pqxwbcNone);
    EXPECT_EQ(BStatic::OtherColor(pqxwbcNumber), pqxwbcNone);
}

TEST_F(BStaticTest, LinesBetweenSquares) {
    // A diagonal needs equal file and rank distances: c1 to h6 is 5 and 5, c1 to h5 is 5 and 4. A
    // square shares all three lines with itself.
    struct Case {
        const char *a, *b;
        bool rank, file, diagonal;
    } cases[] = {
        {"a1", "H1", true, false, false}, {"e2", "E7", false, true, false},
        {"c1", "h6", false, false, true}, {"c1", "h5", false, false, false},
        {"e4", "e4", true, true, true},   {"h1", "a8", false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BStatic::SameRank(c.a, c.b), c.rank) << c.a << c.b;
        EXPECT_EQ(BStatic::SameFile(c.a, c.b), c.file) << c.a << c.b;
        EXPECT_EQ(BStatic::SameDiagonal(c.a, c.b), c.diagonal) << c.a << c.b;
    }
    // An empty name throws here, where ANSquareIndex answers -1.
    EXPECT_THROW(BStatic::SameRank("", "a1"), kernel::RuntimeError);
    EXPECT_THROW(BStatic::SameFile("a1", ""), kernel::RuntimeError);
    EXPECT_THROW(BStatic::SameDiagonal("", ""), kernel::RuntimeError);
}

TEST_F(BStaticTest, FileAndRankOfANameAreNotTested) {
    int32_t file = 0, rank = 0;
    BStatic::ANFileRank("e4", file, rank);
    EXPECT_EQ(file, 5);
    EXPECT_EQ(rank, 4);
    // The letter is counted from A = 1 and the digit taken as it is, with no board limit, so
    // callers must check the name first.
    BStatic::ANFileRank("Z9", file, rank);
    EXPECT_EQ(file, 26);
    EXPECT_EQ(rank, 9);
    EXPECT_EQ(BStatic::ANFile("H2"), 8);
    EXPECT_EQ(BStatic::ANRank("c7"), 7);
    EXPECT_THROW(BStatic::ANFile(""), kernel::RuntimeError);
}

TEST_F(BStaticTest, BoardImagesAndManArraysRoundTrip) {
    const std::string start = "RNBQKBNRPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqkbnr";
    BoardArray men = BStatic::ImageToBoardArray(start);
    ASSERT_EQ(men.size(), kBoardArraySize);
    EXPECT_EQ(men[1], 'R');
    EXPECT_EQ(men[5], 'K');
    EXPECT_EQ(men[29], 32);
    EXPECT_EQ(men[64], 'r');
    EXPECT_EQ(BStatic::BoardArrayToImage(men), start);
    // Characters past the 64th are ignored, while a shorter image is an error, as tested below.
    EXPECT_EQ(BStatic::BoardArrayToImage(BStatic::ImageToBoardArray(start + "extra")), start);
    // Every character is its unsigned code, the high ones included.
    for (int32_t first = 0; first < 256; first += 64) {
        std::string image;
        for (int32_t c = first; c < first + 64; ++c)
            image += static_cast<char>(c);
        const BoardArray codes = BStatic::ImageToBoardArray(image);
        EXPECT_EQ(codes[0], 0);
        for (int32_t i = 1; i <= 64; ++i)
            EXPECT_EQ(codes[i], first + i - 1) << i;
        EXPECT_EQ(BStatic::BoardArrayToImage(codes), image);
    }

    try {
        BStatic::ImageToBoardArray(start.substr(0, 63));
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL();
    } catch (const kernel::RuntimeError& e) {
        EXPECT_EQ(e.Number, 5);
    }
    try {
        // 64 elements end at index 63, so square 64 has none and the subscript error 9 is raised.
        BStatic::BoardArrayToImage(BoardArray(64, 32));
        FAIL();
    } catch (const kernel::RuntimeError& e) {
        EXPECT_EQ(e.Number, 9);
    }
    // In a short array a code out of range before its end is the error.
    BoardArray shortBad(64, 32);
    // Element 3 is reached before the missing element 64, so error 5 comes first, not 9.
    shortBad[3] = 300;
    try {
        BStatic::BoardArrayToImage(shortBad);
        FAIL();
    } catch (const kernel::RuntimeError& e) {
        EXPECT_EQ(e.Number, 5);
    }
    // The array has its full size here, so only the code can fail; 256 is the first one that does
    // not fit a character.
    men[10] = 256;
    try {
        BStatic::BoardArrayToImage(men);
        FAIL();
    } catch (const kernel::RuntimeError& e) {
        EXPECT_EQ(e.Number, 5);
    }
}

TEST_F(BStaticTest, StaticsAfterInit) {
    BStatic::InitStatic(12.0f, 15.0f);
    EXPECT_EQ(BStatic::TwipsPerPixelX, 12.0f);
    EXPECT_EQ(BStatic::TwipsPerPixelY, 15.0f);
    EXPECT_EQ(BStatic::QuoteChar, "\"");
    EXPECT_EQ(BStatic::CrLf, "\r\n");
    EXPECT_EQ(BStatic::EmptySquareCode, 32);
    EXPECT_EQ(BStatic::RunTest(), 0);
    // Statics outlive the test, so the call is repeated without arguments for the tests that run
    // later.
    BStatic::InitStatic();
}

// ---- compass rays ----

BoardArray Men(const std::string& placement) {
    BoardArray men(kBoardArraySize, 32);
    std::istringstream in(placement);
    std::string token;
    while (in >> token)
        men[BStatic::ANSquareIndex(token.substr(1))] = token[0];
    return men;
}

TEST(BCompassTest, RaysListSquaresNearestFirstUpToTheFirstMan) {
    // A list joins the two-character names without separators and leaves out the origin. The first
    // man met ends the ray and is still listed, whatever its colour: both "pe5" and "Qe5" give
    // e4e5 from e3.
    struct Case {
        BCompass::Scanner scan;
        const char* origin;
        const char* men;
        const char* list;
    } cases[] = {
        {BCompass::ScanN, "e3", "", "e4e5e6e7e8"},
        {BCompass::ScanW, "e3", "", "d3c3b3a3"},
        {BCompass::ScanNE, "a1", "", "b2c3d4e5f6g7h8"},
        {BCompass::ScanSW, "h8", "", "g7f6e5d4c3b2a1"},
        {BCompass::ScanN, "e3", "pe5", "e4e5"},
        {BCompass::ScanN, "e3", "Qe5", "e4e5"},
        {BCompass::ScanN, "e3", "Ne4", "e4"},
        {BCompass::ScanS, "a1", "", ""},
        {BCompass::ScanSW, "a1", "", ""},
        {BCompass::ScanW, "a1", "", ""},
        {BCompass::ScanNW, "a1", "", ""},
        {BCompass::ScanSE, "a1", "", ""},
        {BCompass::ScanE, "h4", "", ""},
        {BCompass::ScanNE, "g7", "", "h8"},
        {BCompass::ScanSE, "b2", "", "c1"},
        {BCompass::ScanNW, "b7", "", "a8"},
        {BCompass::ScanE, "a5", "rg5", "b5c5d5e5f5g5"},
        {BCompass::ScanS, "d8", "", "d7d6d5d4d3d2d1"},
        {BCompass::ScanSE, "a8", "Bd5", "b7c6d5"},
        {BCompass::ScanNW, "h1", "", "g2f3e4d5c6b7a8"},
    };
    for (const Case& c : cases) {
        int32_t file = BStatic::ANFile(c.origin), rank = BStatic::ANRank(c.origin);
        EXPECT_EQ(c.scan(Men(c.men), file, rank), c.list) << c.origin << " " << c.men;
    }
}

TEST(BCompassTest, UnfilledArrayStopsEveryRayAtItsFirstSquare) {
    // An empty square is code 32, so 0 counts as a man and stops each ray at once: north from file
    // 4, rank 4 lists only d5.
    BoardArray zeros(kBoardArraySize, 0);
    EXPECT_EQ(BCompass::ScanN(zeros, 4, 4), "d5");
    EXPECT_EQ(BCompass::ScanSW(zeros, 4, 4), "c3");
    EXPECT_EQ(BCompass::ScanE(zeros, 4, 4), "e4");
}

} // namespace
} // namespace chess::testing
