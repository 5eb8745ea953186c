/*
 * Sets up positions in the diagram window as a user would, by dragging, clicking and choosing from
 * menus, and reads the result back from the board, the labels and the settings file. Settings a
 * test depends on are written before `open()`, which starts the window with them. A board image is
 * 64 characters from a1 along each rank to h8, with a blank for an empty square, so index 4 is e1
 * and index 60 is e8.
 */
#include "diagramfixture.h"

#include "kernel/runtime_error.h"

using namespace diagramtest;
using diagram::Variant;

using PositionSetup = DiagramFixture;

TEST_F(PositionSetup, FirstStartShowsAnEmptyBoardWithTheBoxAtTheRight) {
    diagram::fDiagram& w = open();
    EXPECT_EQ(w.Caption(), "Orvanta\x99 Diagram Utility");
    EXPECT_EQ(board().Get_BoardImage(), std::string(64, ' '));
    EXPECT_EQ(w.WindowState(), ui::vbNormal);
    EXPECT_GE(w.Width(), 7020);
    EXPECT_GE(w.Height(), 5775);
    EXPECT_EQ(w.BoxManSize(), 18);
    EXPECT_EQ(board().Get_ManSize(), 18);
    EXPECT_EQ(w.Table().Captured()->Get_ManSize(), 18);
    // The box: "X" and two columns of six men, square cells, flush with the right edge,
    // centred on the board's height, beside the whole table.
    float side = box("K").Height();
    EXPECT_EQ(box("K").Width(), side);
    EXPECT_EQ(w.kBox.Width(), 2 * side);
    EXPECT_EQ(w.kBox.Left() + w.kBox.Width(), w.ScaleWidth());
    ui::PictureBox& kBoard = w.kTableControls.kBoard;
    // One twip of slack covers rounding when the height difference is halved.
    EXPECT_NEAR(w.kBox.Top(), kBoard.Top() + (kBoard.Height() - w.kBox.Height()) / 2, 1);
    EXPECT_LE(w.kTableControls.kTable.Width(), w.kBox.Left());
    EXPECT_LE(w.kTableControls.kTable.Height(), w.ScaleHeight());
    // A box label's tag holds the man's letter and its caption the chess font's character for it.
    // Index 7, for example, is the black queen: tag "q", caption "w". Indexes 0 to 5 fill the left
    // column and 6 to 11 the right one.
    for (int i = 0; i < 12; ++i) {
        std::string man(1, "KQRBNPkqrbnp"[i]);
        EXPECT_EQ(w.kBoxLabel[int16_t(i)].Tag(), man);
        EXPECT_EQ(w.kBoxLabel[int16_t(i)].Caption(), std::string(1, "kqrbnplwtvmo"[i]));
        EXPECT_EQ(w.kBoxLabel[int16_t(i)].Left(), i < 6 ? 0 : side);
    }
}

// A position set up by dragging men from the box, moving them and taking them off.
TEST_F(PositionSetup, DraggingMenBuildsAPosition) {
    open();
    drag(box("Q"), square("e4"));
    EXPECT_EQ(board().Get_Man("e4"), "Q");
    drag(box("r"), square("d5"));
    // Dropping on an occupied square replaces the man there, whatever its colour.
    drag(box("Q"), square("d5"));
    EXPECT_EQ(board().Get_Man("d5"), "Q") << "the queen replaces the rook";
    EXPECT_EQ(box("Q").Caption(), "q") << "the box keeps its men";
    drag(box("K"), square("e1"));
    drag(box("k"), square("e8"));
    drag(box("P"), square("e2"));
    drag(square("e2"), square("e4"));
    EXPECT_EQ(board().Get_Man("e2"), " ");
    EXPECT_EQ(board().Get_Man("e4"), "P");
    drag(square("c3"), square("e4"));
    EXPECT_EQ(board().Get_Man("e4"), " ") << "an empty square dragged on a man empties both";
    drag(box("X"), square("d5"));
    EXPECT_EQ(board().Get_Man("d5"), " ");
    drag(box("X"), window->kTableControls.kRankLabel[0]);
    EXPECT_EQ(board().Get_Man("e1"), "K") << "X dropped off the board changes nothing";
    // A box man dropped back on the box places nothing, so the image below holds just the two
    // kings.
    drag(box("N"), window->kBox);
    std::string image(64, ' ');
    image[4] = 'K';
    image[60] = 'k';
    EXPECT_EQ(board().Get_BoardImage(), image);
}

TEST_F(PositionSetup, MenDraggedOffTheBoardShowAmongTheCaptured) {
    open();
    board().SetStartingPosition();
    // Targets and squares are paired by index, so a2 goes to the box's queen and g8 to a captured
    // label. Even a box man or a label takes the dragged man off the board.
    ui::Control* targets[] = {&box("Q"), &box("X"), &window->kTableControls.kRankLabel[3],
                              &window->kTableControls.kFileLabel[5],
                              &window->kTableControls.kCapturedLabel[1]};
    const char* from[] = {"a2", "b2", "c2", "d1", "g8"};
    for (int i = 0; i < 5; ++i) {
        drag(square(from[i]), *targets[i]);
        EXPECT_EQ(board().Get_Man(from[i]), " ") << from[i];
    }
    // The board's frame and the window's free space.
    ui::test::DragDropAt(square("h7"), window->kTableControls.kBoard, 10, 10);
    EXPECT_EQ(board().Get_Man("h7"), " ");
    ui::test::DragDropAt(square("a8"), *window, window->ScaleWidth() - 60, 60);
    EXPECT_EQ(board().Get_Man("a8"), " ");
    // White has lost the queen and three pawns, Black a rook, a knight and a pawn. The strings
    // follow the rank of the men and not the order of the drags: the queen left after the pawns
    // but stands first.
    EXPECT_EQ(board().CapturedManString(1), "QPPP");
    EXPECT_EQ(board().CapturedManString(2), "rnp");
    // The captions use the font's characters and put pawns on a line of their own: below the queen
    // for White, above the rook and knight ("tm") for Black.
    EXPECT_EQ(window->kTableControls.kCapturedLabel[2].Caption(), "q\r\nppp");
    EXPECT_EQ(window->kTableControls.kCapturedLabel[1].Caption(), "o\r\ntm");
}

TEST_F(PositionSetup, ChoosingABoxManAndClickingSquares) {
    open();
    ui::test::Click(square("a1"));
    EXPECT_EQ(board().Get_Man("a1"), " ") << "nothing chosen yet: a click empties";
    ui::test::Click(box("n"));
    EXPECT_EQ(box("n").BackColor(), 0x00FF00);
    // The chosen man stays chosen, so one choice in the box serves several clicks.
    for (const char* s : {"b8", "g8", "c6"})
        ui::test::Click(square(s));
    EXPECT_EQ(board().Get_Man("b8") + board().Get_Man("g8") + board().Get_Man("c6"), "nnn");
    ui::test::Click(box("X"));
    EXPECT_EQ(box("X").BackColor(), 0x00FF00);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(window->kBoxLabel[int16_t(i)].BackColor(), 0xFFFFFF) << "only X is green";
    ui::test::Click(square("g8"));
    EXPECT_EQ(board().Get_Man("g8"), " ");
    EXPECT_EQ(window->SelectedMan(), "");
}

TEST_F(PositionSetup, TheSquareMenu) {
    diagram::fDiagram& w = open();
    board().SetStartingPosition();
    right_click(square("d1"), w.popSG.get());
    EXPECT_TRUE(board().Square("d1")->Get_Ghost());
    // A ghosted man counts as captured although it still stands on its square.
    EXPECT_EQ(board().CapturedManString(1), "Q");
    // Choosing the same item again takes the ghost off; the check mark seen afterwards is the one
    // the menu had when it opened.
    right_click(square("d1"), w.popSG.get());
    EXPECT_TRUE(w.popSG->Checked() && w.popSG->Enabled());
    EXPECT_FALSE(board().Square("d1")->Get_Ghost());

    // The colour dialog takes its answer while the menu choice runs, so the answer must already be
    // waiting.
    prompts.ColorAnswers.push_back(ui::vbYellow);
    right_click(square("e4"), w.popSH.get());
    EXPECT_FALSE(w.popSG->Enabled()) << "an empty square has no ghost";
    EXPECT_FALSE(w.popSG->Checked());
    ASSERT_EQ(prompts.Colors.size(), 1u);
    EXPECT_EQ(prompts.Colors[0].DialogTitle, "Square Highlight Color");
    EXPECT_TRUE(board().Square("e4")->Highlighted());
    EXPECT_EQ(square("e4").BackColor(), ui::vbYellow);
    // On a highlighted square the item removes the highlight without opening the colour dialog, so
    // the count of dialogs stays at 1.
    right_click(square("e4"), w.popSH.get());
    EXPECT_TRUE(w.popSH->Checked());
    EXPECT_FALSE(board().Square("e4")->Highlighted()) << "no colour asked the second time";
    EXPECT_EQ(prompts.Colors.size(), 1u);
    prompts.ColorAnswers.push_back(std::nullopt);
    right_click(square("e5"), w.popSH.get());
    EXPECT_FALSE(board().Square("e5")->Highlighted()) << "cancelled";

    // The click after the menu places the chosen man again.
    ui::test::Click(box("B"));
    // Opens the menu without choosing an item. The left click that follows must act as an ordinary
    // one.
    right_click(square("c4"), nullptr);
    ui::test::Click(square("c4"));
    EXPECT_EQ(board().Get_Man("c4"), "B");

    right_click(square("a1"), w.popSF.get());
    EXPECT_EQ(board().Get_Orientation(), 2);
}

TEST_F(PositionSetup, TheBoardMenu) {
    diagram::fDiagram& w = open();
    board().SetStartingPosition();
    // The ghost and the highlight are set directly, so this test depends on the board menu alone.
    board().Square("e2")->Let_Ghost(true);
    board().Square("e4")->Highlight(ui::vbRed);
    ui::test::ChooseMenu(*w.mnuBF);
    EXPECT_EQ(board().Get_Orientation(), 2);
    EXPECT_TRUE(board().Square("e2")->Get_Ghost()) << "flip keeps ghosts";
    ui::test::ChooseMenu(*w.mnuBF);
    EXPECT_EQ(board().Get_Orientation(), 1);
    ui::test::ChooseMenu(*w.mnuBS);
    EXPECT_EQ(board().Get_BoardImage(), kStart);
    EXPECT_FALSE(board().Square("e2")->Get_Ghost());
    EXPECT_FALSE(board().Square("e4")->Highlighted());
    // The starting position has cleared the highlight, so it is set again to check that clearing
    // the board removes it too.
    board().Square("e4")->Highlight(ui::vbRed);
    ui::test::ChooseMenu(*w.mnuBC);
    EXPECT_EQ(board().Get_BoardImage(), std::string(64, ' '));
    EXPECT_FALSE(board().Square("e4")->Highlighted());
}

// Closing writes the orientation and the place; the next start takes them back, also
// after closing minimised.
TEST_F(PositionSetup, ClosingKeepsOrientationAndPlace) {
    diagram::fDiagram& w = open();
    ui::test::ChooseMenu(*w.mnuBF);
    w.Move(600, 450, 9300, 7200);
    ui::DoEvents();
    // The size is read before minimising, because the stored place must end with the normal size,
    // here ",9300,7200" if the move is taken exactly.
    std::string size = "," + std::to_string(int(w.Width())) + "," + std::to_string(int(w.Height()));
    w.SetWindowState(ui::vbMinimized);
    ui::DoEvents();
    ui::test::ChooseMenu(*w.mnuFX);
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(ini("Appearance", "Orientation"), "2");
    std::string place = ini("WindowStates", "fMain");
    // The first field is the window state, 1 for minimised.
    EXPECT_EQ(place.substr(0, 2), "1,");
    EXPECT_EQ(place.substr(place.size() - size.size()), size);
    // From here `again` and `board()` stand for the newly opened window; `w` belongs to the closed
    // one.
    diagram::fDiagram& again = open();
    EXPECT_EQ(again.WindowState(), ui::vbMinimized);
    EXPECT_EQ(board().Get_Orientation(), 2);
    // The restored window shows whether the normal width survived a start in the minimised state.
    again.SetWindowState(ui::vbNormal);
    ui::DoEvents();
    EXPECT_EQ(again.Width(), 9300);
}

TEST_F(PositionSetup, APlaceSavedOnAnotherScreenIsIgnored) {
    set_ini("WindowStates", "fMain", "0,15,15,9000,7000");
    // No real screen is 1 wide, so the stored place does not fit this screen and the window is
    // centred instead. Taken as stored, its middle would lie at 15 + 9000 / 2 = 4515 twips.
    set_ini("WindowStates", "ScreenWidth", "1");
    diagram::fDiagram& w = open();
    EXPECT_NEAR(w.Left() + w.Width() / 2, ui::Screen().Width() / 2, 30);
}

TEST_F(PositionSetup, ASmallWindowKeepsTheBoxAtZero) {
    diagram::fDiagram& w = open();
    // In so small a window, a box held flush right and centred on the board could get a negative
    // position; it must stop at 0. Minimising is checked for the same reason.
    w.Move(0, 0, 1500, 1200);
    ui::DoEvents();
    EXPECT_GE(w.kBox.Left(), 0);
    EXPECT_GE(w.kBox.Top(), 0);
    EXPECT_EQ(w.kTableControls.kTable.Left(), 0);
    w.SetWindowState(ui::vbMinimized);
    ui::DoEvents();
    EXPECT_GE(w.kBox.Left(), 0);
    EXPECT_GE(w.kBox.Top(), 0);
}

// A chess font that is not installed gives way to the men's letters in "Courier New".
TEST_F(PositionSetup, AMissingChessFontFallsBackToLetters) {
    // "Current" names the section that holds the font's name and its string of men.
    BGenUtil::IniWriteFile("Chess Font", "Current", "Mine", "ovfonts.ini");
    BGenUtil::IniWriteFile("Mine", "FontName", "No Such Chess Font", "ovfonts.ini");
    BGenUtil::IniWriteFile("Mine", "FontString", "((65))bcdefghijkl", "ovfonts.ini");
    open();
    EXPECT_EQ(boarddisplay::BStatic::ChessFontName, "Courier New");
    // The fallback ignores the stored string as well: the caption is the man's own letter, capital
    // for White and small for Black.
    EXPECT_EQ(box("Q").Caption(), "Q");
    EXPECT_EQ(box("n").Caption(), "n");
    board().Let_Man("e4", "K");
    EXPECT_EQ(square("e4").Caption(), "K");
    EXPECT_EQ(square("e4").FontName(), ui::InstalledFontName("Courier New"));
}

TEST_F(PositionSetup, CodesOfTheManStringAreCharacters) {
    BGenUtil::IniWriteFile("Chess Font", "Current", "Coded", "ovfonts.ini");
    BGenUtil::IniWriteFile("Coded", "FontName", "Chess Cases", "ovfonts.ini");
    // A number in double parentheses is a character code: 107 is "k", which makes the string
    // twelve characters long, one for each man. The black queen at index 7 gets "w".
    BGenUtil::IniWriteFile("Coded", "FontString", "((107))qrbnplwtvmo", "ovfonts.ini");
    open();
    EXPECT_EQ(boarddisplay::BStatic::ChessFontString, "kqrbnplwtvmo");
    EXPECT_EQ(box("K").Caption(), "k");
    EXPECT_EQ(box("q").Caption(), "w");
}

TEST_F(PositionSetup, AGhostTravelsWithItsMan) {
    open();
    board().SetStartingPosition();
    board().Square("g1")->Let_Ghost(true);
    drag(square("g1"), square("f3"));
    EXPECT_EQ(board().Get_Man("f3"), "N");
    EXPECT_TRUE(board().Square("f3")->Get_Ghost());
    EXPECT_FALSE(board().Square("g1")->Get_Ghost());
    EXPECT_EQ(square("f3").ForeColor(), 0x808080);
    // The ghosted knight is on the board, yet it still counts as captured after the move.
    EXPECT_EQ(board().CapturedManString(1), "N");
    drag(square("f3"), square("f3"));
    EXPECT_EQ(board().Get_Man("f3"), " ") << "dropped on itself: a click with no man chosen";
}
