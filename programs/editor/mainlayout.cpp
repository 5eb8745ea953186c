/*
 * Keeps one divider position per window mode and moves the divider as the mode, the window size or
 * the mouse asks. Drags and resizes both end in MoveDivider, which places the bar and calls moved_
 * to lay out the frame. Wire connects the handlers, ReadPlaces fills the positions from the
 * settings, and Save writes them back with the window's placement.
 */
#include "programs/editor/mainlayout.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "programs/editor/settings.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/label.h"

#include <algorithm>
#include <utility>

namespace editor {

// places_ is sized from the member keys_, which is declared before it and so already filled. At
// least one key is needed, because index falls back to 0.
MainLayout::MainLayout(ui::Form& window, ui::Label& divider, std::vector<std::string> keys,
                       std::function<int32_t()> mode, std::function<void()> moved)
    : window_(window), divider_(divider), keys_(std::move(keys)), mode_(std::move(mode)),
      moved_(std::move(moved)), places_(keys_.size(), 0.0f) {}

size_t MainLayout::index(int32_t mode) const {
    return mode >= 0 && size_t(mode) < places_.size() ? size_t(mode) : 0;
}

void MainLayout::Wire() {
    window_.OnResize = [this] { Resized(); };
    divider_.OnMouseDown = [this](int16_t button, int16_t, float, float) {
        if (button == ui::vbLeftButton) dragging_ = true;
    };
    divider_.OnMouseMove = [this](int16_t, int16_t, float x, float) { drag(x); };
    divider_.OnMouseUp = [this](int16_t, int16_t, float, float) { dragging_ = false; };
}

void MainLayout::Start(const Placement& placed) {
    // Resizing updates normal_ only; start_ keeps the placement PlaceWindow will use.
    start_ = normal_ = placed;
}

void MainLayout::ReadPlaces(const std::vector<float>& defaults) {
    divider_.SetCaption("");
    divider_.SetBackColor(0x00808000);
    divider_.SetMousePointer(ui::vbSizeWE);
    divider_.Move(0, 0, 5 * Globals::TwipsPerPixelX, window_.ScaleHeight());
    const float fifth = 0.2f * window_.ScaleWidth();
    // A place off the screen gives the default: the panels left of it would be sized to it.
    const float most = std::max(ui::Screen().Width(), window_.ScaleWidth());
    for (size_t i = 0; i < keys_.size(); ++i)
        places_[i] =
            ReadSingle("Dividers", keys_[i], i < defaults.size() ? defaults[i] : fifth, 0, most);
}

void MainLayout::PlaceWindow() {
    const Placement placed = start_;
    window_.Move(placed.Left, placed.Top, placed.Width, placed.Height);
    window_.SetWindowState(placed.State);
}

void MainLayout::Keep(int32_t mode) {
    if (mode >= 0 && size_t(mode) < places_.size()) places_[size_t(mode)] = divider_.Left();
}

void MainLayout::MoveDivider() {
    divider_.Move(places_[index(mode_())]);
    // A divider at 0, as before ReadPlaces, or a window without height gives the frame no room, so
    // its layout is skipped.
    if (divider_.Left() > 0 && window_.ScaleHeight() > 0) moved_();
}

void MainLayout::Resized() {
    normal_.Note(window_);
    divider_.Move(divider_.Left(), 0, divider_.Width(), window_.ScaleHeight());
    MoveDivider();
}

void MainLayout::drag(float x) {
    // Laying out the frame may bring further mouse moves; moving_ makes those return at once.
    if (!dragging_ || moving_) return;
    moving_ = true;
    const float proposed = divider_.Left() + x, w = divider_.Width();
    // Keeps the bar more than two of its widths from either edge. With a width of 75 in a window
    // of 9000, a place must lie between 150 and 8850; others are ignored and the bar stays put.
    if (proposed > 2 * w && proposed < window_.ScaleWidth() - 2 * w) {
        places_[index(mode_())] = proposed;
        MoveDivider();
    }
    moving_ = false;
}

void MainLayout::Save() {
    normal_.Save(window_);
    for (size_t i = 0; i < keys_.size(); ++i)
        BGenUtil::IniWrite("Dividers", keys_[i], double(places_[i]));
}

} // namespace editor
