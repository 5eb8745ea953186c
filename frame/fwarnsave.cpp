/*
 * Asks for consent before a PGN file is saved over itself. OKToSave shows the form modally and
 * returns the choice that the Save and Cancel handlers leave in cancelled_. It does not look at
 * the SaveWarning setting, which this code only writes, so a caller that wants to respect it must
 * read it first.
 */
#include "frame/fwarnsave.h"

#include "common/bgenutil.h"
#include "frame/alwaysontop.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "ui/app.h"

namespace frame {
namespace {
constexpr const char* kObject = "fwarnsave";
}

fWarnSave::fWarnSave() : ui::Form("fWarnSave") {
    SetCaption("WARNING");
    SetBorderStyle(ui::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetDesignSize(4830, 2070);
    kWarningLabel.Move(120, 120, 4575, 1095);
    kWarningLabel.SetWordWrap(true);
    kShowWarning.Move(120, 1200, 2175, 255);
    kShowWarning.SetCaption("Don't show this again.");
    kSaveButton.Move(120, 1560, 1095, 375);
    kSaveButton.SetCaption("Save");
    kSaveButton.SetDefault(true);
    kCancelButton.Move(1320, 1560, 1095, 375);
    kCancelButton.SetCaption("Cancel");
    // Escape counts as Cancel, while Enter goes to Save by default.
    kCancelButton.SetCancel(true);
    kHelpButton.Move(2520, 1560, 1095, 375);
    kHelpButton.SetCaption("Help");
    // The window opens on Save, which goes on; the tick is the choice made on purpose.
    kSaveButton.SetTabIndex(0);
    kCancelButton.SetTabIndex(1);
    kHelpButton.SetTabIndex(2);
    kShowWarning.SetTabIndex(3);
    OnLoad = [this] { Guarded(kObject, "Form_Load", [&] { Form_Load(); }); };
    kSaveButton.OnClick = [this] {
        // Set before Hide, which ends the modal call and lets OKToSave read it.
        cancelled_ = false;
        Hide();
    };
    kCancelButton.OnClick = [this] {
        cancelled_ = true;
        Hide();
    };
    kHelpButton.OnClick = [] { HelpObject().ShowAppContext(21200); };
    kShowWarning.OnClick = [this] {
        // Stored at the click itself, so the choice stands even when the save is then cancelled.
        if (kShowWarning.Value() == ui::vbChecked)
            BGenUtil::IniWrite("Options", "SaveWarning", false);
    };
}

void fWarnSave::Form_Load() {
    HonourAlwaysOnTop(*this);
    Move((ui::Screen().Width() - Width()) / 2, (ui::Screen().Height() - Height()) / 2);
    kWarningLabel.SetBorderStyle(0);
    kWarningLabel.SetCaption(
        std::string("Saving a PGN file back to itself may result in some format changes") +
        " from the originally loaded one." + "\r\n\r\n" +
        "Click 'Save' to save anyway, or 'Cancel' to" + " cancel the save.");
}

bool fWarnSave::OKToSave() {
    return Guarded(kObject, "OKToSave", false, [&] {
        // Closing the window without a button counts as Cancel, and an earlier Save on the same
        // object does not carry over.
        cancelled_ = true;
        Load();
        HonourAlwaysOnTop(*this);
        Show(ui::vbModal);
        return !cancelled_;
    });
}

} // namespace frame
