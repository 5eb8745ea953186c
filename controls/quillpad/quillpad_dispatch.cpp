// Late-bound access to the control's members by name, and the library's creation entry.
#include "controls/quillpad/quillpad.h"

#include "com/component.h"
#include "ui/control.h"

#include <functional>
#include <map>

namespace quillpad {

namespace {

using Getter = std::function<com::Variant(quillpad&)>;
using Setter = std::function<void(quillpad&, const com::Variant&)>;

struct member {
    Getter get;
    Setter let;
};

std::string key(const std::string& name) {
    std::string k = name;
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return k;
}

const std::map<std::string, member>& members() {
    using V = com::Variant;
    static const std::map<std::string, member> table = [] {
        std::map<std::string, member> m;
        auto method = [&](const char* name, void (quillpad::*f)()) {
            m[key(name)] = {[f](quillpad& q) {
                                (q.*f)();
                                return V{};
                            },
                            nullptr};
        };
        auto flag = [&](const char* name, bool (quillpad::*g)() const, void (quillpad::*l)(bool)) {
            m[key(name)] = {[g](quillpad& q) { return V{(q.*g)()}; },
                            l ? Setter([l](quillpad& q, const V& v) { (q.*l)(com::ToBool(v)); })
                              : Setter()};
        };
        auto colour = [&](const char* name, int32_t (quillpad::*g)(),
                          void (quillpad::*l)(int32_t)) {
            m[key(name)] = {[g](quillpad& q) { return V{(q.*g)()}; },
                            [l](quillpad& q, const V& v) { (q.*l)(com::ToLong(v)); }};
        };
        flag("FormattedComments", &quillpad::Get_FormattedComments,
             &quillpad::Let_FormattedComments);
        m[key("OCXPath")] = {[](quillpad& q) { return V{q.Get_OCXPath()}; }, nullptr};
        flag("NewArrowKeys", &quillpad::Get_NewArrowKeys, &quillpad::Let_NewArrowKeys);
        flag("ManualVariations", &quillpad::Get_ManualVariations, &quillpad::Let_ManualVariations);
        method("SetupComplete", &quillpad::SetupComplete);
        method("SetupShowWindow", &quillpad::SetupShowWindow);
        method("SetupBoardStarting", &quillpad::SetupBoardStarting);
        method("SetupBoardClear", &quillpad::SetupBoardClear);
        m[key("GameMode")] = {[](quillpad& q) { return V{q.Get_GameMode()}; },
                              [](quillpad& q, const V& v) { q.Let_GameMode(com::ToLong(v)); }};
        m[key("GameChanged")] = {[](quillpad& q) { return V{q.Get_GameChanged()}; }, nullptr};
        // The layer raises no Show event: a host that shows the control says so.
        method("UserControl_Show", &quillpad::UserControl_Show);
        method("Test1", &quillpad::Test1);
        method("Test2", &quillpad::Test2);
        method("Test3", &quillpad::Test3);
        m[key("Version")] = {[](quillpad& q) { return V{q.Get_Version()}; }, nullptr};
        m[key("ChessFontName")] = {[](quillpad& q) { return V{q.Get_ChessFontName()}; },
                                   [](quillpad& q, const V& v) {
                                       std::string s = com::ToString(v);
                                       q.Let_ChessFontName(s);
                                   }};
        m[key("ChessFontString")] = {[](quillpad& q) { return V{q.Get_ChessFontString()}; },
                                     [](quillpad& q, const V& v) {
                                         std::string s = com::ToString(v);
                                         q.Let_ChessFontString(s);
                                     }};
        m[key("MinWidth")] = {[](quillpad& q) { return V{q.Get_MinWidth()}; }, nullptr};
        m[key("MinHeight")] = {[](quillpad& q) { return V{q.Get_MinHeight()}; }, nullptr};
        m[key("Enabled")] = {[](quillpad& q) { return V{q.Get_Enabled()}; },
                             [](quillpad& q, const V& v) { q.Let_Enabled(com::ToBool(v)); }};
        colour("HighlightColor", &quillpad::Get_HighlightColor, &quillpad::Let_HighlightColor);
        colour("BoardColor", &quillpad::Get_BoardColor, &quillpad::Let_BoardColor);
        colour("LabelColor", &quillpad::Get_LabelColor, &quillpad::Let_LabelColor);
        colour("BackColor", &quillpad::Get_BackColor, &quillpad::Let_BackColor);
        return m;
    }();
    return table;
}

} // namespace

com::Variant quillpad::Invoke(const std::string& name, std::vector<com::Variant>& args) {
    auto it = members().find(key(name));
    if (it == members().end()) noSuchMember(name);
    if (!args.empty() && it->second.let) {
        it->second.let(*this, args.front());
        return {};
    }
    return it->second.get(*this);
}

void quillpad::LetProperty(const std::string& name, const com::Variant& value) {
    auto it = members().find(key(name));
    if (it == members().end() || !it->second.let) noSuchMember(name);
    it->second.let(*this, value);
}

} // namespace quillpad

extern "C" __attribute__((visibility("default"))) com::Dispatch*
orvanta_create_component(const char* progId, ui::Control* container, const char* name) {
    if (!progId || !com::SameName(progId, com::kQuillPadProgId)) return nullptr;
    auto* host = dynamic_cast<ui::Container*>(container);
    if (!host) return nullptr;
    return new quillpad::quillpad(*host, name ? name : "quillpad");
}
