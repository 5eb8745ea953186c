#include "ui/controlarray.h"

#include "ui/form.h"
#include "ui/menu.h"
#include "ui/ui_private.h"
#include "ui/usercontrol.h"

namespace ui::detail {

void PlaceMenuAfter(Menu& m, Menu& prev);

namespace {

// A user control's own arrays belong to the control: its host form's unload must not take
// away elements the control still holds (they go with the control).
bool inside_user_control(const Control& c) {
    for (Container* p = c.GetContainer(); p; p = p->GetContainer())
        if (dynamic_cast<UserControl*>(p)) return true;
    return false;
}

} // namespace

Form* RegisterArray(Control& first, ArrayBase* array) {
    if (inside_user_control(first)) return nullptr;
    Form* f = first.Parent();
    if (f) Access::AddArray(*f, array);
    return f;
}

void UnregisterArray(Form* form, ArrayBase* array) {
    if (form) Access::RemoveArray(*form, array);
}

void SetElementIndex(Control& c, int16_t index) {
    Access::SetIndex(c, index);
}

void FinishLoad(Control& c, Control* prev) {
    Access::Apply(c);
    if (auto* m = dynamic_cast<Menu*>(&c))
        if (auto* p = dynamic_cast<Menu*>(prev)) PlaceMenuAfter(*m, *p);
}

} // namespace ui::detail
