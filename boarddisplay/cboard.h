// The board of a chess table: 64 display squares bound to the window's square labels,
// the board picture box kBoard and its eight rank and eight file labels. The men as data
// (squares by index or name, board images, the starting position, missing men, kings)
// and the layout of the controls inside kBoard (man size, labels, orientation, colours).
#pragma once

#include "boarddisplay/bstatic.h"
#include "common/settingnumbers.h"
#include "ui/picture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class Label;
class PictureBox;
} // namespace ui

namespace boarddisplay {

// The largest man size (points) a board or a captured-men row takes.
inline constexpr int32_t kMostManSize = BGenUtil::kMostPointSize;

class csquare;
class ctable;

class cboard {
public:
    cboard();
    ~cboard();
    cboard(const cboard&) = delete;
    cboard& operator=(const cboard&) = delete;

    std::string Module() const { return "cboard"; }
    // Keeps the owning table and creates the 64 squares.
    void Initialize(ctable* table);
    void RefreshTrace();

    // The square object; nullptr when the argument names no square.
    csquare* Square(const SquareId& square) const;
    // The letter on the square (" " when empty); "" when the argument names no square.
    std::string Get_Man(const SquareId& square) const;
    // Puts the letter on the square (nothing when it names no square); then redraws the
    // captured men.
    void Let_Man(const SquareId& square, const std::string& man);
    // 64 characters, a1 first.
    std::string Get_BoardImage() const;
    void Let_BoardImage(const std::string& image);
    void SetStartingPosition();
    // The men of the colour missing from the board (a ghost counts as missing), in the
    // order of the full set; "" for a colour other than 1 or 2.
    std::string CapturedManString(int32_t color) const;
    // The name of the square of the colour's king ("K" for 1, "k" otherwise), or "".
    std::string KingSquare(int32_t color) const;
    void ResetHighlight();
    // A picture of the board as the screen shows it, with the captured-men rows or not.
    ui::Picture Picture(bool bIncludeTakenMen);
    int32_t Get_HighlightColor() const { return highlight_color_; }
    void Let_HighlightColor(int32_t color) { highlight_color_ = color; }

    // Layout.
    ui::PictureBox* Get_kBoard() const { return kBoard_; }
    void Let_kBoard(ui::PictureBox* box) { kBoard_ = box; }
    ui::Label* Get_kRankLabel(int32_t index) const;
    void Let_kRankLabel(int32_t index, ui::Label* label);
    ui::Label* Get_kFileLabel(int32_t index) const;
    void Let_kFileLabel(int32_t index, ui::Label* label);
    int32_t Get_BoardColor() const { return board_color_; }
    void Let_BoardColor(int32_t color);
    int32_t Get_LabelColor() const { return label_color_; }
    void Let_LabelColor(int32_t color);
    int32_t Get_ManSize() const { return man_size_; }
    // A size of 0 or less, or above kMostManSize, is refused: the stored size stays and
    // nothing is resized.
    void Let_ManSize(int32_t size);
    int32_t Get_Orientation() const;
    void Let_Orientation(int32_t orientation);
    bool Get_ShowLabels() const;
    void Let_ShowLabels(bool show);
    // Places the rank and file labels and the squares and sizes kBoard (the table's
    // DrawControl calls it).
    void DrawControls();
    // Sizes the labels and then the squares at the stored man size.
    void Resize();

private:
    void redraw_captured();
    void draw_rank_labels();
    void draw_file_labels();
    void draw_squares();
    void size_board_squares();
    void size_board_labels();
    ui::Label& square_label(int32_t index) const;
    ui::Label& rank_label(int32_t index) const;
    ui::Label& file_label(int32_t index) const;

    int32_t board_color_ = 0xFFFFFF;
    int32_t label_color_ = 0xFFFFFF;
    int32_t highlight_color_ = 0;
    int32_t man_size_ = 18;
    std::array<std::unique_ptr<csquare>, 64> squares_;
    ui::PictureBox* kBoard_ = nullptr;
    std::array<ui::Label*, 8> rank_labels_{};
    std::array<ui::Label*, 8> file_labels_{};
    ctable* table_ = nullptr;
    bool trace_ = false;
};

} // namespace boarddisplay
