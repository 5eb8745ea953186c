// Window utilities of every program: fitting a label to its text, centring a window, a
// progress bar, and a window's placement saved in section "WindowStates" of the program's
// settings file.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Form;
class Label;
class PictureBox;
} // namespace ui

namespace BGenUtil {

// Sizes the label to the text (or its own caption) on one line; its caption, word wrap
// and automatic sizing stay as they were.
void FitLabel(ui::Label& label, const std::string& text = "");
// Moves the window, keeping its size, to the middle of the screen.
void CenterForm(ui::Form& window);
// A progress bar: done / total of the box's width filled in dark blue from the left, the
// rest cleared (a total of 0 or less leaves it empty).
void DrawProgressBar(ui::PictureBox& box, int64_t done, int64_t total);
// Writes "state,left,top,width,height" under the window's name and the screen width.
void SaveWindowState(const ui::Form& window, int16_t state, int32_t left, int32_t top,
                     int32_t width, int32_t height);
// Fills the out values only when a placement saved at the current screen width has all
// five numbers; a rectangle that lies off the screen is brought back onto it.
void RestoreWindowState(const ui::Form& window, int16_t& state, float& left, float& top,
                        float& width, float& height);

// The same on a window's name and an explicit screen size (twips), without a window.
void SaveWindowStateOf(const std::string& formName, int16_t state, int32_t left, int32_t top,
                       int32_t width, int32_t height, float screenWidth);
bool RestoreWindowStateOf(const std::string& formName, float screenWidth, float screenHeight,
                          int16_t& state, float& left, float& top, float& width, float& height);

// A window's placement as it is kept: its state and its normal place and size.
struct KeptPlace {
    int16_t State = 0;
    float Left = 0, Top = 0, Width = 0, Height = 0;

    // The placement kept for the window read into this; false, and this as it was, when
    // none is kept at the current screen width.
    bool Read(const ui::Form& window);
    // The window's place and size noted while it is normal (neither minimized nor
    // maximized).
    void Note(const ui::Form& window);
    // Noted, then kept with the window's state.
    void Save(const ui::Form& window);
    // The window, keeping its size, at the kept place in the kept state; else normal and
    // in the middle of the screen.
    void PlaceKeptOrCentred(ui::Form& window);
};

} // namespace BGenUtil
