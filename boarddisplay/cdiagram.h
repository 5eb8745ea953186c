// A picture of a chess table as the screen shows it: the board alone (with its rank and
// file labels), or the board's columns of the table from top to bottom (the board with
// both captured-men rows). One object serves one picture.
#pragma once

#include "ui/picture.h"

#include <cstdint>
#include <string>

namespace ui {
class Control;
class PictureBox;
} // namespace ui

namespace boarddisplay {

class ctable;

class cdiagram {
public:
    std::string Module() const { return "cdiagram"; }
    // Takes the table's kTable and its board's kBoard.
    void Setup(ctable* table);
    // An empty picture when the table is not bound.
    ui::Picture GetBoardPicture(bool bIncludeTakenMen);

private:
    ui::Picture draw_without_taken();
    ui::Picture draw_with_taken();
    ui::Picture capture_window(const ui::Control& window, bool client, int32_t left, int32_t top,
                               int32_t width, int32_t height);

    ctable* table_ = nullptr;
    ui::PictureBox* kTable_ = nullptr;
    ui::PictureBox* kBoard_ = nullptr;
};

} // namespace boarddisplay
