// The face laid out in twips: board, labels, captured-men rows, box of men, comment box
// and move grid, for both orientations and several sizes.
#include "kernel/vbruntime.h"
#include "tablesfixture.h"

#include <gtest/gtest.h>

using namespace table;
using tabletest::Face;
using tabletest::Px;

namespace {

// These edges are read from the control as it is now, so they have to be asked for again after a
// new layout.
float bottom(const ui::Control& c) {
    return c.Top() + c.Height();
}
float right(const ui::Control& c) {
    return c.Left() + c.Width();
}

// The side of a square label: the larger extent of "K" in the chess font at the man size,
// border included, as a label measures it.
float square_side(Face& face, int32_t manSize) {
    // Measuring a real label makes the expected side follow the fonts installed on the machine,
    // where a fixed number would hold on some machines and fail on others.
    ui::Label probe(face.kBoard, "probe");
    probe.SetBorderStyle(1);
    // The probe takes a copy because the square labels share the chess font object, and the size
    // set on the next line must not reach them.
    probe.SetFont(face.tbl->Get_ChessFont()->Get_Font()->Clone());
    probe.SetFontSize(static_cast<float>(manSize));
    probe.SetAutoSize(true);
    probe.SetCaption("K");
    return std::max(probe.Width(), probe.Height());
}

// The rank label margin: "1" in Courier New at the labels' 9.75 points.
float label_margin(Face& face) {
    ui::Label probe(face.kBoard, "probe");
    probe.SetFontName("Courier New");
    probe.SetFontSize(9.75f);
    probe.SetAutoSize(true);
    probe.SetCaption("1");
    // The height is used as the margin in both directions: rank labels are this wide and this
    // high, and file labels are this high.
    return probe.Height();
}

// Orientation 1 has White at the bottom and 2 has Black there. The four flags switch the board
// labels, the captured-men rows, the box of men and the move grid; style is the comment format,
// and ctlWidth and ctlHeight are the room the whole control has.
struct LayoutCase {
    int32_t orientation;
    int32_t manSize;
    bool labels, captured, box, grid;
    int32_t style;
    int32_t mode;
    int32_t ctlWidth, ctlHeight;
};

} // namespace

TEST(TableLayout, FaceInTwipsForOrientationsAndSizes) {
    const LayoutCase cases[] = {
        {1, 18, true, true, false, true, 1, 2, 12000, 12000},
        {2, 18, true, true, false, true, 1, 2, 12000, 12000},
        {1, 12, false, true, true, false, 2, 2, 9000, 9000},
        {2, 26, true, false, true, true, 2, 2, 16000, 16000},
        {1, 26, true, false, false, false, 0, 0, 9000, 6000},
        {2, 12, false, true, true, true, 1, 1, 7000, 5000}, // set-up mode: no comment box
        {1, 18, true, true, true, false, 3, 0, 9000, 6000}, // style 3: shown unresized
    };
    for (const LayoutCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << k.orientation << " size " << k.manSize
                                        << " style " << k.style);
        Face face(true);
        // Size and mode are set on the game object before start, so that the first layout already
        // works with them.
        face.game->ctlWidth = k.ctlWidth;
        face.game->ctlHeight = k.ctlHeight;
        face.game->mode = k.mode;
        face.start();
        // These odd sizes act as a marker: if the comment box still has them at the end, the
        // layout left its size alone.
        face.kComment.Move(0, 0, 1234, 567);
        face.game->Let_Orientation(k.orientation);
        face.tbl->Let_ShowBoardLabels(k.labels);
        face.tbl->Let_ShowCapturedMen(k.captured);
        face.tbl->Let_ShowChessBox(k.box);
        face.tbl->Let_ShowMoveGrid(k.grid);
        face.tbl->Let_CommentFormat(k.style);
        face.board().Let_ManSize(k.manSize);

        const float s = square_side(face, k.manSize), r = label_margin(face), px = Px();
        // Squares: a8 (White at the bottom) or h1 (Black) at the top left.
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                // The index is found from the place on the screen. With White at the bottom, row 0
                // and column 0 give 7 * 8 + 1 = 57, which is a8; with Black there they give 7 + 1
                // = 8, which is h1, and the last row and column give 57.
                int sq = k.orientation == 1 ? (7 - row) * 8 + col + 1 : row * 8 + (7 - col) + 1;
                ui::Label& l = face.square(sq);
                EXPECT_FLOAT_EQ(l.Left(), r + col * s) << sq;
                EXPECT_FLOAT_EQ(l.Top(), r + row * s) << sq;
                EXPECT_FLOAT_EQ(l.Width(), s);
                EXPECT_FLOAT_EQ(l.Height(), s);
                EXPECT_TRUE(l.Visible());
            }
        for (int n = 0; n < 8; ++n) {
            // n counts places on the screen, not labels. Each label keeps its caption in both
            // orientations, rank label 0 being "8" and file label 0 being "a"; turning the board
            // just moves it to the opposite place.
            ui::Label& rank = face.kRankLabel[int16_t(k.orientation == 1 ? n : 7 - n)];
            EXPECT_EQ(rank.Caption(), std::to_string(k.orientation == 1 ? 8 - n : n + 1));
            EXPECT_FLOAT_EQ(rank.Left(), 0);
            // The rank label is lower than a square, so half the difference centres it beside its
            // row.
            EXPECT_FLOAT_EQ(rank.Top(), r + n * s + (s - r) / 2);
            EXPECT_FLOAT_EQ(rank.Width(), r);
            EXPECT_FLOAT_EQ(rank.Height(), r);
            EXPECT_EQ(rank.Visible(), k.labels);
            ui::Label& file = face.kFileLabel[int16_t(k.orientation == 1 ? n : 7 - n)];
            EXPECT_EQ(file.Caption(), std::string(1, char(k.orientation == 1 ? 'a' + n : 'h' - n)));
            EXPECT_FLOAT_EQ(file.Left(), r + n * s);
            // File labels start right below the eighth row, one margin plus eight squares down.
            EXPECT_FLOAT_EQ(file.Top(), r + 8 * s);
            EXPECT_FLOAT_EQ(file.Width(), s);
            EXPECT_FLOAT_EQ(file.Height(), r);
            EXPECT_EQ(file.Visible(), k.labels);
        }

        // Board and captured-men rows: label 0 above the board when White is at the bottom.
        ui::Label& upper = face.kTakenLabel[int16_t(k.orientation == 1 ? 0 : 1)];
        ui::Label& lower = face.kTakenLabel[int16_t(k.orientation == 1 ? 1 : 0)];
        EXPECT_FLOAT_EQ(face.kBoard.Left(), 0);
        // The board moves down by the height of the upper captured-men row, or sits at the top
        // when those rows are off.
        EXPECT_FLOAT_EQ(face.kBoard.Top(), k.captured ? upper.Height() : 0);
        // Eight squares, a margin on both sides and four pixels more make up the board. The same
        // sum holds with the labels hidden, since the margins stay.
        EXPECT_FLOAT_EQ(face.kBoard.Width(), 8 * s + 2 * r + 4 * px);
        EXPECT_FLOAT_EQ(face.kBoard.Height(), 8 * s + 2 * r + 4 * px);
        EXPECT_EQ(upper.Visible(), k.captured);
        EXPECT_EQ(lower.Visible(), k.captured);
        if (k.captured) {
            EXPECT_FLOAT_EQ(upper.Top(), 0);
            EXPECT_FLOAT_EQ(lower.Top(), bottom(face.kBoard));
        }
        // The table ends at the lowest of its own parts. The comment box and the move grid do not
        // count towards this height.
        const float tableHeight = k.captured ? bottom(lower) : bottom(face.kBoard);
        EXPECT_FLOAT_EQ(face.tbl->Get_TableHeight(), tableHeight);

        // Box of men right of the board, centred on its height.
        EXPECT_EQ(face.kBox.Visible(), k.box);
        if (k.box) {
            EXPECT_FLOAT_EQ(face.kBox.Left(), right(face.kBoard));
            EXPECT_FLOAT_EQ(face.kBox.Top(),
                            (face.kBoard.Height() - face.kBox.Height()) / 2 + face.kBoard.Top());
        }
        // The rightmost visible part sets the width: the grid if it is shown, even with the box of
        // men present, then the box, then the board alone.
        float tableWidth =
            k.grid ? right(face.kMoveGrid) : (k.box ? right(face.kBox) : face.kBoard.Width());
        EXPECT_FLOAT_EQ(face.tbl->Get_TableWidth(), tableWidth);
        // The frame is three pixels larger than its contents in each direction.
        EXPECT_FLOAT_EQ(face.kTable.Width(), tableWidth + 3 * ui::Screen().TwipsPerPixelX());
        EXPECT_FLOAT_EQ(face.kTable.Height(), tableHeight + 3 * ui::Screen().TwipsPerPixelY());

        // Comment box under the table, three pixels down.
        int32_t style = k.mode == 1 ? 0 : k.style;
        // Set-up mode, mode 1, acts like style 0 and hides the comment box whatever style was
        // asked for.
        EXPECT_EQ(face.kComment.Visible(), style > 0);
        if (style > 0) {
            float top = tableHeight + 3 * px;
            EXPECT_FLOAT_EQ(face.kComment.Left(), 0);
            EXPECT_FLOAT_EQ(face.kComment.Top(), top);
            // Style 1 stops at the divider and style 2 takes the whole control width. Style 3 gets
            // no width here, so the test below treats it as not resized.
            float w = style == 1 ? face.kDivider.Left() : style == 2 ? float(k.ctlWidth) : 0;
            float h = k.ctlHeight - top;
            // Width and height are changed together or not at all: if one of them is 5 or less,
            // both keep their old values.
            bool sized = w > 5 && h > 5;
            EXPECT_FLOAT_EQ(face.kComment.Width(), sized ? w : 1234);
            EXPECT_FLOAT_EQ(face.kComment.Height(), sized ? h : 567);
        }
        EXPECT_EQ(face.kMoveGrid.Visible(), k.grid);
        EXPECT_EQ(face.kDivider.Visible(), k.grid);
    }
}

TEST(TableLayout, HiddenLabelsKeepTheBoard) {
    Face face;
    face.start();
    // These values are taken with the labels showing. Hiding them must not give their margins
    // back, or the squares would jump sideways.
    float w = face.kBoard.Width(), h = face.kBoard.Height(), a8 = face.square(57).Left();
    face.board().Let_ShowLabels(false);
    EXPECT_FALSE(face.board().Get_ShowLabels());
    EXPECT_FLOAT_EQ(face.kBoard.Width(), w);
    EXPECT_FLOAT_EQ(face.kBoard.Height(), h);
    EXPECT_FLOAT_EQ(face.square(57).Left(), a8);
    for (int16_t i = 0; i < 8; ++i) {
        EXPECT_FALSE(face.kRankLabel[i].Visible());
        EXPECT_FALSE(face.kFileLabel[i].Visible());
    }
}

TEST(TableLayout, OrientationNoneHidesSquaresAndLabels) {
    Face face;
    face.start();
    // Orientation 0 stands for no side at the bottom. Squares and labels disappear, but the board
    // itself keeps a width.
    face.game->Let_Orientation(0);
    for (int i = 1; i <= 64; ++i)
        EXPECT_FALSE(face.square(i).Visible());
    for (int16_t i = 0; i < 8; ++i) {
        EXPECT_FALSE(face.kRankLabel[i].Visible());
        EXPECT_FALSE(face.kFileLabel[i].Visible());
    }
    EXPECT_GT(face.kBoard.Width(), 0);
}

TEST(TableLayout, FlagsLayOutAgainOrientationOnlyOnChange) {
    Face face;
    face.start();
    // The game's shrinkCalls counter stands in for the number of layouts. The captured-men flag
    // and the comment format are set to the values they already have and still cause a layout
    // each, while the orientation causes one just when it changes.
    int before = face.game->shrinkCalls;
    face.tbl->Let_ShowCapturedMen(true);
    face.tbl->Let_CommentFormat(0);
    EXPECT_EQ(face.game->shrinkCalls, before + 2);
    face.tbl->Let_Orientation(1);
    EXPECT_EQ(face.game->shrinkCalls, before + 2);
    face.tbl->Let_Orientation(2);
    EXPECT_EQ(face.game->shrinkCalls, before + 3);
}

// Without a call to start there has been no layout, so the sizes are 0 while the flags already
// have their defaults.
TEST(TableLayout, BeforeTheFirstLayout) {
    Face face;
    EXPECT_FLOAT_EQ(face.tbl->Get_TableWidth(), 0);
    EXPECT_FLOAT_EQ(face.tbl->Get_TableHeight(), 0);
    EXPECT_EQ(face.tbl->Get_Orientation(), 1);
    EXPECT_TRUE(face.tbl->Get_ShowBoardLabels());
    EXPECT_TRUE(face.tbl->Get_ShowCapturedMen());
    EXPECT_FALSE(face.tbl->Get_ShowChessBox());
    EXPECT_FALSE(face.tbl->Get_ShowMoveGrid());
    EXPECT_EQ(face.tbl->Get_CommentFormat(), 0);
    EXPECT_EQ(face.tbl->Get_Module(), "ctbl");
}

TEST(TableLayout, TooLittleRoomNeverGivesNegativeSizes) {
    struct Case {
        int32_t style;
        int32_t ctlWidth, ctlHeight;
        bool dragged;
    };
    const Case cases[] = {
        {1, 9000, 300, false}, // hardly taller than nothing: the box keeps its size
        {2, 100, 6000, false}, // narrower than the grid's columns
        {2, 2000, 0, true},    // minimised
        {1, 0, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.ctlWidth << "x" << k.ctlHeight);
        Face face;
        face.start();
        face.tbl->Let_ShowMoveGrid(true);
        // A moved divider makes the grid fill the space from the divider to the edge instead of
        // following its column widths, so both ways of finding the width are tried with too little
        // room.
        if (k.dragged) face.tbl->Get_TblGrid()->DividerMoved();
        face.kComment.Move(0, 0, 1111, 222);
        face.game->ctlWidth = k.ctlWidth;
        face.game->ctlHeight = k.ctlHeight;
        // Changing the two sizes on the game object lays nothing out by itself; setting the format
        // does, and so comes last.
        face.tbl->Let_CommentFormat(k.style);
        EXPECT_GE(face.kMoveGrid.Width(), 0);
        EXPECT_GE(face.kMoveGrid.Height(), 0);
        EXPECT_GE(face.kDivider.Height(), 0);
        EXPECT_GE(face.tbl->Get_TblGrid()->Get_RowsVisible(), 0);
        EXPECT_GE(face.kComment.Width(), 0);
        EXPECT_GE(face.kComment.Height(), 0);
        // When the control ends above or just below the top of the comment box, the remaining
        // height can be negative. Both dimensions then keep the values given before the layout,
        // and the box stays visible.
        if (k.ctlHeight - face.kComment.Top() <= 5) {
            EXPECT_FLOAT_EQ(face.kComment.Width(), 1111);
            EXPECT_FLOAT_EQ(face.kComment.Height(), 222);
        }
        EXPECT_TRUE(face.kComment.Visible());
    }
}

TEST(MoveGrid, WidthsRowsAndDivider) {
    Face face;
    CTblGrid& g = *face.tbl->Get_TblGrid();
    // The grid has its header row as soon as the face is made, before the first layout.
    EXPECT_EQ(face.kMoveGrid.Rows(), 1);
    EXPECT_EQ(face.kMoveGrid.Cols(), 3);
    EXPECT_EQ(face.kMoveGrid.TextMatrix(0, 0), "[Home]");
    EXPECT_EQ(face.kMoveGrid.TextMatrix(0, 1), "White");
    EXPECT_EQ(face.kMoveGrid.TextMatrix(0, 2), "Black");
    face.start();
    face.tbl->Let_ShowMoveGrid(true);
    g.Let_ColWidth(0, 600);
    g.Let_ColWidth(1, 1200);
    g.Let_ColWidth(2, 1200);
    // Column -1 must not be taken as a real column or as all of them: the 600 of column 0
    // survives, and reading column 3, which does not exist, gives 0.
    g.Let_ColWidth(-1, 500);
    EXPECT_EQ(g.Get_ColWidth(3), 0);
    EXPECT_EQ(g.Get_ColWidth(0), 600);

    struct Case {
        int32_t style;
        int32_t ctlHeight;
        int32_t orientation;
        bool captured;
    };
    const Case cases[] = {
        {0, 1000, 1, true}, {1, 6000, 1, true},  {2, 6000, 1, true},
        {2, 6000, 2, true}, {2, 6000, 1, false},
    };
    // Until the divider is moved, the grid is as wide as its three columns plus 25 pixels.
    const float width = 600 + 1200 + 1200 + 25 * Px();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "style " << k.style << " orientation " << k.orientation);
        // The height goes first because the setters after it lay the face out; the checks below
        // see the result of the last of them.
        face.game->ctlHeight = k.ctlHeight;
        face.game->Let_Orientation(k.orientation);
        face.tbl->Let_ShowCapturedMen(k.captured);
        face.tbl->Let_CommentFormat(k.style);
        EXPECT_FLOAT_EQ(face.kMoveGrid.Width(), width);
        // The grid is aligned to the right edge of the control, and the divider touches its left
        // side.
        EXPECT_FLOAT_EQ(right(face.kMoveGrid), float(face.game->ctlWidth));
        EXPECT_FLOAT_EQ(right(face.kDivider), face.kMoveGrid.Left());
        EXPECT_FLOAT_EQ(face.kMoveGrid.Top(), 0);
        int32_t rowH = face.kMoveGrid.RowHeight(0);
        float room = k.ctlHeight;
        // In style 2 the comment box runs under the grid as well, so the grid has to end with the
        // table. In the other styles tried here it may use the full height of the control.
        if (k.style == 2)
            room = k.captured ? bottom(face.kTakenLabel[int16_t(k.orientation == 1 ? 1 : 0)])
                              : bottom(face.kBoard);
        // The grid's height is cut to whole rows so that no row shows in part. With 1000 of room
        // and rows of 240 there are 4 rows, making 960, and 3 of them are left under the header.
        int32_t rows = int32_t(kernel::vb::CLng(room)) / rowH;
        EXPECT_FLOAT_EQ(face.kMoveGrid.Height(), float(rows * rowH));
        EXPECT_EQ(g.Get_RowsVisible(), rows - 1);
        EXPECT_FLOAT_EQ(face.kDivider.Height(), face.kMoveGrid.Height());
        // The row height can differ with the font, so the fixed numbers are checked just where
        // they apply.
        if (k.ctlHeight == 1000 && rowH == 240) {
            EXPECT_FLOAT_EQ(face.kMoveGrid.Height(), 960);
            EXPECT_EQ(g.Get_RowsVisible(), 3);
        }
    }

    // Divider bounds, then the grid fills from the divider to the edge.
    const float w = face.kDivider.Width();
    // The divider is kept two of its own widths away from both edges: 0 is raised to 2 * w, and a
    // place past the right edge is lowered to the control width less 2 * w.
    g.Let_DividerLeft(0);
    EXPECT_EQ(g.Get_DividerLeft(), int32_t(2 * w));
    g.Let_DividerLeft(face.game->ctlWidth + 500);
    EXPECT_EQ(g.Get_DividerLeft(), int32_t(face.game->ctlWidth - 2 * w));
    g.Let_DividerLeft(4000);
    EXPECT_EQ(g.Get_DividerLeft(), 4000);
    EXPECT_FLOAT_EQ(face.kMoveGrid.Width(), face.game->ctlWidth - (4000 + w));
    // Once the divider has been placed it decides the width of the grid, so a wider column must
    // not move it at the next drawing.
    g.Let_ColWidth(1, 2000);
    face.tbl->DrawControl();
    EXPECT_FLOAT_EQ(face.kMoveGrid.Width(), face.game->ctlWidth - (4000 + w));
    // Normal comment style reaches the divider.
    face.tbl->Let_CommentFormat(1);
    EXPECT_FLOAT_EQ(face.kComment.Width(), 4000);

    // Grid flag off: hidden, rows visible kept.
    int32_t rows = g.Get_RowsVisible();
    face.tbl->Let_ShowMoveGrid(false);
    EXPECT_FALSE(face.kMoveGrid.Visible());
    EXPECT_FALSE(face.kDivider.Visible());
    EXPECT_EQ(g.Get_RowsVisible(), rows);

    // Font size: the header cells too, and the current line's list repaints.
    int before = face.game->restoreCalls;
    g.Let_FontSize(12);
    EXPECT_EQ(g.Get_FontSize(), 12);
    // CellFontSize reads the current cell, so row and column have to be selected before each
    // check.
    face.kMoveGrid.SetRow(0);
    for (int32_t c = 0; c <= 2; ++c) {
        face.kMoveGrid.SetCol(c);
        EXPECT_FLOAT_EQ(face.kMoveGrid.CellFontSize(), 12);
    }
    // A new font size must repaint the list once, not once for each header cell.
    EXPECT_EQ(face.game->restoreCalls, before + 1);
}
