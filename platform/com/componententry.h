// What a library that serves components by name defines (see component.h): its entry
// point, and the form or container a control of it is placed on.
#pragma once

#include "com/component.h"
#include "kernel/runtime_error.h"
#include "ui/control.h"

#include <string>

#define ORVANTA_COMPONENT_ENTRY                                                                    \
    extern "C" __attribute__((visibility("default"))) com::Dispatch* orvanta_create_component(     \
        const char* progId, ui::Control* container, const char* name)

namespace com {

// The container of a control of progId; raises the error of a failed creation without one.
inline ui::Container& ComponentContainer(ui::Control* container, const char* progId) {
    auto* c = dynamic_cast<ui::Container*>(container);
    if (!c)
        kernel::Raise(
            kCannotCreateObject, progId,
            "ActiveX component can't create object: the control needs a form or container");
    return *c;
}

// The name given, or the component's default name.
inline std::string ComponentName(const char* name, const char* defaultName) {
    return name && *name ? name : defaultName;
}

} // namespace com
