// Late-bound access to the control's members by name, and the library's creation entry.
#include "controls/quillview/quillview.h"

#include "com/component.h"
#include "ui/control.h"

namespace quillview {

namespace {

using V = com::Variant;

// A viewer member behind the shared table's signature.
template <class F> std::function<V(controls::pgncontrol&)> own(F f) {
    // The cast is unchecked, so an entry made here may only be called with a quillview; members()
    // is where such entries are stored.
    return [f](controls::pgncontrol& c) { return f(static_cast<quillview&>(c)); };
}
template <class F> std::function<void(controls::pgncontrol&, const V&)> own_let(F f) {
    return [f](controls::pgncontrol& c, const V& v) { f(static_cast<quillview&>(c), v); };
}

} // namespace

const controls::pgncontrol::member_table& quillview::members() const {
    // Built on the first call and shared by all viewers, which is why entries take the control as
    // an argument and capture none.
    static const member_table table = [] {
        member_table m;
        AddSharedMembers(m);
        // Keys are in lower case although hosts write "AllowListRClick"; a new key needs the same
        // form.
        m["allowlistrclick"] = {
            own([](quillview& q) { return V{q.Get_AllowListRClick()}; }),
            own_let([](quillview& q, const V& v) { q.Let_AllowListRClick(com::ToBool(v)); })};
        m["newarrowkeys"] = {
            own([](quillview& q) { return V{q.Get_NewArrowKeys()}; }),
            own_let([](quillview& q, const V& v) { q.Let_NewArrowKeys(com::ToBool(v)); })};
        // The null second function leaves this name without a setter.
        m["ocxpath"] = {own([](quillview& q) { return V{q.Get_OCXPath()}; }), nullptr};
        for (const char* test : {"test1", "test2", "test3"})
            m[test] = {own([](quillview&) { return V{}; }), nullptr};
        return m;
    }();
    return table;
}

} // namespace quillview

extern "C" __attribute__((visibility("default"))) com::Dispatch*
orvanta_create_component(const char* progId, ui::Control* container, const char* name) {
    if (!progId || !com::SameName(progId, com::kQuillViewProgId)) return nullptr;
    // A null container fails this cast too, so it ends in the same null answer as a control that
    // cannot hold others.
    auto* host = dynamic_cast<ui::Container*>(container);
    if (!host) return nullptr;
    return new quillview::quillview(*host, name ? name : "quillview");
}
