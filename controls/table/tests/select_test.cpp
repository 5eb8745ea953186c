// Selection, navigation, move references, the board lock and the host events.
#include "fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace table::test {
namespace {

using Cell = std::pair<int32_t, int32_t>;

struct Selection {
    const char* name;
    const char* script; // run after the game "W:e4 B:e5 W:Nf3 B:Nc6 W:Bb5"
    Cell selected;
};

void PrintTo(const Selection& c, std::ostream* os) {
    *os << c.name;
}

class Navigation : public ::testing::TestWithParam<Selection> {};

TEST_P(Navigation, SelectsTheCell) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3 B:Nc6 W:Bb5");
    Play(h.game, GetParam().script);
    CMovelist& list = h.game.list();
    EXPECT_EQ(Cell(list.CurrentRow(), list.CurrentCol()), GetParam().selected);
    EXPECT_TRUE(h.abends.empty());
}

const Selection kSelections[] = {
    {"LastMoveAfterEntry", "", {3, 1}},
    {"HomeThenNext", "sel:0,0 next", {1, 1}},
    {"PrevFromFirstIsHome", "sel:1,1 prev", {0, 0}},
    {"PrevSteps", "prev prev", {2, 1}},
    {"NextPastLastDoesNothing", "next", {3, 1}},
    {"NumberCellKeepsSelection", "sel:2,0", {3, 1}},
    {"HeaderWhiteGoesHome", "sel:0,1", {0, 0}},
    {"RowPastTheEndSelectsLastRow", "sel:1,1 sel:40,1", {3, 1}},
    {"RowEqualToGridRowsSelectsLastRow", "sel:1,1 sel:4,1", {3, 1}},
    {"NegativeRowDoesNothing", "sel:1,2 sel:-1,1", {1, 2}},
    {"ColumnOutsideDoesNothing", "sel:1,2 sel:1,3", {1, 2}},
    {"LastSelectsLastCell", "sel:1,1 last", {3, 1}},
    {"NextMoveStepsOverSpawn", "sel:2,1 var sel:2,1 nextmove", {4, 2}},
    {"NextAnyTakesSpawn", "sel:2,1 var sel:2,1 next", {3, 1}},
    {"PrevMoveStepsOverSpawn", "sel:2,1 var sel:4,2 prevmove", {2, 1}},
    {"LastWithResultSelectsLastMove", "res:1-0 sel:2,2 last", {3, 1}},
    {"PrevAfterLastWithResult", "res:1-0 sel:1,1 last prev", {2, 2}},
};

INSTANTIATE_TEST_SUITE_P(Moves, Navigation, ::testing::ValuesIn(kSelections),
                         [](const auto& info) { return std::string(info.param.name); });

struct Reference {
    const char* ref;
    int32_t result;
    Cell selected;
};

TEST(SelectMove, ByReference) {
    const Reference refs[] = {
        {"w2", 0, {2, 1}},  {"b1", 0, {1, 2}}, {" W3 ", 0, {3, 1}}, {"B3", 1, {1, 1}},
        {"W 2", 1, {1, 1}}, {"X1", 1, {1, 1}}, {"W", 1, {1, 1}},    {"", 1, {1, 1}},
        {"W9", 1, {1, 1}},  {"b2", 0, {2, 2}},
    };
    for (const Reference& r : refs) {
        Harness h;
        Play(h.game, "W:e4 B:e5 W:Nf3 B:Nc6 W:Bb5 sel:1,1");
        CMovelist& list = h.game.list();
        EXPECT_EQ(list.SelectMove(r.ref), r.result) << r.ref;
        EXPECT_EQ(Cell(list.CurrentRow(), list.CurrentCol()), r.selected) << r.ref;
    }
}

TEST(SelectMove, FindsALaterRowWithTheSameNumber) {
    Harness h;
    // Row 2 holds White's 2nd move with "..." beside it; Black's 2nd move is in row 4.
    Play(h.game, "W:e4 B:e5 W:Nf3 var sel:2,1 B:Nc6");
    CMovelist& list = h.game.list();
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|...",
                                                     "--->2.|???|...", "2.|...|Nc6"}));
    EXPECT_EQ(list.SelectMove("B2"), 0);
    EXPECT_EQ(Cell(list.CurrentRow(), list.CurrentCol()), Cell(4, 2));
}

TEST(SelectCell, RaisesMoveSelectedAsRequestedFirst) {
    Harness h;
    Play(h.game, "W:e4 B:e5");
    h.game.selected.clear();
    CMovelist& list = h.game.list();
    list.SelectCell(1, 0);
    list.SelectCell(9, 1);
    list.SelectCell(-1, 0);
    list.SelectCell(0, 7);
    EXPECT_EQ(h.game.selected, (std::vector<Cell>{{1, 0}, {9, 1}}));
    // The grid keeps its rows; the selection moved to the last row's White move.
    EXPECT_EQ(list.Get_GridRows(), 2);
    EXPECT_EQ(h.game.grid.Rows(), 2);
    EXPECT_EQ(Cell(list.CurrentRow(), list.CurrentCol()), Cell(1, 1));
    EXPECT_TRUE(h.abends.empty());
    EXPECT_TRUE(h.prompts.Messages.empty());
}

TEST(SelectCell, NoEventsWhileLoadingOrForALineNotShown) {
    Harness h;
    Play(h.game, "W:e4 B:e5");
    h.game.selected.clear();
    h.game.loading = true;
    h.game.list().SelectCell(1, 1);
    EXPECT_TRUE(h.game.selected.empty());
    // The board still follows the selection.
    EXPECT_EQ(h.game.cur().board[0], 'C'); // after e4
}

// What the lines show after a step: each line's board, lock and list, the comment box, the
// current line, the host's events and messages.
std::string Shown(Harness& h) {
    std::string out = "current " + h.game.cur().key + " box '" + h.game.box + "'";
    for (const auto& line : h.game.lines) {
        if (!line || !line->list) continue;
        CMovelist& list = *line->list;
        out += "\n" + line->key + " board " + line->board.substr(0, 1) + " locked " +
               std::to_string(line->locked) + " at " + std::to_string(list.CurrentRow()) + "," +
               std::to_string(list.CurrentCol());
        for (const std::string& row : Texts(list))
            out += " " + row;
        out += " comments '" + line->comment + "'";
        for (int32_t r = 1; r < list.Get_GridRows(); ++r)
            for (int32_t c = 1; c <= 2; ++c)
                if (CMovecell* cell = list.MoveCell(r, c); cell && cell->Get_MoveDetail())
                    out += " " + std::to_string(cell->Get_Bold()) + "'" +
                           cell->Get_MoveDetail()->Get_Comment() + "'";
    }
    out += " changed " + std::to_string(h.game.boxChanged);
    for (const Cell& c : h.game.selected)
        out += " sel " + std::to_string(c.first) + "," + std::to_string(c.second);
    for (const kernel::MessageRequest& m : h.prompts.Messages)
        out += " msg " + m.Prompt;
    return out;
}

// Records entered under a load that no board of the lines has played (the list cannot take
// its shortcuts' word that a board holds them), some after a comment was typed, copied or
// handed over: with the shortcuts and without, each step leaves the same boards, locks,
// cells, comments and comment box, and a move entered shows the position after it.
TEST(SelectCell, RecordsEnteredUnderALoadShowWhatTheGeneralStepsShow) {
    const char* scripts[] = {
        "W:e4 B:e5 W:Nf3 B:Nc6 W:Bb5",
        "type W:e4 B:e5 W:Nf3",
        "W:e4 B:e5 W:Nf3 sel:2,1 var B:Nc6 W:Bb5 B:a6 sel:0,0 sel:1,1",
        "W:e4 B:e5 res:1-0 sel:1,1 W:Nf3 sel:1,2 last",
        "W:e4 B:e5 sel:1,2 var W:d4 B:d5 sel:0,0 sel:1,2",
        "W:e4 B:e5 W:Qh5 B:Nc6 W:Qxf7#",
        "B:e5 W:e4 B:c5 sel:1,1 B:e6",
        // Mate and draw by either side, a null move, a result before the next moves.
        "W:f3 B:e5 W:g4 B:Qh4#",
        "W:e4 B:e5 W:Nf3 B:Nc6@",
        "W:e4 B:nul W:d4 B:nul W:nul B:d5",
        "W:e4 B:e5 res:1/2-1/2 W:Nf3 B:Nc6 W:Bb5",
        // Moves past a variation at either side, and the side refused.
        "W:e4 B:e5 W:Nf3 sel:2,1 var B:Nc6 sel:0,0 sel:2,1 B:Nc6 W:Bb5 B:a6",
        "W:e4 B:e5 sel:1,2 var W:d4 sel:0,0 sel:1,2 W:Nf3 B:Nc6 W:Bb5",
        "W:e4 W:d4 B:e5 B:d5 W:Nf3",
        // Comments on some moves, the box emptied again by the moves after them, across a
        // variation's visit and a selection made between two moves.
        "W:e4{first} B:e5 W:Nf3 B:Nc6{second} W:Bb5 B:a6 W:Ba4{third} B:Nf6",
        "W:e4 B:e5{c} W:Nf3 sel:2,1 var B:Nc6{v} W:Bb5 B:a6 sel:0,0 sel:1,2 W:Nf3 B:Nc6",
        "W:e4 B:e5 W:Nf3 sel:2,1 var B:Nc6 W:Bb5{x} sel:0,0 sel:2,1 B:Nc6 W:Bb5 B:a6 W:Ba4",
    };
    for (const char* script : scripts) {
        // Copied with the shortcuts and without, handed over with them.
        std::vector<std::string> seen[3];
        for (int way = 0; way < 3; ++way) {
            const bool shortcuts = way > 0;
            CMovelist::Let_LoadShortcuts(shortcuts);
            Harness h;
            h.game.loading = true;
            h.game.handsOver = way == 2;
            std::istringstream steps(script);
            for (std::string step; steps >> step;) {
                // A comment typed into the box, to be flushed by the next move's entry.
                const bool typed = step == "type";
                if (typed) {
                    h.game.box = "typed";
                    h.game.boxChanged = true;
                }
                const bool entered = !typed && Play(h.game, step) == "0";
                seen[way].push_back(step + ": " + Shown(h));
                if (entered) {
                    EXPECT_EQ(h.game.cur().board.substr(0, 1),
                              std::string(1, char('A' + (h.game.ply + 1) % 26)))
                        << script << " " << step << " way " << way;
                }
            }
            EXPECT_TRUE(h.abends.empty()) << script << " " << h.abends.front();
        }
        CMovelist::Let_LoadShortcuts(true);
        for (int way : {1, 2}) {
            ASSERT_EQ(seen[way].size(), seen[0].size());
            for (size_t i = 0; i < seen[0].size(); ++i)
                EXPECT_EQ(seen[way][i], seen[0][i]) << script << " way " << way;
        }
    }
}

TEST(SelectCell, AHostHandlerThatSelectsAgainIsNotRecursed) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3");
    CMovelist& list = h.game.list();
    int calls = 0;
    h.game.onMoveSelected = [&](int32_t, int32_t) {
        ++calls;
        list.SelectCell(1, 2);
    };
    list.SelectCell(1, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Cell(list.CurrentRow(), list.CurrentCol()), Cell(1, 1));
}

TEST(SelectCell, TheGuardIsClearedAfterAnError) {
    Harness h;
    Play(h.game, "W:e4 B:e5 W:Nf3");
    CMovelist& list = h.game.list();
    h.game.onMoveSelected = [&](int32_t, int32_t) { throw std::runtime_error("host failed"); };
    list.SelectCell(1, 1);
    ASSERT_EQ(h.abends.size(), 1u);
    EXPECT_EQ(h.abends[0].rfind("CMovelist.SelectCell 1000 ", 0), 0u) << h.abends[0];
    h.game.onMoveSelected = nullptr;
    list.SelectCell(1, 2);
    EXPECT_EQ(Cell(list.CurrentRow(), list.CurrentCol()), Cell(1, 2));
}

TEST(SelectCell, BoardLockFollowsTheSelection) {
    Harness h;
    Line& main = h.game.cur();
    CMovelist& list = h.game.list();
    Play(h.game, "sel:0,0");
    EXPECT_FALSE(main.locked); // no moves yet
    Play(h.game, "W:e4 B:e5");
    EXPECT_FALSE(main.locked); // the last move
    Play(h.game, "sel:1,1");
    EXPECT_TRUE(main.locked);
    EXPECT_EQ(main.highlight, "e2-e4");
    Play(h.game, "sel:0,0");
    EXPECT_TRUE(main.locked);
    EXPECT_EQ(main.highlight, "");
    // The home cell shows the position before the first move, the rights after it.
    EXPECT_EQ(main.board[0], 'B'); // before e4
    EXPECT_EQ(main.castling, "KQk");
    Play(h.game, "res:1-0 sel:1,2");
    EXPECT_TRUE(main.locked); // the last move, but the game has a result
    Play(h.game, "sel:1,1 var");
    EXPECT_FALSE(main.locked); // an empty variation takes a move
    EXPECT_EQ(list.CurrentRow(), 2);
}

TEST(FlushComments, GoesToTheCellSelectedBeforeAClick) {
    Harness h;
    Play(h.game, "W:e4 B:e5");
    CMovelist& list = h.game.list();
    list.SelectCell(1, 1);
    h.game.box = "  good  ";
    h.game.boxChanged = true;
    list.SelectCell(1, 2);
    EXPECT_EQ(list.MoveCell(1, 1)->Get_MoveDetail()->Get_Comment(), "good");
    EXPECT_TRUE(list.MoveCell(1, 1)->Get_Bold());
    EXPECT_EQ(list.MoveCell(1, 2)->Get_MoveDetail()->Get_Comment(), "");
    EXPECT_EQ(h.game.box, ""); // the clicked move's comment is shown
    // Emptied again: bold off.
    list.SelectCell(1, 1);
    h.game.box = "";
    h.game.boxChanged = true;
    list.FlushComments();
    EXPECT_FALSE(list.MoveCell(1, 1)->Get_Bold());
    // At the home cell the text is the line's comment.
    list.SelectCell(0, 0);
    h.game.box = "opening";
    h.game.boxChanged = true;
    list.FlushComments();
    EXPECT_EQ(h.game.cur().comment, "opening");
    EXPECT_FALSE(h.game.boxChanged);
}

TEST(SelectCell, TracedWithItsArguments) {
    Harness h;
    h.tracer.Let_TraceName("mlst");
    h.tracer.TraceOn = true;
    h.tracer.TraceLevel = 1;
    Play(h.game, "W:e4 B:e5 sel:1,1");
    h.tracer.TraceOn = false;
    std::ifstream in(h.tracer.trace_file_path(1));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("CMovelist.SelectCell[1][1]"), std::string::npos);
    EXPECT_NE(text.find("CMovelist.AddRecord exits[0]"), std::string::npos);
    h.tracer.reset_trace();
}

TEST(PGNMove, OfTheSelectedCell) {
    Harness h;
    Play(h.game, "W:e4 B:e5");
    CMovelist& list = h.game.list();
    EXPECT_EQ(list.PGNMove(), "e5");
    list.SelectCell(0, 0);
    EXPECT_EQ(list.PGNMove(), "");
}

} // namespace
} // namespace table::test
