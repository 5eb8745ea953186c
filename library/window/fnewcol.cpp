/*
 * Asks in a small modal window for the tag name of a new column. The constructor wires the events,
 * Form_Load resets the controls, and Get_NewTagName shows the window and waits. OK and Cancel both
 * just hide it, so the typed text can still be read afterwards, and cancelled_ tells how it ended.
 */
#include "library/window/fnewcol.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "frame/program.h"
#include "library/window/mainicon.h"
#include "ui/app.h"

namespace library {
namespace {

constexpr const char* kObject = "fnewcol";

// Code 8 is backspace; without it a typed character could not be rubbed out.
bool accepted_key(int16_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == 8;
}

} // namespace

fnewcol::fnewcol(OnTop onTop) : ui::Form("fnewcol"), onTop_(onTop) {
    SetCaption("Add Column Title");
    SetBorderStyle(ui::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetDesignSize(3960, 1260);
    kTitle.Move(120, 120, 3735, 255);
    kTagName.Move(120, 360, 3735, 285);
    kOKButton.Move(120, 720, 1335, 375);
    kOKButton.SetCaption("OK");
    kOKButton.SetDefault(true);
    kCancelButton.Move(1560, 720, 1335, 375);
    kCancelButton.SetCaption("Cancel");
    kCancelButton.SetCancel(true);
    OnLoad = [this] { frame::Traced(kObject, "Form_Load", [&] { Form_Load(); }); };
    kTagName.OnChange = [this] {
        frame::Traced(kObject, "kTagName_Change",
                      [&] { kOKButton.SetEnabled(!BGenUtil::Trim(kTagName.Text()).empty()); });
    };
    kTagName.OnKeyPress = [](int16_t& key) {
        // A key set to 0 is dropped: 'a' stays, while a hyphen or a space is not entered.
        if (!accepted_key(key)) key = 0;
    };
    kOKButton.OnClick = [this] { frame::Traced(kObject, "kOKButton_Click", [&] { Hide(); }); };
    kCancelButton.OnClick = [this] {
        frame::Traced(kObject, "kCancelButton_Click", [&] {
            cancelled_ = true;
            Hide();
        });
    };
    // The close box answers as Cancel does.
    OnQueryUnload = [this](int16_t&, int16_t mode) {
        if (mode == ui::vbFormControlMenu) cancelled_ = true;
    };
}

void fnewcol::Form_Load() {
    if (onTop_ != OnTop::Never) frame::HonourAlwaysOnTop(*this);
    TakeMainIcon(*this);
    BGenUtil::CenterForm(*this);
    kTitle.SetBorderStyle(0);
    kTitle.SetCaption("Enter tag-pair name for column:");
    kTagName.SetText("");
    kOKButton.SetEnabled(false); // the text may already have been empty
}

std::string fnewcol::Get_NewTagName() {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_NewTagName", [&] {
        // The flag outlives a call, so a Cancel from an earlier prompt would otherwise empty this
        // answer.
        cancelled_ = false;
        Load();
        // Form_Load honours the option for LoadAndShow and LoadOnly alike; only LoadAndShow
        // applies it again before showing.
        if (onTop_ == OnTop::LoadAndShow && Globals::AlwaysOnTop) frame::SetAlwaysOnTop(*this, 1);
        ui::DoEvents();
        Show(ui::vbModal);
        return cancelled_ ? std::string() : BGenUtil::Trim(kTagName.Text());
    });
}

} // namespace library
