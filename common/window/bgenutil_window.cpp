/*
 * Fits labels, draws progress and keeps the places of windows between runs. A place is stored in
 * the WindowStates section as state, left, top, width and height under the form's name, next to
 * one screen width shared by all forms. KeptPlace holds the last normal bounds of a window, writes
 * them with Save and gets them back through RestoreWindowStateOf, which refuses damaged entries.
 */
#include "common/window/bgenutil_window.h"

#include "common/bgenutil.h"
#include "common/settingnumbers.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace BGenUtil {
namespace {

std::string decimal(float twips) {
    return std::to_string(static_cast<int64_t>(std::lround(twips)));
}

// A whole decimal number, blanks allowed around it; nothing else, and none far below zero.
bool parse_number(const std::string& text, double& value) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    value = std::strtod(t.c_str(), &end);
    // The whole text must be used up, so "12abc" fails here.
    return end && *end == '\0' && std::isfinite(value) && value >= kLowestSettingNumber;
}

} // namespace

void FitLabel(ui::Label& label, const std::string& text) {
    // The size is taken with wrapping off and AutoSize switched from off to on. AutoSize is put
    // back before the caption, so a label that had it off keeps the fitted size when its old
    // caption returns.
    bool wrap = label.WordWrap(), autoSize = label.AutoSize();
    std::string caption = label.Caption();
    label.SetWordWrap(false);
    label.SetAutoSize(false);
    label.SetCaption(text.empty() ? caption : text);
    label.SetAutoSize(true);
    label.Refresh();
    label.SetAutoSize(autoSize);
    label.SetWordWrap(wrap);
    label.SetCaption(caption);
}

void CenterForm(ui::Form& window) {
    window.Move((ui::Screen().Width() - window.Width()) / 2,
                (ui::Screen().Height() - window.Height()) / 2);
}

void DrawProgressBar(ui::PictureBox& box, int64_t done, int64_t total) {
    box.Cls();
    // Nothing done, or no total, leaves the box cleared and avoids a division by zero.
    if (total <= 0 || done <= 0) return;
    const double share = done >= total ? 1.0 : double(done) / double(total);
    box.Line(0, 0, float(share) * box.ScaleWidth(), box.ScaleHeight(), ui::RGB(0, 0, 128),
             ui::PictureBox::LineBoxFilled);
}

void SaveWindowStateOf(const std::string& formName, int16_t state, int32_t left, int32_t top,
                       int32_t width, int32_t height, float screenWidth) {
    IniWrite("WindowStates", formName,
             std::to_string(state) + "," + std::to_string(left) + "," + std::to_string(top) + "," +
                 std::to_string(width) + "," + std::to_string(height));
    IniWrite("WindowStates", "ScreenWidth", decimal(screenWidth));
}

void SaveWindowState(const ui::Form& window, int16_t state, int32_t left, int32_t top,
                     int32_t width, int32_t height) {
    SaveWindowStateOf(window.Name(), state, left, top, width, height, ui::Screen().Width());
}

bool RestoreWindowStateOf(const std::string& formName, float screenWidth, float screenHeight,
                          int16_t& state, float& left, float& top, float& width, float& height) {
    double saved = 0;
    // A place saved at another screen width is not used. The default "0" makes a missing entry
    // fail the comparison too.
    if (!parse_number(IniRead("WindowStates", "ScreenWidth", "0"), saved) ||
        saved != std::lround(screenWidth))
        return false;
    std::string text = IniRead("WindowStates", formName, "*");
    if (text == "*") return false;
    double v[5];
    size_t start = 0;
    for (int i = 0; i < 5; ++i) {
        // The first four values must end at a comma; the fifth takes the rest of the text, so a
        // sixth value would make its parse fail.
        size_t comma = i < 4 ? text.find(',', start) : std::string::npos;
        if (i < 4 && comma == std::string::npos) return false;
        if (!parse_number(text.substr(start, comma - start), v[i])) return false;
        start = comma + 1;
    }
    // The outputs are first written below this check, so a refused entry leaves the caller's
    // values alone.
    if (v[0] < 0 || v[0] > 2 || v[3] <= 0 || v[4] <= 0) return false;
    state = static_cast<int16_t>(kernel::vb::CInt(v[0]));
    // The size is limited first, so that the upper bounds of the clamps below cannot be negative.
    // On a screen 15360 wide, a width of 3000 saved at left 14000 is moved to 12360.
    width = static_cast<float>(std::min<double>(v[3], screenWidth));
    height = static_cast<float>(std::min<double>(v[4], screenHeight));
    // Keep the window on the screen.
    left = static_cast<float>(std::clamp<double>(v[1], 0, screenWidth - width));
    top = static_cast<float>(std::clamp<double>(v[2], 0, screenHeight - height));
    return true;
}

void RestoreWindowState(const ui::Form& window, int16_t& state, float& left, float& top,
                        float& width, float& height) {
    RestoreWindowStateOf(window.Name(), ui::Screen().Width(), ui::Screen().Height(), state, left,
                         top, width, height);
}

bool KeptPlace::Read(const ui::Form& window) {
    // Works on a copy, so that a failed read leaves the kept place unchanged.
    KeptPlace read = *this;
    if (!RestoreWindowStateOf(window.Name(), ui::Screen().Width(), ui::Screen().Height(),
                              read.State, read.Left, read.Top, read.Width, read.Height))
        return false;
    *this = read;
    return true;
}

void KeptPlace::Note(const ui::Form& window) {
    // A minimized or maximized window keeps the bounds noted while it was last normal.
    if (window.WindowState() != ui::vbNormal) return;
    Left = window.Left();
    Top = window.Top();
    Width = window.Width();
    Height = window.Height();
}

void KeptPlace::Save(const ui::Form& window) {
    Note(window);
    // Pairs the current state with the last normal bounds, with fractions cut off.
    SaveWindowState(window, window.WindowState(), int32_t(Left), int32_t(Top), int32_t(Width),
                    int32_t(Height));
}

void KeptPlace::PlaceKeptOrCentred(ui::Form& window) {
    if (!Read(window)) {
        State = ui::vbNormal;
        Left = (ui::Screen().Width() - window.Width()) / 2;
        Top = (ui::Screen().Height() - window.Height()) / 2;
    }
    // Sets the position alone; a size that was read stays in Width and Height for the caller. The
    // state follows the move, so the window has its normal place first.
    window.Move(Left, Top);
    window.SetWindowState(State);
}

} // namespace BGenUtil
