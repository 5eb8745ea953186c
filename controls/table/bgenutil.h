// The controls' own small utility module: raising a window above all others, centring a
// window on the screen, the file and key tests and path joining. The programs carry a
// larger module of their own (common/bgenutil.h).
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Form;
}

namespace table::BGenUtil {

// A non-zero flag makes the window topmost, zero an ordinary window; position and size
// stay. No window: nothing happens.
void SetAlwaysOnTop(ui::Form* window, int16_t onTop);
// Moves the window to the middle of the screen (a window larger than the screen gets a
// negative left or top); its size stays.
void CenterForm(ui::Form& window);
// True for a readable file of at least one byte; never raises.
bool FileExists(const std::string& path);
// True for one digit, a blank or the backspace character.
bool IsNumericKey(const std::string& text);
// Folder and name, both trimmed of blanks, with "/" between them unless the folder is
// empty or already ends with "/" or "\".
std::string PathJoin(const std::string& folder, const std::string& name);

} // namespace table::BGenUtil
