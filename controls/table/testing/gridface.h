// For tests: a control face with a move grid of its own, no move highlights and a comment box
// that keeps nothing.
#pragma once

#include "controls/table/imovelisthost.h"
#include "grid/gridmodel.h"

#include <string>

namespace table::testing {

struct GridFace : imlface {
    GridFace() {
        grid.SetCols(3);
        grid.SetRows(1);
    }
    ui::FlexGridModel* Get_MoveGrid() override { return &grid; }
    bool Get_HighlightMoves() override { return false; }
    std::string Get_CommentBoxText() override { return {}; }
    void Let_CommentBoxText(const std::string&) override {}
    bool Get_CommentChanged() override { return false; }
    void Let_CommentChanged(bool) override {}
    ui::FlexGridModel grid;
};

} // namespace table::testing
