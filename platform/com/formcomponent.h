// A component that a form holds, created by name when the form first loads and kept while
// the form lives (its properties too, across unloads): declared as
//     com::FormComponent<ui::ICommonDialog> kDlg{*this, com::kCommonDialogProgId, "kDlg"};
// and reached as kDlg->ShowOpen(). Interface is the component's header-only interface, so
// the program does not link the component's library. A component that cannot be created
// fails the form's load with error 429.
#pragma once

#include "com/component.h"
#include "kernel/runtime_error.h"
#include "ui/form.h"

#include <string>

namespace com {

// Raised on a member of a component whose form has not loaded it.
inline constexpr int32_t kObjectNotSet = 91;

template <class Interface> class FormComponent {
public:
    FormComponent(ui::Form& form, const char* progId, std::string name) : name_(std::move(name)) {
        form.AddLoadStep([this, &form, progId] {
            if (face_) return;
            DispatchPtr created = CreateObject(progId, &form, name_);
            auto* face = dynamic_cast<Interface*>(created.get());
            if (!face)
                kernel::Raise(kCannotCreateObject, progId,
                              "ActiveX component can't create object: the class lacks the "
                              "interface of " +
                                  name_);
            object_ = std::move(created);
            face_ = face;
        });
    }
    FormComponent(const FormComponent&) = delete;
    FormComponent& operator=(const FormComponent&) = delete;

    Interface* operator->() const { return &get(); }
    Interface& operator*() const { return get(); }

private:
    Interface& get() const {
        if (!face_)
            kernel::Raise(kObjectNotSet, name_, "Object variable or With block variable not set");
        return *face_;
    }

    std::string name_;
    DispatchPtr object_;
    Interface* face_ = nullptr;
};

} // namespace com
