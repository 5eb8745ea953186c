// The answer array of a pattern drill window: 64 shape squares laid out as an 8 x 8 grid in
// a container picture box that shows only the top-left n x n block, filled with random
// ten-segment shapes of which no two are turns or mirrors of each other.
#pragma once

#include "drills/patternquiz/csquare.h"

#include <array>
#include <memory>
#include <string>

namespace patternquiz {

class carray {
public:
    carray();
    std::string Module() const { return "carray"; }
    bool Get_Enabled() const;
    void Let_Enabled(bool enabled);
    bool Get_Visible() const { return visible_; }
    void Let_Visible(bool visible);
    // Lays the 64 picture boxes out edge to edge and shows them.
    void DrawBoard();
    void DrawShapes();
    void FreeObjects();
    ui::PictureBox* Get_kBoard() const { return board_; }
    // Takes the container and makes the 64 squares (their boxes are bound by the window).
    void Let_kBoard(ui::PictureBox* board);
    // New random shapes for the block. Runs no window events: nothing can free the array
    // or start another draw meanwhile.
    void LoadShapes();
    // A random square of the block (row x 8 + column).
    int32_t RandomSquare();
    void ResetHighlight();
    // Sizes the container to the block.
    void SizeBoard();
    csquare& Get_Square(int32_t index) const;
    int32_t Get_Rows() const { return rows_; }
    void Let_Size(int32_t n);

    // A random ten-item shape (shape-text form).
    static std::string random_shape();
    // The shape with its blanks removed.
    static std::string shape2(const std::string& shape);

private:
    using StrikeArray = std::array<std::string, 6>;
    static StrikeArray load_strike_array(const std::string& shape);
    bool any_dups(const StrikeArray& strikes) const;
    void strike_array_to_string(const StrikeArray& strikes);
    static int32_t random_x(int32_t n);

    ui::PictureBox* board_ = nullptr;
    std::array<std::unique_ptr<csquare>, 64> squares_;
    bool visible_ = false;
    int32_t rows_ = 1, cols_ = 1;
    std::string strikes_;
};

} // namespace patternquiz
