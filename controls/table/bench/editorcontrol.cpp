/*
 * Gives the editor's move list a face without a window: cells go to a grid model and the comment
 * box is a plain string. The factory returns the base type, so a caller that wants the box has to
 * cast to table::imlface.
 */
#include "pgn/bench/editorcontrol.h"

#include "controls/table/cmovelist.h"
#include "controls/table/imovelisthost.h"
#include "grid/gridmodel.h"

namespace pgn::bench {

namespace {

// The editor's move list on a grid model and the face a control gives it.
class EditorControl : public pgn::testing::TestControl, public table::imlface {
public:
    EditorControl() {
        grid.SetCols(3);
        grid.SetRows(1);
    }
    std::shared_ptr<chess::imovelist> NewMovelist() override { return table::CMovelist::Make(); }
    ui::FlexGridModel* Get_MoveGrid() override { return &grid; }
    bool Get_HighlightMoves() override { return true; }
    std::string Get_CommentBoxText() override { return box; }
    void Let_CommentBoxText(const std::string& text) override { box = text; }
    bool Get_CommentChanged() override { return false; }
    // The flag is dropped, so the box never reads as changed.
    void Let_CommentChanged(bool) override {}
    ui::FlexGridModel grid;
    std::string box;
};

} // namespace

std::unique_ptr<pgn::testing::TestControl> NewEditorControl() {
    return std::make_unique<EditorControl>();
}

} // namespace pgn::bench
