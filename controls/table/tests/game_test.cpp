// The move list on the chess model's games and lines: moves made on a line's board enter
// its list, variations become lines of the game, results reach the main line.
#include "controls/table/cmovelist.h"

#include "chess/tests/game_fixture.h"
#include "grid/gridmodel.h"

#include <gtest/gtest.h>

namespace table {
namespace {

using chess::gametest::Control;
using chess::gametest::Tables;
using Rows = std::vector<std::string>;

// The control face: the display tables of the chess fixture with a move grid, a comment box
// and an opinion dialog.
struct Face : Tables, imlface {
    Face() {
        grid.SetCols(3);
        grid.SetRows(1);
    }
    ui::FlexGridModel* Get_MoveGrid() override { return &grid; }
    bool Get_HighlightMoves() override { return true; }
    std::string Get_CommentBoxText() override { return box; }
    void Let_CommentBoxText(const std::string& text) override { box = text; }
    bool Get_CommentChanged() override { return boxChanged; }
    void Let_CommentChanged(bool changed) override { boxChanged = changed; }
    std::string GetOpinionString(const std::string&, bool onTop) override {
        askedOnTop = onTop;
        return answer;
    }
    ui::FlexGridModel grid;
    std::string box, answer;
    bool boxChanged = false, askedOnTop = false;
};

struct ListControl : Control {
    std::shared_ptr<chess::imovelist> NewMovelist() override {
        return std::make_shared<CMovelist>();
    }
};

class GameLines : public ::testing::Test {
protected:
    GameLines() : tracer(::testing::TempDir()) {
        tracer.SetAbendNotify(&abends);
        kernel::SetPrompts(&prompts);
        chess::BStatic::Tracer = &tracer;
        control.Tracer = &tracer;
        auto f = std::make_unique<Face>();
        face = f.get();
        game = chess::CGame::Create(&tracer, std::move(f));
        game->Initialize(&control);
        game->SetStartingPosition();
        game->Let_GameMode(chess::pqxgmPlay);
    }
    ~GameLines() override {
        game->ClearGame();
        game.reset();
        chess::BStatic::Tracer = nullptr;
        kernel::SetPrompts(nullptr);
    }
    void Play(std::initializer_list<const char*> moves) {
        for (const char* m : moves) {
            std::string s = m;
            EXPECT_EQ(game->Get_CurrentGameLine()->MovePiece(s.substr(0, 2), s.substr(2, 2), "",
                                                             "", "", 0),
                      0)
                << s;
        }
    }
    CMovelist& List(const std::string& key = "") {
        auto line = key.empty() ? game->Get_CurrentGameLine() : game->GamelineKeyToLine(key);
        return *static_cast<CMovelist*>(line->Get_MoveList().get());
    }
    Rows Texts(CMovelist& list) {
        Rows rows;
        for (int32_t r = 0; r < list.Get_GridRows(); ++r) {
            std::string row;
            for (int32_t c = 0; c <= 2; ++c) {
                if (c) row += "|";
                if (CMovecell* cell = list.MoveCell(r, c)) row += cell->Get_Text();
            }
            rows.push_back(row);
        }
        return rows;
    }
    Rows Grid() {
        Rows rows;
        for (int32_t r = 0; r < face->grid.Rows(); ++r)
            rows.push_back(face->grid.TextMatrix(r, 0) + "|" + face->grid.TextMatrix(r, 1) + "|" +
                           face->grid.TextMatrix(r, 2));
        return rows;
    }

    chess::gametest::AbendLog abends;
    kernel::ScriptedPrompts prompts;
    common::cdebug tracer;
    ListControl control;
    Face* face = nullptr;
    std::shared_ptr<chess::CGame> game;
};

TEST_F(GameLines, MovesOnTheBoardFillTheGrid) {
    Play({"e2e4", "e7e5", "g1f3"});
    EXPECT_EQ(Texts(List()), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|"}));
    EXPECT_EQ(Grid(), Texts(List()));
    EXPECT_EQ(control.Selections.back(), "2,1");
    EXPECT_TRUE(game->Get_Changed());
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

TEST_F(GameLines, AVariationBecomesALineOfTheGame) {
    Play({"e2e4", "e7e5", "g1f3", "b8c6"});
    CMovelist& main = List();
    main.SelectCell(2, 1);
    main.InsertVariation();
    Play({"b1c3", "g8f6"});
    ASSERT_EQ(game->Get_GameLines(), 2);
    EXPECT_EQ(game->Get_CurrentGameLine()->Get_GamelineKey(), "0001");
    EXPECT_EQ(Texts(List()), (Rows{"[Back]|White|Black", "2.|Nc3|Nf6"}));
    EXPECT_EQ(Texts(List("MAIN")), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|...",
                                          "--->2.|Nc3|...", "2.|...|Nc6"}));
    EXPECT_EQ(Grid(), Texts(List()));
    // Back to the main line at the spawn cell, then the variation goes with its line.
    List().SelectCell(0, 0);
    EXPECT_EQ(game->Get_CurrentGameLine()->Get_GamelineKey(), "MAIN");
    EXPECT_EQ(List().CurrentRow(), 3);
    List().DeleteVariation();
    EXPECT_EQ(game->Get_GameLines(), 1);
    EXPECT_EQ(Texts(List()), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|Nc6"}));
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

TEST_F(GameLines, AMoveOfTheWrongSideIsRefused) {
    Play({"e2e4"});
    CMovelist& main = List();
    main.SelectCell(1, 1);
    auto record = main.MoveCell(1, 1)->Get_MoveDetail()->CopyObject();
    EXPECT_EQ(main.AddRecord(*record), 1);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "Black to move.");
}

TEST_F(GameLines, ResultsAndOpinionsThroughTheGame) {
    Play({"e2e4", "e7e5"});
    game->Let_Result("1-0");
    EXPECT_EQ(Texts(List()), (Rows{"[Home]|White|Black", "1.|e4|e5", "|1-0|"}));
    game->Let_Result("");
    EXPECT_EQ(Texts(List()), (Rows{"[Home]|White|Black", "1.|e4|e5"}));
    game->Let_AlwaysOnTop(true);
    face->answer = "!?";
    List().EditOpinion();
    EXPECT_TRUE(face->askedOnTop);
    EXPECT_EQ(List().MoveCell(1, 2)->Get_Text(), "e5!?");
    EXPECT_EQ(Grid()[1], "1.|e4|e5!?");
}

TEST_F(GameLines, ClearGameFreesEveryLine) {
    Play({"e2e4", "e7e5"});
    List().SelectCell(1, 2);
    List().InsertVariation();
    Play({"c7c5"});
    ASSERT_EQ(game->Get_GameLines(), 2);
    game->ClearGame();
    EXPECT_EQ(game->Get_GameLines(), 0);
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

} // namespace
} // namespace table
