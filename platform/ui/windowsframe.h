// The frame a window had on Windows at 96 dpi: what a form's outer size (Width, Height)
// holds around its client area. The layer keeps it whatever frame the window manager draws,
// so the sizes a program sets and the client areas they leave are the ones it was made for.
#pragma once

#include <cstdint>

namespace ui::detail {

struct WindowsFrame {
    float left = 0, top = 0, right = 0, bottom = 0; // twips
    float Width() const { return left + right; }
    float Height() const { return top + bottom; }
};

// The frame of a window with that border style, with or without a title bar.
WindowsFrame WindowsFrameOf(int16_t borderStyle, bool titled);
// The height of a one-line menu bar (twips).
constexpr float kWindowsMenuBar = 19 * 15;

} // namespace ui::detail
