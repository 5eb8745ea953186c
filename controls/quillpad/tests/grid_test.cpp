// The move grid: clicks, double clicks on variations and every popup command on a fixture
// game with a variation.
#include "controls/quillpad/tests/fixture.h"

#include "chess/cgame.h"
#include "controls/quillpad/dialogs/fedittags.h"
#include "controls/quillpad/dialogs/fopinion.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "ui/app.h"
#include "ui/testing.h"

namespace quillpad::test {
namespace {

using Rows = std::vector<std::string>;

// The fixture's grid:
//   0 [Home]|White|Black   1 1.|e4|e5   2 2.|Nf3|...   3 --->2.|Nc3|...   4 2.|...|Nc6
//   5 3.|Bb5|a6   6 |*|
class GridGame : public PadHost {
protected:
    GridGame() { EXPECT_TRUE(Load(kVariationGame)); }
    bool has(const Rows& events, const std::string& e) {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
};

TEST_F(GridGame, AClickSelectsTheCellAndKeepsTheFocusOnTheTable) {
    ClickCell(2, 1);
    EXPECT_EQ(TakeEvents(), (Rows{"MoveSelected 2,1"}));
    EXPECT_EQ(Board(), "rnbqkbnr/pppp.ppp/......../....p.../....P.../.....N../PPPP.PPP/RNBQKB.R");
    EXPECT_TRUE(pad->kTable.HasFocus());
}

TEST_F(GridGame, OpinionsFromTheMenu) {
    struct Case {
        ui::Menu quillpad::*item;
        const char* cell;
    };
    const Case cases[] = {{&quillpad::popG1EOE, "e4!"},   {&quillpad::popG1EOQ, "e4?"},
                          {&quillpad::popG1EOEE, "e4!!"}, {&quillpad::popG1EOQQ, "e4??"},
                          {&quillpad::popG1EOEQ, "e4!?"}, {&quillpad::popG1EOQE, "e4?!"},
                          {&quillpad::popG1EOC, "e4"}};
    for (const Case& c : cases) {
        GridMenu(1, 1, (*pad).*c.item);
        EXPECT_EQ(pad->kMoveGrid.TextMatrix(1, 1), c.cell);
        EXPECT_TRUE(has(TakeEvents(), "GameChanged")) << c.cell;
    }
    // "Specify" asks the opinion dialog.
    ::quillpad::testing::WhenShown("fopinion", [](ui::Form& f) {
        auto& dialog = dynamic_cast<fopinion&>(f);
        dialog.kOpinion.SetText("?!");
        ui::test::Click(dialog.kOKButton);
    });
    GridMenu(2, 1, pad->popG1EOS);
    EXPECT_EQ(pad->kMoveGrid.TextMatrix(2, 1), "Nf3?!");
    EXPECT_TRUE(abends.empty()) << abends.front();
}

TEST_F(GridGame, ResultsFromTheMenu) {
    GridMenu(5, 2, pad->popG1TGW);
    EXPECT_EQ(game().Get_TagValue("Result"), "1-0");
    EXPECT_EQ(Grid().back(), "|1-0|");
    EXPECT_TRUE(has(TakeEvents(), "GameChanged"));
    GridMenu(5, 2, pad->popG1TGD);
    EXPECT_EQ(game().Get_TagValue("Result"), "1/2-1/2");
    GridMenu(5, 2, pad->popG1TGC);
    EXPECT_EQ(game().Get_TagValue("Result"), "");
    EXPECT_EQ(Grid().back(), "3.|Bb5|a6");
}

TEST_F(GridGame, DeletionsAndNullMoves) {
    // Not on the last move: no null move; "Delete to end" from Bb5.
    GridMenu(5, 1, pad->popG1DE);
    EXPECT_FALSE(pad->popG1AN.Enabled());
    EXPECT_EQ(Grid().back(), "2.|...|Nc6");
    EXPECT_TRUE(has(TakeEvents(), "GameChanged"));
    GridMenu(4, 2, pad->popG1AN);
    EXPECT_TRUE(pad->popG1AN.Enabled());
    EXPECT_EQ(Grid().back(), "3.|nul|");
    // The variation goes with its spawn cell.
    GridMenu(3, 1, pad->popG1DV);
    EXPECT_TRUE(pad->popG1DV.Enabled());
    EXPECT_EQ(game().Get_GameLines(), 1);
    EXPECT_EQ(Grid(), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|Nc6", "3.|nul|"}));
    // The game begins again at Black's second move.
    GridMenu(2, 2, pad->popG1DP);
    EXPECT_EQ(Grid()[1], "2.|...|Nc6");
    EXPECT_TRUE(abends.empty()) << abends.front();
}

TEST_F(GridGame, VariationsAndThreatsFromTheMenu) {
    // A variation opens at Bb5; the next move on the board fills it.
    GridMenu(5, 1, pad->popG1IV);
    EXPECT_EQ(Grid()[6], "--->3.|???|...");
    ui::test::DragDrop(Square("f1"), Square("c4"));
    EXPECT_EQ(game().Get_GameLines(), 3);
    EXPECT_EQ(Grid()[0], "[Back]|White|Black");
    EXPECT_EQ(Grid()[1], "3.|Bc4|");
    // Back on the main line a threat line is opened and reported once.
    ui::test::PressKey(pad->kTable, 27);
    EXPECT_EQ(Grid()[0], "[Home]|White|Black");
    TakeEvents();
    GridMenu(1, 2, pad->popG1IT);
    Rows e = TakeEvents();
    EXPECT_EQ(std::count(e.begin(), e.end(), "InsertingThreat"), 1);
    EXPECT_EQ(Grid()[2].substr(0, 4), "--->");
}

TEST_F(GridGame, ADoubleClickOnASpawnCellOpensTheVariation) {
    pad->Let_ManualVariations(true);
    ui::test::DblClickAt(pad->kMoveGrid, 0, 0); // the header: nothing
    ClickCell(3, 1);
    TakeEvents();
    ui::test::PressKey(pad->kTable, 13); // Enter switches whatever ManualVariations says
    EXPECT_EQ(Grid()[0], "[Back]|White|Black");
    ui::test::PressKey(pad->kTable, 27);
    EXPECT_EQ(Grid()[0], "[Home]|White|Black");
    TakeEvents();
    // With ManualVariations the host is told the line's index and decides.
    DblClickCell(3, 1);
    Rows e = TakeEvents();
    EXPECT_NE(std::find(e.begin(), e.end(), "VariationSelected 2"), e.end());
    EXPECT_EQ(Grid()[0], "[Home]|White|Black");
    pad->Let_ManualVariations(false);
    DblClickCell(3, 1);
    EXPECT_EQ(Grid()[0], "[Back]|White|Black");
    EXPECT_EQ(Grid()[1], "2.|Nc3|Nf6");
}

// A set-up game and a variation that open with a null move show their own men from the start.
TEST_F(PadHost, NullMovesThatOpenALineShowItsStart) {
    ASSERT_TRUE(Load("[Event \"Set-up\"]\n[Site \"Here\"]\n[Date \"2026.01.02\"]\n[Round \"1\"]\n"
                     "[White \"White\"]\n[Black \"Black\"]\n[Result \"*\"]\n[SetUp \"1\"]\n"
                     "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]\n\n"
                     "1... nul 2. e4 Kd7 (2... nul 3. nul Kf7) *\n"));
    const std::string start =
        "....k.../......../......../......../......../......../....P.../....K...";
    const std::string e4 =
        "....k.../......../......../......../....P.../......../......../....K...";
    EXPECT_EQ(Board(), start);
    ClickCell(1, 2);
    EXPECT_EQ(Grid()[1], "1.|...|nul");
    EXPECT_EQ(Board(), start);
    ClickCell(2, 1);
    EXPECT_EQ(Board(), e4);
    DblClickCell(3, 2);
    ASSERT_EQ(Grid()[0], "[Back]|White|Black");
    EXPECT_EQ(Grid()[1], "2.|...|nul");
    EXPECT_EQ(Board(), e4);
    ClickCell(2, 1);
    EXPECT_EQ(Board(), e4);
    EXPECT_TRUE(abends.empty()) << abends.front();
}

// A variation of a null move only shows in its spawn and as its own line, with its comment,
// and is saved back as it stands.
TEST_F(PadHost, AVariationOfANullMoveOnlyIsShownAndKept) {
    // The null move stands in the place of Black's second move.
    const std::string nf3 =
        "rnbqkbnr/pppp.ppp/......../....p.../....P.../.....N../PPPP.PPP/RNBQKB.R";
    ASSERT_TRUE(Load("1. e4 e5 2. Nf3 Nc6 (2... nul {threat}) 3. Bb5 *"));
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Grid()[3], "--->2.|...|nul");
        EXPECT_EQ(Grid()[4], "3.|Bb5|*");
        DblClickCell(3, 2);
        ASSERT_EQ(Grid()[0], "[Back]|White|Black");
        EXPECT_EQ(Grid().back(), "2.|...|nul");
        ClickCell(1, 2);
        EXPECT_EQ(Board(), nf3);
        std::string text;
        game().GetSaveBuffer(text, 0, 0, false, game().Get_PGNFileType());
        EXPECT_NE(text.find("2.Nf3 Nc6\r\n(\r\n2...nul {threat}\r\n)\r\n3.Bb5 *"),
                  std::string::npos)
            << text;
        ASSERT_TRUE(Load(text)) << text;
    }
    EXPECT_TRUE(abends.empty()) << abends.front();
}

// A variation that opens with two null moves, cut after the first and given a move of the
// other side, is saved and read back as it stands.
TEST_F(PadHost, AVariationCutAfterItsFirstNullMoveLoadsAgain) {
    ASSERT_TRUE(Load("1. e4 e5 (1... nul 2. nul Nf6 3. d4) 2. Nf3 *"));
    DblClickCell(2, 2);
    ASSERT_EQ(Grid()[0], "[Back]|White|Black");
    ASSERT_EQ(Grid()[2], "2.|nul|Nf6");
    GridMenu(2, 1, pad->popG1DE);
    EXPECT_EQ(Grid().back(), "1.|...|nul");
    ui::test::DragDrop(Square("d2"), Square("d4"));
    EXPECT_EQ(Grid().back(), "2.|d4|");
    std::string text;
    game().GetSaveBuffer(text, 0, 0, false, game().Get_PGNFileType());
    ASSERT_TRUE(Load(text)) << text;
    DblClickCell(2, 2);
    EXPECT_EQ(Grid()[2], "2.|d4|");
    ClickCell(2, 1);
    EXPECT_EQ(Board(), "rnbqkbnr/pppppppp/......../......../...PP.../......../PPP..PPP/RNBQKBNR");
    EXPECT_TRUE(abends.empty()) << abends.front();
}

TEST_F(GridGame, ALockedGameOffersOnlyTheTags) {
    game().Let_Locked(true);
    ClickCell(2, 1);
    TakeEvents();
    bool shown = false;
    ::quillpad::testing::WhenShown("fedittags", [&](ui::Form& f) {
        shown = true;
        ui::test::Click(dynamic_cast<fedittags&>(f).kDoneButton);
    });
    GridMenu(5, 2, pad->popG1ET);
    EXPECT_TRUE(shown);
    EXPECT_EQ(pad->popG1ET.Caption(), "View Tags");
    for (ui::Menu* m : {&pad->popG1EO, &pad->popG1TG, &pad->popG1DP, &pad->popG1DE, &pad->popG1AN,
                        &pad->popG1IV, &pad->popG1IT, &pad->popG1DV})
        EXPECT_FALSE(m->Enabled()) << m->Name();
    EXPECT_TRUE(TakeEvents().empty()) << "the selection stays";
}

TEST_F(GridGame, TheTagsStillOpenAfterAnotherInstanceWent) {
    {
        ui::Form other("fOther");
        quillpad second(other, "quillpad2");
    }
    bool shown = false;
    ::quillpad::testing::WhenShown("fedittags", [&](ui::Form& f) {
        shown = true;
        ui::test::Click(dynamic_cast<fedittags&>(f).kDoneButton);
    });
    GridMenu(1, 1, pad->popG1ET);
    EXPECT_TRUE(shown);
    EXPECT_EQ(pad->popG1ET.Caption(), "Add/Edit Tags");
    EXPECT_TRUE(abends.empty()) << abends.front();
}

} // namespace
} // namespace quillpad::test
