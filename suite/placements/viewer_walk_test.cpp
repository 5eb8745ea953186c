// Every comment of the placement table's games, of the repository's PGN files and of a study
// can be seen in the viewer: every row is opened, every cell clicked, every variation that
// opens is walked the same way, and each comment of the game's text must show in the comment
// box of some cell, a cell that is drawn bold. The comments are read from the text itself,
// not from what the reader made of it.
#include "controls/quillview/tests/fixture.h"

#include "controls/quillview/cmovelist.h"

#include "chess/cgameline.h"
#include "suite/placements/commentwalk.h"

namespace {

class ViewerComments : public placements::CommentWalk<quillview::test::ViewHost> {
protected:
    controls::pgncontrol& control() override { return *view; }

    quillview::CMovelist& shown() {
        return *dynamic_cast<quillview::CMovelist*>(
            game().Get_CurrentGameLine()->Get_MoveList().get());
    }

    // Every row opened, every cell looked at, every variation that opens walked and left by
    // Esc.
    void walk() override {
        quillview::CMovelist& list = shown();
        for (int32_t r = 1; r <= list.Get_LastShowRow(); ++r) {
            table::CMovecell* number = list.Get_ShowCell(r, 0);
            if (number && number->Get_HasVariations() && !number->Get_Expanded()) click(r, 0);
        }
        if (list.Get_Gameline()->Get_IsMain()) look_at(0, 0);
        auto kind = [&](int32_t r, int32_t c) {
            table::CMovecell* cell = list.Get_ShowCell(r, c);
            return cell ? cell->Get_CellType() : -1;
        };
        for (int32_t r = 1; r <= list.Get_LastShowRow(); ++r)
            for (int32_t c = 1; c <= 2; ++c)
                if (kind(r, c) == table::ctMove || kind(r, c) == table::ctSpawn) look_at(r, c);
        for (int32_t r = 1; r <= list.Get_LastShowRow(); ++r)
            for (int32_t c = 1; c <= 2; ++c) {
                if (kind(r, c) != table::ctSpawn) continue;
                click(r, c, true);
                if (&shown() == &list) continue; // a variation of one move
                walk();
                Key(ui::vbKeyEscape);
                ASSERT_EQ(&shown(), &list) << "Esc from a variation";
            }
    }
};

TEST_P(ViewerComments, EveryCommentShowsOnACell) {
    Run();
}

INSTANTIATE_TEST_SUITE_P(All, ViewerComments, ::testing::ValuesIn(placements::AllSources()),
                         placements::SourceName);

} // namespace
