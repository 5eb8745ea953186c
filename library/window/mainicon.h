// The program's main window, whose icon the column windows take as their own.
#pragma once

namespace ui {
class Form;
}

namespace library {

void SetMainWindow(const ui::Form* mainWindow);
// Gives the window the main window's icon (nothing when no main window is set).
void TakeMainIcon(ui::Form& window);

} // namespace library
