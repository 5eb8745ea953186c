// The board of the coordinate drills: 64 coloured squares without men, eight rank and eight
// file labels, placed for the table's orientation and sized from one man size in points.
#pragma once

#include "drills/squarequiz/cmysquare.h"

#include <array>
#include <cstdint>

namespace ui {
class Label;
class PictureBox;
} // namespace ui

namespace squarequiz {

class cmytable;

class cmyboard {
public:
    // Keeps the table (not owned) and creates the 64 squares in index order.
    void Setup(cmytable& table);

    ui::PictureBox* Get_kBoard() const { return board_; }
    void Let_kBoard(ui::PictureBox& board) { board_ = &board; }
    // Index 0 to 63; any other index is a subscript error.
    cmysquare& Get_Square(int32_t index);
    ui::Label* Get_kFileLabel(int32_t i) const { return files_.at(size_t(i)); }
    void Let_kFileLabel(int32_t i, ui::Label& l) { files_.at(size_t(i)) = &l; }
    ui::Label* Get_kRankLabel(int32_t i) const { return ranks_.at(size_t(i)); }
    void Let_kRankLabel(int32_t i, ui::Label& l) { ranks_.at(size_t(i)) = &l; }

    // The table's orientation and label switch.
    int32_t Get_Orientation() const;
    void Let_Orientation(int32_t orientation);
    bool Get_ShowLabels() const;
    void Let_ShowLabels(bool show);

    void Let_BoardColor(int32_t color);
    int32_t Get_BoardColor() const { return board_color_; }
    int32_t Get_LabelColor() const { return label_color_; }
    // Sizes the squares from the letter "K" at that size, then the labels.
    void Let_ManSize(int32_t points);
    int32_t Get_ManSize() const { return man_size_; }
    // Places the labels and squares for the orientation and sizes the board picture.
    void DrawControls();
    void ResetHighlight();
    std::string Module() const { return "cmyboard"; }

private:
    void size_squares();
    void size_labels();
    void place_rank_labels(float r, float s);
    void place_file_labels(float r, float s);
    void place_squares(float r, float s);

    cmytable* table_ = nullptr;
    ui::PictureBox* board_ = nullptr;
    std::array<cmysquare, 64> squares_;
    std::array<ui::Label*, 8> files_{}, ranks_{};
    int32_t board_color_ = 0x00FFFFFF;
    int32_t label_color_ = 0x00FFFFFF;
    int32_t man_size_ = 18;
};

} // namespace squarequiz
