/*
 * Checks two variants of the diagram window: work boards that pop up on a given position, and the
 * "Board Position" dialog that remembers its last one. Positions are compared as 64-character
 * images, where index 0 is a1, 7 is h1 and 63 is h8, with a blank for an empty square. Work boards
 * come from a static call and are closed by the tests themselves, while the dialog is held by the
 * fixture's window pointer. Settings are written before a window opens, because they are read at
 * load, and what was saved is checked once the window has closed or unloaded.
 */
#include "diagramfixture.h"

#include <fstream>

using namespace diagramtest;
using diagram::fDiagram;
using diagram::Variant;

using WorkBoard = DiagramFixture;
using BoardPosition = DiagramFixture;

namespace {

// The window is not held by the fixture, so a test that opens one has to pass it to close.
fDiagram& popup(const std::string& caption, const std::string& image) {
    return fDiagram::PopupWorkBoard(caption, image);
}

// Runs the pending events after closing, so that what follows sees the close completed. The
// reference should not be used afterwards.
void close(fDiagram& w) {
    ui::test::CloseWindow(w);
    ui::DoEvents();
}

} // namespace

// Three boards are open together. An image of 70 characters is cut to 64, one of 10 is padded with
// 54 blanks, and an empty one gives 64 blanks. Closing the middle board must leave the other two
// loaded.
TEST_F(WorkBoard, OpensOnThePositionOfAnyLength) {
    fDiagram& a = popup("After 1. e4", kStart + "123456");
    EXPECT_EQ(a.Caption(), "After 1. e4");
    EXPECT_EQ(a.BoardImage(), kStart);
    EXPECT_EQ(a.mnuF, nullptr);
    EXPECT_EQ(a.mnuB, nullptr);
    EXPECT_TRUE(a.Visible());
    fDiagram& b = popup("Ten", "RNBQKBNRPP");
    EXPECT_EQ(b.BoardImage(), "RNBQKBNRPP" + std::string(54, ' '));
    fDiagram& c = popup("Empty", "");
    EXPECT_EQ(c.BoardImage(), std::string(64, ' '));
    close(b);
    EXPECT_TRUE(a.Loaded() && c.Loaded());
    close(a);
    close(c);
}

// Square 12 is e2, 28 is e4, 57 is b8 and 36 is e5. Box label 1 is the white queen and 7 the black
// one.
TEST_F(WorkBoard, MovesAndResetAndTheBoxWithoutMarks) {
    set_ini("Sizes", "Captured", "12");
    // Differs from the captured size on purpose, so that 12 can come from nowhere but Captured.
    set_ini("Sizes", "Box", "16");
    fDiagram& w = popup("Work", kStart);
    EXPECT_EQ(w.BoxManSize(), 12) << "the box takes the captured men's size";
    ui::test::DragDrop(w.kTableControls.kSquareLabel[12], w.kTableControls.kSquareLabel[28]);
    ui::test::DragDrop(w.kTableControls.kSquareLabel[57], w.kBox);
    ui::test::DragDrop(w.kBoxLabel[1], w.kTableControls.kSquareLabel[36]);
    EXPECT_EQ(w.BoardImage().substr(12, 1) + w.BoardImage().substr(28, 1), " P");
    EXPECT_EQ(w.BoardImage()[36], 'Q');
    ui::test::Click(w.kBoxLabel[7]);
    EXPECT_EQ(w.SelectedMan(), "q");
    EXPECT_NE(w.kBoxLabel[7].BackColor(), 0x00FF00) << "no chosen mark on a work board";
    ui::test::Click(w.kTableControls.kSquareLabel[20]);
    EXPECT_EQ(w.BoardImage()[20], ' ') << "a square dropped on itself places no man";
    ui::test::DragDrop(w.kBoxLabel[7], w.kTableControls.kSquareLabel[20]);
    EXPECT_EQ(w.BoardImage()[20], 'q');
    w.Board().Square(4)->Let_Ghost(true);
    // The choice is queued before the right click, since the click is what opens the menu and the
    // answer must be waiting by then.
    ui::test::QueuePopupChoice(w.popSR.get());
    ui::test::ClickAt(w.kTableControls.kSquareLabel[0], 100, 100, ui::vbRightButton);
    EXPECT_EQ(w.BoardImage(), kStart);
    EXPECT_TRUE(w.Board().Square(4)->Get_Ghost()) << "Reset keeps ghosts";
    close(w);
}

// Flipping the work board saves 2 under [PopupBoard] and leaves the 1 under [Appearance] alone;
// the next work board then opens at 2.
TEST_F(WorkBoard, KeepsItsOwnOrientation) {
    set_ini("Appearance", "Orientation", "1");
    fDiagram& w = popup("Flip", kStart);
    ui::test::QueuePopupChoice(w.popSF.get());
    ui::test::ClickAt(w.kTableControls.kSquareLabel[9], 100, 100, ui::vbRightButton);
    EXPECT_EQ(w.Board().Get_Orientation(), 2);
    close(w);
    EXPECT_EQ(ini("PopupBoard", "Orientation"), "2");
    EXPECT_EQ(ini("Appearance", "Orientation"), "1");
    EXPECT_NE(ini("WindowStates", "fDiagram"), "");
    fDiagram& next = popup("Next", "");
    EXPECT_EQ(next.Board().Get_Orientation(), 2);
    close(next);
}

// The last position comes back on the same squares, leading empty squares included.
TEST_F(BoardPosition, RestoresItsLastImageWithLeadingBlanks) {
    // The bishop is at index 2 (c1), the knight at 2 + 1 + 25 = 28 (e4) and the king at 28 + 1 +
    // 30 = 59 (d8); four blanks fill up to 64.
    std::string image = "  B" + std::string(25, ' ') + "N" + std::string(30, ' ') + "k    ";
    ASSERT_EQ(image.size(), 64u);
    set_ini("Diagram", "LastImage", "'" + image + "'");
    fDiagram& w = open(Variant::BoardPosition);
    EXPECT_EQ(w.Caption(), "Board Position");
    EXPECT_EQ(w.BoardImage(), image);
    EXPECT_EQ(board().Get_Man("c1"), "B");
    EXPECT_EQ(board().Get_Man("e4"), "N");
    EXPECT_FALSE(w.IsDefaultBoard());
    ui::test::Click(box("P"));
    ui::test::Click(square("a2"));
    EXPECT_EQ(board().Get_Man("a2"), "P");
    w.Unload();
    // Index 8 is a2, where the pawn was just placed.
    image[8] = 'P';
    std::string raw;
    // Reads the file itself, not through IniRead, so the quotes and blanks are seen as stored.
    // "LastImage=" has 10 characters, and 66 is the image plus its two quotes.
    std::ifstream in(Globals::IniFile);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("LastImage=", 0) == 0) raw = line.substr(10, 66);
    EXPECT_EQ(raw, "'" + image + "'");
    open(Variant::BoardPosition);
    EXPECT_EQ(window->BoardImage(), image);
}

// Four characters are filled up with 60 blanks, and 64 plus "extra" is cut back to 64.
TEST_F(BoardPosition, ShortOrOddImagesAndTheDefaultBoard) {
    set_ini("Diagram", "LastImage", "'   K'");
    fDiagram& w = open(Variant::BoardPosition);
    EXPECT_EQ(w.BoardImage(), "   K" + std::string(60, ' '));
    w.Unload();
    set_ini("Diagram", "LastImage", "'" + kStart + "extra'");
    open(Variant::BoardPosition);
    EXPECT_EQ(window->BoardImage(), kStart);
    EXPECT_TRUE(window->IsDefaultBoard());
    ui::test::ChooseMenu(*window->mnuBC);
    EXPECT_TRUE(window->IsDefaultBoard());
    window->Board().Square("e4")->Highlight(ui::vbRed);
    EXPECT_TRUE(window->IsDefaultBoard()) << "highlights do not count";
    ui::test::DragDrop(box("K"), square("e1"));
    EXPECT_FALSE(window->IsDefaultBoard());
}

TEST_F(BoardPosition, OKHidesTheDialog) {
    fDiagram& w = open(Variant::BoardPosition);
    w.Hide();
    EXPECT_EQ(w.popS, nullptr);
    EXPECT_EQ(w.mnuBF, nullptr);
    // Posted beforehand because ShowDiagram returns after the dialog has been dismissed; the drag
    // and the OK click run while it is up.
    ui::test::Post([&] {
        ui::test::DragDrop(box("q"), square("d8"));
        ui::test::Click(*w.kOKButton);
    });
    w.ShowDiagram();
    EXPECT_FALSE(w.Visible());
    // Still loaded though hidden, so the caller can read the position afterwards: the queen on d8
    // is at index 59.
    EXPECT_TRUE(w.Loaded());
    EXPECT_EQ(w.BoardImage()[59], 'q');
    // Five pixels in twips. OK sits that far from the right and bottom edges, and Help that far
    // above OK.
    float margin = 5 * Globals::TwipsPerPixelX;
    EXPECT_EQ(w.kOKButton->Left() + w.kOKButton->Width() + margin, w.ScaleWidth());
    EXPECT_EQ(w.kOKButton->Top() + w.kOKButton->Height() + margin, w.ScaleHeight());
    EXPECT_EQ(w.kHelpButton->Top(), w.kOKButton->Top() - w.kOKButton->Height() - margin);
}
