/*
 * Tests the geometry under the drills: the nine-point lattice, shapes written as text, and the
 * array of squares that shows them. A shape is a list of point pairs such as "01 12", each pair a
 * line between two lattice points. BXY turns these texts and maps points to positions, csquare
 * draws one shape, and carray deals shapes to a block of squares. The lattice tables are shared
 * state sized by load_xy_tables, so a test that needs another size loads them again first.
 */
#include "drills/patternquiz/bxy.h"
#include "drills/patternquiz/carray.h"
#include "ui/app.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/picturebox.h"

#include <gtest/gtest.h>
#include <set>

namespace patternquiz {
namespace {

// The lattice lies at a tenth, a half and nine tenths of the square: 133.5, 667.5 and 1201.5 for
// 1335. Points count down the columns, so 0, 1 and 2 share the left edge and 3 starts the middle
// column.
TEST(Lattice, PointsOfEveryOrientationForSize1335) {
    BXY::load_xy_tables(1335);
    EXPECT_FLOAT_EQ(BXY::near_xy(), 133.5f);
    EXPECT_FLOAT_EQ(BXY::middle_xy(), 667.5f);
    EXPECT_FLOAT_EQ(BXY::far_xy(), 1201.5f);
    const float N = 133.5f, M = 667.5f, F = 1201.5f;
    using P = std::pair<float, float>;
    // Point 0 to 8 in orientations 0 to 5, as the lattice table gives them.
    const P table[9][6] = {
        {{N, N}, {F, N}, {F, F}, {N, F}, {F, N}, {N, F}},
        {{N, M}, {M, N}, {F, M}, {M, F}, {F, M}, {N, M}},
        {{N, F}, {N, N}, {F, N}, {F, F}, {F, F}, {N, N}},
        {{M, N}, {F, M}, {M, F}, {N, M}, {M, N}, {M, F}},
        {{M, M}, {M, M}, {M, M}, {M, M}, {M, M}, {M, M}},
        {{M, F}, {N, M}, {M, N}, {F, M}, {M, F}, {M, N}},
        {{F, N}, {F, F}, {N, F}, {N, N}, {N, N}, {F, F}},
        {{F, M}, {M, F}, {N, M}, {M, N}, {N, M}, {F, M}},
        {{F, F}, {N, F}, {N, N}, {F, N}, {N, F}, {F, N}},
    };
    for (int point = 0; point < 9; ++point)
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(BXY::point_xy(t, point), table[point][t]) << point << " in " << t;
    // Orientations end at 5 and points at 8; the next value of either throws.
    EXPECT_THROW(BXY::point_xy(6, 0), std::exception);
    EXPECT_THROW(BXY::point_xy(0, 9), std::exception);
}

// Every point is mapped, each pair is written with its lower point first and the pairs are then
// sorted. "01 12" by 2, the half turn, maps 0, 1 and 2 to 8, 7 and 6, giving 87 and 76, which
// become "67 78".
TEST(ShapeTexts, TurnedAndMirroredByThePermutations) {
    BXY::load_xy_tables(1200);
    struct Case {
        const char* shape;
        int k;
        const char* result;
    } cases[] = {
        {"03", 1, "12"},       {"03", 3, "67"},
        {"03", 4, "78"},       {"03", 5, "25"},
        {"01 12", 2, "67 78"}, {"03 36", 5, "25 58"},
        {"26", 2, "26"},       {"01", 4, "58"},
        {"", 3, ""},           {"01 04 12 48", 2, "04 48 67 78"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BXY::rotate_shape(c.shape, c.k), c.result) << c.shape << " by " << c.k;
    const std::string s = "01 04 12 36 48 57";
    // The half turn and the two mirrors undo themselves, while the quarter turns 1 and 3 undo each
    // other.
    for (int k : {2, 4, 5})
        EXPECT_EQ(BXY::rotate_shape(BXY::rotate_shape(s, k), k), s) << k;
    EXPECT_EQ(BXY::rotate_shape(BXY::rotate_shape(s, 1), 3), s);
    EXPECT_THROW(BXY::rotate_shape(s, 6), std::exception);
}

// The item is trimmed and put in its place, and the result ends in a space whether or not the
// input did. A pair already in the shape is added again, as "12" into "01 12" shows.
TEST(ShapeTexts, ItemsInsertedInNumericOrder) {
    struct Case {
        const char* item;
        const char* shape;
        const char* result;
    } cases[] = {
        {"12", "", "12 "},
        {"04", "01 12 ", "01 04 12 "},
        {" 78 ", "01 12", "01 12 78 "},
        {"12", "01 12", "01 12 12 "},
        {"00", "01 12 ", "00 01 12 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BXY::add_to_shape(c.item, c.shape), c.result) << c.item << " into " << c.shape;
}

TEST(ShapeTexts, RandomOrientationsAreNeverZeroOrRepeated) {
    // No orientation is -1, so the first draw cannot look like a repeat.
    int last = -1;
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        int k = BXY::random_orientation();
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 5);
        EXPECT_NE(k, last);
        seen.insert(k);
        last = k;
    }
    EXPECT_EQ(seen.size(), 5u);
}

// The eight symmetries of the lattice applied to a shape: the permutations, their
// compositions and the left-to-right mirror that no permutation gives.
std::set<std::string> images(const std::string& shape) {
    // One or two permutations in a row reach all eight symmetries. The left-to-right mirror, for
    // example, is 5, the top-to-bottom mirror, followed by 2, the half turn. The set drops results
    // that coincide.
    std::set<std::string> out{shape};
    for (int a = 1; a <= 5; ++a) {
        std::string once = BXY::rotate_shape(shape, a);
        out.insert(once);
        for (int b = 1; b <= 5; ++b)
            out.insert(BXY::rotate_shape(once, b));
    }
    return out;
}

// Members are destroyed in reverse order, so the array and the picture boxes go before the form
// that holds them. Keep the declarations in this order.
class Array : public ::testing::Test {
protected:
    void SetUp() override {
        ui::StartApp();
        BXY::load_xy_tables(600);
        array.Let_kBoard(&board);
        for (int16_t i = 0; i < 64; ++i) {
            // Element 0 exists from the start; only the other 63 need loading.
            if (i > 0) squares.Load(i);
            squares[i].Move(0, 0, 600, 600);
            array.Get_Square(i).Let_kSquare(&squares[i]);
        }
        array.DrawBoard();
    }
    ui::Form form;
    ui::PictureBox board{form, "kBoard"};
    ui::ControlArray<ui::PictureBox> squares{board, "kSquare"};
    carray array;
};

TEST_F(Array, BlocksAndRandomSquares) {
    EXPECT_EQ(array.RandomSquare(), 0); // a new array is 1 x 1
    // SetUp put every square at 0, 0 and DrawBoard spread them out: square 9 is row 1, column 1,
    // and square 63 is row 7, so its top is 7 * 600 = 4200.
    EXPECT_FLOAT_EQ(squares[9].Left(), 600);
    EXPECT_FLOAT_EQ(squares[63].Top(), 4200);
    struct Case {
        int n;
        std::set<int> block;
    } cases[] = {{2, {0, 1, 8, 9}},
                 {3, {0, 1, 2, 8, 9, 10, 16, 17, 18}},
                 {4, {0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27}}};
    for (const Case& c : cases) {
        array.Let_Size(c.n);
        EXPECT_FLOAT_EQ(board.Width(), 600.0f * c.n);
        EXPECT_FLOAT_EQ(board.Height(), 600.0f * c.n);
        std::set<int> drawn;
        // With at most 16 squares in the block, 400 draws make missing one of them practically
        // impossible.
        for (int i = 0; i < 400; ++i)
            drawn.insert(array.RandomSquare());
        EXPECT_EQ(drawn, c.block) << c.n;
    }
}

TEST_F(Array, LoadsTenItemShapesNoTwoOfThemCongruent) {
    array.Let_Size(4);
    // Square 4 is in the first row, just right of the 4 x 4 block, and shows that dealing leaves
    // the squares outside it alone.
    array.Get_Square(4).Let_Shape("01");
    for (int round = 0; round < 5; ++round) {
        array.LoadShapes();
        std::set<std::string> taken;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                const std::string& s = array.Get_Square(row * 8 + col).Get_Shape();
                // Ten pairs of two digits and nine spaces between them make 29 characters, so a
                // pair starts at every third position.
                ASSERT_EQ(s.size(), 29u) << s;
                std::set<std::string> items;
                for (size_t i = 0; i < s.size(); i += 3) {
                    std::string item = s.substr(i, 2);
                    EXPECT_LT(item[0], item[1]) << s;
                    if (i > 0) {
                        // Strictly rising pairs also rule out duplicates. Comparing them as text
                        // is enough, as all have two digits.
                        EXPECT_LT(s.substr(i - 3, 2), item) << s;
                    }
                    items.insert(item);
                }
                EXPECT_EQ(items.size(), 10u);
                // Checked before the shape's own images go into the set, since those include the
                // shape itself.
                EXPECT_EQ(taken.count(s), 0u) << "a turn or mirror of another: " << s;
                for (const std::string& image : images(s))
                    taken.insert(image);
            }
        EXPECT_EQ(array.Get_Square(4).Get_Shape(), "01"); // outside the block: kept
    }
}

TEST_F(Array, SquaresDrawAsStoredAndQuestionSquaresTurned) {
    BXY::load_xy_tables(1335);
    ui::PictureBox q(form, "kQSquare");
    q.Move(0, 0, 1335, 1335);
    q.SetBackColor(kWhite);
    csquare question;
    question.Let_kSquare(&q);
    question.Let_Shape("03");
    question.Let_Orientation(4);
    question.DrawShape();
    EXPECT_EQ(question.Get_Orientation(), 4);
    EXPECT_EQ(q.Point(934.5f, 133.5f), 0); // (1201.5, 133.5)-(667.5, 133.5)
    EXPECT_NE(q.Point(400, 133.5f), 0);    // nothing left of the middle
    csquare& inArray = array.Get_Square(0);
    squares[0].Move(0, 0, 1335, 1335);
    inArray.Let_Shape("03");
    inArray.Let_Orientation(3);
    inArray.HighlightSquare(kGreen);
    EXPECT_EQ(inArray.Get_Orientation(), 0);
    EXPECT_EQ(squares[0].Point(400, 133.5f), 0);
    EXPECT_EQ(squares[0].Point(1000, 1000), kGreen);
    inArray.Let_Shape("");
    inArray.ResetHighlight();
    EXPECT_EQ(squares[0].Point(400, 133.5f), kWhite);
}

} // namespace
} // namespace patternquiz
