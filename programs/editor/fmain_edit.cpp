// The Edit menu: routing to the frame of the mode, the clipboard report and the game
// commands on the control's game.
#include "programs/editor/fmain.h"

#include "common/bgenutil.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "programs/editor/frames/cwffiles.h"
#include "programs/editor/frames/cwfgame.h"
#include "ui/app.h"

namespace editor {

void fMain::mnuE_Click() {
    // The New frame has no menu items of its own.
    if (iwframe* f = frame_of(window_mode_)) f->EnableMenuItems();
}

int32_t fMain::members_in_clipboard() {
    std::string text = ui::Clipboard::GetText();
    if (text.empty()) return 0;
    library::cgamefile clip;
    clip.Let_StrictLoad(true);
    clip.Let_GamefileBuffer(text);
    return clip.Get_Games();
}

void fMain::mnuEO_Click() {
    std::string text;
    if (ui::Clipboard::GetText().empty()) {
        text = "Clipboard is empty";
    } else {
        int32_t n = members_in_clipboard();
        text = n < 1 ? "Clipboard contains non-PGN data"
                     : "Clipboard contains " + std::to_string(n) + " game images.";
    }
    kernel::MsgBox(text, kernel::vbOKOnly, kProgramTitle);
}

void fMain::game_command(const std::function<void()>& command) {
    if (window_mode_ == wmGame) command();
}

} // namespace editor
