/*
 * Lets the user type a short opinion in a modal box and hands back a filtered string. The
 * constructor lays out the window and wires the handlers; GetOpinionString then loads the form,
 * fills the box, blocks in the modal Show and reads the box once a button has hidden the window.
 * The buttons hide rather than unload, so the box can still be read, and cancelled_ carries the
 * way out. Characters are checked twice, at each key press and again on reading, because pasted
 * text raises no such key presses.
 */
#include "controls/quillpad/dialogs/fopinion.h"

#include "common/cdebug.h"
#include "controls/quillpad/dialogs/dialogcommon.h"
#include "controls/table/bgenutil.h"
#include "ui/app.h"

namespace quillpad {
namespace {
// The dialog reports under the board's name.
constexpr const char* kObject = "cboard";
// One limit for the box, the text put into it and the string returned.
constexpr size_t kMaxOpinion = 5;
} // namespace

fopinion::fopinion(common::cdebug* tracer) : ui::Form("fopinion"), tracer_(tracer) {
    dialog::Window(*this, "", false, 4005, 1440);
    Move(45, 45);
    kTitleLabel.SetCaption("Label1");
    kTitleLabel.SetAlignment(ui::vbCenter);
    kTitleLabel.SetBackColor(ui::vbWindowBackground);
    kTitleLabel.SetForeColor(ui::vbWindowText);
    dialog::BorderedLabel(kTitleLabel, 120, 120, 3855, 255);
    kOpinion.SetText("Text1");
    kOpinion.SetMaxLength(static_cast<int32_t>(kMaxOpinion));
    kOpinion.Move(120, 480, 735, 285);
    dialog::Button(kOKButton, "OK", 120, 960, 1215, 375, true);
    dialog::Button(kCancelButton, "Cancel", 1440, 960, 1215, 375, false, true);

    OnLoad = [this] { Form_Load(); };
    kOKButton.OnClick = [this] {
        common::Guarded(tracer_, kObject, "kOKButton_Click", [&] { Hide(); });
    };
    kCancelButton.OnClick =
        dialog::SetAndHide(*this, tracer_, kObject, "kCancelButton_Click", cancelled_, true);
    kOpinion.OnKeyPress = [this](int16_t& key) { kOpinion_KeyPress(key); };
}

std::string fopinion::GetOpinionString(const std::string& opinion, bool alwaysOnTop) {
    return common::Guarded(
        tracer_, kObject, "GetOpinionString", std::string(),
        [&](std::string& result) {
            // The OK handler only hides the window, so a Cancel from an earlier question would
            // stick without this reset.
            cancelled_ = false;
            initial_ = opinion;
            Load();
            table::BGenUtil::SetAlwaysOnTop(this, alwaysOnTop ? 1 : 0);
            kOpinion.SetText(initial_.substr(0, kMaxOpinion));
            Show(ui::vbModal);
            if (cancelled_) {
                // Cancel skips the character filter, but the length cut below still applies:
                // "!?!?!?" comes back as "!?!?!".
                result = initial_;
            } else {
                // Only what the PGN reader takes back as an opinion (a pasted text included).
                for (char c : kOpinion.Text())
                    if (IsOpinionChar(c)) result += c;
            }
            Unload();
            if (result.size() > kMaxOpinion) result.resize(kMaxOpinion);
        },
        opinion, alwaysOnTop);
}

void fopinion::Form_Load() {
    common::Guarded(tracer_, kObject, "Form_Load", [&] {
        table::BGenUtil::CenterForm(*this);
        kTitleLabel.SetBorderStyle(0);
        kTitleLabel.SetCaption("Enter '!', '?' and/or '=' characters below (max 5).");
    });
}

void fopinion::kOpinion_KeyPress(int16_t& keyAscii) {
    // Backspace (8) passes so that the text can be edited. The range is tested before the cast
    // because narrowing could turn a foreign code into a valid one: 289 would become 33, which is
    // "!".
    common::Guarded(tracer_, kObject, "kOpinion_KeyPress", [&] {
        // No full stop: the PGN reader would not take it back.
        if (keyAscii == 8 || (keyAscii > 0 && keyAscii < 128 && IsOpinionChar(char(keyAscii))))
            return;
        // A key code of zero drops the keystroke.
        keyAscii = 0;
    });
}

} // namespace quillpad
