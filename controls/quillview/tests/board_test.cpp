// The board and the popups: the work-board request, flipping, the tags, a man dragged off
// the board, the grid's right button, the comment box's edits and Enabled.
#include "controls/quillview/tests/fixture.h"

#include "chess/cboard.h"
#include "chess/cgameline.h"
#include "controls/quillpad/dialogs/fedittags.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "controls/table/ctblboard.h"
#include "ui/app.h"
#include "ui/testing.h"

namespace quillview::test {
namespace {

using BoardAndPopups = ViewHost;

const std::string kStart = "RNBQKBNRPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqkbnr";

// Opens the board popup with a right click on a square, routed by the window as a user's
// is, and chooses the item.
void board_menu(ui::Label& square, ui::Menu& item) {
    ui::test::QueuePopupChoice(&item);
    ui::test::WindowClick(square, ui::vbRightButton);
    ui::DoEvents();
}

TEST_F(BoardAndPopups, TheWorkBoardGoesToTheHostWithTheMoveAsItsCaption) {
    ASSERT_TRUE(Load(kNestedGame));
    board_menu(Square("e4"), view->popM1P);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"PopupWorkBoard Starting position " + kStart}));

    ClickCell(2, 1);
    TakeEvents();
    board_menu(Square("a1"), view->popM1P);
    std::string image = game().Get_BoardImage();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"PopupWorkBoard After 2.Nf3 " + image}));

    // From the grid's popup: Black's move has ".." between the number and the move.
    view->Let_AllowListRClick(true);
    ClickCell(3, 2);
    TakeEvents();
    RightClickCell(3, 2, &view->popG1EP);
    image = game().Get_BoardImage();
    EXPECT_EQ(image.substr(42, 1), "n"); // the knight on c6
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"PopupWorkBoard After 2...Nc6 " + image}));
    EXPECT_EQ(view->popG1ET.Caption(), "View Tags");
    EXPECT_TRUE(abends.empty());
}

TEST_F(BoardAndPopups, AManDraggedOffTheBoardLeavesItOnlyInSetUpMode) {
    ASSERT_TRUE(Load(kNestedGame));
    const std::string before = Board();
    for (ui::Control* target :
         std::initializer_list<ui::Control*>{&view->kComment, &view->kTable, &view->kBoard,
                                             &view->kFileLabel[3], &view->kTakenLabel[0]}) {
        ui::test::DragDrop(Square("e2"), *target);
        EXPECT_EQ(Board(), before) << target->Name();
    }
    ui::test::DragDrop(Square("e2"), Square("e4")); // a drop on a square plays nothing
    EXPECT_EQ(Board(), before);
    EXPECT_TRUE(TakeEvents().empty());

    // The work board is what a user who wants to move the men asks for.
    board_menu(Square("e2"), view->popM1P);
    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"PopupWorkBoard Starting position " + kStart}));

    // Set-up mode hides the comment box: the man goes off onto the table.
    game().Let_GameMode(chess::pqxgmSetup);
    const std::string taken = view->kTakenLabel[0].Caption() + view->kTakenLabel[1].Caption();
    ui::test::DragDropAt(Square("e2"), view->kTable, 30, 30); // above the board
    EXPECT_EQ(Board(), "rnbqkbnr/pppppppp/......../......../......../......../PPPP.PPP/RNBQKBNR");
    EXPECT_NE(view->kTakenLabel[0].Caption() + view->kTakenLabel[1].Caption(), taken);
    ui::test::DragDropAt(Square("e3"), view->kTable, 30, 30); // an empty square
    ui::test::DragDrop(Square("d2"), Square("d4"));           // onto a square: no drop handler
    EXPECT_EQ(Board(), "rnbqkbnr/pppppppp/......../......../......../......../PPPP.PPP/RNBQKBNR");
    EXPECT_TRUE(abends.empty());
}

TEST_F(BoardAndPopups, FlipTurnsTheBoardAndTwiceGivesItBack) {
    ASSERT_TRUE(Load(kNestedGame));
    const int32_t first = view->Get_Board()->Get_Orientation();
    const float a1 = Square("a1").Top();
    board_menu(Square("h8"), view->popM1F);
    EXPECT_NE(view->Get_Board()->Get_Orientation(), first);
    EXPECT_LT(Square("a1").Top(), a1);
    board_menu(Square("h8"), view->popM1F);
    EXPECT_EQ(view->Get_Board()->Get_Orientation(), first);
    EXPECT_FLOAT_EQ(Square("a1").Top(), a1);
}

TEST_F(BoardAndPopups, TheGridsRightButtonOpensItsPopupOnlyWhenTheHostAllowsIt) {
    ASSERT_TRUE(Load(kNestedGame));
    ClickCell(1, 1);
    TakeEvents();
    // Refused, the right press opens nothing.
    RightClickCell(2, 1, nullptr);
    EXPECT_EQ(view->popG1ET.Caption(), "Add/Edit Tags");
    ClickCell(2, 1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MoveSelected 2,1"}));

    view->Let_AllowListRClick(true);
    bool shown = false;
    ::quillpad::testing::WhenShown("fedittags", [&](ui::Form& f) {
        shown = true;
        EXPECT_FALSE(dynamic_cast<quillpad::fedittags&>(f).kDoneButton.Caption().empty());
        ui::test::Click(dynamic_cast<quillpad::fedittags&>(f).kDoneButton);
    });
    RightClickCell(4, 2, &view->popG1ET);
    EXPECT_TRUE(shown);
    EXPECT_EQ(view->popG1ET.Caption(), "View Tags");
    EXPECT_TRUE(TakeEvents().empty()) << "the selection stays";
    EXPECT_EQ(Selected(), "W2");
}

TEST_F(BoardAndPopups, TypingIntoTheCommentBoxMarksTheGameChangedAtEachDifference) {
    ASSERT_TRUE(Load(kNestedGame));
    ClickCell(3, 2); // Nc6 {a comment}
    EXPECT_EQ(view->kComment.Text(), "a comment");
    TakeEvents();
    view->kComment.SetFocus();
    ui::DoEvents();
    ui::test::Type(view->kComment, "s");
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"GameChanged"}));
    EXPECT_TRUE(view->Get_GameChanged());
    // Showing another move's comment raises nothing.
    view->kTable.SetFocus();
    ui::DoEvents();
    ClickCell(1, 1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MoveSelected 1,1"}));
}

TEST_F(BoardAndPopups, ADisabledControlStillSelectsMoves) {
    ASSERT_TRUE(Load(kNestedGame));
    view->Let_Enabled(false);
    EXPECT_FALSE(view->Get_Enabled());
    ClickCell(1, 2);
    EXPECT_EQ(Selected(), "B1");
    view->Let_Enabled(true);
}

} // namespace
} // namespace quillview::test
