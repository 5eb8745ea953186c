// The Board, Options and Help menus.
#include "programs/editor/fmain.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "controls/table/ctblboard.h"
#include "frame/alwaysontop.h"
#include "frame/cwinhelp.h"
#include "frame/fabout.h"
#include "kernel/prompt.h"
#include "programs/editor/dialogs/foptions.h"

namespace editor {

// Flips the board, switches the on-top state and opens the options, help and about windows. The
// on-top state is held in the menu check, Globals::AlwaysOnTop, the game and the saved settings;
// mnuOA_Click changes them together and then applies the state to the window, and mnuOG_Click
// reuses it to switch the state off. A flip turns orientation 1 into 2 and any other value into 1.
void fMain::mnuBF_Click() {
    table::CTblBoard* board = kPgn.Get_Board();
    board->Let_Orientation(board->Get_Orientation() == 1 ? 2 : 1);
}

void fMain::mnuOA_Click() {
    mnuOA.SetChecked(!mnuOA.Checked());
    Globals::AlwaysOnTop = mnuOA.Checked();
    kPgn.Get_Game()->Let_AlwaysOnTop(Globals::AlwaysOnTop);
    BGenUtil::IniWrite("App", "AlwaysOnTop", mnuOA.Checked());
    frame::SetAlwaysOnTop(*this, Globals::AlwaysOnTop ? 1 : 0);
}

void fMain::mnuOG_Click() {
    // Yes runs mnuOA_Click, which toggles and so switches the state off here; after No the dialog
    // still opens.
    if (Globals::AlwaysOnTop &&
        kernel::MsgBox(std::string("You should not try setting options with 'Always") +
                           " On Top' checked. Do you want to uncheck this?",
                       kernel::vbQuestion + kernel::vbYesNo, kProgramTitle) == kernel::vbYes)
        mnuOA_Click();
    // Created at first use and kept for later calls.
    if (!options_) options_ = std::make_unique<fOptions>();
    options_->ShowOptions(*this);
    layout_.Resized();
}

void fMain::mnuH_Click() {
    mnuHT.SetEnabled(window_mode_ >= wmNew && window_mode_ <= wmBook);
}

void fMain::mnuHT_Click() {
    switch (window_mode_) {
    case wmNew:
    case wmGame:
        frame::HelpObject().ShowAppContext(300000);
        break;
    case wmDatabase:
        frame::HelpObject().ShowAppContext(400000);
        break;
    case wmBook:
        frame::HelpObject().ShowAppContext(500000);
        break;
    default:
        break;
    }
}

void fMain::mnuHA_Click() {
    frame::fabout about;
    about.Load();
    about.Show(ui::vbModal);
    if (about.Loaded()) about.Unload();
}

} // namespace editor
