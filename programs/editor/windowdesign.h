// How the editor's, the viewer's and the library's main windows build themselves and show
// their first view.
#pragma once

#include "ui/app.h"

#include <cstdint>

namespace editor {

// Main builds itself with its design_face, design_menus and wire_handlers steps; its first
// view takes its control kPgn, Let_WindowMode and set_menu_enables.
template <class Main> class WindowDesign {
protected:
    // Builds the window: its face, its menus, then its handlers.
    void Design() {
        Main& self = static_cast<Main&>(*this);
        self.design_face();
        self.design_menus();
        self.wire_handlers();
    }
    // The end of the window's load: the control shown, the window in its first mode with
    // the menus for it, and the view drawn.
    void ShowFirst(int32_t mode) {
        Main& self = static_cast<Main&>(*this);
        self.kPgn.UserControl_Show();
        self.Let_WindowMode(mode);
        self.set_menu_enables();
        ui::DoEvents();
    }
};

} // namespace editor
