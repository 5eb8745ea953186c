// The viewer's game: lines that carry their position, keys counted without seeding, records
// in the raw move list, variations opened at their home cell, a result that leaves the tag,
// tags for viewing only, and the main line's move display.
#include "game_fixture.h"
#include "pgn_standin.h"

namespace chess::gametest {
namespace {

// The viewer's shown list: records what the line asks of it.
struct ViewList : iviewmovelist {
    // The forwarded calls land in this grid, so a test can read from it what reached the shown
    // list. The viewer's own calls leave it untouched.
    GridList Grid;
    // Names of viewer calls in the order they came. Reading or setting the selected move is not
    // logged, so counts taken from this list cover cell selection, loading and restoring alone.
    std::vector<std::string> Calls;
    std::string Selected;
    // imovelist through its grid list
    void Initialize(cgameline& l) override { Grid.Initialize(l); }
    void FreeObjects() override { Grid.FreeObjects(); }
    void ClearMovelist() override { Grid.ClearMovelist(); }
    void RestoreGrid() override { Grid.RestoreGrid(); }
    void SaveTopRow() override { Grid.SaveTopRow(); }
    void InitFirstRow() override { Grid.InitFirstRow(); }
    int32_t AddRecord(CMoveDetail& r) override { return Grid.AddRecord(r); }
    int32_t Get_LastMoveColor() override { return Grid.Get_LastMoveColor(); }
    imovecell* MoveCell(int32_t r, int32_t c) override { return Grid.MoveCell(r, c); }
    int32_t LastGridRow() override { return Grid.LastGridRow(); }
    int32_t LastGridCol() override { return Grid.LastGridCol(); }
    int32_t CurrentRow() override { return Grid.CurrentRow(); }
    int32_t CurrentCol() override { return Grid.CurrentCol(); }
    void SelectCell(int32_t r, int32_t c) override { Grid.SelectCell(r, c); }
    bool CanDeletePrevious() override { return false; }
    void SetResult(const std::string& r) override { Grid.SetResult(r); }
    void FlushComments() override {}
    // the viewer's own members
    void SelectHomeCell() override { Calls.push_back("SelectHomeCell"); }
    void LoadCells() override { Calls.push_back("LoadCells"); }
    void Restore() override { Calls.push_back("Restore"); }
    std::string Get_SelectedMove() override { return Selected; }
    void SelectMove(const std::string& m) override { Selected = m; }
};

// The two factories return different types, and the casts in Raw and Shown depend on that: the raw
// list must be a GridList and the shown one a ViewList.
struct ViewControl : Control {
    bool Get_IsViewer() override { return true; }
    std::shared_ptr<imovelist> NewRawMovelist() override { return std::make_shared<GridList>(); }
    std::shared_ptr<imovelist> NewMovelist() override { return std::make_shared<ViewList>(); }
};

class ViewerGame : public GameTest {
protected:
    // The tracer and PGN file are set before Initialize hands the control to the game. The fixture
    // shares ownership of the PGN file, so a test can set a tag on it and watch the game react.
    void SetUp() override {
        view.Tracer = &tracer;
        view.PGNFile = pgn;
        game->Initialize(&view);
        game->SetStartingPosition();
        game->Let_GameMode(pqxgmPlay);
    }
    GridList& Raw(const std::shared_ptr<cgameline>& l) {
        return *static_cast<GridList*>(l->Get_RawMoveList().get());
    }
    ViewList& Shown(const std::shared_ptr<cgameline>& l) {
        return *dynamic_cast<ViewList*>(l->Get_MoveList().get());
    }
    ViewControl view;
    std::shared_ptr<PGNFile> pgn = std::make_shared<PGNFile>();
};

TEST_F(ViewerGame, MovesAreRecordedInTheRawListWhichIsThePublicList) {
    EXPECT_TRUE(game->Get_IsViewer());
    Play({"e2e4", "e7e5"});
    // This compares pointers: the two getters must return the very same list, not two lists with
    // equal records.
    EXPECT_EQ(game->Get_MoveList(), Main()->Get_RawMoveList());
    // 2 means Black's move was recorded last; 0 in the shown grid means no record got there.
    EXPECT_EQ(Raw(Main()).LastColor, 2);
    EXPECT_EQ(Shown(Main()).Grid.LastColor, 0);
    EXPECT_EQ(game->VariationBuffer(1), "\r\ne4 e5");
    EXPECT_EQ(Main()->NullMove("e2", "e4", 1, "Q", "lost", "!", 0), 0);
    // Rows and move columns count from 1. e4 and e5 fill row 1, so White's null move lands in row
    // 2, column 1, without the squares and comment passed to it.
    auto md = Raw(Main()).Rows[2][1].Md;
    EXPECT_EQ(md->Get_MoveSquare(mdbaBefore), "");
    EXPECT_EQ(md->Get_Comment(), "");
    EXPECT_EQ(md->Get_EPSquare(mdbaBefore), "-");
    game->AddNullMove(); // the viewer has none
    // Still 1, from White's null move above. A recorded null move for Black would have made it 2.
    EXPECT_EQ(Raw(Main()).LastColor, 1);
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

TEST_F(ViewerGame, LinesCarryTheirPositionAndKeysAreNotSeeded) {
    game->CreateGameLine("0005");
    auto b = game->CreateGameLine("0006");
    EXPECT_EQ(b->Get_Index(), 3);
    EXPECT_EQ(game->Get_UniqueKey(), "0001");
    game->SelectGameLine(3);
    EXPECT_EQ(game->Get_CurrentLineIndex(), 3);
    // The main line is 1, "0005" is 2 and "0006" is 3. Removing 2 moves "0006" down to 2, and the
    // current index must follow it, so the same line stays current.
    game->DeleteGameLine(game->GamelineKeyToLine("0005"));
    EXPECT_EQ(b->Get_Index(), 2);
    EXPECT_EQ(game->Get_CurrentLineIndex(), 2);
    EXPECT_EQ(game->Get_CurrentKey(), "0006");
    // A line outside the registry is left alone.
    auto stray = std::make_shared<cgameline>();
    stray->Let_GamelineKey("0006");
    stray->Initialize(game);
    // The stray has the key of a registered line, yet neither may go: its board is still there and
    // the count stays at 2.
    game->DeleteGameLine(stray);
    EXPECT_NE(stray->Get_Board(), nullptr);
    EXPECT_EQ(game->Get_GameLines(), 2);
    stray->FreeObjects();
}

TEST_F(ViewerGame, AVariationOpensAtItsHomeCellUnlessAskedToKeepIt) {
    Play({"e2e4", "e7e5"});
    // Row 1, column 2 is e5. The new line becomes current, so c7c5 is played in it as the
    // alternative to e5.
    auto v = Raw(Main()).InsertVariation(1, 2, false);
    Play({"c7c5"});
    EXPECT_EQ(v->Get_Index(), 2);
    // Drops whatever was logged while the variation was made and played.
    Shown(v).Calls.clear();
    game->SelectGameLine(1);
    game->SelectGameLine(2);
    EXPECT_EQ(Shown(v).Calls, (std::vector<std::string>{"SelectHomeCell", "Restore"}));
    // With true the home cell is not selected again, so one Restore joins the two earlier calls,
    // making 3.
    game->SelectGameLineByObject(v, true);
    EXPECT_EQ(Shown(v).Calls.back(), "Restore");
    EXPECT_EQ(Shown(v).Calls.size(), 3u);
    // Every line's raw list takes the relabel of its first row.
    v->Let_FirstMoveNumber(7);
    EXPECT_EQ(Raw(v).Rows[1][0].Txt, "7.");
}

TEST_F(ViewerGame, ResultTagsMainMoveAndClearing) {
    Play({"d2d4"});
    // The tag and the result set next differ on purpose: the game must report the tag's 0-1, while
    // 1-0 goes into the raw grid's cell after d4.
    pgn->TagSet.Let_TagValue("Result", "0-1");
    game->Let_Result("1-0");
    EXPECT_EQ(game->Get_Result(), "0-1");
    EXPECT_EQ(Raw(Main()).Rows[1][2].Txt, "1-0");
    game->ShowPGNTags(true);
    EXPECT_EQ(pgn->TagSet.Views, 1);
    EXPECT_EQ(pgn->TagSet.Edits, 0);
    Shown(Main()).Selected = "W1";
    EXPECT_EQ(game->Get_LastMainMove(), "W1");
    game->SelectMainMove("B1");
    EXPECT_EQ(Shown(Main()).Selected, "B1");
    // Emptied so that the front entry is the first thing ClearGame does.
    tables->Log.clear();
    game->ClearGame();
    EXPECT_EQ(tables->Log.front(), "MoveGridRow 1");
    EXPECT_EQ(game->Get_LastMainMove(), "");
}

TEST_F(ViewerGame, NewGameIsTheStandardStartWithoutADialog) {
    // Starting from setup mode shows that NewGame itself switches to play.
    game->Let_GameMode(pqxgmSetup);
    game->NewGame();
    EXPECT_EQ(view.Dialog.Shown, 0);
    EXPECT_EQ(game->Get_BoardImage(), kStartImage);
    EXPECT_EQ(game->Get_GameMode(), pqxgmPlay);
}

} // namespace
} // namespace chess::gametest
