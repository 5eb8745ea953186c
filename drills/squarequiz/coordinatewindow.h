// What every coordinate drill window carries for its board table: the table picture with the
// board, the square, file and rank label arrays (element 0 designed) and the two side
// captions. The setup, click and type drill windows derive from it.
#pragma once

#include "drills/framework/drillwindow.h"
#include "ui/controlarray.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace squarequiz {

class CoordinateWindow : public drills::DrillWindow {
public:
    explicit CoordinateWindow(std::string name);

    ui::PictureBox kTable{*this, "kTable"};
    ui::PictureBox kBoard{kTable, "kBoard"};
    ui::ControlArray<ui::Label> kSquareLabel{kBoard, "kSquareLabel"};
    ui::ControlArray<ui::Label> kFileLabel{kBoard, "kFileLabel"};
    ui::ControlArray<ui::Label> kRankLabel{kBoard, "kRankLabel"};
    ui::Label kTopSide{kTable, "kTopSide"};
    ui::Label kBottomSide{kTable, "kBottomSide"};

protected:
    // Nothing is laid out while the frame is minimised.
    static bool frame_minimised();
    // A program frame whose child area is smaller than width x height (twips) grows to
    // give it that, as far as the screen allows; a maximised frame stays as it is.
    void fit_frame(float width, float height);
    // The inner size the window has, or will have once shown.
    std::pair<float, float> room_shown() const;
    // True once, at the first layout after the window shows: what it was fitted for before
    // was the frame's estimate, what it has now is its own.
    bool refit_when_shown();
    // The board at the size, in a window that shows it whole: the frame grows for it, and
    // where the screen has no room for that the board takes the largest size that fits.
    // apply draws the board at a size; room gives the width and height the window needs.
    int32_t fit_board_size(int32_t size, const std::function<void(int32_t)>& apply,
                           const std::function<std::pair<float, float>()>& room);

private:
    bool refitted_ = false;
    bool fitting_ = false;
};

} // namespace squarequiz
