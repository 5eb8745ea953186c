// Late-bound access to the control's members by name, and the library's creation entry.
#include "controls/quillpad/quillpad.h"

#include "com/component.h"
#include "ui/control.h"

namespace quillpad {

namespace {

using V = com::Variant;

// An editor member behind the shared table's signature.
template <class F> std::function<V(controls::pgncontrol&)> own(F f) {
    // The downcast is unchecked. It holds because the table is reached through quillpad's own
    // members(), so the object passed in is a quillpad.
    return [f](controls::pgncontrol& c) { return f(static_cast<quillpad&>(c)); };
}

} // namespace

// The table is built on the first call and then shared by all instances. That works because an
// entry receives its object as an argument and stores none.
const controls::pgncontrol::member_table& quillpad::members() const {
    static const member_table table = [] {
        member_table m;
        // Goes first, so that an assignment below replaces a shared entry of the same name.
        AddSharedMembers(m);
        m["ocxpath"] = {own([](quillpad& q) { return V{q.Get_OCXPath()}; }), nullptr};
        m["newarrowkeys"] = {own([](quillpad& q) { return V{q.Get_NewArrowKeys()}; }),
                             [](controls::pgncontrol&, const V&) {}};
        auto method = [&](const char* name, void (quillpad::*f)()) {
            // f is captured by value, since the entry outlives this helper. A method yields an
            // empty Variant and has no setter.
            m[name] = {own([f](quillpad& q) {
                           (q.*f)();
                           return V{};
                       }),
                       nullptr};
        };
        method("setupcomplete", &quillpad::SetupComplete);
        method("setupshowwindow", &quillpad::SetupShowWindow);
        method("setupboardstarting", &quillpad::SetupBoardStarting);
        method("setupboardclear", &quillpad::SetupBoardClear);
        method("test1", &quillpad::Test1);
        method("test2", &quillpad::Test2);
        method("test3", &quillpad::Test3);
        return m;
    }();
    return table;
}

} // namespace quillpad

// Returns nullptr for a foreign progId or a parent that is not a ui::Container. A null name
// becomes "quillpad". Nothing here keeps the new object.
extern "C" __attribute__((visibility("default"))) com::Dispatch*
orvanta_create_component(const char* progId, ui::Control* container, const char* name) {
    if (!progId || !com::SameName(progId, com::kQuillPadProgId)) return nullptr;
    auto* host = dynamic_cast<ui::Container*>(container);
    if (!host) return nullptr;
    return new quillpad::quillpad(*host, name ? name : "quillpad");
}
