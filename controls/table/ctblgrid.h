// The move grid of the control face and the divider left of it: the grid stands at the
// control's right edge, as wide as its three columns (until the divider is first moved,
// then from the divider to the edge) and as high as whole rows fit. Hosts reach it as
// MoveList for the column widths, the divider's place and the font size.
#pragma once

#include "chess/igametables.h"

#include <cstdint>
#include <string>

namespace ui {
class FlexGrid;
class PictureBox;
} // namespace ui

namespace table {

class ctbl;
class itblgame;

class CTblGrid : public chess::itblgrid {
public:
    // Columns 0 to 2; another index reads 0 and is not set.
    int32_t Get_ColWidth(int32_t lIndex);
    void Let_ColWidth(int32_t lIndex, int32_t width);
    int32_t Get_DividerLeft();
    // Keeps the divider two of its widths from either edge and lays the face out.
    void Let_DividerLeft(int32_t left);
    int32_t Get_FontSize() const { return font_size_; }
    // The grid's and the header cells' font size; the current line's moves are repainted.
    void Let_FontSize(int32_t size);

    ui::PictureBox* Get_kDivider() const { return kDivider_; }
    void Let_kDivider(ui::PictureBox* divider) { kDivider_ = divider; }
    void DividerMoved();
    int32_t Get_RowsVisible() const { return rows_visible_; }
    void DrawGrid();
    ui::FlexGrid* Get_kMoveGrid() const { return kMoveGrid_; }
    // Binds the grid and gives it its header row.
    void Let_kMoveGrid(ui::FlexGrid* grid);
    void Resize() {}
    // Visible of the grid and of the divider, and the grid's redraw switch.
    void Let_MoveGridVisible(bool visible) override;
    void Let_DividerVisible(bool visible) override;
    void Let_MoveGridRedraw(bool redraw) override;
    void Setup(ctbl* table);
    std::string Get_Module() const { return "CTblGrid"; }

private:
    ui::FlexGrid* kMoveGrid_ = nullptr;
    ui::PictureBox* kDivider_ = nullptr;
    int32_t rows_visible_ = 0;
    int32_t font_size_ = 0;
    itblgame* game_ = nullptr;
    ctbl* table_ = nullptr;
    bool divider_dragged_ = false;
};

} // namespace table
