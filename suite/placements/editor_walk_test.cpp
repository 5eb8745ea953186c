// Every comment of the placement sources can be seen in the editor control too: every cell of
// every line clicked, every variation entered from its spawn cell and left by its "[Back]"
// cell, and each comment of the game's text must show in the comment box of some cell, a cell
// that is drawn bold.
#include "controls/quillpad/tests/fixture.h"

#include "chess/cgameline.h"
#include "controls/table/cmovecell.h"
#include "controls/table/cmovelist.h"
#include "suite/placements/commentwalk.h"

namespace {

class EditorComments : public placements::CommentWalk<quillpad::test::PadHost> {
protected:
    controls::pgncontrol& control() override { return *pad; }

    table::CMovelist& shown() {
        return *dynamic_cast<table::CMovelist*>(game().Get_CurrentGameLine()->Get_MoveList().get());
    }

    // Every cell looked at, every variation entered and left by its "[Back]" cell.
    void walk() override {
        table::CMovelist& list = shown();
        auto kind = [&](int32_t r, int32_t c) {
            table::CMovecell* cell = list.MoveCell(r, c);
            return cell ? cell->Get_CellType() : -1;
        };
        if (list.Get_Gameline()->Get_IsMain()) look_at(0, 0);
        for (int32_t r = 1; r < list.Get_GridRows(); ++r)
            for (int32_t c = 1; c <= 2; ++c)
                if (kind(r, c) == table::ctMove || kind(r, c) == table::ctSpawn) look_at(r, c);
        for (int32_t r = 1; r < list.Get_GridRows(); ++r)
            for (int32_t c = 1; c <= 2; ++c) {
                if (kind(r, c) != table::ctSpawn) continue;
                click(r, c, true);
                if (&shown() == &list) continue;
                walk();
                click(0, 0);
                ASSERT_EQ(&shown(), &list) << "[Back] from a variation";
            }
    }
};

TEST_P(EditorComments, EveryCommentShowsOnACell) {
    Run();
}

INSTANTIATE_TEST_SUITE_P(All, EditorComments, ::testing::ValuesIn(placements::AllSources()),
                         placements::SourceName);

} // namespace
