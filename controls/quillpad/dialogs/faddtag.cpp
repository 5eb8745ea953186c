/*
 * Asks the user for the name of a new PGN tag and returns it, or an empty string when the dialog
 * is cancelled. GetTagname shows the window modally and waits; the button handlers leave their
 * answer in name_ and hide the window, which lets GetTagname go on, copy the name and unload. A
 * refused name keeps the window open for another try.
 */
#include "controls/quillpad/dialogs/faddtag.h"

#include "common/blanks.h"
#include "common/cdebug.h"
#include "controls/quillpad/dialogs/dialogcommon.h"
#include "controls/table/bgenutil.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "pgn/cpgntags.h"
#include "ui/app.h"

namespace quillpad {
namespace {
constexpr const char* kObject = "faddtag";
}

faddtag::faddtag(common::cdebug* tracer) : ui::Form("faddtag"), tracer_(tracer) {
    dialog::Window(*this, "Add PGN Tag", false, 3000, 1260);
    kTagLabel.SetAlignment(ui::vbCenter);
    dialog::BorderedLabel(kTagLabel, 120, 120, 2655, 255);
    kTagName.Move(120, 360, 2655, 285);
    dialog::Button(kOKButton, "OK", 120, 720, 1215, 375, true);
    dialog::Button(kCancelButton, "Cancel", 1560, 720, 1215, 375, false, true);

    OnLoad = [this] { Form_Load(); };
    kTagName.OnChange = [this] {
        common::Guarded(tracer_, kObject, "kTagName_Change",
                        [&] { kOKButton.SetEnabled(!kTagName.Text().empty()); });
    };
    kOKButton.OnClick = [this] { kOKButton_Click(); };
    kCancelButton.OnClick = [this] {
        common::Guarded(tracer_, kObject, "kCancelButton_Click", [&] {
            name_.clear();
            Hide();
        });
    };
}

std::string faddtag::GetTagname(pgn::cpgntags& tags, bool alwaysOnTop) {
    return common::Guarded(
        tracer_, kObject, "GetTagname", std::string(),
        [&](std::string& result) {
            // Borrowed from the caller, so that the OK handler can look for duplicates while the
            // window is up.
            tags_ = &tags;
            // Cleared so that an answer from an earlier call cannot be returned again.
            name_.clear();
            Load();
            table::BGenUtil::SetAlwaysOnTop(this, alwaysOnTop ? 1 : 0);
            Show(ui::vbModal);
            result = name_;
            Unload();
        },
        alwaysOnTop);
}

void faddtag::Form_Load() {
    common::Guarded(tracer_, kObject, "Form_Load", [&] {
        table::BGenUtil::CenterForm(*this);
        kTagLabel.SetBorderStyle(0);
        kTagLabel.SetCaption("Enter new tag name below.");
        kTagName.SetText("");
        kOKButton.SetEnabled(false);
    });
}

// name_ is emptied too, or a refused name would be returned if the window then closed without
// another OK.
void faddtag::refuse(const std::string& message) {
    kernel::MsgBox(message, kernel::vbOKOnly);
    name_.clear();
    kTagName.SetText("");
}

void faddtag::kOKButton_Click() {
    common::Guarded(tracer_, kObject, "kOKButton_Click", [&] {
        name_ = common::TrimBlanks(kTagName.Text());
        // Compared in capitals, so " fen " is trimmed to "fen" and refused as "FEN". This test
        // comes first, so a reserved name is reported as such even if the tags already hold it.
        const std::string upper = kernel::vb::UCase(name_);
        if (upper == "SETUP" || upper == "FEN") {
            refuse("Tag name '" + name_ + "' is reserved.");
        } else if (tags_ && !name_.empty() && tags_->Get_TagIndex(name_) >= 0) {
            refuse("Tag name '" + name_ + "' already exists.");
        } else if (!name_.empty() && !pgn::cpgntags::IsTagName(name_)) {
            // The tag pairs hold only names that can be written and read back.
            refuse("Tag name '" + name_ + "' is not valid. Use letters, digits and _+#=:- only, " +
                   "beginning with a letter or a digit.");
        } else {
            // Text of blanks alone enables OK but trims to nothing, passes the tests above and
            // closes the window with the same empty result as Cancel.
            Hide();
        }
    });
}

} // namespace quillpad
