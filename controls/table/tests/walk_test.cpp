// A long seeded walk of random edits through the lists of a game: every cell keeps knowing
// its place, the shown grid has the list's rows, and nothing is reported as an error.
#include "fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace table::test {
namespace {

// The ASSERT macros return only from this helper, so the caller has to look at HasFatalFailure
// itself to stop the walk. Places without a cell are skipped.
void CheckList(CMovelist& list) {
    for (int32_t r = 0; r < list.Get_GridRows(); ++r)
        for (int32_t c = 0; c <= 2; ++c)
            if (CMovecell* cell = list.MoveCell(r, c)) {
                ASSERT_EQ(cell->Get_Row(), r);
                ASSERT_EQ(cell->Get_Col(), c);
                ASSERT_EQ(cell->Get_MoveList(), &list);
            }
    ASSERT_GE(list.Get_GridRows(), 1);
    // The selection must stay on an existing row even after edits that remove rows.
    ASSERT_GE(list.CurrentRow(), 0);
    ASSERT_LT(list.CurrentRow(), std::max(list.Get_GridRows(), 1));
}

// A failure prints its seed, and most checks on spawns also print the step, so that the same walk
// can be run again up to the bad edit.
TEST(RandomWalk, EditsKeepTheListsSound) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Harness h;
        std::mt19937 rng(seed);
        // Gives 0 to n - 1, so n must be above zero. The callers keep to this, as a list has at
        // least one row and a game at least its main line.
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        for (int step = 0; step < 600; ++step) {
            // Fetched anew at each step, because the step before may have switched to another line
            // or deleted one.
            CMovelist& list = h.game.list();
            int32_t rows = list.Get_GridRows();
            switch (pick(12)) {
            case 0:
            case 1:
            case 2:
            case 3:
                // Four of the twelve choices play a move, so lists tend to grow. The colour
                // ignores whose turn it is, so refused moves are part of the walk.
                Play(h.game, pick(2) ? "W:a3" : "B:a6");
                break;
            case 4:
                // Rows run from -1 to rows and columns from -1 to 2. With 3 rows that is -1 to 3,
                // so selections just outside the list are tried too.
                list.SelectCell(pick(rows + 2) - 1, pick(4) - 1);
                break;
            case 5:
                pick(2) ? list.InsertVariation() : list.InsertThreat();
                break;
            case 6:
                if (list.CanDeleteVariation()) list.DeleteVariation();
                break;
            case 7:
                // Cuts are thinned to one step in 36 on average, otherwise the lists would seldom
                // grow long. The call is made without asking CanDeleteToEnd, so the list has to
                // cope with any selected cell.
                if (pick(3) == 0) list.DeleteToEnd();
                break;
            case 8:
                h.game.Let_Result(pick(2) ? "1-0" : "");
                break;
            case 9:
                // The character is typed and the backspace follows at once, on whatever cell is
                // selected.
                list.AddOpinionCharacter(pick(2) ? "!" : "?");
                list.BackSpace();
                break;
            case 10:
                pick(2) ? list.MovePrevAny() : list.MoveNextAny();
                break;
            case 11: {
                auto& l = h.game.lines[size_t(pick(int(h.game.lines.size())))];
                h.game.SelectGameLineByObject(l.get(), true);
                break;
            }
            }
            for (auto& l : h.game.lines) {
                CheckList(*l->list);
                if (HasFatalFailure()) return;
            }
            // Every variation hangs on one spawn cell of its back line, and every spawn
            // cell's key names a line.
            std::map<std::string, int> spawns;
            // Row 0 is the header and column 0 the move number, so spawns are looked for only from
            // row 1 and in columns 1 and 2.
            for (auto& l : h.game.lines)
                for (int32_t r = 1; r < l->list->Get_GridRows(); ++r)
                    for (int32_t c = 1; c <= 2; ++c) {
                        CMovecell* cell = l->list->MoveCell(r, c);
                        if (!cell || cell->Get_CellType() != ctSpawn || !cell->Get_MoveDetail())
                            continue;
                        std::string key = cell->Get_MoveDetail()->Get_VaryLineKey();
                        // A spawn still waiting for its first move has no line and so no key.
                        if (key.empty()) continue;
                        ASSERT_TRUE(h.game.GamelineKeyToObject(key)) << seed << " " << step;
                        ++spawns[key];
                    }
            for (auto& l : h.game.lines)
                if (l->key != "MAIN") {
                    // A missing key reads as 0 from the map, so this catches a line that has lost
                    // its spawn as well as one with two.
                    ASSERT_EQ(spawns[l->key], 1) << seed << " " << step << " " << l->key;
                }
            ASSERT_EQ(GridTexts(h.game.grid).size(), size_t(h.game.list().Get_GridRows()));
        }
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(h.abends.empty()) << seed << ": " << h.abends.front();
    }
}

// The same kind of walk with the harness set up for raw lists. It makes moves, selections,
// variations and results but no deletions.
TEST(RandomWalk, LoadsKeepTheRawListsSound) {
    for (unsigned seed : {5u, 6u, 7u}) {
        Harness h(true);
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        for (int step = 0; step < 600; ++step) {
            // The current line can change in case 7, so its raw list is looked up again at each
            // step.
            crawmoves& raw = *h.game.cur().raw;
            int32_t rows = raw.Get_GridRows();
            switch (pick(8)) {
            case 0:
            case 1:
            case 2:
            case 3:
                Play(h.game, pick(2) ? "W:a3" : "B:a6");
                break;
            case 4:
                // Again reaches one row past either end and one column before the first.
                raw.SelectCell(pick(rows + 2) - 1, pick(4) - 1);
                break;
            case 5:
                // The flag is drawn at random, so both forms of insertion are mixed in one walk.
                raw.InsertVariation(pick(2) == 0);
                break;
            case 6:
                h.game.Let_Result(pick(2) ? "1-0" : "");
                break;
            case 7: {
                auto& l = h.game.lines[size_t(pick(int(h.game.lines.size())))];
                h.game.SelectGameLineByObject(l.get(), false);
                break;
            }
            }
            // All lines are checked, not just the current one, since an insertion that shifts rows
            // must renumber the cells it moves.
            for (auto& l : h.game.lines)
                for (int32_t r = 0; r < l->raw->Get_GridRows(); ++r)
                    for (int32_t c = 0; c <= 2; ++c)
                        if (CMovecell* cell = l->raw->MoveCell(r, c)) {
                            ASSERT_EQ(cell->Get_Row(), r);
                            ASSERT_EQ(cell->Get_Col(), c);
                        }
        }
        EXPECT_TRUE(h.abends.empty()) << seed << ": " << h.abends.front();
    }
}

} // namespace
} // namespace table::test
