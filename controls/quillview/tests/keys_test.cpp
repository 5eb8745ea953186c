// The keys of the viewer, the comment box that takes them while it is edited, and the
// selections they make.
#include "controls/quillview/tests/fixture.h"

#include "chess/cboard.h"
#include "chess/cgameline.h"
#include "ui/app.h"
#include "ui/testing.h"

namespace quillview::test {
namespace {

using Keys = ViewHost;

// Down and Up walk the moves and the spawn cells that are shown, in reading order.
TEST_F(Keys, TheArrowsWalkTheShownCellsAndStopAtTheEnds) {
    ASSERT_TRUE(Load(kNestedGame));
    const std::vector<std::string> forward = {"W1", "B1", "W2", "B2", "W3", "B3", "W4"};
    for (bool arrows : {false, true}) {
        view->Let_NewArrowKeys(arrows); // looked at by nobody
        Key(ui::vbKeyHome);
        EXPECT_EQ(Selected(), "");
        for (const std::string& want : forward) {
            Key(ui::vbKeyDown);
            EXPECT_EQ(Selected(), want);
        }
        Key(ui::vbKeyDown); // the result cell is never selected
        EXPECT_EQ(Selected(), "W4");
        for (auto it = forward.rbegin() + 1; it != forward.rend(); ++it) {
            Key(ui::vbKeyUp);
            EXPECT_EQ(Selected(), *it);
        }
        Key(ui::vbKeyUp);
        EXPECT_EQ(Selected(), "");
    }
    // An opened row's spawn cells are steps too.
    ClickCell(2, 0);
    Key(ui::vbKeyDown);
    EXPECT_EQ(game().Get_CurrentGameLine()->Get_Board()->Get_ANMan("c3"), "N");
    Key(ui::vbKeyDown);
    EXPECT_EQ(game().Get_CurrentGameLine()->Get_Board()->Get_ANMan("c4"), "B");
    Key(ui::vbKeyEnd);
    EXPECT_EQ(Selected(), "W4");
    EXPECT_EQ(view->kMoveGrid.Row(), 8);
}

TEST_F(Keys, EnterOpensEscAndDeleteGoBackAndTheRestDoNothing) {
    ASSERT_TRUE(Load(kNestedGame));
    Key(ui::vbKeyDown);
    Key(ui::vbKeyDown);
    const std::vector<std::string> before = Grid();
    for (int16_t inert :
         std::initializer_list<int16_t>{ui::vbKeyAdd, ui::vbKeySubtract, ui::vbKeyInsert,
                                        ui::vbKeyEscape, ui::vbKeyDelete, 'A'}) {
        Key(inert);
        EXPECT_EQ(Grid(), before) << inert;
        EXPECT_EQ(Selected(), "B1") << inert;
    }
    Key(ui::vbKeyDown); // 2. Nf3, a row with variations
    Key(ui::vbKeyReturn);
    EXPECT_EQ(Grid()[3], ">> 2.|Nc3|...");
    Key(ui::vbKeyDown);
    Key(ui::vbKeyReturn); // shows 2. Nc3 Nf6 from its first move
    EXPECT_EQ(Grid()[0], "[Back]|White|Black");
    EXPECT_EQ(Selected(), "W2");
    Key(ui::vbKeyDown);
    for (int16_t back : std::initializer_list<int16_t>{ui::vbKeyEscape, ui::vbKeyDelete}) {
        Key(back);
        EXPECT_EQ(Grid()[0], "[Home]|White|Black") << back;
        EXPECT_EQ(Selected(), "W2"); // the main line's spawn cell of 2. Nc3
        Key(ui::vbKeyReturn);
        EXPECT_EQ(Selected(), "W2");
    }
    // The main line's Up from White's first move is its home; a variation's is its [Back].
    Key(ui::vbKeyUp);
    EXPECT_EQ(Grid()[0], "[Home]|White|Black");
}

// A grid as low as its header row: the selection is scrolled into view and the keys go on.
TEST_F(Keys, AGridAsLowAsItsHeaderStillSelects) {
    ASSERT_TRUE(Load(kNestedGame));
    view->kMoveGrid.SetHeight(float(view->kMoveGrid.RowHeight(0)));
    ui::DoEvents();
    Key(ui::vbKeyEnd);
    EXPECT_EQ(Selected(), "W4");
    Key(ui::vbKeyHome);
    EXPECT_EQ(Selected(), "");
    EXPECT_TRUE(abends.empty());
}

// A line that Black begins: Up from Black's first move is home too.
TEST_F(Keys, ABlackStartGoesHomeFromItsFirstMove) {
    ASSERT_TRUE(Load("[Event \"Black\"]\n[SetUp \"1\"]\n"
                     "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]\n\n1... Kd7 2. e4 *\n"));
    EXPECT_EQ(Grid()[1], "1.|...|Kd7");
    Key(ui::vbKeyDown);
    EXPECT_EQ(Selected(), "B1");
    Key(ui::vbKeyUp);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Board(), "....k.../......../......../......../......../......../....P.../....K...");
}

// The comment box takes the keys only while it has the focus.
TEST_F(Keys, TheKeysComeBackWhenTheCommentBoxLosesTheFocus) {
    ASSERT_TRUE(Load(kNestedGame));
    Key(ui::vbKeyDown);
    view->kComment.SetFocus();
    ui::DoEvents();
    EXPECT_TRUE(view->Get_EditingComment());
    ui::test::PressKey(view->kTable, ui::vbKeyDown); // the previewed key is left to the box
    EXPECT_EQ(Selected(), "W1");
    view->kTable.SetFocus();
    ui::DoEvents();
    EXPECT_FALSE(view->Get_EditingComment());
    Key(ui::vbKeyDown);
    EXPECT_EQ(Selected(), "B1");

    // A locked box hands the focus to the table at once.
    game().Let_Locked(true);
    view->kComment.SetFocus();
    ui::DoEvents();
    EXPECT_FALSE(view->Get_EditingComment());
    Key(ui::vbKeyDown);
    EXPECT_EQ(Selected(), "W2");
}

} // namespace
} // namespace quillview::test
