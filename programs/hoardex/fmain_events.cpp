// The handlers of the window's buttons, keys, menus and viewer events: each decides which
// frame object, dialog or service gets the request.
#include "programs/hoardex/fmain.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "controls/table/ctblboard.h"
#include "frame/alwaysontop.h"
#include "frame/fabout.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/fselpath.h"
#include "programs/hoardex/gameframe/cwfgame.h"

namespace hoardex {
namespace {

constexpr const char* kObject = "fMain";

} // namespace

// The index is ignored, since the button, the double click and Enter all mean the same.
// game_source_ goes back to 0, the value with which close_game does not return to the library,
// before the book frame starts its load.
void fMain::kLoadButton_Click(int16_t) {
    frame::Traced(kObject, "kLoadButton_Click", [&] {
        game_source_ = 0;
        if (window_mode_ == 0) wf_book_->kLoadButton_Click();
    });
}

// Ends the game in any case, but goes back to the library only when game_source_ is 1. The mode is
// switched before GameClosed, so the book frame is already in view when it is told.
void fMain::close_game() {
    game_mode_ = 0;
    if (game_source_ == 1) {
        Let_WindowMode(0);
        wf_book_->GameClosed();
    }
}

// Index 1 is the game frame's button, also used by F3. No button carries index 0; Form_QueryUnload
// passes it when the window closes in library mode.
void fMain::kCloseButton_Click(int16_t index) {
    frame::Traced(kObject, "kCloseButton_Click", [&] {
        if (index == 1) {
            close_game();
        } else if (index == 0) {
            wf_book_->kCloseButton_Click();
            game_mode_ = 0;
            Let_WindowMode(0);
            WindowTitle("");
        }
        // Comes last because set_menu_enables chooses by window_mode_, which either branch may
        // have changed.
        set_menu_enables();
    });
}

void fMain::kCancelButton_Click(int16_t index) {
    frame::Traced(kObject, "kCancelButton_Click", [&] {
        if (index == 1) wf_game_->kCancelButton_Click();
    });
}

// The key obeys the button's state: while Close is disabled, F3 does nothing either.
void fMain::Form_KeyDown(int16_t key) {
    frame::Traced(kObject, "Form_KeyDown", [&] {
        // F3 closes the game; in library mode there is nothing to close.
        if (key == 114 && window_mode_ == 1 && kCloseButton[1].Enabled()) kCloseButton_Click(1);
    });
}

void fMain::kPathButton_Click() {
    frame::Traced(kObject, "kPathButton_Click", [&] {
        // Stays empty when the dialog was cancelled or the same folder was chosen, and the books
        // are then left alone. The inner block destroys the dialog before the new folder is given
        // to the book frame.
        std::string folder;
        {
            fselpath dialog;
            dialog.SelectPath(wf_book_->Get_OVBPath());
            if (dialog.Get_Changed()) folder = dialog.Get_PathName();
        }
        if (!folder.empty()) wf_book_->Let_OVBPath(folder);
    });
}

void fMain::mnuBF_Click() {
    frame::Traced(kObject, "mnuBF_Click", [&] {
        table::CTblBoard* board = kPgn.Get_Board();
        // Orientation 1 becomes 2, and any other value becomes 1.
        board->Let_Orientation(board->Get_Orientation() == 1 ? 2 : 1);
    });
}

// The menu's tick is flipped first and the rest follows from it: the member, the global, the
// stored setting and the window itself. They must change together, or dialogs and the next start
// would disagree with the menu.
void fMain::mnuOA_Click() {
    frame::Traced(kObject, "mnuOA_Click", [&] {
        mnuOA.SetChecked(!mnuOA.Checked());
        on_top_ = mnuOA.Checked();
        Globals::AlwaysOnTop = on_top_;
        BGenUtil::IniWrite("App", "AlwaysOnTop", on_top_);
        frame::SetAlwaysOnTop(*this, on_top_ ? 1 : 0);
    });
}

void fMain::mnuOG_Click() {
    frame::Traced(kObject, "mnuOG_Click", [&] {
        // The question comes only while the window is on top, so the toggle called on Yes can only
        // switch it off. On No the dialog opens all the same.
        if (on_top_ &&
            kernel::MsgBox(std::string("You should not try setting options with 'Always") +
                               " On Top' checked. Do you want to uncheck this?",
                           kernel::vbQuestion + kernel::vbYesNo, kProgramTitle) == kernel::vbYes)
            mnuOA_Click();
        // The dialog is made at first use and kept for the next; Form_QueryUnload unloads it if it
        // is still loaded.
        if (!options_) options_ = std::make_unique<editor::fOptions>();
        options_->ShowOptions(*this);
        Form_Resize();
    });
}

void fMain::ChangeFont(ui::Control& control, const std::string& section) {
    frame::SetAlwaysOnTop(*this, 0);
    // The dialog starts from the control's present font, so if it returns without a new choice,
    // the code below sets and stores the same values again.
    kDlg->SetFontName(control.FontName());
    kDlg->SetFontSize(control.FontSize());
    kDlg->SetFontBold(control.FontBold());
    kDlg->SetFlags(1);
    // When ShowFont throws, neither the control nor the stored font is touched, and control still
    // reaches the last line, which puts the window's on-top state back.
    bool chosen = true;
    try {
        kDlg->ShowFont();
    } catch (...) {
        chosen = false;
    }
    if (chosen) {
        control.SetFontName(kDlg->FontName());
        control.SetFontSize(kDlg->FontSize());
        control.SetFontBold(kDlg->FontBold());
        BGenUtil::IniWrite(section, "FontName", kDlg->FontName());
        BGenUtil::IniWrite(section, "FontSize", double(kDlg->FontSize()));
        BGenUtil::IniWrite(section, "FontBold", kDlg->FontBold());
    }
    frame::SetAlwaysOnTop(*this, on_top_ ? 1 : 0);
}

// Before the first mode is set window_mode_ is -1 and nothing happens, so a viewer event during
// loading does no harm here.
void fMain::set_menu_enables() {
    frame::Traced(kObject, "set_menu_enables", [&] {
        if (window_mode_ == 0)
            mnuF.SetEnabled(true);
        else if (window_mode_ == 1)
            wf_game_->SetMenuEnables();
    });
}

void fMain::mnuF_Click() {
    frame::Traced(kObject, "mnuF_Click", [&] {
        if (window_mode_ == 0)
            wf_book_->EnableMenuItems();
        else if (window_mode_ == 1)
            wf_game_->EnableMenuItems();
        // Set after the frame's own choices, so Exit stays usable whatever they disabled.
        mnuFX.SetEnabled(true);
    });
}

void fMain::kPgn_GameModeChanged(int32_t mode) {
    frame::Traced(kObject, "kPgn_GameModeChanged", [&] {
        // Stored before the menus are refreshed, so that code run from there finds the new mode.
        game_mode_ = mode;
        set_menu_enables();
    });
}

void fMain::kPgn_VariationSelected(int32_t index) {
    frame::Traced(kObject, "kPgn_VariationSelected",
                  [&] { gameframe::VaryWindows().VariationSelected(*this, index, 0, ""); });
}

void fMain::kPgn_PopupWorkBoard(const std::string& caption, const std::string& image) {
    frame::Traced(kObject, "kPgn_PopupWorkBoard",
                  [&] { diagram::fDiagram::PopupWorkBoard(caption, image); });
}

void fMain::mnuHA_Click() {
    frame::Traced(kObject, "mnuHA_Click", [&] {
        frame::fabout about;
        about.Load();
        about.Show(ui::vbModal);
        // A modal Show also returns when the dialog was merely hidden, and then it is still
        // loaded.
        if (about.Loaded()) about.Unload();
    });
}

} // namespace hoardex
