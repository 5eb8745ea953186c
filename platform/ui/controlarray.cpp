#include "ui/controlarray.h"

#include "ui/form.h"
#include "ui/menu.h"
#include "ui/ui_private.h"

namespace ui::detail {

void PlaceMenuAfter(Menu& m, Menu& prev);

Form* RegisterArray(Control& first, ArrayBase* array) {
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
