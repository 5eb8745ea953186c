/*
 * Sets up the board controls that the coordinate windows share and finds a board size that the
 * available room can hold. In fit_board_size the caller's apply draws the board and its room
 * callback tells what the window then needs; fit_frame enlarges the program frame for that, and
 * the board shrinks only for what is still lacking. The flags fitting_ and refitted_ stop the
 * layouts set off on the way from starting another fit.
 */
#include "drills/squarequiz/coordinatewindow.h"

#include "drills/framework/drillprogram.h"
#include "drills/framework/fmdi.h"
#include "drills/squarequiz/squaresize.h"
#include "ui/app.h"

#include <algorithm>
#include <tuple>

namespace squarequiz {

CoordinateWindow::CoordinateWindow(std::string name) : DrillWindow(std::move(name)) {
    SetControlBox(false);
    SetWindowState(ui::vbMaximized);
    kTable.Move(6240, 0, 4095, 3735);
    kBoard.Move(120, 600, 2055, 1215);
    kBoard.SetFillColor(0x00FFFFFF);
    ui::Label& square = kSquareLabel[0];
    square.Move(120, 600, 1695, 375);
    square.SetFontName("Courier New");
    square.SetFontSize(14.25f);
    square.SetBorderStyle(1);
    square.SetAlignment(ui::vbCenter);
    for (ui::Label* l : {&kFileLabel[0], &kRankLabel[0]}) {
        l->Move(120, l == &kFileLabel[0] ? 120 : 360, 1455, 255);
        l->SetFontName("Courier New");
        l->SetFontSize(9.75f);
        l->SetAlignment(ui::vbCenter);
        l->SetBackStyle(ui::vbTransparent);
    }
    for (ui::Label* l : {&kTopSide, &kBottomSide}) {
        l->Move(0, l == &kTopSide ? 0 : 1920, 3135, 495);
        l->SetFontName("Arial");
        l->SetFontSize(18);
        l->SetFontBold(true);
        l->SetAlignment(ui::vbCenter);
        l->SetBackStyle(ui::vbTransparent);
    }
    kTopSide.SetCaption("Black");
    kBottomSide.SetCaption("White");
}

std::pair<float, float> CoordinateWindow::room_shown() const {
    // Before it shows, a child of the frame will fill the frame's inner area.
    drills::DrillFrame* frame = drills::MainFrame();
    if (!Visible() && frame && MDIParent() == frame)
        return {frame->ScaleWidth(), frame->ScaleHeight()};
    return {ScaleWidth(), ScaleHeight()};
}

// Hiding the window rearms this, so each showing earns one refit. During a running fit it answers
// false without setting refitted_, which leaves the refit to a later layout.
bool CoordinateWindow::refit_when_shown() {
    if (!Visible()) {
        refitted_ = false;
        return false;
    }
    if (refitted_ || fitting_) return false;
    refitted_ = true;
    return true;
}

void CoordinateWindow::fit_frame(float width, float height) {
    drills::DrillFrame* frame = drills::MainFrame();
    if (!frame || frame->WindowState() != ui::vbNormal || MDIParent() != frame) return;
    const auto [have_w, have_h] = room_shown();
    // Only the shortage is added: a need of 9000 by 6000 in a room of 8000 by 6500 widens the
    // frame by 1000 and keeps its height.
    const float grow_w = std::max(0.0f, width - have_w);
    const float grow_h = std::max(0.0f, height - have_h);
    if (grow_w <= 0 && grow_h <= 0) return;
    // The window manager's frame goes around the outer size: room for one like ours.
    const float border_w = frame->Width() - frame->ScaleWidth();
    const float border_h = frame->Height() - frame->ScaleHeight();
    const float w = std::min(frame->Width() + grow_w, ui::Screen().Width() - border_w);
    const float h = std::min(frame->Height() + grow_h, ui::Screen().Height() - border_h);
    // The frame keeps its corner unless it would run past the right or bottom edge, then it slides
    // back just far enough. Capping w and h beforehand keeps the upper bounds from falling below
    // 0, which std::clamp requires.
    frame->Move(std::clamp(frame->Left(), 0.0f, ui::Screen().Width() - border_w - w),
                std::clamp(frame->Top(), 0.0f, ui::Screen().Height() - border_h - h), w, h);
    ui::DoEvents(); // the manager's answer: the size it gave is the frame's
}

int32_t CoordinateWindow::fit_board_size(int32_t size, const std::function<void(int32_t)>& apply,
                                         const std::function<std::pair<float, float>()>& room) {
    // The frame's growing lays the window out again: that layout fits nothing anew.
    const bool outer = !fitting_;
    fitting_ = true;
    apply(size);
    float width = 0, height = 0;
    std::tie(width, height) = room();
    fit_frame(width, height);
    auto fits = [&] {
        std::tie(width, height) = room();
        const auto [have_w, have_h] = room_shown();
        return width <= have_w && height <= have_h;
    };
    // Need and room are measured again after every apply. From 18 the tries are 16, 14 and so on;
    // at the lower bound the loop ends even if the board still does not fit.
    while (!fits() && size - 2 >= kMinSquareSize) {
        size -= 2;
        apply(size);
    }
    // A nested call leaves the flag set, as the outer fit is still at work.
    if (outer) fitting_ = false;
    return size;
}

bool CoordinateWindow::frame_minimised() {
    return drills::MainFrame() && drills::MainFrame()->WindowState() == ui::vbMinimized;
}

} // namespace squarequiz
