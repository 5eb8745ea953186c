/*
 * Applies the design properties the dialogs have in common and builds their closing handlers. A
 * dialog calls these helpers while it is being constructed and may change the properties later, as
 * faddtag does with its label's border when it loads.
 */
#include "controls/quillpad/dialogs/dialogcommon.h"

#include "common/cdebug.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"

namespace quillpad::dialog {

void Window(ui::Form& form, const std::string& caption, bool controlBox, float width, float height,
            bool inTaskbar) {
    form.SetCaption(caption);
    form.SetBorderStyle(ui::vbFixedDialog);
    form.SetControlBox(controlBox);
    form.SetMinButton(false);
    form.SetMaxButton(false);
    form.SetShowInTaskbar(inTaskbar);
    form.SetDesignSize(width, height);
}

void Button(ui::CommandButton& button, const std::string& caption, float left, float top,
            float width, float height, bool isDefault, bool isCancel) {
    button.SetCaption(caption);
    button.Move(left, top, width, height);
    // False leaves the button's setting alone; it does not clear one made earlier.
    if (isDefault) button.SetDefault(true);
    if (isCancel) button.SetCancel(true);
}

void BorderedLabel(ui::Label& label, float left, float top, float width, float height) {
    label.SetBackStyle(ui::vbTransparent);
    label.SetBorderStyle(ui::vbFixedSingle);
    label.Move(left, top, width, height);
}

std::function<void()> SetAndHide(ui::Form& form, common::cdebug* tracer, const char* object,
                                 const char* procedure, bool& flag, bool value) {
    // The form and the flag are captured by reference and must outlive the handler. The flag is
    // set before the window hides, so code waiting on a modal Show finds the answer ready.
    return [&form, tracer, object, procedure, &flag, value] {
        common::Guarded(tracer, object, procedure, [&] {
            flag = value;
            form.Hide();
        });
    };
}

} // namespace quillpad::dialog
