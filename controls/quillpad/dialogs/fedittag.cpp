/*
 * Asks for a new value for one tag in a modal form, or for the decision to delete that tag.
 * EditTag resets the state, fills the controls and blocks in Show; the button handlers record the
 * outcome in cancelled_, delete_tag_ and tag_value_ and hide the form. Nothing is changed in the
 * tags from here: the caller reads the outcome afterwards and carries it out.
 */
#include "controls/quillpad/dialogs/fedittag.h"

#include "common/blanks.h"
#include "common/cdebug.h"
#include "controls/quillpad/dialogs/dialogcommon.h"
#include "controls/quillpad/dialogs/fedittags.h"
#include "controls/table/bgenutil.h"
#include "kernel/prompt.h"
#include "ui/app.h"

namespace quillpad {
namespace {
constexpr const char* kObject = "fedittag";
}

fedittag::fedittag(common::cdebug* tracer) : ui::Form("fedittag"), tracer_(tracer) {
    dialog::Window(*this, "Edit Tag Value", true, 5070, 1260);
    dialog::BorderedLabel(kEditLabel, 120, 120, 4815, 255);
    kEditText.Move(120, 360, 4815, 285);
    dialog::Button(kOKButton, "OK", 120, 720, 1215, 375, true);
    dialog::Button(kCancelButton, "Cancel", 1440, 720, 1215, 375, false, true);
    dialog::Button(kDeleteButton, "DELETE Tag", 2880, 720, 2055, 375);

    OnLoad = [this] { Form_Load(); };
    // Follows each edit before OK is pressed, so after Cancel tag_value_ may hold text that was
    // never accepted.
    kEditText.OnChange = [this] {
        common::Guarded(tracer_, kObject, "kEditText_Change",
                        [&] { tag_value_ = common::TrimBlanks(kEditText.Text()); });
    };
    kOKButton.OnClick = [this] { kOKButton_Click(); };
    kCancelButton.OnClick =
        dialog::SetAndHide(*this, tracer_, kObject, "kCancelButton_Click", cancelled_, true);
    kDeleteButton.OnClick = [this] { kDeleteButton_Click(); };
}

void fedittag::EditTag(fedittags* caller, const std::string& name, const std::string& value,
                       bool alwaysOnTop, kernel::Encoding encoding) {
    common::Guarded(
        tracer_, kObject, "EditTag",
        [&] {
            caller_ = caller;
            name_ = name;
            encoding_ = encoding;
            cancelled_ = true;
            delete_tag_ = false;
            tag_value_ = value;
            Load();
            table::BGenUtil::SetAlwaysOnTop(this, alwaysOnTop ? 1 : 0);
            kEditLabel.SetCaption("Enter new value for tag '" + name + "'.");
            kEditText.SetText(value);
            // Stored directly as well, so the trimmed start value does not depend on SetText
            // raising a change event.
            tag_value_ = common::TrimBlanks(value);
            // Asked once, before the form shows, so the caller must have updated its flag for the
            // clicked row by then.
            kDeleteButton.SetEnabled(caller_ && caller_->Get_CanDelete());
            Show(ui::vbModal);
            Unload();
            ui::DoEvents();
        },
        name, value, alwaysOnTop);
}

void fedittag::Form_Load() {
    common::Guarded(tracer_, kObject, "Form_Load", [&] {
        kEditLabel.SetBorderStyle(0);
        table::BGenUtil::CenterForm(*this);
    });
}

void fedittag::kOKButton_Click() {
    common::Guarded(tracer_, kObject, "kOKButton_Click", [&] {
        // Works on a local copy: when EnterText refuses it, tag_value_ and cancelled_ keep their
        // state and the form stays open.
        std::string value = common::TrimBlanks(kEditText.Text());
        if (!kernel::EnterText(value, encoding_)) return;
        tag_value_ = std::move(value);
        cancelled_ = false;
        Hide();
    });
}

void fedittag::kDeleteButton_Click() {
    common::Guarded(tracer_, kObject, "kDeleteButton_Click", [&] {
        const int32_t answer = kernel::MsgBox("Delete the tag '" + name_ + "'? Are you sure?",
                                              kernel::vbYesNo + kernel::vbCritical, "Delete Tag");
        if (answer != kernel::vbYes) return;
        // A deletion also counts as not cancelled, so callers have to test Get_DeleteTag before
        // they take the value.
        delete_tag_ = true;
        cancelled_ = false;
        Hide();
    });
}

} // namespace quillpad
