// Moves by dragging men, set-up from the box of men, the board popup and a picture of the
// hosted control.
#include "controls/quillpad/tests/fixture.h"

#include "chess/cboard.h"
#include "chess/cgame.h"
#include "controls/quillpad/dialogs/fnewgame.h"
#include "controls/quillpad/dialogs/fpromote.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcomments.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <filesystem>
#include <functional>

namespace quillpad::test {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kStart =
    "rnbqkbnr/pppppppp/......../......../......../......../PPPPPPPP/RNBQKBNR";

TEST_F(PadHost, DraggingAManMakesAMove) {
    game().NewGame();
    game().Let_GameMode(chess::pqxgmPlay);
    TakeEvents();
    ui::test::DragDrop(Square("e2"), Square("e4"));
    EXPECT_EQ(Board(), "rnbqkbnr/pppppppp/......../......../....P.../......../PPPP.PPP/RNBQKBNR");
    Rows e = TakeEvents();
    EXPECT_NE(std::find(e.begin(), e.end(), "GameChanged"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), "MoveSelected 1,1"), e.end());
    EXPECT_TRUE(pad->Get_GameChanged());
    EXPECT_EQ(Grid()[1], "1.|e4|");
    EXPECT_EQ(Square("e4").Caption(), "p"); // White's pawn in the chess font

    // A refused move tells the user and leaves the board; an empty square onto an empty
    // square says nothing.
    ui::test::DragDrop(Square("e7"), Square("e4"));
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "Illegal move");
    ui::test::DragDrop(Square("d4"), Square("d5"));
    EXPECT_EQ(prompts.Messages.size(), 1u);
    // Off the board or from the box nothing happens in play mode.
    ui::test::DragDrop(Square("e7"), pad->kTakenLabel[0]);
    ui::test::DragDrop(pad->kBoxLabel[0], Square("d5"));
    EXPECT_EQ(Board(), "rnbqkbnr/pppppppp/......../......../....P.../......../PPPP.PPP/RNBQKBNR");
    EXPECT_TRUE(abends.empty()) << abends.front();
}

TEST_F(PadHost, AClickOnTheLastMoveAddsOneNullMove) {
    game().NewGame();
    game().Let_GameMode(chess::pqxgmPlay);
    ui::test::Click(Square("a3")); // before the first move: nothing
    EXPECT_EQ(Grid().size(), 2u);
    ui::test::DragDrop(Square("e2"), Square("e4"));
    ui::test::Click(Square("a3"));
    ui::test::Click(Square("a3"));
    EXPECT_EQ(Grid()[1], "1.|e4|nul");
    EXPECT_EQ(Grid().size(), 2u);
}

TEST_F(PadHost, APositionSetUpFromTheBoxIsCompleted) {
    game().NewGame();
    game().Let_GameMode(chess::pqxgmSetup);
    EXPECT_FALSE(pad->kMoveGrid.Visible());
    EXPECT_TRUE(pad->kBox.Visible());
    pad->SetupBoardClear();
    TakeEvents();
    // Box labels hold "KQRBNPkqrbnp" as their tags; a chosen man goes on every square clicked.
    ui::Label& whiteKing = pad->kBoxLabel[0];
    ui::Label& whiteRook = pad->kBoxLabel[2];
    ui::Label& blackKing = pad->kBoxLabel[6];
    ASSERT_EQ(whiteKing.Tag(), "K");
    ui::test::Click(whiteKing);
    EXPECT_EQ(whiteKing.BackColor(), ui::RGB(0, 255, 0));
    ui::test::Click(Square("e1"));
    ui::test::Click(blackKing);
    EXPECT_EQ(whiteKing.BackColor(), ui::vbWhite);
    ui::test::Click(Square("e8"));
    ui::test::Click(whiteRook);
    ui::test::Click(Square("a1"));
    ui::test::Click(Square("h1"));
    ui::test::Click(Square("a8"));
    // A drag moves a man without a move; "X" and a drop off the board remove men.
    ui::test::DragDrop(Square("h1"), Square("h2"));
    ui::test::Click(pad->kBoxClearLabel);
    ui::test::Click(Square("a8"));
    ui::test::DragDrop(Square("h2"), pad->kFileLabel[3]);
    ui::test::DragDrop(pad->kBoxLabel[5], Square("d4"));
    EXPECT_EQ(Board(), "....k.../......../......../......../...P..../......../......../R...K...");
    EXPECT_TRUE(TakeEvents().empty()) << "set-up edits raise no event";

    // A position without Black's king is refused, with the reason.
    ui::test::DragDrop(Square("e8"), pad->kFileLabel[4]);
    EXPECT_EQ(Board(), "......../......../......../......../...P..../......../......../R...K...");
    pad->SetupComplete();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt,
              game().Get_Board()->WhyInvalid(game().Get_Board()->Get_PositionState()));
    EXPECT_FALSE(prompts.Messages[0].Prompt.empty());
    EXPECT_EQ(game().Get_GameMode(), chess::pqxgmSetup);

    // A sound position completes through the popup: play mode, grid shown, event once.
    ui::test::DragDrop(blackKing, Square("e8"));
    ui::test::QueuePopupChoice(&pad->popM1C);
    ui::test::MouseDown(Square("c6"), ui::vbRightButton, 0, 60, 60);
    ui::test::MouseUp(Square("c6"), ui::vbRightButton, 0, 60, 60);
    EXPECT_EQ(game().Get_GameMode(), chess::pqxgmPlay);
    EXPECT_EQ(TakeEvents(), (Rows{"GameModeChanged 2"}));
    EXPECT_TRUE(pad->kMoveGrid.Visible());
    EXPECT_FALSE(pad->kBox.Visible());
    EXPECT_EQ(Board(), "....k.../......../......../......../...P..../......../......../R...K...");
    ui::test::DragDrop(Square("a1"), Square("a7"));
    EXPECT_EQ(Grid()[1], "1.|Ra7|");
    EXPECT_TRUE(abends.empty()) << abends.front();
}

TEST_F(PadHost, TheBoardPopupOffersSetUpItemsOnlyInSetUp) {
    game().NewGame();
    game().Let_GameMode(chess::pqxgmPlay);
    ui::test::QueuePopupChoice(&pad->popM1F);
    ui::test::MouseDown(Square("c6"), ui::vbRightButton, 0, 60, 60);
    ui::test::MouseUp(Square("c6"), ui::vbRightButton, 0, 60, 60);
    EXPECT_FALSE(pad->popM1C.Visible());
    EXPECT_EQ(pad->Get_Board()->Get_Orientation(), chess::pqxwbcBlack);
    // The right click left no mark behind: the next click acts.
    ui::test::DragDrop(Square("e2"), Square("e4"));
    EXPECT_EQ(Grid()[1], "1.|e4|");

    game().Let_GameMode(chess::pqxgmSetup);
    ui::test::QueuePopupChoice(&pad->popM1S);
    ui::test::MouseDown(pad->kTakenLabel[0], ui::vbRightButton, 0, 30, 30);
    ui::test::MouseUp(pad->kTakenLabel[0], ui::vbRightButton, 0, 30, 30);
    EXPECT_TRUE(pad->popM1C.Visible());
    EXPECT_EQ(Board(), "rnbqkbnr/pppppppp/......../......../....P.../......../PPPPPPPP/RNBQKBNR");
    pad->SetupBoardClear();
    EXPECT_EQ(Board(), "......../......../......../......../......../......../......../........");
}

TEST_F(PadHost, APawnPromotesThroughThePicker) {
    ASSERT_TRUE(
        Load("[Event \"?\"]\n[SetUp \"1\"]\n[FEN \"8/P6k/8/8/8/8/8/K7 w - - 0 1\"]\n\n*\n"));
    game().Let_Result(""); // a line with a result takes no moves
    bool asked = false;
    std::function<void(ui::Form&)> pick = [&](ui::Form& f) {
        auto& picker = dynamic_cast<fpromote&>(f);
        for (int16_t i = 0; i < 4; ++i)
            if (picker.kBoxSquare.Exists(i) && picker.kBoxSquare[i].Tag() == "N") {
                asked = true;
                ui::test::Click(picker.kBoxSquare[i]);
                return;
            }
        ::quillpad::testing::WhenShown("fpromote", pick); // its men not drawn yet
    };
    ::quillpad::testing::WhenShown("fpromote", pick);
    ui::test::DragDrop(Square("a7"), Square("a8"));
    EXPECT_TRUE(asked);
    EXPECT_EQ(Board().substr(0, 8), "N.......");
    EXPECT_EQ(Grid()[1].substr(Grid()[1].find('|')), "|a8=N|");
}

TEST_F(PadHost, SetupWindowEditsTheMainLinesStart) {
    game().NewGame();
    game().Let_GameMode(chess::pqxgmSetup);
    TakeEvents();
    ::quillpad::testing::WhenShown("fnewgame", [](ui::Form& f) {
        auto& dialog = dynamic_cast<fnewgame&>(f);
        dialog.kColorToMove[2].SetValue(true);
        dialog.kFirstMoveNumber.SetText("12");
        ui::test::Click(dialog.kDoneButton);
    });
    ui::test::QueuePopupChoice(&pad->popM1W);
    ui::test::MouseDown(Square("d5"), ui::vbRightButton, 0, 60, 60);
    ui::test::MouseUp(Square("d5"), ui::vbRightButton, 0, 60, 60);
    Rows e = TakeEvents();
    EXPECT_NE(std::find(e.begin(), e.end(), "GameChanged"), e.end());
    EXPECT_EQ(Grid()[1], "12.|...|") << "Black's first move opens the row";
    pad->SetupComplete();
    EXPECT_EQ(game().Get_GameMode(), chess::pqxgmPlay);
    ui::test::DragDrop(Square("e7"), Square("e5"));
    EXPECT_EQ(Grid()[1], "12.|...|e5");
}

// A position from a FEN without moves shows the move its FEN gives, with the dots and the
// result after them when Black is to move.
TEST_F(PadHost, AFenWithoutMovesIsNumberedByItsFullMoveField) {
    struct Case {
        const char* Fen;
        const char* Row;
    } cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "1.|*|"},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 0", "1.|*|"},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 3 40", "40.|*|"},
        {"4k3/8/8/8/8/8/4P3/4K3 b - - 0 12", "12.|...|*"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(
            Load(std::string("[Event \"P\"]\n[SetUp \"1\"]\n[FEN \"") + c.Fen + "\"]\n\n*\n"))
            << c.Fen;
        EXPECT_EQ(Grid()[1], c.Row) << c.Fen;
        // Saved and loaded again, the position keeps its number.
        std::string saved;
        game().GetSaveBuffer(saved, 0, 0, false, chess::pqxpfImport);
        ASSERT_TRUE(Load(saved)) << saved;
        EXPECT_EQ(Grid()[1], c.Row) << saved;
    }
    // Black's first move goes beside the dots once the result is cleared.
    game().Let_Result("");
    EXPECT_EQ(Grid()[1], "12.|...|");
    ui::test::DragDrop(Square("e8"), Square("d7"));
    EXPECT_EQ(Grid()[1], "12.|...|Kd7");
}

TEST_F(PadHost, AClickOnASquareBeforeTheFirstMoveAddsNoNullMove) {
    game().NewGame();
    game().Let_GameMode(chess::pqxgmPlay);
    ui::test::Click(Square("e2"));
    EXPECT_EQ(Grid(), (Rows{"[Home]|White|Black", "1.||"}));
    ui::test::DragDrop(Square("e2"), Square("e4"));
    ui::test::Click(Square("h3"));
    EXPECT_EQ(Grid().back(), "1.|e4|nul");
}

TEST_F(PadHost, TheDividerIsDraggedWithinItsBounds) {
    game().NewGame();
    game().Let_GameMode(chess::pqxgmPlay);
    ui::PictureBox& d = pad->kDivider;
    const float w = d.Width();
    const float start = d.Left();
    ui::test::MouseMove(d, ui::vbLeftButton, 0, -300, 10); // no press yet: nothing
    EXPECT_EQ(d.Left(), start);
    ui::test::MouseDown(d, ui::vbRightButton, 0, 1, 10); // the right button starts no drag
    ui::test::MouseMove(d, ui::vbRightButton, 0, -300, 10);
    ui::test::MouseUp(d, ui::vbRightButton, 0, 1, 10);
    EXPECT_EQ(d.Left(), start);
    // A left-button drag moves the divider, never closer than twice its width to an edge,
    // and the grid follows it. (The offscreen platform adds moves of its own at its pointer
    // position, so only the bounds are certain.)
    ui::test::MouseDown(d, ui::vbLeftButton, 0, 1, 10);
    ui::test::MouseMove(d, ui::vbLeftButton, 0, -600, 10);
    EXPECT_NE(d.Left(), start);
    EXPECT_GT(d.Left(), 2 * w);
    EXPECT_LT(d.Left(), float(pad->Get_ctlWidth()) - 2 * w);
    EXPECT_EQ(pad->kMoveGrid.Left(), d.Left() + w);
    ui::test::MouseUp(d, ui::vbLeftButton, 0, 1, 10);
    const float dropped = d.Left();
    ui::test::MouseMove(d, 0, 0, 200, 10);
    EXPECT_EQ(d.Left(), dropped);
}

TEST_F(PadHost, ResizingKeepsTheDividerInsideAndTheTableShrunk) {
    pad->Move(0, 0, 3000, 4000);
    EXPECT_EQ(pad->kDivider.Width(), 5 * ui::Screen().TwipsPerPixelX());
    EXPECT_LE(pad->kDivider.Left() + 2 * pad->kDivider.Width(), 3000.0f);
    EXPECT_EQ(pad->Get_MinWidth(), int32_t(pad->kTable.Width()));
    EXPECT_EQ(pad->Get_MinHeight(), int32_t(pad->kTable.Height()));
    EXPECT_EQ(pad->kTable.Left(), 0.0f);
    EXPECT_TRUE(abends.empty()) << abends.front();
}

TEST_F(PadHost, ADisabledTableTakesNoMoves) {
    game().NewGame();
    game().Let_GameMode(chess::pqxgmPlay);
    pad->Let_Enabled(false);
    ui::test::DragDrop(Square("e2"), Square("e4"));
    EXPECT_EQ(Board(), kStart);
    EXPECT_TRUE(pad->kMoveGrid.EffectivelyEnabled());
}

TEST_F(PadHost, APictureOfTheHostedControl) {
    // A game played on the board, its last move selected: the board is live, not greyed.
    game().NewGame();
    game().Let_GameMode(chess::pqxgmPlay);
    for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5c6", "d7c6"}) {
        std::string s = m;
        ui::test::DragDrop(Square(s.substr(0, 2)), Square(s.substr(2, 2)));
    }
    ASSERT_EQ(Grid()[4], "4.|Bxc6|dxc6");
    EXPECT_EQ(Board(), "r.bqkbnr/.pp..ppp/p.p...../....p.../....P.../.....N../PPPP.PPP/RNBQK..R");
    // As the editor shows it: the last move marked, the comment box under the table, and the
    // control as wide as the table and the grid beside it.
    pad->Get_Board()->Let_HighlightMoves(true);
    pad->Get_Comments()->Let_Style(table::pqxcsNormal);
    pad->kComment.SetFocus();
    ui::test::Type(pad->kComment, "The exchange variation.");
    ui::test::PressKey(pad->kComment, 27);
    const float px = ui::Screen().TwipsPerPixelX();
    const float wide =
        pad->kBoard.Width() + pad->kDivider.Width() + pad->kMoveGrid.Width() + 4 * px;
    pad->Move(0, 0, wide, pad->kTable.Height() + 1200);
    form->Move(0, 0, wide + 600, pad->Height() + 900);
    ui::DoEvents();
    EXPECT_LE(pad->kDivider.Left() - (pad->kBoard.Left() + pad->kBoard.Width()), 4 * px);
    EXPECT_TRUE(pad->kComment.Visible());
    EXPECT_TRUE(pad->kTakenLabel[0].Visible());
    std::string path =
        (std::filesystem::path(::testing::TempDir()) / "quillpad_position.png").string();
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(bin).parent_path() / "quillpad_position.png").string();
    ASSERT_TRUE(ui::test::SavePng(*form, path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
} // namespace quillpad::test
