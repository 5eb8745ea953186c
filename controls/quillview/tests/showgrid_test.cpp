// The show grid through the user's actions: the rows shown after a load, opening and
// closing variations, nested variations one line at a time, going back, and move
// references of the main line.
#include "controls/quillview/tests/fixture.h"

#include "controls/quillview/cmovelist.h"

#include "chess/cgameline.h"
#include "grid/flexgrid.h"
#include "ui/app.h"

#include <chrono>
#include <cstdio>

namespace quillview::test {
namespace {

using ShowGrid = ViewHost;
using Rows = std::vector<std::string>;

const Rows kClosed = {"[Home]|White|Black", "1.|e4|e5",    "+ 2.|Nf3|...", "2.|...|Nc6",
                      "+ 3.|Bb5|...",       "+ 3.|...|a6", "4.|Ba4|*"};

CMovelist& shown_list(chess::cgameline& line) {
    return *dynamic_cast<CMovelist*>(line.Get_MoveList().get());
}

TEST_F(ShowGrid, ALoadShowsEveryLineWithItsVariationsFolded) {
    ASSERT_TRUE(Load(kNestedGame));
    EXPECT_EQ(Grid(), kClosed);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(game().Get_LastMainMove(), "");
    // No spawn row is shown on any line, and each variation starts at its first move.
    for (int32_t i = 1; i <= game().Get_GameLines(); ++i) {
        CMovelist& list = shown_list(*game().Get_GameLine(i));
        for (int32_t r = 1; r <= list.Get_LastShowRow(); ++r)
            for (int32_t c = 1; c <= 2; ++c)
                EXPECT_NE(list.Get_ShowCell(r, c)->Get_CellType(), table::ctSpawn) << i;
        if (i > 1) {
            EXPECT_EQ(list.CurrentRow(), 1) << i;
        }
    }
    // The threat-free spawn rows are numbered in black; marks sit on every number cell.
    EXPECT_TRUE(abends.empty());
}

TEST_F(ShowGrid, ANumberCellOpensAndClosesItsRowAndSelectsAMoveOfIt) {
    ASSERT_TRUE(Load(kNestedGame));
    ClickCell(2, 0);
    EXPECT_EQ(Grid(),
              (Rows{"[Home]|White|Black", "1.|e4|e5", "+ 2.|Nf3|...", ">> 2.|Nc3|...",
                    "> 2.|Bc4|...", "2.|...|Nc6", "+ 3.|Bb5|...", "+ 3.|...|a6", "4.|Ba4|*"}));
    EXPECT_EQ(TakeEvents(), (Rows{"MoveSelected 2,1"}));
    EXPECT_EQ(Selected(), "W2");
    EXPECT_EQ(Board(), "rnbqkbnr/pppp.ppp/......../....p.../....P.../.....N../PPPP.PPP/RNBQKB.R");

    // Black's variation row opens below its own row; the first open row stays open.
    ClickCell(7, 0);
    EXPECT_EQ(Grid()[7], "+ 3.|...|a6");
    EXPECT_EQ(Grid()[8], ">> 3.|...|Nf6");
    EXPECT_EQ(Grid()[3], ">> 2.|Nc3|...");
    EXPECT_EQ(Selected(), "B3");

    ClickCell(2, 0); // closes 2. Nf3
    ClickCell(4, 0); // opens 3. Bb5
    ClickCell(6, 0); // closes 3... a6
    EXPECT_EQ(Grid(), (Rows{"[Home]|White|Black", "1.|e4|e5", "+ 2.|Nf3|...", "2.|...|Nc6",
                            "+ 3.|Bb5|...", ">> 3.|Bc4|...", "+ 3.|...|a6", "4.|Ba4|*"}));
    // A spawn row's number cell opens nothing: it selects the row's move.
    ClickCell(5, 0);
    EXPECT_EQ(Selected(), "W3");
    EXPECT_EQ(Grid().size(), 8u);
    // Closing the last open row gives the grid of the load.
    ClickCell(4, 0);
    EXPECT_EQ(Grid(), kClosed);
    EXPECT_TRUE(abends.empty());
}

TEST_F(ShowGrid, VariationsUnfoldOneLineAtATimeAndKeepTheirSelection) {
    ASSERT_TRUE(Load(kNestedGame));
    ClickCell(2, 0);
    ClickCell(3, 1); // the spawn cell of 2. Nc3
    EXPECT_EQ(Selected(), "W2");
    EXPECT_EQ(Board(), "rnbqkbnr/pppp.ppp/......../....p.../....P.../..N...../PPPP.PPP/R.BQKBNR");
    TakeEvents();
    DblClickCell(3, 1);
    EXPECT_EQ(Grid(), (Rows{"[Back]|White|Black", "+ 2.|Nc3|Nf6", "3.|f4|"}));
    EXPECT_EQ(Selected(), "W2");
    EXPECT_EQ(game().Get_CurrentGameLine()->Get_BackLineKey(), "MAIN");

    // The nested variation opens in its own line's grid.
    ClickCell(1, 0);
    EXPECT_EQ(Grid(), (Rows{"[Back]|White|Black", "+ 2.|Nc3|Nf6", ">> 2.|...|Bc5", "3.|f4|"}));
    EXPECT_EQ(Selected(), "B2");
    ClickCell(2, 2);
    DblClickCell(2, 2);
    EXPECT_EQ(Grid(), (Rows{"[Back]|White|Black", "2.|...|Bc5", "3.|Na4|"}));
    EXPECT_EQ(Selected(), "B2");
    ClickCell(2, 1);
    EXPECT_EQ(Selected(), "W3");

    // "[Back]" shows the line it branches from at that line's own last selection.
    ClickCell(0, 0);
    EXPECT_EQ(Grid(), (Rows{"[Back]|White|Black", "+ 2.|Nc3|Nf6", ">> 2.|...|Bc5", "3.|f4|"}));
    EXPECT_EQ(Selected(), "B2");
    ClickCell(0, 0);
    EXPECT_EQ(Grid()[3], ">> 2.|Nc3|...");
    EXPECT_EQ(Selected(), "W2");
    // Opened from its spawn cell a variation starts at its first move again; its rows stay
    // as the user left them.
    DblClickCell(3, 1);
    EXPECT_EQ(Grid(), (Rows{"[Back]|White|Black", "+ 2.|Nc3|Nf6", ">> 2.|...|Bc5", "3.|f4|"}));
    EXPECT_EQ(Selected(), "W2");
    EXPECT_TRUE(abends.empty());
}

TEST_F(ShowGrid, AOneMoveVariationStaysClosedAndAManualHostOpensVariationsItself) {
    ASSERT_TRUE(Load(kNestedGame));
    ClickCell(2, 0);
    ClickCell(4, 1); // 2. Bc4, alone
    DblClickCell(4, 1);
    EXPECT_EQ(game().Get_CurrentGameLine()->Get_GamelineKey(), "MAIN");

    view->Let_ManualVariations(true);
    ClickCell(3, 1);
    TakeEvents();
    DblClickCell(3, 1);
    EXPECT_EQ(game().Get_CurrentGameLine()->Get_GamelineKey(), "MAIN");
    EXPECT_EQ(TakeEvents().back(), "VariationSelected 2"); // the line's 1-based index
    game().SelectGameLine(2);
    EXPECT_EQ(Grid(), (Rows{"[Back]|White|Black", "+ 2.|Nc3|Nf6", "3.|f4|"}));
}

// A cell shows every comment of its move, and is bold when it has one: a spawn cell the
// variation's opening comment and the comment after its first move, which its record does not
// hold; a variation's first move its opening comment too.
TEST_F(ShowGrid, ACellShowsEveryCommentOfItsMoveAndIsBoldForThem) {
    struct Look {
        std::vector<std::pair<int32_t, int32_t>> clicks; // the last selects the cell
        const char* comment;
    };
    struct Case {
        const char* moves;
        std::vector<Look> looks;
    } cases[] = {
        {"1. e4 (1. d4 {Closed}) 1... e5 *", {{{{1, 0}, {2, 1}}, "Closed"}}},
        {"1. e4 e5 2. Nf3 Nc6 3. Bb5 ({Or} 3. Bc4? { Also played! }) 3... a6 *",
         {{{{3, 0}, {4, 1}}, "Or\r\nAlso played!"}, {{{4, 1}}, "Or\r\nAlso played!"}}},
        // The first move's own comment stands after its variations.
        {"1. e4 e5 2. Nf3 (2. d4 ({Or} 2. c4) {The centre}) 2... Nc6 *",
         {{{{2, 0}, {3, 1}}, "The centre"},
          {{{3, 1}, {-1, -1}, {1, 1}}, "The centre"},
          {{{1, 0}, {2, 1}}, "Or"}}},
        {"1. e4 e5 2. Nf3 ({Also} 2. d4 exd4) 2... Nc6 *",
         {{{{2, 0}, {3, 1}}, "Also"}, {{{3, 1}, {-1, -1}, {1, 1}}, "Also"}, {{{1, 2}}, ""}}},
        {"1. e4 e5 ({Sharper} 1... c5 {The Sicilian} 2. Nf3) 2. Nf3 *",
         {{{{1, 0}, {2, 2}}, "Sharper\r\nThe Sicilian"},
          {{{2, 2}, {-1, -1}, {1, 2}}, "Sharper\r\nThe Sicilian"}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(std::string("[Event \"C\"]\n[Result \"*\"]\n\n") + c.moves + "\n"));
        for (const Look& look : c.looks) {
            // {-1, -1}: a double click on the cell clicked before.
            std::pair<int32_t, int32_t> last;
            for (auto [r, col] : look.clicks) {
                if (r < 0)
                    DblClickCell(last.first, last.second);
                else
                    ClickCell(r, col);
                if (r >= 0) last = {r, col};
            }
            SCOPED_TRACE(std::string(c.moves) + " at " + std::to_string(last.first) + "," +
                         std::to_string(last.second));
            EXPECT_EQ(view->kComment.Text(), look.comment);
            ui::FlexGrid& grid = view->kMoveGrid;
            EXPECT_EQ(grid.Row(), last.first);
            EXPECT_EQ(grid.Col(), last.second);
            EXPECT_EQ(grid.CellFontBold(), *look.comment != 0);
        }
        // Back to the main line, whatever the last look left.
        while (!game().Get_CurrentGameLine()->Get_IsMain())
            Key(ui::vbKeyEscape);
    }
    EXPECT_TRUE(abends.empty());
}

// The main line's position is its own selection, whatever line the grid shows.
TEST_F(ShowGrid, TheMainLinePositionIsReadAndSetByMoveReference) {
    ASSERT_TRUE(Load(kNestedGame));
    game().SelectMainMove("w3");
    EXPECT_EQ(game().Get_LastMainMove(), "W3");
    EXPECT_EQ(Selected(), "W3");
    game().SelectMainMove(" b3 "); // its row carries the marker before the number
    EXPECT_EQ(game().Get_LastMainMove(), "B3");
    for (const char* missing : {"X12", "W", "", "W30", "B4"}) {
        game().SelectMainMove(missing);
        EXPECT_EQ(game().Get_LastMainMove(), "B3") << missing;
    }
    CMovelist& main = shown_list(*game().Get_GameLine(1));
    EXPECT_EQ(main.SelectMoveRef("X12"), 1);
    EXPECT_EQ(main.SelectMoveRef("W4"), 0);

    ClickCell(2, 0);
    ClickCell(3, 1);
    DblClickCell(3, 1);
    ClickCell(2, 1); // 3. f4 of the variation
    EXPECT_EQ(Selected(), "W3");
    EXPECT_EQ(game().Get_LastMainMove(), "W2");
    EXPECT_TRUE(abends.empty());
}

TEST_F(ShowGrid, ALineWithoutVariationsShowsItsRowsOneForOne) {
    ASSERT_TRUE(Load("[Event \"Plain\"]\n[Result \"1-0\"]\n\n1. d4 d5 2. c4 1-0\n"));
    EXPECT_EQ(Grid(), (Rows{"[Home]|White|Black", "1.|d4|d5", "2.|c4|1-0"}));
    CMovelist& main = shown_list(*game().Get_GameLine(1));
    int32_t r = -1, c = -1;
    main.get_last_move_rc(r, c);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(main.Get_LastShowCol(), 2);
    main.set_top_row(0);
    main.set_top_row(view->kMoveGrid.Rows());
    EXPECT_EQ(view->kMoveGrid.TopRow(), 1);
}

// A set-up position without moves numbers its row by the move its FEN gives; with Black to
// move the row shows the dots and the result after them.
TEST_F(ShowGrid, APositionWithoutMovesShowsTheNumberOfItsNextMove) {
    struct Case {
        const char* Fen;
        Rows Grid;
    } cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", {"[Home]|White|Black", "1.|*|"}},
        {"4k3/8/8/8/8/8/4P3/4K3 b - - 0 12", {"[Home]|White|Black", "12.|...|*"}},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 0", {"[Home]|White|Black", "1.|*|"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(
            Load(std::string("[Event \"P\"]\n[SetUp \"1\"]\n[FEN \"") + c.Fen + "\"]\n\n*\n"))
            << c.Fen;
        EXPECT_EQ(Grid(), c.Grid) << c.Fen;
    }
    ASSERT_TRUE(Load(
        "[Event \"P\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n\n1. e3 *\n"));
    EXPECT_EQ(Grid(), (Rows{"[Home]|White|Black", "1.|e3|*"}));
    ASSERT_TRUE(Load("[Event \"P\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 "
                     "12\"]\n\n12... Kd7 *\n"));
    EXPECT_EQ(Grid(), (Rows{"[Home]|White|Black", "12.|...|Kd7", "|*|"}));
}

// 1,000 moves with 200 variations: a load and a walk through the whole line in well under
// what a user would call a pause.
TEST_F(ShowGrid, ALongGameOpensAndScrollsWithoutAPause) {
    std::string pgn = "[Event \"Long\"]\n[Result \"*\"]\n\n";
    const char* cycle[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    for (int i = 0; i < 1000; ++i) {
        if (i % 2 == 0) pgn += std::to_string(i / 2 + 1) + ". ";
        pgn += std::string(cycle[i % 4]) + " ";
        // Every fifth move has a variation: the other knight instead.
        if (i % 5 == 4)
            pgn +=
                "(" + (i % 2 ? std::to_string(i / 2 + 1) + "... Nc6" : std::string("Nc3")) + ") ";
    }
    pgn += "*\n";
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Load(pgn));
    auto loaded = std::chrono::steady_clock::now();
    EXPECT_EQ(game().Get_GameLines(), 201);
    Key(35); // End
    for (int i = 0; i < 100; ++i)
        Key(38); // Up
    Key(36);     // Home
    ClickCell(3, 0);
    auto walked = std::chrono::steady_clock::now();
    using ms = std::chrono::milliseconds;
#if defined(__SANITIZE_ADDRESS__)
    const long long limit = 30000; // the sanitizers' build runs many times slower
#else
    const long long limit = 3000;
#endif
    EXPECT_LT(std::chrono::duration_cast<ms>(loaded - start).count(), limit);
    EXPECT_LT(std::chrono::duration_cast<ms>(walked - loaded).count(), limit);
    std::printf("load %lld ms, walk %lld ms\n",
                (long long)std::chrono::duration_cast<ms>(loaded - start).count(),
                (long long)std::chrono::duration_cast<ms>(walked - loaded).count());
    EXPECT_TRUE(abends.empty());
}

// A variation that opens with null moves gives, as its own game, its start position and its
// moves with the null moves, as the editor writes them.
TEST_F(ShowGrid, AVariationThatOpensWithNullMovesGivesItsStartAndEveryMove) {
    struct Case {
        const char* game;
        const char* variation;
    };
    const Case cases[] = {
        {"1. e4 e5 2. Nf3 Nc6 (2... nul 3. d4) 3. Bb5 *",
         "[FEN \"rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 0 2\"]\r\nnul d4"},
        {"1. e4 e5 (1... nul 2. nul Nf6 3. d4) 2. Nf3 *",
         "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1\"]\r\nnul nul Nf6 d4"},
        {"1. e4 (1. nul d5 2. d4) e5 *", "\r\nnul d5 d4"},
        {"1. d4 d5 2. c4 (* nul e6) e6 *",
         "[FEN \"rnbqkbnr/ppp1pppp/8/3p4/2PP4/8/PP2PPPP/RNBQKBNR w KQkq - 0 3\"]\r\nnul e6"},
        {"1. e4 e5 2. Nf3 (2. nul Nc6 3. nul) Nc6 *",
         "[FEN \"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2\"]\r\nnul Nc6 nul"},
        {"1. e4 e5 (1... c5 2. Nf3) 2. Nf3 *",
         "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\r\nc5 Nf3"},
        {"1. e4 e5 2. Nf3 Nc6 (2... nul {threat}) 3. Bb5 *",
         "[FEN \"rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 0 2\"]\r\nnul"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(c.game)) << c.game;
        EXPECT_EQ(game().VariationBuffer(2), c.variation) << c.game;
    }
    EXPECT_TRUE(abends.empty()) << abends.front();
}

} // namespace
} // namespace quillview::test
