// A picture of the chess table as the screen shows it: the board alone, or the board's
// columns of the table from top to bottom (the board with the captured-men rows). One
// object serves one picture.
#pragma once

#include "ui/picture.h"

#include <cstdint>
#include <string>

namespace ui {
class Control;
class PictureBox;
} // namespace ui

namespace table {

class ctbl;

class cdiagram {
public:
    // An empty picture when the table is not bound.
    ui::Picture GetBoardPicture(bool bIncludeTakenMen);
    void Setup(ctbl* table);
    std::string Get_Module() const { return "cdiagram"; }

private:
    ui::Picture draw_without_taken();
    ui::Picture draw_with_taken();
    ui::Picture capture_window(const ui::Control& window, bool client, int32_t left, int32_t top,
                               int32_t width, int32_t height);

    ctbl* table_ = nullptr;
    ui::PictureBox* kTable_ = nullptr;
    ui::PictureBox* kBoard_ = nullptr;
};

} // namespace table
