// How the editor's, the viewer's and the library's main windows build themselves and show
// their first view.
#pragma once

#include "controls/common/reportabend.h"
#include "ui/app.h"

#include <cstdint>
#include <string>
#include <utility>

namespace editor {

// A main window (Main) built by its design steps, showing its control kPgn and its first mode
// (Let_WindowMode) when it has loaded, and answering kPgn's first unrecoverable error.
template <class Main> class WindowDesign : public controls::AbendOnce {
protected:
    // component: the program's word in capitals, for the crash box of kPgn's first
    // unrecoverable error.
    explicit WindowDesign(std::string component) : controls::AbendOnce(std::move(component)) {}

    controls::pgncontrol& AbendingControl() override { return static_cast<Main&>(*this).kPgn; }

    // Builds the window: its face, its menus, then its handlers.
    void Design() {
        design_face();
        design_menus();
        wire_handlers();
    }
    // The end of the window's load: the control shown, the window in its first mode with
    // the menus for it, and the view drawn.
    void ShowFirst(int32_t mode) {
        Main& self = static_cast<Main&>(*this);
        self.kPgn.UserControl_Show();
        self.Let_WindowMode(mode);
        set_menu_enables();
        ui::DoEvents();
    }

    // The menus' enabled items for the window's mode and game.
    virtual void set_menu_enables() = 0;

private:
    // The window's steps.
    virtual void design_face() = 0;
    virtual void design_menus() = 0;
    virtual void wire_handlers() = 0;
};

} // namespace editor
