// The controls a window gives its chess table, with their design values: the table
// picture box kTable holding the board picture box kBoard (its square, rank and file label
// arrays, element 0 of each designed) and the captured-men labels 1 and 2. A window that
// shows a board holds one of these and hands it to its table's Initialize.
#pragma once

#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/picturebox.h"

namespace boarddisplay {

class TableControls {
public:
    explicit TableControls(ui::Form& window);

    ui::Form& Window;
    ui::PictureBox kTable;
    ui::PictureBox kBoard;
    ui::ControlArray<ui::Label> kSquareLabel;
    ui::ControlArray<ui::Label> kFileLabel;
    ui::ControlArray<ui::Label> kRankLabel;
    ui::ControlArray<ui::Label> kCapturedLabel;
};

} // namespace boarddisplay
