/*
 * Builds the about box and fills it in when the form loads. The constructor sets the layout, the
 * fonts and the handlers, while Form_Load centres the box and sets the texts from the
 * application's title and the version record. The help choice is kept in with_help_ because
 * Form_Load needs it again after the constructor has ended.
 */
#include "frame/fabout.h"

#include "frame/alwaysontop.h"
#include "frame/appversion.h"
#include "frame/cwinhelp.h"
#include "ui/app.h"

namespace frame {

std::string AboutVersionText() {
    return "Version " + ProgramVersionText();
}

fabout::fabout(bool withHelp) : ui::Form("fabout"), with_help_(withHelp) {
    SetBorderStyle(ui::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetDesignSize(5325, 3285);
    kAppTitle.Move(120, 120, 5055, 375);
    kAppTitle.SetFont(ui::NewFont("Arial", 9.75f, true));
    kVersion.Move(120, 480, 5055, 255);
    kVersion.SetFont(ui::NewFont("Arial", 8.25f));
    kCopyright.Move(120, 2880, 5055, 255);
    kCopyright.SetFont(ui::NewFont("Arial", 8.25f));
    kCopyright.SetAlignment(ui::vbCenter);
    for (ui::Label* l : {&kAppTitle, &kVersion, &kCopyright})
        l->SetBackStyle(ui::vbTransparent);
    kOKButton.SetCaption("OK");
    kOKButton.Move(120, 1920, 1215, 375);
    kOKButton.SetDefault(true);
    kHelpButton.SetCaption("Help");
    kHelpButton.Move(120, 2400, 1215, 375);
    kHelpButton.SetCancel(withHelp);
    kHelpButton.SetVisible(withHelp);
    OnLoad = [this] { Form_Load(); };
    kOKButton.OnClick = [this] { kOKButton_Click(); };
    kHelpButton.OnClick = [this] { kHelpButton_Click(); };
}

// The installation check's help; the box stays open.
void fabout::kHelpButton_Click() {
    HelpObject().ShowValidateContext(2000);
}

void fabout::kOKButton_Click() {
    Unload();
}

void fabout::Form_Load() {
    // A box built without help skips this call.
    if (with_help_) HonourAlwaysOnTop(*this);
    // Half of the space left over goes to each side: a screen 12000 wide and a box 5400 wide give
    // a left edge of 3300.
    Move((ui::Screen().Width() - Width()) / 2, (ui::Screen().Height() - Height()) / 2);
    SetCaption("About ...");
    kAppTitle.SetBorderStyle(0);
    kAppTitle.SetCaption(ui::App().Title());
    kVersion.SetBorderStyle(0);
    kVersion.SetCaption(AboutVersionText());
    kCopyright.SetBorderStyle(0);
    kCopyright.SetCaption(ProgramVersion().Copyright);
}

} // namespace frame
