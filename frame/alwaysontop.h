// Puts a window into the topmost band of windows or takes it out, without moving or
// resizing it, then lets pending window events run.
#pragma once

#include <cstdint>

namespace ui {
class Form;
}

namespace frame {

void SetAlwaysOnTop(ui::Form& window, int16_t on);

// The windows of the frame honour the program's always-on-top option with this.
void HonourAlwaysOnTop(ui::Form& window);

} // namespace frame
