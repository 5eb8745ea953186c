// Late-bound access to the control's members by name, and the library's creation entry.
#include "controls/quillview/quillview.h"

#include "com/component.h"
#include "ui/control.h"

#include <functional>
#include <map>

namespace quillview {

namespace {

using V = com::Variant;
using Getter = std::function<V(quillview&)>;
using Setter = std::function<void(quillview&, const V&)>;

struct member {
    Getter get;
    Setter let;
};

std::string lower(const std::string& name) {
    std::string k = name;
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return k;
}

template <class T> Getter read(T (quillview::*g)()) {
    return [g](quillview& q) { return V{(q.*g)()}; };
}
template <class T> Getter read(T (quillview::*g)() const) {
    return [g](quillview& q) { return V{(q.*g)()}; };
}
Setter flag(void (quillview::*l)(bool)) {
    return [l](quillview& q, const V& v) { (q.*l)(com::ToBool(v)); };
}
Setter number(void (quillview::*l)(int32_t)) {
    return [l](quillview& q, const V& v) { (q.*l)(com::ToLong(v)); };
}
Setter text(void (quillview::*l)(std::string&)) {
    return [l](quillview& q, const V& v) {
        std::string s = com::ToString(v);
        (q.*l)(s);
    };
}
member method(void (quillview::*f)()) {
    return {[f](quillview& q) {
                (q.*f)();
                return V{};
            },
            nullptr};
}

const std::map<std::string, member>& members() {
    static const std::map<std::string, member> table = [] {
        using q = quillview;
        std::map<std::string, member> m = {
            {"allowlistrclick", {read(&q::Get_AllowListRClick), flag(&q::Let_AllowListRClick)}},
            {"formattedcomments",
             {read(&q::Get_FormattedComments), flag(&q::Let_FormattedComments)}},
            {"ocxpath", {read(&q::Get_OCXPath), nullptr}},
            {"newarrowkeys", {read(&q::Get_NewArrowKeys), flag(&q::Let_NewArrowKeys)}},
            {"manualvariations", {read(&q::Get_ManualVariations), flag(&q::Let_ManualVariations)}},
            {"gamemode", {read(&q::Get_GameMode), number(&q::Let_GameMode)}},
            {"gamechanged", {read(&q::Get_GameChanged), nullptr}},
            {"test1", method(&q::Test1)},
            {"test2", method(&q::Test2)},
            {"test3", method(&q::Test3)},
            // The layer raises no Show event: a host that shows the control says so.
            {"usercontrol_show", method(&q::UserControl_Show)},
            {"version", {read(&q::Get_Version), nullptr}},
            {"chessfontname", {read(&q::Get_ChessFontName), text(&q::Let_ChessFontName)}},
            {"chessfontstring", {read(&q::Get_ChessFontString), text(&q::Let_ChessFontString)}},
            {"minwidth", {read(&q::Get_MinWidth), nullptr}},
            {"minheight", {read(&q::Get_MinHeight), nullptr}},
            {"enabled", {read(&q::Get_Enabled), flag(&q::Let_Enabled)}},
            {"highlightcolor", {read(&q::Get_HighlightColor), number(&q::Let_HighlightColor)}},
            {"boardcolor", {read(&q::Get_BoardColor), number(&q::Let_BoardColor)}},
            {"labelcolor", {read(&q::Get_LabelColor), number(&q::Let_LabelColor)}},
            {"backcolor", {read(&q::Get_BackColor), number(&q::Let_BackColor)}},
        };
        return m;
    }();
    return table;
}

} // namespace

com::Variant quillview::Invoke(const std::string& name, std::vector<com::Variant>& args) {
    auto it = members().find(lower(name));
    if (it == members().end()) noSuchMember(name);
    if (!args.empty() && it->second.let) {
        it->second.let(*this, args.front());
        return {};
    }
    return it->second.get(*this);
}

void quillview::LetProperty(const std::string& name, const com::Variant& value) {
    auto it = members().find(lower(name));
    if (it == members().end() || !it->second.let) noSuchMember(name);
    it->second.let(*this, value);
}

} // namespace quillview

extern "C" __attribute__((visibility("default"))) com::Dispatch*
orvanta_create_component(const char* progId, ui::Control* container, const char* name) {
    if (!progId || !com::SameName(progId, com::kQuillViewProgId)) return nullptr;
    auto* host = dynamic_cast<ui::Container*>(container);
    if (!host) return nullptr;
    return new quillview::quillview(*host, name ? name : "quillview");
}
