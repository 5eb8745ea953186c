// What every coordinate drill window carries for its board table: the table picture with the
// board, the square, file and rank label arrays (element 0 designed) and the two side
// captions. The setup, click and type drill windows derive from it.
#pragma once

#include "drills/framework/drillwindow.h"
#include "ui/controlarray.h"
#include "ui/label.h"
#include "ui/picturebox.h"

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
};

} // namespace squarequiz
