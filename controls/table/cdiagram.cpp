#include "controls/table/cdiagram.h"

#include "chess/bstatic.h"
#include "common/cdebug.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/tblcommon.h"
#include "kernel/vbruntime.h"
#include "picture/picture.h"
#include "ui/picturebox.h"

namespace table {

using detail::need;

namespace {

constexpr const char* kModule = "cdiagram";

int32_t pixels_x(float twips) {
    return kernel::vb::CLng(twips / chess::BStatic::TwipsPerPixelX);
}
int32_t pixels_y(float twips) {
    return kernel::vb::CLng(twips / chess::BStatic::TwipsPerPixelY);
}

} // namespace

void cdiagram::Setup(ctbl* table) {
    common::Guarded(TracerOf(table), kModule, "Setup", [&] {
        table_ = table;
        kTable_ = need(table, kModule).Get_kTable();
        kBoard_ = need(table->Get_TblBoard(), kModule).Get_kBoard();
    });
}

ui::Picture cdiagram::GetBoardPicture(bool bIncludeTakenMen) {
    return common::Guarded(
        TracerOf(table_), kModule, "GetBoardPicture", ui::Picture(),
        [&] { return bIncludeTakenMen ? draw_with_taken() : draw_without_taken(); },
        bIncludeTakenMen);
}

ui::Picture cdiagram::draw_without_taken() {
    return common::Guarded(TracerOf(table_), kModule, "draw_without_taken", ui::Picture(), [&] {
        ui::PictureBox& board = need(kBoard_, kModule);
        return capture_window(need(kTable_, kModule), true, pixels_x(board.Left()),
                              pixels_y(board.Top()), pixels_x(board.Width()),
                              pixels_y(board.Height()));
    });
}

ui::Picture cdiagram::draw_with_taken() {
    return common::Guarded(TracerOf(table_), kModule, "draw_with_taken", ui::Picture(), [&] {
        ui::PictureBox& board = need(kBoard_, kModule);
        ui::PictureBox& table = need(kTable_, kModule);
        return capture_window(table, true, pixels_x(board.Left()), 0, pixels_x(board.Width()),
                              pixels_y(table.Height()));
    });
}

ui::Picture cdiagram::capture_window(const ui::Control& window, bool client, int32_t left,
                                     int32_t top, int32_t width, int32_t height) {
    return common::Guarded(TracerOf(table_), kModule, "capture_window", ui::Picture(), [&] {
        return picture::CaptureWindow(window, client, left, top, width, height);
    });
}

} // namespace table
