/*
 * Checks where the table puts its controls and which flags and colours reach them. Two helpers
 * hold the expected geometry: one for the squares, labels and size of the board, one for the stack
 * of strips and board. They take square size and label height from the live controls, so the same
 * formulas serve each man size; the tests change orientation, size or visibility and run them
 * again.
 */
#include "boardfixture.h"

#include "ui/label.h"
#include "ui/picturebox.h"

using namespace boarddisplay;
using boardtest::BoardFixture;

namespace {

class Layout : public BoardFixture {
protected:
    float W() { return square_label(0).Width(); }
    float H() { return square_label(0).Height(); }
    // The height of a rank label is also the width of the margin around the squares.
    float L() { return rank(0).Height(); }
    float P() { return Globals::TwipsPerPixelX; }
    ui::Label& rank(int i) { return form.controls.kRankLabel[int16_t(i)]; }
    ui::Label& file(int i) { return form.controls.kFileLabel[int16_t(i)]; }
    ui::PictureBox& kBoard() { return form.controls.kBoard; }
    ui::PictureBox& kTable() { return form.controls.kTable; }

    // The board's own layout for an orientation: squares, rank and file labels, kBoard.
    void expect_board_layout(int orientation, const std::string& what) {
        float w = W(), h = H(), l = L();
        // The formulas below use w and h interchangeably, so unequal sides end this helper at
        // once.
        ASSERT_EQ(w, h) << what;
        for (int i = 0; i < 64; ++i) {
            int r = i / 8, f = i % 8;
            // With orientation 1, a1 (r = 0, f = 0) lies at left l and top l + 7 * h, the lower
            // left corner. Otherwise it lies at left l + 7 * h and top l, the upper right.
            float left = orientation == 1 ? l + f * h : l + (7 - f) * h;
            float top = orientation == 1 ? l + (7 - r) * h : l + r * h;
            EXPECT_EQ(square_label(i).Left(), left) << what << " square " << i;
            EXPECT_EQ(square_label(i).Top(), top) << what << " square " << i;
            EXPECT_TRUE(square_label(i).Visible()) << what;
        }
        for (int k = 0; k < 8; ++k) {
            // k counts places from the top or from the left, i is the label found there. Rank
            // label 0 is captioned 8 and stands at the top in orientation 1; in orientation 2 the
            // top place holds label 7, captioned 1, and the leftmost file label is h.
            int i = orientation == 1 ? k : 7 - k;
            EXPECT_EQ(rank(i).Left(), 0) << what;
            // Half of w - l centres a label of height l beside its square. The float comparison
            // allows for rounding in the sum.
            EXPECT_FLOAT_EQ(rank(i).Top(), (w - l) / 2 + l + k * w) << what << " rank " << i;
            EXPECT_EQ(rank(i).Width(), l) << what;
            EXPECT_EQ(rank(i).Caption(), std::to_string(8 - i)) << what;
            EXPECT_EQ(file(i).Left(), l + k * w) << what << " file " << i;
            EXPECT_EQ(file(i).Top(), 8 * h + l) << what;
            EXPECT_EQ(file(i).Width(), w) << what;
            EXPECT_EQ(file(i).Height(), l) << what;
            EXPECT_EQ(file(i).Caption(), std::string(1, char('a' + i))) << what;
        }
        // Eight squares, a margin on both sides and four pixels. With w = 600, l = 240 and 15
        // twips to the pixel that is 4800 + 480 + 60 = 5340.
        EXPECT_EQ(kBoard().Width(), 8 * w + 2 * l + 4 * P()) << what;
        EXPECT_EQ(kBoard().Height(), 8 * h + 2 * l + 4 * Globals::TwipsPerPixelY) << what;
    }

    // The table's stack: upper strip, board, lower strip, without gaps.
    void expect_stack(int orientation, const std::string& what) {
        ui::Label& upper = captured_label(orientation == 1 ? 2 : 1);
        ui::Label& lower = captured_label(orientation == 1 ? 1 : 2);
        EXPECT_EQ(upper.Left(), 0) << what;
        EXPECT_EQ(upper.Top(), 0) << what;
        EXPECT_EQ(kBoard().Left(), 0) << what;
        EXPECT_EQ(kBoard().Top(), upper.Height()) << what;
        EXPECT_EQ(lower.Left(), 0) << what;
        EXPECT_EQ(lower.Top(), kBoard().Top() + kBoard().Height()) << what;
        EXPECT_EQ(upper.Width(), kBoard().Width()) << what;
        EXPECT_EQ(lower.Width(), kBoard().Width()) << what;
        EXPECT_EQ(kTable().Width(), kBoard().Width()) << what;
        // Because kTable starts at the upper strip, the lower edge of the bottom strip is the
        // table's full height.
        EXPECT_EQ(kTable().Height(), lower.Top() + lower.Height()) << what;
        EXPECT_EQ(table.Get_TableHeight(), kTable().Height()) << what;
    }
};

} // namespace

TEST_F(Layout, BothOrientations) {
    expect_board_layout(1, "orientation 1");
    expect_stack(1, "orientation 1");
    table.Let_Orientation(2);
    expect_board_layout(2, "orientation 2");
    expect_stack(2, "orientation 2");
    // Turning back must restore the first layout exactly, with nothing left over from orientation
    // 2.
    table.Let_Orientation(1);
    expect_board_layout(1, "back to 1");
    expect_stack(1, "back to 1");
}

TEST_F(Layout, WritingTheStoredOrientationLaysNothingOut) {
    // The label is moved by hand as a marker: any layout would take it back to its place, so Left
    // staying 11 shows that none ran.
    square_label(0).Move(11, 22);
    table.Let_Orientation(1);
    EXPECT_EQ(square_label(0).Left(), 11);
    // Written through the board, the orientation must reach the table too and start a layout,
    // which puts a1 in the rightmost column.
    board().Let_Orientation(2);
    EXPECT_EQ(table.Get_Orientation(), 2);
    EXPECT_EQ(board().Get_Orientation(), 2);
    EXPECT_EQ(square_label(0).Left(), L() + 7 * H());
}

// The board follows the man size; after each resize the strips still touch the board.
TEST_F(Layout, SeveralManSizes) {
    float last = 0;
    // Sizes must rise, since each square width is compared with the one before.
    for (int size : {8, 12, 18, 28, 40}) {
        std::string what = "size " + std::to_string(size);
        board().SetStartingPosition();
        // Strips and board are sized separately here, so the explicit DrawControl is what brings
        // them together again. Let_FontSize later does the same steps in one call.
        captured().Let_ManSize(size);
        board().Let_ManSize(size);
        table.DrawControl();
        EXPECT_EQ(board().Get_ManSize(), size);
        EXPECT_GT(W(), last) << what;
        last = W();
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(square_label(i).Width(), W()) << what;
        expect_board_layout(1, what);
        expect_stack(1, what);
        table.Let_FontSize(size);
        expect_stack(1, what + " through the table");
    }
}

TEST_F(Layout, SizesOfZeroOrLessAreRefused) {
    float side = W();
    float strip = captured_label(1).Height();
    // The size is offered to board, table and captured men in turn, as each has to refuse it by
    // itself and keep the 18 set by Initialize.
    for (int size : {0, -1, -40}) {
        board().Let_ManSize(size);
        table.Let_FontSize(size);
        captured().Let_ManSize(size);
        EXPECT_EQ(board().Get_ManSize(), 18);
        EXPECT_EQ(table.Get_FontSize(), 18);
        EXPECT_EQ(captured().Get_ManSize(), 18);
        EXPECT_EQ(W(), side);
        EXPECT_EQ(captured_label(1).Height(), strip);
    }
}

TEST_F(Layout, HiddenLabelsKeepTheirPlaces) {
    float width = kBoard().Width();
    table.Let_ShowBoardLabels(false);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(rank(i).Visible());
        EXPECT_FALSE(file(i).Visible());
    }
    EXPECT_FALSE(board().Get_ShowLabels());
    // Hiding the labels does not give up their margins, so the board keeps its width.
    EXPECT_EQ(kBoard().Width(), width);
    expect_stack(1, "labels hidden");
    board().Let_ShowLabels(true);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(rank(i).Visible() && file(i).Visible());
}

TEST_F(Layout, AnOrientationOtherThanOneOrTwoHidesTheBoard) {
    table.Let_Orientation(3);
    for (int i = 0; i < 64; ++i)
        EXPECT_FALSE(square_label(i).Visible()) << i;
    EXPECT_EQ(kBoard().Width(), 8 * W() + 2 * L() + 4 * P());
    // The table treats any value but 1 as it does 2, so label 1 is on top, and the strips still
    // close around a board whose squares are hidden.
    expect_stack(2, "orientation 3");
}

TEST_F(Layout, Colours) {
    board().Let_BoardColor(ui::vbBlue);
    EXPECT_EQ(kBoard().BackColor(), ui::vbBlue);
    // The board has blue stored when the table paints the box green directly. Asking the board for
    // blue again matches its stored value, so nothing is written and green remains.
    table.Let_BoardColor(ui::vbGreen);
    board().Let_BoardColor(ui::vbBlue);
    EXPECT_EQ(kBoard().BackColor(), ui::vbGreen) << "the stored colour is not written again";
    EXPECT_EQ(table.Get_BoardColor(), ui::vbGreen);
    table.Let_LabelColor(ui::vbYellow);
    EXPECT_EQ(table.Get_LabelColor(), ui::vbYellow);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(rank(i).ForeColor() == ui::vbYellow && file(i).ForeColor() == ui::vbYellow);
    table.Let_TableColor(ui::vbCyan);
    EXPECT_EQ(table.Get_TableColor(), ui::vbCyan);
}

TEST_F(Layout, VisibleAndEnabledFlags) {
    table.Let_Visible(false);
    EXPECT_FALSE(kTable().Visible());
    table.Let_Visible(true);
    table.Let_Enabled(true);
    EXPECT_TRUE(table.Get_Enabled());
    // Hiding must reach both strips and the captured-men object's own flag, and showing must bring
    // both strips back.
    table.Let_ShowCaptured(false);
    EXPECT_FALSE(captured_label(1).Visible() || captured_label(2).Visible());
    EXPECT_FALSE(captured().Get_Visible());
    table.Let_ShowCaptured(true);
    EXPECT_TRUE(captured_label(1).Visible() && captured_label(2).Visible());
}
