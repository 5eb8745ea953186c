// The board table of the coordinate drills: side captions above and below the board, the
// board with its squares and labels, turned by the orientation and sized from one font size;
// it also picks random squares for questions.
#pragma once

#include "drills/squarequiz/cmyboard.h"

#include <cstdint>
#include <memory>

namespace ui {
class Label;
class PictureBox;
} // namespace ui

namespace squarequiz {

class CoordinateWindow;

class cmytable {
public:
    static constexpr int32_t kBoardRed = 0x00000080;

    // Binds the window's board controls, creates the board and lays out at size 18.
    void Initialize(CoordinateWindow& window);
    void DrawControl();
    // A square index 0 to 63, each equally likely.
    int32_t RandomSquare();

    int32_t Get_FontSize() const { return font_size_; }
    void Let_FontSize(int32_t points);
    int32_t Get_Orientation() const { return orientation_; }
    void Let_Orientation(int32_t orientation);
    bool Get_ShowBoardLabels() const { return show_labels_; }
    void Let_ShowBoardLabels(bool show) { show_labels_ = show; }
    bool Get_Enabled() const { return enabled_; }
    void Let_Enabled(bool enabled);
    bool Get_Visible() const { return visible_; }
    void Let_Visible(bool visible);
    float Get_BoardLeft() const { return board_left_; }
    void Let_BoardLeft(float v) { board_left_ = v; }
    float Get_BoardTop() const { return board_top_; }
    void Let_BoardTop(float v) { board_top_ = v; }
    ui::PictureBox* Get_kTable() const { return table_; }
    void Let_kTable(ui::PictureBox* table);
    void Let_kTopSide(ui::Label& label);
    void Let_kBottomSide(ui::Label& label);
    ui::Label* Get_kTopSide() const { return top_; }
    ui::Label* Get_kBottomSide() const { return bottom_; }
    cmyboard* Get_TblBoard() const { return board_.get(); }
    std::string Module() const { return "cmytable"; }

private:
    void size_caption(ui::Label& caption, int32_t points);

    std::unique_ptr<cmyboard> board_;
    ui::PictureBox* table_ = nullptr;
    ui::Label* top_ = nullptr;
    ui::Label* bottom_ = nullptr;
    bool enabled_ = false, visible_ = true, show_labels_ = true;
    int32_t font_size_ = 18;
    int32_t orientation_ = 1;
    float board_left_ = 0, board_top_ = 0;
};

} // namespace squarequiz
