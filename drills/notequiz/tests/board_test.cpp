/*
 * Checks the drill's board display, first the static helpers for font characters, colours and
 * square names, then a table of squares and captured men on a form. The fixture sets the chess
 * font, builds the form, the controls and the flash timer in that order, and hands controls and
 * timer to the table. The tests change the table and read the outcome back from the labels'
 * captions, fonts and colours and from the timer's enabled state.
 */
#include "drills/notequiz/bstatic.h"
#include "drills/notequiz/ctable.h"
#include "drills/notequiz/tests/bookfixture.h"

#include "boarddisplay/bstatic.h"
#include "boarddisplay/tablecontrols.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/testing.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace notequiz::test {
namespace {

// One character for each of the 64 squares, a1 first and h8 last, so the index is 8 * (rank - 1)
// plus the file counted from 0. Index 4 is the king on e1. Upper case is White, a blank is an
// empty square.
const char* const kStart = "RNBQKBNRPPPPPPPP                                pppppppprnbqkbnr";

class NotequizDrillBoard : public BookFolder {
protected:
    void SetUp() override {
        BookFolder::SetUp();
        // Without the variable no font file is added and the set-up goes on, as the tests compare
        // captions and font names, not drawn glyphs.
        if (const char* bin = std::getenv("ORVANTA_BIN"))
            ui::AddFontFile(std::string(bin) + "/casefont.ttf");
        boarddisplay::BStatic::ChessFontName = "Chess Cases";
        // The position in this string stands for the man: White's KQRBNP first, then Black's
        // kqrbnp. A black king is at position 6 and so shows as "l".
        boarddisplay::BStatic::ChessFontString = "kqrbnplwtvmo";
        form = std::make_unique<ui::Form>("fTest");
        controls = std::make_unique<boarddisplay::TableControls>(*form);
        timer = std::make_unique<ui::Timer>(*form, "kFlashTimer");
        table.Initialize(*controls, *timer);
    }
    void TearDown() override {
        // Timer and controls were built on the form, so both go before it.
        timer.reset();
        controls.reset();
        form.reset();
        BookFolder::TearDown();
    }
    std::unique_ptr<ui::Form> form;
    std::unique_ptr<boarddisplay::TableControls> controls;
    std::unique_ptr<ui::Timer> timer;
    ctable table;
};

TEST(NotequizStatics, FontCharactersColoursAndSquares) {
    // This test runs without the fixture, so it has to set the string itself.
    boarddisplay::BStatic::ChessFontString = "kqrbnplwtvmo";
    // Only the first character of the man counts: "Kx" shows as a king, while " K" shows as a
    // blank.
    struct {
        const char* man;
        const char* shown;
    } cases[] = {{"", " "},  {"   ", " "}, {"x", " "}, {"1", " "}, {" K", " "}, {"K", "k"},
                 {"k", "l"}, {"N", "n"},   {"P", "p"}, {"n", "m"}, {"p", "o"},  {"Kx", "k"}};
    for (const auto& c : cases)
        EXPECT_EQ(BStatic::ChessFontCharacter(c.man), c.shown) << c.man;
    // With three characters left there is none for the bishop, the fourth man, and the result is
    // empty rather than a blank.
    boarddisplay::BStatic::ChessFontString = "kqr";
    EXPECT_EQ(BStatic::ChessFontCharacter("B"), "");
    for (int32_t c : {0, 3, -1})
        EXPECT_EQ(BStatic::OtherColor(c), 0);
    EXPECT_EQ(BStatic::OtherColor(1), 2);
    EXPECT_EQ(BStatic::OtherColor(2), 1);
    // Blanks are dropped and letter case is ignored. For e4 the file is 4 and the rank 3, both
    // from 0, so 3 * 8 + 4 = 28.
    EXPECT_EQ(BStatic::ANSquareIndex(" e 4 "), 28);
    EXPECT_EQ(BStatic::ANSquareIndex("H8"), 63);
    EXPECT_EQ(BStatic::ANSquareIndex("a1"), 0);
    EXPECT_EQ(BStatic::ANSquareIndex("i1"), -1);
    EXPECT_EQ(BStatic::ANSquareIndex("e44"), -1);
    EXPECT_EQ(BStatic::SquareAN(28), "e4");
    // The display classes' own square names keep blanks significant.
    EXPECT_EQ(boarddisplay::BStatic::ANSquareIndex(" e4"), -1);
}

TEST_F(NotequizDrillBoard, SquaresFlashOnTheTimerAndResetWhole) {
    csquare& e4 = *table.Square("E4");
    // Index 35 is 4 * 8 + 3, which is d5.
    csquare& d5 = *table.Square(35);
    EXPECT_EQ(table.Square("a1")->SquareColor(), 0xC0C0C0);
    EXPECT_EQ(table.Square("h8")->SquareColor(), 0xC0C0C0);
    EXPECT_EQ(table.Square("h1")->SquareColor(), 0xFFFFFF);
    EXPECT_EQ(table.Square("a8")->SquareColor(), 0xFFFFFF);
    EXPECT_EQ(table.Square("z9"), nullptr);
    ui::Label& label = *e4.Get_kBoardSquare();
    int32_t own = e4.SquareColor();
    e4.Flash(); // not flashing: nothing changes
    EXPECT_EQ(label.BackColor(), own);
    e4.FlashSquare(0x00FF00);
    // A second call while the square flashes replaces the colour, so the label shows this one and
    // not the first.
    e4.FlashSquare(0xFF00FF);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(label.BackColor(), 0xFF00FF);
    table.FlashSquares();
    EXPECT_EQ(label.BackColor(), own);
    d5.FlashSquare(0x00FF00);
    // Each square keeps its own phase. This tick brings e4 back to its flash colour, while d5,
    // which started one tick later, goes to its own colour.
    table.FlashSquares();
    EXPECT_EQ(label.BackColor(), 0xFF00FF);
    EXPECT_EQ(d5.Get_kBoardSquare()->BackColor(), d5.SquareColor());
    EXPECT_TRUE(e4.Flashing());
    e4.HighlightSquare(0x0000FF);
    EXPECT_EQ(label.BackColor(), 0x0000FF);
    e4.DimMan();
    EXPECT_FALSE(label.Enabled());
    // One call has to undo all three states set above, the flashing, the highlight and the
    // dimming, and stop the timer as well.
    table.ResetHighlight();
    EXPECT_FALSE(e4.Flashing());
    EXPECT_FALSE(e4.Highlighted());
    EXPECT_TRUE(label.Enabled());
    EXPECT_EQ(label.BackColor(), own);
    EXPECT_FALSE(timer->Enabled());
}

TEST_F(NotequizDrillBoard, MenAndCapturedMenShowInTheChessFont) {
    table.Let_BoardImage(kStart);
    EXPECT_EQ(table.Square("e1")->Get_Man(), "K");
    EXPECT_EQ(table.Square("e1")->Get_kBoardSquare()->Caption(), "k");
    EXPECT_EQ(table.Square("e8")->Get_kBoardSquare()->Caption(), "l");
    EXPECT_EQ(table.Square("e1")->Get_kBoardSquare()->FontName(), "Chess Cases");
    EXPECT_EQ(table.Captured(1)->Caption(), "");
    EXPECT_EQ(table.Captured(3), nullptr);
    // White has lost its queen, a knight and two pawns; Black a rook and a pawn.
    std::string image = kStart;
    // The emptied indexes are d1, g1, a2 and b2 for White, then h8 and h7 for Black.
    image[3] = ' ';
    image[6] = ' ';
    image[8] = ' ';
    image[9] = ' ';
    image[63] = ' ';
    image[55] = ' ';
    table.Let_BoardImage(image);
    // The captured men are worked out from what the image lacks, with pawns on a line of their
    // own. In the font string Black's rook is "t" and Black's pawn "o", hence "o" and "t" in the
    // other label.
    EXPECT_EQ(table.Captured(2)->Caption(), "qn\r\npp"); // White's men, above the board
    EXPECT_EQ(table.Captured(1)->Caption(), "o\r\nt");   // Black's men, below, pawns first
    EXPECT_EQ(table.Captured(1)->Get_kCapturedLabel()->FontName(), "Chess Cases");
    table.Captured(1)->Highlight(0x00FF00);
    EXPECT_TRUE(table.Captured(1)->Highlighted());
    table.ResetHighlight();
    EXPECT_FALSE(table.Captured(1)->Highlighted());
    // Just the first character is kept as the man, and a text of blanks becomes a single blank.
    table.Square("e4")->Let_Man("Qh5");
    EXPECT_EQ(table.Square("e4")->Get_Man(), "Q");
    table.Square("e4")->Let_Man("  ");
    EXPECT_EQ(table.Square("e4")->Get_Man(), " ");
    EXPECT_EQ(table.KingSquare(2), "e8");
}

} // namespace
} // namespace notequiz::test
