// The public members and events both controls publish, and their dispatch by name.
#include "controls/common/pgncontrol.h"

#include "chess/cgame.h"
#include "controls/quillpad/dialogs/cprogress.h"
#include "controls/table/cchessfont.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcomments.h"
#include "kernel/vbruntime.h"

namespace controls {

// The flag is kept in formatted_comments_ as well as handed to the comment table, so the control's
// own copy and the table's setting change together.
void pgncontrol::Let_FormattedComments(bool formatted) {
    guarded("Let_FormattedComments", [&] {
        formatted_comments_ = formatted;
        Get_Comments()->Let_FormattedComments(formatted_comments_);
    });
}

// Board-only is the answer both while there is no game and as the fallback given to guarded, so a
// caller gets a usable mode in either case.
int32_t pgncontrol::Get_GameMode() {
    return guarded("Get_GameMode", int32_t{chess::pqxgmBoardOnly},
                   [&] { return game_ ? game_->Get_GameMode() : int32_t{chess::pqxgmBoardOnly}; });
}

// Does not touch game_: the requested mode only goes out through OnGameModeChanged, and
// Get_GameMode goes on reporting what the game itself holds.
void pgncontrol::Let_GameMode(int32_t eGameMode) {
    guarded("Let_GameMode", [&] { OnGameModeChanged.Fire(Index(), eGameMode); });
}

// The listener goes to tracer_, which NewProgress also gives to the progress object, so the
// control and its progress display share one tracer.
void pgncontrol::SetAbendNotify(common::IPGNControlAbend* objAbendNotify) {
    guarded("SetAbendNotify", [&] { tracer_.SetAbendNotify(objAbendNotify); });
}

// Null while tbl_ is unset, as with the accessors below down to Get_Board; a caller that may run
// that early has to test the result.
table::CTblCaptured* pgncontrol::Get_Captured() {
    return tbl_ ? tbl_->Get_TblTaken() : nullptr;
}
table::CTblComments* pgncontrol::Get_Comments() {
    return tbl_ ? tbl_->Get_TblComments() : nullptr;
}
table::CTblGrid* pgncontrol::Get_MoveList() {
    return tbl_ ? tbl_->Get_TblGrid() : nullptr;
}
table::CTblBoard* pgncontrol::Get_Board() {
    return tbl_ ? tbl_->Get_GameTblBoard() : nullptr;
}

std::string pgncontrol::Get_ChessFontName() {
    return guarded("Get_ChessFontName", std::string(),
                   [&] { return tbl_->Get_ChessFont()->Get_Font()->Name(); });
}

void pgncontrol::Let_ChessFontName(std::string& name) {
    guarded("Let_ChessFontName", [&] {
        // A name the font check does not know leaves the font, the board and the container as they
        // were: no error is raised and no change is reported.
        if (!ui::FontKnownBy(kWorkLabel, name)) return;
        tbl_->Get_ChessFont()->Get_Font()->SetName(kernel::vb::Trim(name));
        // The board is resized after the new name is set, so that it is laid out with the new font
        // and not the old one.
        Get_Board()->Resize();
        PropertyChanged("ChessFontName");
    });
}

std::string pgncontrol::Get_ChessFontString() {
    return guarded("Get_ChessFontString", std::string(),
                   [&] { return tbl_->Get_ChessFont()->Get_FontString(); });
}

void pgncontrol::Let_ChessFontString(std::string& text) {
    guarded("Let_ChessFontString", [&] {
        tbl_->Get_ChessFont()->Let_FontString(text);
        PropertyChanged("ChessFontString");
    });
}

// The table stores the opposite sense, DisplayOff, hence the negation. Without a table, updates
// count as on.
bool pgncontrol::Get_DisplayUpdates() const {
    return !tbl_ || !tbl_->Get_DisplayOff();
}

void pgncontrol::Let_DisplayUpdates(bool on) {
    guarded("Let_DisplayUpdates", [&] {
        // The progress display is quietened along with the table: with on = false, Let_Quiet(true)
        // makes ShowProgress return before it draws. The cast gives null for no game, no progress
        // object or another kind of iprogress, and the strip is then skipped.
        if (auto* strip =
                dynamic_cast<quillpad::cprogress*>(game_ ? game_->Get_Progress().get() : nullptr))
            strip->Let_Quiet(!on);
        if (tbl_) tbl_->Let_DisplayOff(!on);
    });
}

bool pgncontrol::Get_Enabled() {
    return guarded("Get_Enabled", false, [&] { return kTable.Enabled(); });
}

void pgncontrol::Let_Enabled(bool enabled) {
    guarded("Let_Enabled", [&] {
        kTable.SetEnabled(enabled);
        PropertyChanged("Enabled");
    });
}

// The board table's three colours: read from it, handed to it and reported to the container.
int32_t pgncontrol::Get_HighlightColor() {
    return guarded("Get_HighlightColor", int32_t{0},
                   [&] { return Get_Board()->Get_HighlightColor(); });
}
void pgncontrol::Let_HighlightColor(int32_t color) {
    guarded("Let_HighlightColor", [&] {
        // The board takes the colour before the container is told, so a container that reads the
        // property back on the notice gets the new value. The other colour setters keep the same
        // order.
        Get_Board()->Let_HighlightColor(color);
        PropertyChanged("HighlightColor");
    });
}
int32_t pgncontrol::Get_BoardColor() {
    return guarded("Get_BoardColor", int32_t{0}, [&] { return Get_Board()->Get_BoardColor(); });
}
void pgncontrol::Let_BoardColor(int32_t color) {
    guarded("Let_BoardColor", [&] {
        Get_Board()->Let_BoardColor(color);
        PropertyChanged("BoardColor");
    });
}
int32_t pgncontrol::Get_LabelColor() {
    return guarded("Get_LabelColor", int32_t{0}, [&] { return Get_Board()->Get_LabelColor(); });
}
void pgncontrol::Let_LabelColor(int32_t color) {
    guarded("Let_LabelColor", [&] {
        Get_Board()->Let_LabelColor(color);
        PropertyChanged("LabelColor");
    });
}

int32_t pgncontrol::Get_BackColor() {
    return guarded("Get_BackColor", int32_t{0}, [&] { return kTable.BackColor(); });
}

// The colour goes to the control's own background and to kTable, so that no differently coloured
// area shows around the table. Get_BackColor reads kTable alone, so setting just one of the two
// would let them drift apart.
void pgncontrol::Let_BackColor(int32_t color) {
    guarded("Let_BackColor", [&] {
        SetBackColor(color);
        kTable.SetBackColor(color);
        PropertyChanged("BackColor");
    });
}

void pgncontrol::MoveSelectChange(int32_t& row, int32_t& col) {
    guarded("MoveSelectChange", [&] { OnMoveSelected.Fire(Index(), row, col); });
}

// The flag is stored first, so a handler of OnGameChanged already finds it set. Clearing it raises
// no event, while setting it to true raises one each time, even when it was true before.
void pgncontrol::Let_GameChanged(bool changed) {
    guarded("Let_GameChanged", [&] {
        game_changed_ = changed;
        if (changed) OnGameChanged.Fire(Index());
    });
}

// The progress object keeps a bare pointer to tracer_, so it must not be used once this control is
// gone.
std::shared_ptr<chess::iprogress> pgncontrol::NewProgress() {
    return std::make_shared<quillpad::cprogress>(&tracer_);
}

// Dispatch.

namespace {

using V = com::Variant;
using Getter = std::function<V(pgncontrol&)>;
using Setter = std::function<void(pgncontrol&, const V&)>;

// Only A to Z are folded, whatever the locale: "GameMode" becomes "gamemode", and other bytes stay
// as they are. Names are looked up in this form, so a table key with a capital in it would never
// be found.
std::string lower(const std::string& name) {
    std::string k = name;
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return k;
}

template <class T> Getter read(T (pgncontrol::*g)()) {
    return [g](pgncontrol& q) { return V{(q.*g)()}; };
}
// A pointer to a const method has a type of its own, so getters declared const need this second
// overload.
template <class T> Getter read(T (pgncontrol::*g)() const) {
    return [g](pgncontrol& q) { return V{(q.*g)()}; };
}
// The value is converted before the setter is entered, so an error thrown by the conversion passes
// outside the setter's own guard and reaches the caller. The same goes for number and text.
Setter flag(void (pgncontrol::*l)(bool)) {
    return [l](pgncontrol& q, const V& v) { (q.*l)(com::ToBool(v)); };
}
Setter number(void (pgncontrol::*l)(int32_t)) {
    return [l](pgncontrol& q, const V& v) { (q.*l)(com::ToLong(v)); };
}
Setter text(void (pgncontrol::*l)(std::string&)) {
    return [l](pgncontrol& q, const V& v) {
        // The setters take a non-const reference, which cannot bind to a temporary. Whatever a
        // setter does to this local string is not seen by the caller.
        std::string s = com::ToString(v);
        (q.*l)(s);
    };
}

} // namespace

void pgncontrol::AddSharedMembers(member_table& m) {
    using q = pgncontrol;
    // Each entry pairs a getter with a setter; a null setter makes the member read-only. Keys must
    // be in lower case to match what lower() yields.
    const std::pair<const char*, member> shared[] = {
        {"formattedcomments", {read(&q::Get_FormattedComments), flag(&q::Let_FormattedComments)}},
        {"manualvariations", {read(&q::Get_ManualVariations), flag(&q::Let_ManualVariations)}},
        {"gamemode", {read(&q::Get_GameMode), number(&q::Let_GameMode)}},
        {"gamechanged", {read(&q::Get_GameChanged), nullptr}},
        // The layer raises no Show event: a host that shows the control says so.
        {"usercontrol_show",
         {[](q& c) {
              c.UserControl_Show();
              return V{};
          },
          nullptr}},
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
    // Assignment replaces an entry already in m under the same name, so a control that wants its
    // own version of a shared member has to add it after this call.
    for (auto& [name, entry] : shared)
        m[name] = entry;
}

com::Variant pgncontrol::Invoke(const std::string& name, std::vector<com::Variant>& args) {
    auto it = members().find(lower(name));
    if (it == members().end()) noSuchMember(name);
    // An argument means a write only where a setter exists: "BoardColor" with one argument sets
    // the colour and returns an empty value. For a read-only member such as "MinWidth" the
    // arguments are ignored and the value is read. Arguments after the first are not used.
    if (!args.empty() && it->second.let) {
        it->second.let(*this, args.front());
        return {};
    }
    return it->second.get(*this);
}

void pgncontrol::LetProperty(const std::string& name, const com::Variant& value) {
    auto it = members().find(lower(name));
    // Writing a read-only member is reported just like an unknown name, unlike in Invoke, which
    // falls back to reading it. noSuchMember must not return, since the iterator is used right
    // after.
    if (it == members().end() || !it->second.let) noSuchMember(name);
    it->second.let(*this, value);
}

} // namespace controls
