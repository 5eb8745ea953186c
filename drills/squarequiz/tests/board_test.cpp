/*
 * Checks how square names are read, and how a table places, colours, turns and sizes 64 square
 * labels on a window. The name check needs no window. The others share a fixture that shows a
 * window and attaches a table to it; they change the table and then read the outcome back from the
 * window's own controls. Each of them gets a new window and a new table.
 */
#include "drills/squarequiz/bstatic.h"
#include "drills/squarequiz/cmytable.h"
#include "drills/squarequiz/coordinatewindow.h"
#include "kernel/vbruntime.h"
#include "squarefixture.h"
#include "ui/app.h"

#include <set>

namespace squaretest {
namespace {

using squarequiz::BStatic::ANSquareIndex;

// The index is 8 x (rank - 1) plus the file counted from a = 0, so "e4" is 8 x 3 + 4 = 28. Either
// letter case will do. Text that is not exactly one file letter and one rank digit gives -1, and a
// blank on either side counts as an extra character.
TEST(SquareNames, ReadAsBoardIndexesWithoutStrippingBlanks) {
    struct Case {
        const char* text;
        int32_t index;
    };
    for (const Case& c : std::initializer_list<Case>{{"e4", 28},
                                                     {"E4", 28},
                                                     {"a1", 0},
                                                     {"h1", 7},
                                                     {"a2", 8},
                                                     {"h8", 63},
                                                     {"i4", -1},
                                                     {"e9", -1},
                                                     {"e0", -1},
                                                     {"4e", -1},
                                                     {"e-", -1},
                                                     {"", -1},
                                                     {"e", -1},
                                                     {"e44", -1},
                                                     {" e4", -1},
                                                     {"e4 ", -1}})
        EXPECT_EQ(ANSquareIndex(c.text), c.index) << '"' << c.text << '"';
}

// The fixed size gives the layout checks the same room whatever the screen.
class Window : public squarequiz::CoordinateWindow {
public:
    Window() : CoordinateWindow("fboardtest") {
        SetWindowState(ui::vbNormal);
        Move(0, 0, 9000, 7000);
    }
};

class Board : public SquareFixture {
protected:
    // The base fixture comes first, then the window, and the table last because it is attached to
    // the window.
    void SetUp() override {
        SquareFixture::SetUp();
        window.Show();
        table.Initialize(window);
    }
    // The window is unloaded while the base fixture is still set up, the reverse of SetUp.
    void TearDown() override {
        window.Unload();
        SquareFixture::TearDown();
    }
    squarequiz::cmysquare& square(int32_t i) { return table.Get_TblBoard()->Get_Square(i); }
    // Row and column of a square's label on the board, counted from the top left.
    std::pair<int, int> cell(int32_t i) {
        // The rank label's height r is also the width of the strip around the squares, so it comes
        // off before dividing by the square size s. Adding 0.5 rounds to the nearest cell: with s
        // = 300 and r = 200, a Top of 2300 gives 2100 / 300 + 0.5 = 7.5, which is row 7.
        ui::Label& l = *square(i).Get_kBoardSquare();
        float s = l.Width(), r = window.kRankLabel[0].Height();
        return {int((l.Top() - r) / s + 0.5f), int((l.Left() - r) / s + 0.5f)};
    }
    Window window;
    squarequiz::cmytable table;
};

TEST_F(Board, SquaresKnowTheirNamesAndColours) {
    struct Case {
        int32_t index;
        const char* name;
        int32_t color;
    };
    const int32_t grey = squarequiz::cmysquare::kGrey, white = squarequiz::cmysquare::kWhite;
    // With file and rank both counted from 0, an even sum is grey and an odd one white: b2 is 1 +
    // 1 = 2, grey; h1 is 7 + 0 = 7, white.
    for (const Case& c : std::initializer_list<Case>{{0, "a1", grey},
                                                     {7, "h1", white},
                                                     {8, "a2", white},
                                                     {9, "b2", grey},
                                                     {56, "a8", white},
                                                     {63, "h8", grey}}) {
        EXPECT_EQ(square(c.index).Get_ANSquare(), c.name);
        EXPECT_EQ(square(c.index).OwnColor(), c.color) << c.name;
        EXPECT_EQ(window.kSquareLabel[int16_t(c.index)].BackColor(), c.color) << c.name;
        EXPECT_EQ(window.kSquareLabel[int16_t(c.index)].Caption(), "");
    }
}

TEST_F(Board, HighlightsComeAndGo) {
    squarequiz::cmysquare& e4 = square(28);
    e4.HighlightSquare(0x0000FF);
    // A second highlight replaces the first. The reset must then bring back the square's own
    // colour, not the earlier highlight.
    e4.HighlightSquare(0x00FF00);
    EXPECT_EQ(window.kSquareLabel[28].BackColor(), 0x00FF00);
    table.Get_TblBoard()->ResetHighlight();
    EXPECT_EQ(window.kSquareLabel[28].BackColor(), e4.OwnColor());
    // A square that is not highlighted keeps what something else gave its label.
    window.kSquareLabel[29].SetBackColor(0x123456);
    square(29).ResetHighlight();
    EXPECT_EQ(window.kSquareLabel[29].BackColor(), 0x123456);
}

// Orientation 1 puts White below, 2 puts Black below, and 3 hides the squares and their labels
// until another orientation is set.
TEST_F(Board, StartsWithWhiteBelowAndTurns) {
    EXPECT_EQ(window.kTopSide.Caption(), "Black");
    EXPECT_EQ(window.kBottomSide.Caption(), "White");
    EXPECT_FLOAT_EQ(window.kTopSide.FontSize(), 14);
    EXPECT_FALSE(table.Get_Enabled());
    EXPECT_EQ(cell(56), std::make_pair(0, 0)); // a8 top left
    EXPECT_EQ(cell(7), std::make_pair(7, 7));  // h1 bottom right
    EXPECT_EQ(window.kRankLabel[0].Caption(), "8");
    EXPECT_EQ(window.kFileLabel[7].Caption(), "h");
    EXPECT_TRUE(window.kRankLabel[0].Visible());

    table.Let_Orientation(2);
    EXPECT_EQ(window.kTopSide.Caption(), "White");
    EXPECT_EQ(window.kBottomSide.Caption(), "Black");
    EXPECT_EQ(cell(7), std::make_pair(0, 0)); // h1 top left
    EXPECT_EQ(cell(56), std::make_pair(7, 7));
    // Rank label 0 reads "8" and stands on top at first; after the turn label 7 is above it.
    EXPECT_LT(window.kRankLabel[7].Top(), window.kRankLabel[0].Top()); // "1" at the top

    table.Let_Orientation(3);
    EXPECT_EQ(window.kTopSide.Caption(), "White");
    for (int16_t i = 0; i < 64; ++i)
        EXPECT_FALSE(window.kSquareLabel[i].Visible());
    EXPECT_FALSE(window.kFileLabel[0].Visible());
    table.Let_Orientation(1);
    EXPECT_EQ(window.kTopSide.Caption(), "Black");
    EXPECT_TRUE(window.kSquareLabel[0].Visible());
}

TEST_F(Board, LaysOutCaptionsBoardAndLabelsFromOneSize) {
    ui::PictureBox& board = window.kBoard;
    float s = window.kSquareLabel[0].Width(), r = window.kRankLabel[0].Height();
    float px = ui::Screen().TwipsPerPixelX();
    // Eight squares, a label strip of width r on both sides and 4 pixels more make up the width.
    // The tolerance is one unit because the sum may be rounded.
    EXPECT_NEAR(board.Width(), 8 * s + 2 * r + 4 * px, 1);
    EXPECT_FLOAT_EQ(board.Top(), window.kTopSide.Height());
    EXPECT_FLOAT_EQ(window.kBottomSide.Top(), board.Top() + board.Height());
    EXPECT_FLOAT_EQ(window.kTable.Width(), board.Width());
    EXPECT_FLOAT_EQ(window.kTable.Height(), window.kBottomSide.Top() + window.kBottomSide.Height());

    float width18 = board.Width();
    // The side captions are 4 points smaller than the size given: 20 makes them 16.
    table.Let_FontSize(20);
    EXPECT_FLOAT_EQ(window.kTopSide.FontSize(), 16);
    EXPECT_GT(board.Width(), width18);
    EXPECT_FLOAT_EQ(window.kTable.Width(), board.Width());

    // Hidden board labels keep their strip, so switching them off must not change the board's
    // width.
    float before = board.Width();
    table.Let_ShowBoardLabels(false);
    table.DrawControl();
    EXPECT_FALSE(window.kRankLabel[3].Visible());
    EXPECT_FALSE(window.kFileLabel[3].Visible());
    EXPECT_FLOAT_EQ(board.Width(), before);

    // A new size lays the table out again, and that must not bring a hidden table back into view.
    table.Let_Visible(false);
    table.Let_FontSize(22);
    EXPECT_FALSE(window.kTable.Visible());
}

TEST_F(Board, RandomSquaresCoverTheBoard) {
    // In Visual Basic, Rnd with a negative number followed by Randomize with a fixed seed gives a
    // repeatable sequence, so this check draws the same squares on each run.
    kernel::vb::Rnd(-1);
    kernel::vb::Randomize(7);
    std::set<int32_t> seen;
    // With 2000 even draws from 64 squares, the chance that one is left out is far below one in a
    // million, so a smaller set points to a range or rounding error.
    for (int i = 0; i < 2000; ++i) {
        int32_t n = table.RandomSquare();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 63);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 64u);
}

} // namespace
} // namespace squaretest
