/*
 * Remembers the main window without owning it and hands its icon to other windows.
 */
#include "library/window/mainicon.h"

#include "ui/form.h"

namespace library {
namespace {
const ui::Form* main_window = nullptr;
}

void SetMainWindow(const ui::Form* mainWindow) {
    main_window = mainWindow;
}

void TakeMainIcon(ui::Form& window) {
    if (main_window) window.SetIcon(main_window->Icon());
}

} // namespace library
