/*
 * Turns a numeric flag into a window's topmost state, with any nonzero value, such as -1, meaning
 * on.
 */
#include "frame/alwaysontop.h"

#include "common/globals.h"
#include "ui/app.h"
#include "ui/form.h"

namespace frame {

void SetAlwaysOnTop(ui::Form& window, int16_t on) {
    window.SetAlwaysOnTop(on != 0);
    ui::DoEvents();
}

void HonourAlwaysOnTop(ui::Form& window) {
    if (Globals::AlwaysOnTop) SetAlwaysOnTop(window, 1);
}

} // namespace frame
