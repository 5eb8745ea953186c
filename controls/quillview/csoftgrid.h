// The off-screen grid of a viewer game: the move-grid surface without a window, three
// columns of cells (alignment, bold flag, text). The raw move lists of all the game's lines
// write into it; nothing is drawn, nothing scrolls and every row counts as visible.
#pragma once

#include "chess/imovelist.h"
#include "grid/gridmodel.h"

#include <string>

namespace quillview {

class csoftgrid : public ui::FlexGridModel, public chess::isoftgrid {
public:
    csoftgrid();

    // The top row as last written.
    int32_t TopRow() const override { return top_row_; }
    void SetTopRow(int32_t row) override { top_row_ = row; }
    bool RowIsVisible(int32_t) const override { return true; }
    void Refresh() override {}
    std::string Get_Module() const { return "csoftgrid"; }

private:
    int32_t top_row_ = 0;
};

} // namespace quillview
