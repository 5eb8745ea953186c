/*
 * Copies a part of the table's window into a picture. Setup has to come first, as it fetches the
 * two boxes that the capture measures. GetBoardPicture then picks one of two rectangles, converts
 * it from twips to pixels and hands it to picture::CaptureWindow.
 */
#include "boarddisplay/cdiagram.h"

#include "boarddisplay/cboard.h"
#include "boarddisplay/ctable.h"
#include "boarddisplay/traced.h"
#include "common/globals.h"
#include "kernel/vbruntime.h"
#include "picture/picture.h"
#include "ui/picturebox.h"

namespace boarddisplay {

using detail::Need;
using detail::Run;

namespace {

constexpr const char* kObject = "cdiagram";

// Control measures are in twips and the capture wants whole pixels: at 15 twips to a pixel, 4140
// twips become 276.
int32_t pixels_x(float twips) {
    return kernel::vb::CLng(twips / Globals::TwipsPerPixelX);
}
int32_t pixels_y(float twips) {
    return kernel::vb::CLng(twips / Globals::TwipsPerPixelY);
}

} // namespace

void cdiagram::Setup(ctable* table) {
    Run(detail::TraceFlag(), kObject, "Setup", [&] {
        table_ = table;
        kTable_ = Need(table, kObject).Get_kTable();
        kBoard_ = Need(table->Board(), kObject).Get_kBoard();
    });
}

ui::Picture cdiagram::GetBoardPicture(bool bIncludeTakenMen) {
    ui::Picture picture;
    Run(detail::TraceFlag(), kObject, "GetBoardPicture",
        [&] { picture = bIncludeTakenMen ? draw_with_taken() : draw_without_taken(); });
    return picture;
}

ui::Picture cdiagram::draw_without_taken() {
    ui::PictureBox& board = Need(kBoard_, kObject);
    // The window captured is kTable, not kBoard, so the board's Left and Top serve as the offset
    // into it.
    return capture_window(Need(kTable_, kObject), true, pixels_x(board.Left()),
                          pixels_y(board.Top()), pixels_x(board.Width()), pixels_y(board.Height()));
}

ui::Picture cdiagram::draw_with_taken() {
    ui::PictureBox& board = Need(kBoard_, kObject);
    ui::PictureBox& table = Need(kTable_, kObject);
    // Left and width stay those of the board, but the height is the whole table from 0 down, which
    // takes in the rows above and below.
    return capture_window(table, true, pixels_x(board.Left()), 0, pixels_x(board.Width()),
                          pixels_y(table.Height()));
}

ui::Picture cdiagram::capture_window(const ui::Control& window, bool client, int32_t left,
                                     int32_t top, int32_t width, int32_t height) {
    return picture::CaptureWindow(window, client, left, top, width, height);
}

} // namespace boarddisplay
