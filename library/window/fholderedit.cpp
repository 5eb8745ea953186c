/*
 * Gives the holder editing windows their common course, leaving the boxes and the holder to the
 * derived class through virtual methods. RunEdit loads the window, copies the holder into the
 * boxes and shows it; Save checks the boxes and copies them back, and Done hides the window so
 * that RunEdit can unload it. The enabled state of the Save button doubles as the mark for unsaved
 * edits.
 */
#include "library/window/fholderedit.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "kernel/prompt.h"
#include "library/librarytrace.h"
#include "ui/app.h"
#include "ui/textbox.h"

#include <cmath>

namespace library {

std::string UnsavedEditsQuestion() {
    return std::string("You have made changes and not saved them. If you continue,") +
           " your changes will be lost." + "\r\n\r\n" + "Continue anyway?";
}

fholderedit::fholderedit(const std::string& name, const std::string& caption, float width,
                         float height)
    : ui::Form(name), name_(name), designWidth_(width), designHeight_(height) {
    SetCaption(caption);
    SetMinButton(false);
    SetMaxButton(false);
    SetDesignSize(width, height);
    kSaveButton.SetCaption("Save");
    kSaveButton.SetDefault(true);
    kDoneButton.SetCaption("Done");
    kDoneButton.SetCancel(true);
    OnLoad = [this] { Traced(name_.c_str(), "Form_Load", [&] { Form_Load(); }); };
    OnResize = [this] { Traced(name_.c_str(), "Form_Resize", [&] { Form_Resize(); }); };
    // Leaves the cancel argument alone; the event serves to store the window's place.
    OnQueryUnload = [this](int16_t&, int16_t) {
        Traced(name_.c_str(), "Form_QueryUnload", [&] { Form_QueryUnload(); });
    };
    kSaveButton.OnClick = [this] {
        Traced(name_.c_str(), "kSaveButton_Click", [&] { kSaveButton_Click(); });
    };
    kDoneButton.OnClick = [this] {
        Traced(name_.c_str(), "kDoneButton_Click", [&] { kDoneButton_Click(); });
    };
}

void fholderedit::RunEdit() {
    Traced(name_.c_str(), "Edit", [&] {
        Load();
        frame::HonourAlwaysOnTop(*this);
        ui::DoEvents();
        mvars_to_ctls();
        // Has to follow mvars_to_ctls: filling the boxes can raise their change events, and
        // box_changed would enable Save before the user has typed anything.
        kSaveButton.SetEnabled(false);
        set_changed(false);
        Show(ui::vbModal);
        Unload();
        ui::DoEvents();
    });
}

void fholderedit::Form_Load() {
    frame::HonourAlwaysOnTop(*this);
    int16_t state = ui::vbNormal;
    // The design's size is its client area inside the window's frame.
    const float designWidth = designWidth_ + (Width() - ScaleWidth());
    const float designHeight = designHeight_ + (Height() - ScaleHeight());
    float left = 0, top = 0, width = designWidth, height = designHeight;
    bool restored =
        !BGenUtil::IniRead("WindowStates", name_, "").empty() &&
        BGenUtil::RestoreWindowStateOf(name_, ui::Screen().Width(), ui::Screen().Height(), state,
                                       left, top, width, height);
    // The restore call gets these variables by reference, so they are set afresh in case it
    // altered some before failing. The window then opens centred at its design size.
    if (!restored) {
        width = designWidth;
        height = designHeight;
        left = (ui::Screen().Width() - width) / 2;
        top = (ui::Screen().Height() - height) / 2;
    }
    Move(left, top, width, height);
    clear_controls();
}

void fholderedit::Form_Resize() {
    float g = 5 * ui::Screen().TwipsPerPixelX();
    float top = ScaleHeight() - kDoneButton.Height() - g;
    kDoneButton.Move(g, top);
    kSaveButton.Move(g + kDoneButton.Width() + g, top);
}

void fholderedit::Form_QueryUnload() {
    WindowPlace& p = place();
    // A minimized or maximized window keeps the place last recorded, so its normal size is not
    // lost.
    if (WindowState() == ui::vbNormal) p = {Left(), Top(), Width(), Height()};
    BGenUtil::SaveWindowState(*this, WindowState(), int32_t(std::lround(p.Left)),
                              int32_t(std::lround(p.Top)), int32_t(std::lround(p.Width)),
                              int32_t(std::lround(p.Height)));
}

void fholderedit::kSaveButton_Click() {
    // Tests every text box before anything is copied, so the holder does not take part of the
    // input. On a refusal the focus goes to the box concerned and Save stays enabled.
    for (ui::Control* c : Controls()) {
        auto* box = dynamic_cast<ui::TextBox*>(c);
        std::string text = box ? box->Text() : std::string();
        if (kernel::EnterText(text, encoding_)) continue;
        box->SetFocus();
        return;
    }
    // Reads the boxes again through the derived class; the loop above used just the verdict of
    // EnterText.
    ctls_to_mvars();
    kSaveButton.SetEnabled(false);
    set_changed(true);
}

void fholderedit::kDoneButton_Click() {
    if (kSaveButton.Enabled() &&
        kernel::MsgBox(UnsavedEditsQuestion(), kernel::vbYesNo + kernel::vbCritical, Caption()) !=
            kernel::vbYes)
        return;
    Hide();
}

} // namespace library
