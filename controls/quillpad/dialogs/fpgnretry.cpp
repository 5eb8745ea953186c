/*
 * Shows an error message and asks for a replacement text in a modal window. Both public overloads
 * lead to ask, which loads the form, fills it, blocks in the modal Show and turns the outcome into
 * a string. The two buttons set retry_ and hide the window, so ask can still read the box before
 * it unloads the form.
 */
#include "controls/quillpad/dialogs/fpgnretry.h"

#include "common/cdebug.h"
#include "controls/quillpad/dialogs/dialogcommon.h"
#include "controls/table/bgenutil.h"
#include "ui/app.h"

namespace quillpad {
namespace {
constexpr const char* kObject = "fpgnretry";
}

fpgnretry::fpgnretry(common::cdebug* tracer) : ui::Form("fpgnretry"), tracer_(tracer) {
    dialog::Window(*this, "PGN Move Error", true, 3285, 1980, true);
    SetBorderStyle(ui::vbFixedSingle);
    Move(45, 435);
    for (ui::Label* label : {&kErrorMessageLabel, &kRetryLabel}) {
        label->SetBackColor(ui::vbWindowBackground);
        label->SetForeColor(ui::vbWindowText);
    }
    kErrorMessageLabel.SetCaption("Label1");
    kErrorMessageLabel.SetWordWrap(true);
    dialog::BorderedLabel(kErrorMessageLabel, 120, 120, 3015, 495);
    kRetryLabel.SetCaption("Retry with this move...");
    dialog::BorderedLabel(kRetryLabel, 120, 600, 3015, 255);
    kRetryText.SetText("Text1");
    kRetryText.Move(120, 840, 1695, 285);
    dialog::Button(kRetryButton, "Retry Move", 120, 1440, 1335, 375, true);
    dialog::Button(kAbortButton, "Abort Load", 1560, 1440, 1335, 375, false, true);

    // Retry is available only while the box holds something, since an empty answer already means
    // that the load is given up.
    kRetryText.OnChange = [this] {
        common::Guarded(tracer_, kObject, "kRetryText_Change",
                        [&] { kRetryButton.SetEnabled(!kRetryText.Text().empty()); });
    };
    kRetryButton.OnClick =
        dialog::SetAndHide(*this, tracer_, kObject, "kRetryButton_Click", retry_, true);
    kAbortButton.OnClick =
        dialog::SetAndHide(*this, tracer_, kObject, "kAbortButton_Click", retry_, false);
}

std::string fpgnretry::RetryMove(const std::string& message, bool alwaysOnTop) {
    // The address is used only during the call, so pointing at the parameter is fine; nullptr in
    // the other overload stands for "no wish", which a bool could not express.
    return ask(message, &alwaysOnTop);
}

std::string fpgnretry::RetryMove(const std::string& message) {
    return ask(message, nullptr);
}

std::string fpgnretry::ask(const std::string& message, const bool* alwaysOnTop) {
    return common::Guarded(
        tracer_, kObject, "RetryMove", std::string(),
        [&](std::string& result) {
            Load();
            if (alwaysOnTop) table::BGenUtil::SetAlwaysOnTop(this, *alwaysOnTop ? 1 : 0);
            table::BGenUtil::CenterForm(*this);
            kErrorMessageLabel.SetBorderStyle(0);
            kErrorMessageLabel.SetCaption(message);
            kRetryLabel.SetBorderStyle(0);
            // Replaces the constructor's placeholder, which would otherwise be offered as the
            // move.
            kRetryText.SetText("");
            Show(ui::vbModal);
            // Without a retry the result keeps the empty string that Guarded was given. The text
            // is passed on untrimmed and unchecked.
            if (retry_) result = kRetryText.Text();
            Unload();
            // Lets waiting window events run after the unload, before the caller goes on.
            ui::DoEvents();
        },
        message);
}

} // namespace quillpad
