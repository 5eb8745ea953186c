/*
 * Drives a table and its board through the fixture's window and compares men, missing men, ghosts
 * and highlights with what the labels show. Most tests write a position through the board object,
 * then read it back both from that object and from the captions and colours of the controls.
 * Expected strip captions rest on the font string the fixture sets, and expected colours on the
 * parity rule in dark.
 */
#include "boardfixture.h"

#include "ui/label.h"

using namespace boarddisplay;
using boardtest::BoardFixture;
using boardtest::ImageOfFen;

namespace {

// Index 0 is a1, so White's two ranks come first: 16 men, 32 spaces for ranks 3 to 6, and 16 men
// make 64 characters.
const std::string kStart =
    std::string("RNBQKBNRPPPPPPPP") + std::string(32, ' ') + "pppppppprnbqkbnr";

// A square is dark when rank and file, counted from 0, are both even or both odd: a1 (0, 0) is
// dark, h1 (0, 7) light, and e4 = 28 (3, 4) light.
bool dark(int index) {
    return (index / 8) % 2 == (index % 8) % 2;
}

} // namespace

using Board = BoardFixture;

TEST_F(Board, RightAfterInitialize) {
    EXPECT_EQ(board().Get_BoardImage(), std::string(64, ' '));
    // On an empty board the whole set of sixteen is missing, the king included, listed as king,
    // queen, rooks, bishops, knights, pawns.
    EXPECT_EQ(board().CapturedManString(1), "KQRRBBNNPPPPPPPP");
    EXPECT_EQ(board().KingSquare(1), "");
    EXPECT_EQ(board().Get_ManSize(), 18);
    EXPECT_EQ(board().Get_HighlightColor(), 0);
    EXPECT_EQ(table.Get_FontSize(), 18);
    EXPECT_TRUE(table.Get_ShowBoardLabels());
    EXPECT_EQ(table.Get_Orientation(), 1);
    EXPECT_EQ(table.Get_BoardColor(), ui::RGB(128, 0, 0));
    EXPECT_EQ(form.controls.kTable.BackColor(), form.BackColor());
    EXPECT_EQ(form.controls.kTable.BorderStyle(), 0);
    EXPECT_EQ(form.controls.kSquareLabel.Count(), 64);
    EXPECT_EQ(form.controls.kFileLabel.Count(), 8);
    EXPECT_EQ(form.controls.kRankLabel.Count(), 8);
    EXPECT_FALSE(table.Get_Enabled());
    EXPECT_FALSE(table.Get_ShowCaptured());
}

// Every square's man, its chess-font character, its colour and the colour of its man.
TEST_F(Board, PositionsFromFen) {
    const char* fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
        "8/8/8/4k3/8/8/8/4K3 w - - 0 1",
        "8/P7/8/8/8/8/7p/K6k w - - 0 1",
    };
    for (const char* fen : fens) {
        std::string image = ImageOfFen(fen);
        // Each image goes over the one before, so men left behind from the earlier position would
        // show up in the comparison.
        board().Let_BoardImage(image);
        EXPECT_EQ(board().Get_BoardImage(), image) << fen;
        for (int i = 0; i < 64; ++i) {
            std::string man(1, image[i]);
            csquare& square = *board().Square(i);
            EXPECT_EQ(board().Get_Man(i), man) << fen << " square " << i;
            EXPECT_EQ(board().Get_Man(BStatic::SquareAN(i)), man);
            EXPECT_EQ(square_label(i).Caption(), BStatic::ChessFontCharacter(man)) << i;
            EXPECT_EQ(square_label(i).BackColor(), dark(i) ? 0xC0C0C0 : 0xFFFFFF) << i;
            EXPECT_EQ(square_label(i).ForeColor(), 0) << i;
            EXPECT_EQ(square.ANSquare(), BStatic::SquareAN(i));
        }
    }
    // These read the last position of the list, with the white king on a1 and the black one on h1.
    // Colour 0 gives the same square as colour 2.
    EXPECT_EQ(board().KingSquare(1), "a1");
    EXPECT_EQ(board().KingSquare(2), "h1");
    EXPECT_EQ(board().KingSquare(0), "h1");
}

TEST_F(Board, SquaresByNameOrNumber) {
    // The first letter is kept, so "Qx" puts a queen on e2. The name is read in either case, and
    // e2 is index 1 * 8 + 4 = 12.
    board().Let_Man("e2", "Qx");
    EXPECT_EQ(board().Get_Man("E2"), "Q");
    EXPECT_EQ(board().Get_Man(12), "Q");
    // A file past h, a rank past 8, a name without a rank, a padded name, and the numbers just
    // outside 0 to 63. Such a square gives a null pointer and an empty man, whereas an empty
    // square on the board gives " ".
    for (SquareId none : {SquareId("i1"), SquareId("e9"), SquareId("e"), SquareId(" e2 "),
                          SquareId(64), SquareId(-1)}) {
        EXPECT_EQ(board().Square(none), nullptr);
        EXPECT_EQ(board().Get_Man(none), "");
    }
    // Writing to a square that does not exist is ignored, so no king turns up anywhere.
    board().Let_Man("z9", "K");
    EXPECT_EQ(board().Get_BoardImage().find('K'), std::string::npos);
    board().Let_Man(12, "   ");
    EXPECT_EQ(board().Get_Man("e2"), " ");
    // A letter that is no man is stored and read back, but the label shows a blank for it.
    board().Let_Man(12, "x");
    EXPECT_EQ(board().Get_Man("e2"), "x");
    EXPECT_EQ(square_label(12).Caption(), " ");
}

TEST_F(Board, ImagesOfAnyLength) {
    board().Let_BoardImage("RNBQKBNR");
    EXPECT_EQ(board().Get_BoardImage(), "RNBQKBNR" + std::string(56, ' '));
    // Characters after the 64th are dropped.
    board().Let_BoardImage(kStart + "extra");
    EXPECT_EQ(board().Get_BoardImage(), kStart);
    // Written over a full board, so squares the image does not reach must be emptied, not left
    // alone.
    board().Let_BoardImage("");
    EXPECT_EQ(board().Get_BoardImage(), std::string(64, ' '));
}

TEST_F(Board, StartingPositionKeepsTheMiddle) {
    // The setup rewrites ranks 1, 2, 7 and 8. The knight on e4, index 3 * 8 + 4 = 28, stays, and
    // as a third knight it adds nothing to the strips.
    board().Let_Man("e4", "N");
    board().SetStartingPosition();
    std::string expected = kStart;
    expected[28] = 'N';
    EXPECT_EQ(board().Get_BoardImage(), expected);
    EXPECT_EQ(board().KingSquare(1), "e1");
    EXPECT_EQ(board().KingSquare(2), "e8");
    EXPECT_EQ(captured_label(1).Caption(), "");
    EXPECT_EQ(captured_label(2).Caption(), "");
}

// Captures played as moves of men on the board: the missing men after each step and the
// two strips (orientation 1: label 2 above with White's men, label 1 below with Black's).
TEST_F(Board, CapturedMenAfterCaptureSequences) {
    struct Step {
        const char* from;
        const char* to;
        const char* white; // CapturedManString(1)
        const char* black; // CapturedManString(2)
        const char* above; // label 2
        const char* below; // label 1
    };
    // A strip has one line for pieces and one for pawns, with the pawns nearer the board's lower
    // edge in both: the upper strip puts pieces first, the lower one pawns first. After c7-a8,
    // Black lacks a queen, a rook and two pawns, so label 1 shows "oo", a line break and "wt". A
    // strip with nobody missing is empty, without the break.
    const Step steps[] = {
        {"e2", "e4", "", "", "", ""},
        {"d7", "d5", "", "", "", ""},
        {"e4", "d5", "", "p", "", "o\r\n"},
        {"d8", "d5", "P", "p", "\r\np", "o\r\n"},
        {"b1", "c3", "P", "p", "\r\np", "o\r\n"},
        {"d5", "d2", "PP", "p", "\r\npp", "o\r\n"},
        {"c1", "d2", "PP", "qp", "\r\npp", "o\r\nw"},
        {"c3", "b5", "PP", "qp", "\r\npp", "o\r\nw"},
        {"c8", "h3", "PP", "qp", "\r\npp", "o\r\nw"},
        {"b5", "c7", "PP", "qpp", "\r\npp", "oo\r\nw"},
        {"h3", "g2", "PPP", "qpp", "\r\nppp", "oo\r\nw"},
        {"c7", "a8", "PPP", "qrpp", "\r\nppp", "oo\r\nwt"},
        {"g2", "h1", "RPPP", "qrpp", "r\r\nppp", "oo\r\nwt"},
    };
    board().SetStartingPosition();
    for (const Step& s : steps) {
        // The man is read before the squares change. Writing it to the target replaces the
        // captured man, and emptying the start square keeps the mover from standing twice when the
        // strips are compared.
        std::string man = board().Get_Man(s.from);
        board().Let_Man(s.to, man);
        board().Let_Man(s.from, "");
        std::string what = std::string(s.from) + "-" + s.to;
        EXPECT_EQ(board().CapturedManString(1), s.white) << what;
        EXPECT_EQ(board().CapturedManString(2), s.black) << what;
        EXPECT_EQ(captured_label(2).Caption(), s.above) << what;
        EXPECT_EQ(captured_label(1).Caption(), s.below) << what;
    }
    // A colour other than 1 and 2 gives an empty list here.
    EXPECT_EQ(board().CapturedManString(3), "");
}

TEST_F(Board, StripsFollowTheOrientation) {
    std::string image = kStart;
    image[3] = ' '; // White's queen
    image[8] = ' '; // two White pawns
    image[9] = ' ';
    board().Let_BoardImage(image);
    // One queen and two pawns are missing; as the upper strip, label 2 shows the queen's line
    // first.
    EXPECT_EQ(captured_label(2).Caption(), "q\r\npp");
    EXPECT_EQ(captured_label(1).Caption(), "");
    table.Let_Orientation(2);
    // The image is written again so that the strips are redrawn after the turn. Label 2 still
    // shows White's men but is now the lower strip, so its pawns come first.
    board().Let_BoardImage(image);
    EXPECT_EQ(captured_label(2).Caption(), "pp\r\nq");
    image = kStart;
    // Index 57 is 7 * 8 + 1, b8. With no pawn missing, the lower strip begins with an empty pawn
    // line.
    image[57] = ' '; // a Black knight
    table.Let_Orientation(1);
    board().Let_BoardImage(image);
    EXPECT_EQ(captured_label(1).Caption(), "\r\nm");
}

TEST_F(Board, GhostsCountAsMissing) {
    board().SetStartingPosition();
    csquare& queen = *board().Square("d1");
    queen.Let_Ghost(true);
    EXPECT_TRUE(queen.Get_Ghost());
    EXPECT_EQ(square_label(3).ForeColor(), 0x808080);
    // A ghost stays in the board image, while the missing men and the strip treat the queen as
    // gone.
    EXPECT_EQ(board().Get_BoardImage(), kStart);
    EXPECT_EQ(board().CapturedManString(1), "Q");
    EXPECT_EQ(captured_label(2).Caption(), "q\r\n");
    // A man put on a ghosted square stays ghosted; emptying it clears the ghost.
    board().Let_Man("d1", "K");
    EXPECT_TRUE(queen.Get_Ghost());
    board().Let_Man("d1", "");
    EXPECT_FALSE(queen.Get_Ghost());
    EXPECT_EQ(square_label(3).ForeColor(), 0);
    // A ghost on an empty square is refused, and the strips are still redrawn.
    queen.Let_Ghost(true);
    EXPECT_FALSE(queen.Get_Ghost());
    // The queen is in the strip now because d1 is empty, no longer because of a ghost.
    EXPECT_EQ(captured_label(2).Caption(), "q\r\n");
}

TEST_F(Board, HighlightsAndTheirReset) {
    csquare& e4 = *board().Square("e4");
    e4.Highlight(ui::vbGreen);
    EXPECT_TRUE(e4.Highlighted());
    EXPECT_EQ(square_label(28).BackColor(), ui::vbGreen);
    e4.ResetHighlight();
    EXPECT_FALSE(e4.Highlighted());
    EXPECT_EQ(square_label(28).BackColor(), 0xFFFFFF);
    e4.HighlightSquare(ui::vbRed);
    // Setting the index paints the square in its own colour but leaves the highlight flag set, so
    // label and flag differ until a reset.
    e4.Let_SquareIndex(28);
    EXPECT_EQ(square_label(28).BackColor(), 0xFFFFFF);
    EXPECT_TRUE(e4.Highlighted());
    board().SetStartingPosition();
    board().Square("a1")->Let_Ghost(true);
    board().Square("h8")->Highlight(ui::vbBlue);
    // The table's reset clears ghosts along with highlights, which is why one of each is set up
    // first.
    table.ResetHighlight();
    for (int i = 0; i < 64; ++i) {
        EXPECT_FALSE(board().Square(i)->Highlighted()) << i;
        EXPECT_FALSE(board().Square(i)->Get_Ghost()) << i;
    }
    EXPECT_EQ(square_label(63).BackColor(), 0xC0C0C0);
}

TEST_F(Board, SquareNamesFromTheirIndex) {
    struct Case {
        int index;
        const char* name;
        int file, rank;
        int32_t color;
    };
    // File and rank count from 1. Index 8 has 8 / 8 = 1 full rank below it and remainder 0, so it
    // is file 1, rank 2: a2. The four cases are the ends of the first rank, the step to the
    // second, and the last square.
    for (Case c : {Case{0, "a1", 1, 1, 0xC0C0C0},
                   {7, "h1", 8, 1, 0xFFFFFF},
                   {8, "a2", 1, 2, 0xFFFFFF},
                   {63, "h8", 8, 8, 0xC0C0C0}}) {
        csquare& s = *board().Square(c.index);
        EXPECT_EQ(s.ANSquare(), c.name);
        EXPECT_EQ(s.File(), c.file);
        EXPECT_EQ(s.Rank(), c.rank);
        EXPECT_EQ(s.ANFile() + s.ANRank(), c.name);
        EXPECT_EQ(s.OwnColor(), c.color);
    }
}

TEST_F(Board, RandomSquaresStayOnTheBoard) {
    // Checks the range of the draws, not how evenly they fall.
    for (int i = 0; i < 500; ++i) {
        int32_t s = table.RandomSquare();
        ASSERT_GE(s, 0);
        ASSERT_LE(s, 63);
    }
}
