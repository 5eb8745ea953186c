// One shape square: a picture box and the shape text it draws in black between the lattice
// points of one orientation. The question square of a drill window has no array; the
// squares of a shape array always draw as stored.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class PictureBox;
}

namespace patternquiz {

class carray;

inline constexpr int32_t kWhite = 16777215;
inline constexpr int32_t kGreen = 65280;
inline constexpr int32_t kRed = 255;

class csquare {
public:
    std::string Module() const { return "csquare"; }
    int32_t Get_Orientation() const { return orientation_; }
    void Let_Orientation(int32_t orientation);
    bool Get_Visible() const { return visible_; }
    void Let_Visible(bool visible);
    bool Get_Enabled() const;
    void Let_Enabled(bool enabled);
    void FreeObjects();
    carray* Get_Board() const { return board_; }
    void Let_Board(carray* board) { board_ = board; }
    // Clears the square and draws its shape.
    void DrawShape();
    void HighlightSquare(int32_t color);
    ui::PictureBox* Get_kSquare() const { return box_; }
    void Let_kSquare(ui::PictureBox* box) { box_ = box; }
    void ResetHighlight();
    const std::string& Get_Shape() const { return shape_; }
    void Let_Shape(const std::string& shape) { shape_ = shape; }

private:
    void draw_x(const std::string& item);
    ui::PictureBox& box() const;

    ui::PictureBox* box_ = nullptr; // the window's
    carray* board_ = nullptr;       // the array that owns this square, if any
    std::string shape_;
    bool visible_ = false;
    int32_t orientation_ = 0;
};

} // namespace patternquiz
