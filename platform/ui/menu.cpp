#include "ui/menu.h"

#include "kernel/runtime_error.h"
#include "ui/form.h"
#include "ui/testing.h"
#include "ui/ui_private.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <deque>

namespace ui {

namespace detail {

QMenuBar* MenuBarOf(Form& f);
void MenuBarChanged(Form& f);

namespace {

// Never destroyed, as the form lists (a static form's menus go at exit).
std::deque<Menu*>& popupChoices() {
    static auto& q = *new std::deque<Menu*>;
    return q;
}
bool& popupQueued() {
    static bool b = false;
    return b;
}

QMenu* submenuOf(Menu& m) {
    MenuData& d = m.Data();
    if (!d.submenu) {
        d.submenu = new QMenu();
        d.action->setMenu(d.submenu);
        QObject::connect(d.submenu, &QMenu::aboutToShow, [&m] { FireClick(m); });
    }
    return d.submenu;
}

} // namespace

} // namespace detail

Menu::Menu(Form& form, std::string name)
    : Control(&form, std::move(name)), data_(new detail::MenuData) {
    init();
    QMenuBar* bar = detail::MenuBarOf(form);
    bar->addAction(data_->action);
    data_->host = bar;
    detail::MenuBarChanged(form);
}

Menu::Menu(Menu& parent, std::string name)
    : Control(parent.Parent(), std::move(name)), data_(new detail::MenuData), parentMenu_(&parent) {
    init();
    QMenu* sub = detail::submenuOf(parent);
    sub->addAction(data_->action);
    data_->host = sub;
}

void Menu::init() {
    data_->action = new QAction();
    QObject::connect(data_->action, &QAction::triggered, [this] {
        // Only code ticks an item: undo Qt's own toggle.
        data_->action->setChecked(checked_);
        if (!data_->submenu) detail::FireClick(*this);
    });
}

Menu::~Menu() {
    delete data_->action;
    delete data_->submenu;
    if (!parentMenu_ && Parent()) detail::MenuBarChanged(*Parent());
}

void Menu::SetCaption(const std::string& caption) {
    caption_ = caption;
    // A separator shows no text: some styles draw a separator's text beside its line.
    data_->action->setSeparator(caption == "-");
    data_->action->setText(caption == "-" ? QString() : detail::ToQt(caption));
}

void Menu::SetChecked(bool v) {
    checked_ = v;
    data_->action->setCheckable(v || data_->action->isCheckable());
    data_->action->setChecked(v);
}

void Menu::SetEnabled(bool v) {
    Control::SetEnabled(v);
    data_->action->setEnabled(v);
}

void Menu::SetVisible(bool v) {
    detail::Access::SetVisibleFlag(*this, v);
    data_->action->setVisible(v);
    if (!parentMenu_ && Parent()) detail::MenuBarChanged(*Parent());
}

void Menu::SetShortcut(const std::string& keys) {
    QKeySequence seq =
        QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText);
    bool bad = !keys.empty() && seq.isEmpty();
    for (int i = 0; i < seq.count(); ++i)
        bad = bad || seq[i].key() == Qt::Key_unknown;
    if (bad) kernel::Raise(errInvalidProperty, Name(), "Invalid property value");
    shortcut_ = keys;
    data_->action->setShortcut(seq);
}

std::vector<Menu*> Menu::Items() const {
    std::vector<Menu*> r;
    if (!data_->submenu) return r;
    for (QAction* a : data_->submenu->actions())
        for (Control* c : Parent()->Controls())
            if (auto* m = dynamic_cast<Menu*>(c); m && m->data_->action == a) r.push_back(m);
    return r;
}

void Menu::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const Menu*>(&source)) {
        SetCaption(s->caption_);
        SetChecked(s->checked_);
        SetEnabled(s->Enabled());
    }
    // A loaded menu item shows as the item it copies does.
    SetVisible(source.Visible());
}

namespace detail {

// Chooses the form's menu item whose shortcut is the key, when it and the menus above it
// are enabled and visible (hidden top-level menus still lend their items' shortcuts).
bool TriggerShortcut(Form& f, int key, Qt::KeyboardModifiers mods) {
    QKeySequence pressed(QKeyCombination(
        mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), Qt::Key(key)));
    for (Control* c : f.Controls()) {
        auto* m = dynamic_cast<Menu*>(c);
        if (!m || m->Shortcut().empty() || m->Data().action->shortcut() != pressed) continue;
        bool usable = m->Enabled() && m->Visible();
        for (Menu* p = m->ParentMenu(); p && usable; p = p->ParentMenu())
            usable = p->Enabled() && (p->Visible() || !p->ParentMenu());
        if (!usable) continue;
        test::ChooseMenu(*m);
        return true;
    }
    return false;
}

void PlaceMenuAfter(Menu& m, Menu& prev) {
    MenuData& d = m.Data();
    QWidget* host = d.host;
    QList<QAction*> acts = host->actions();
    int at = acts.indexOf(prev.Data().action);
    if (at < 0) return;
    host->removeAction(d.action);
    acts = host->actions();
    at = acts.indexOf(prev.Data().action);
    QAction* before = at + 1 < acts.size() ? acts[at + 1] : nullptr;
    host->insertAction(before, d.action);
}

} // namespace detail

void Form::PopupMenu(Menu& menu) {
    QMenu* sub = detail::submenuOf(menu);
    if (detail::popupQueued()) {
        // A test chose in advance: open the chain and choose, as the user would.
        Menu* choice = detail::popupChoices().front();
        detail::popupChoices().pop_front();
        detail::popupQueued() = !detail::popupChoices().empty();
        emit sub->aboutToShow();
        if (choice) test::ChooseMenu(*choice, &menu);
        return;
    }
    if (QGuiApplication::platformName() == "offscreen") {
        emit sub->aboutToShow();
        return; // nobody to choose: dismissed
    }
    sub->exec(QCursor::pos());
}

namespace test {

void QueuePopupChoice(Menu* item) {
    detail::popupChoices().push_back(item);
    detail::popupQueued() = true;
}

void ChooseMenu(Menu& item, Menu* openedFrom) {
    std::vector<Menu*> chain;
    for (Menu* m = item.ParentMenu(); m && m != openedFrom; m = m->ParentMenu())
        chain.insert(chain.begin(), m);
    for (Menu* m : chain) {
        if (!m->Enabled()) return;
        emit detail::submenuOf(*m)->aboutToShow();
    }
    QAction* a = item.Data().action;
    if (!a->isEnabled() || !a->isVisible() || a->isSeparator()) return;
    if (item.Data().submenu)
        emit item.Data().submenu->aboutToShow();
    else
        a->trigger();
}

} // namespace test

} // namespace ui
