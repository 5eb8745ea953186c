#include "ui/control.h"

#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/ui_private.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cstring>

namespace ui {

namespace detail {
bool TriggerShortcut(Form& f, int key, Qt::KeyboardModifiers mods);
void RouteMouseRelease(Control& c, QWidget* main, QMouseEvent* me, bool* consumed);
bool RoutePress(Control& c, QWidget* main, QMouseEvent* me);
void RouteMove(Control& c, QWidget* main, QMouseEvent* me);
} // namespace detail

namespace {

// Never destroyed: a control that a static object still owns at exit unbinds itself later.
QHash<const QObject*, Control*>& bound() {
    static auto& map = *new QHash<const QObject*, Control*>;
    return map;
}

bool g_resending = false;

void erase(std::vector<Control*>& v, Control* c) {
    auto it = std::find(v.begin(), v.end(), c);
    if (it != v.end()) v.erase(it);
}

// Fires a key event on the form first when it previews keys, then on the control.
void fireKey(Control& c, const Event<int16_t&, int16_t>& (*pick)(Control&), int16_t& code,
             int16_t shift) {
    Form* f = c.Parent();
    if (f && f != &c && f->KeyPreview()) {
        pick(*f).Fire(f->Index(), code, shift);
        if (code == 0) return;
    }
    pick(c).Fire(c.Index(), code, shift);
}

const Event<int16_t&, int16_t>& keyDownOf(Control& c) {
    return c.OnKeyDown;
}
const Event<int16_t&, int16_t>& keyUpOf(Control& c) {
    return c.OnKeyUp;
}

int16_t asciiOf(QKeyEvent* ke) {
    switch (ke->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    QString t = ke->text();
    if (t.isEmpty()) return 0;
    std::string a = detail::FromQt(t.left(1), kernel::Encoding::Ansi);
    return a.empty() ? 0 : int16_t(static_cast<unsigned char>(a[0]));
}

class EventHub : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            break;
        default:
            return false;
        }
        if (g_resending || detail::Ending()) return false;
        Control* c = bound().value(o);
        if (!c) return false;
        QWidget* main = detail::WidgetOf(*c);
        detail::Peer* peer = detail::Access::PeerOf(*c);
        if (o == main && c == c->Parent()) {
            // A form's window takes the keys only when nothing in it has the focus.
            bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
            QWidget* focus = QApplication::focusWidget();
            if (!key || (focus && focus != main)) return false;
        }
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut &&
            !c->EffectivelyEnabled()) {
            // As on Windows, a press or release over a disabled control goes to the nearest
            // container that takes input (a locked board's squares to the table around it).
            Control* taker = nullptr;
            for (Control* k = c->GetContainer(); k && !taker; k = k->GetContainer())
                if (k->EffectivelyEnabled() && k != k->Parent()) taker = k;
            if (taker && (e->type() == QEvent::MouseButtonPress ||
                          e->type() == QEvent::MouseButtonRelease)) {
                QWidget* takerMain = detail::WidgetOf(*taker);
                detail::DispatchScope scope(taker);
                auto* me = static_cast<QMouseEvent*>(e);
                if (e->type() == QEvent::MouseButtonPress) {
                    detail::RoutePress(*taker, takerMain, me);
                } else {
                    bool consumed = false;
                    detail::RouteMouseRelease(*taker, takerMain, me, &consumed);
                }
            }
            return true;
        }
        detail::DispatchScope scope(c);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            return detail::RoutePress(*c, main, static_cast<QMouseEvent*>(e));
        case QEvent::MouseMove:
            detail::RouteMove(*c, main, static_cast<QMouseEvent*>(e));
            return false;
        case QEvent::MouseButtonRelease: {
            bool consumed = false;
            detail::RouteMouseRelease(*c, main, static_cast<QMouseEvent*>(e), &consumed);
            return consumed;
        }
        case QEvent::MouseButtonDblClick:
            if (peer->dblClick) {
                suppressClick = c;
                c->OnDblClick.Fire(c->Index());
                return peer->clickOnRelease;
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(e);
            QPointer<QObject> alive(o);
            bool taken = e->type() == QEvent::KeyPress ? keyPress(*c, o, ke) : keyRelease(*c, ke);
            if (!taken && alive) passOn(o, ke);
            return true;
        }
        case QEvent::FocusIn:
            if (o == main) c->OnGotFocus.Fire(c->Index());
            return false;
        case QEvent::FocusOut:
            if (o == main) c->OnLostFocus.Fire(c->Index());
            return false;
        default:
            return false;
        }
    }

    // The control whose next release after a double click raises no Click.
    Control* suppressClick = nullptr;

private:
    // The widget takes a key its control's events left to it; a key it lets pass goes up
    // to its containers' widgets without raising their controls' events again, so that
    // each key is one control's (and, with KeyPreview, its form's) once.
    static void passOn(QObject* o, QKeyEvent* ke) {
        g_resending = true;
        QCoreApplication::sendEvent(o, ke);
        g_resending = false;
        ke->accept();
    }

    bool keyRelease(Control& c, QKeyEvent* ke) {
        if (ke->isAutoRepeat()) return false;
        int16_t code = detail::KeyCodeOf(ke->key());
        fireKey(c, keyUpOf, code, detail::ShiftOf(ke->modifiers()));
        return code == 0;
    }

    bool keyPress(Control& c, QObject* o, QKeyEvent* ke) {
        // Tab moves the focus; the controls do not see it.
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) return false;
        Form* f = c.Parent();
        detail::Peer* peer = detail::Access::PeerOf(c);
        int16_t shift = detail::ShiftOf(ke->modifiers());
        bool plain = (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
        // Enter and Escape go to the default and cancel buttons.
        if (f && plain && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
            if (peer->isButton) {
                detail::FireClick(c);
                return true;
            }
            Control* d = f->DefaultButton();
            if (d && !peer->wantsReturn && d->Visible() && d->EffectivelyEnabled()) {
                detail::FireClick(*d);
                return true;
            }
        }
        if (f && plain && ke->key() == Qt::Key_Escape) {
            Control* k = f->CancelButton();
            if (k && k->Visible() && k->EffectivelyEnabled()) {
                detail::FireClick(*k);
                return true;
            }
        }
        // Menu shortcuts come first, as accelerators do.
        if (f && ke->key() != Qt::Key_unknown &&
            detail::TriggerShortcut(*f, ke->key(), ke->modifiers()))
            return true;
        int16_t code = detail::KeyCodeOf(ke->key());
        if (code != 0) {
            fireKey(c, keyDownOf, code, shift);
            if (code == 0) return true;
        }
        int16_t ascii = asciiOf(ke);
        if (ascii == 0) return false;
        int16_t original = ascii;
        if (f && f != &c && f->KeyPreview()) {
            f->OnKeyPress.Fire(f->Index(), ascii);
        }
        if (ascii != 0) c.OnKeyPress.Fire(c.Index(), ascii);
        if (ascii == 0) return true;
        if (ascii == original) return false;
        // A changed key: the widget gets the new character instead.
        std::string a(1, char(ascii));
        QString text = detail::ToQt(a);
        int key = ascii == 13   ? Qt::Key_Return
                  : ascii == 8  ? Qt::Key_Backspace
                  : ascii == 27 ? Qt::Key_Escape
                                : (text.isEmpty() ? 0 : text.at(0).toUpper().unicode());
        QKeyEvent replaced(QEvent::KeyPress, key, ke->modifiers(), text);
        g_resending = true;
        QCoreApplication::sendEvent(o, &replaced);
        g_resending = false;
        return true;
    }
};

EventHub* hub() {
    static EventHub* h = new EventHub;
    return h;
}

} // namespace

namespace detail {

void OwnWidget::mousePressEvent(QMouseEvent* e) {
    e->accept();
}
void OwnWidget::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}
void OwnWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
}
void OwnWidget::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
}
void OwnWidget::keyPressEvent(QKeyEvent* e) {
    e->accept();
}
void OwnWidget::keyReleaseEvent(QKeyEvent* e) {
    e->accept();
}

bool SuppressClick(Control* c) {
    if (hub()->suppressClick == c) {
        hub()->suppressClick = nullptr;
        return true;
    }
    return false;
}

void Activate(QWidget* window) {
    // At once, so that focus and Activate events follow as the call returns.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QApplication::setActiveWindow(window);
#else
    window->activateWindow();
#endif
}

void Bind(QWidget* w, Control& c) {
    Access::PeerOf(c)->bound.push_back(w);
    bound().insert(w, &c);
    w->installEventFilter(hub());
    w->setMouseTracking(true);
    QObject::connect(w, &QObject::destroyed, [w] { bound().remove(w); });
}

Control* ControlOf(const QObject* o) {
    while (o) {
        if (Control* c = bound().value(o)) return c;
        o = o->parent();
    }
    return nullptr;
}

QWidget* WidgetOf(const Control& c) {
    return Access::PeerOf(c)->widget;
}
QWidget* ClientOf(const Container& c) {
    Peer* p = Access::PeerOf(c);
    return p->client ? p->client.data() : p->widget.data();
}

void SetWidget(Control& c, QWidget* w, bool clickOnRelease) {
    Peer* p = Access::PeerOf(c);
    p->widget = w;
    p->clickOnRelease = clickOnRelease;
    if (clickOnRelease) p->dblClick = true;
    Bind(w, c);
    Access::Apply(c);
}

void FireClick(Control& c) {
    DispatchScope scope(&c);
    c.OnClick.Fire(c.Index());
}

void FireDblClick(Control& c) {
    DispatchScope scope(&c);
    c.OnDblClick.Fire(c.Index());
}

QImage Grab(const Control& c) {
    QWidget* w = nullptr;
    if (auto* k = dynamic_cast<const Container*>(&c))
        w = ClientOf(*k);
    else
        w = WidgetOf(c);
    if (!w) return {};
    return w->grab().toImage();
}

} // namespace detail

// Control

Control::Control(Container* container, std::string name)
    : peer_(new detail::Peer), container_(container), name_(std::move(name)), font_(NewFont()) {
    StartApp();
    font_->Attach(this);
    if (container_) {
        form_ = container_->Parent();
        container_->children_.push_back(this);
        if (form_) detail::Access::AddControl(*form_, this);
    }
}

Control::~Control() {
    // The widgets go without raising the control's events (losing the focus, say).
    for (const QPointer<QObject>& o : peer_->bound)
        if (o) bound().remove(o.data());
    font_->Detach(this);
    if (container_) erase(container_->children_, this);
    if (form_ && form_ != this) detail::Access::ForgetControl(*form_, this);
    // At exit the window system may be gone already: its windows go with the process.
    if (peer_->widget && !detail::Exiting()) delete peer_->widget.data();
    delete peer_;
}

void Control::SetContainer(Container& c) {
    if (&c == container_ || &c == this) return;
    if (container_) erase(container_->children_, this);
    container_ = &c;
    c.children_.push_back(this);
    if (QWidget* w = peer_->widget) {
        w->setParent(detail::ClientOf(c));
        ApplyAll();
    }
}

void Control::Move(float left, std::optional<float> top, std::optional<float> width,
                   std::optional<float> height) {
    left_ = left;
    if (top) top_ = *top;
    if (width) width_ = std::max(0.f, *width);
    if (height) height_ = std::max(0.f, *height);
    if (QWidget* w = peer_->widget)
        w->setGeometry(detail::PxX(left_), detail::PxY(top_), detail::PxX(width_),
                       detail::PxY(height_));
}

namespace {
bool canHoldFocus(QWidget* w) {
    Control* c = detail::ControlOf(w);
    return w->isVisible() && w->isEnabled() && c && c->EffectivelyEnabled();
}

// A control disabled while it had the focus, and where the focus went then: enabled again
// while the focus is still there, it takes the focus back (a button that disables itself
// while it works leaves the focus on the next control, Quit say, only for that time).
struct FocusReturn {
    QPointer<QWidget> from, to;
};
// Never destroyed: a static form's controls go at exit, after it would be.
FocusReturn& focusReturn() {
    static auto& r = *new FocusReturn;
    return r;
}

void passFocusOn(Form* held_by);

void passFocusAway(Form* held_by, QWidget* from) {
    passFocusOn(held_by);
    if (held_by) focusReturn() = {from, QApplication::focusWidget()};
}

void takeFocusBack(QWidget* w) {
    FocusReturn& r = focusReturn();
    if (!w || r.from != w) return;
    const bool still = r.to && QApplication::focusWidget() == r.to;
    r = {};
    if (still && canHoldFocus(w)) w->setFocus(Qt::OtherFocusReason);
}

// After a control hid or was disabled: a focus left on a control that can no longer hold
// it goes on to the next one in the tab order that can, else to the form, whose keys
// then keep working.
void passFocusOn(Form* held_by) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus && held_by) {
        // The window system dropped the focus with the control: the form takes the keys.
        QWidget* main = detail::WidgetOf(*held_by);
        if (main && main->isVisible() && main->window() == QApplication::activeWindow())
            main->setFocus(Qt::OtherFocusReason);
        return;
    }
    Control* held = focus ? detail::ControlOf(focus) : nullptr;
    // Where the window system put it, unless that is outside the form (a frame's widget).
    if (!focus || (canHoldFocus(focus) && (!held_by || (held && held->Parent() == held_by))))
        return;
    Form* form = held_by ? held_by : held ? held->Parent() : nullptr;
    for (QWidget* n = focus->nextInFocusChain(); n && n != focus; n = n->nextInFocusChain()) {
        Control* next = detail::ControlOf(n);
        if (n->window() == focus->window() && !n->isWindow() && (n->focusPolicy() & Qt::TabFocus) &&
            !n->focusProxy() && canHoldFocus(n) && (!form || next->Parent() == form)) {
            n->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // The form itself then takes the keys (a child window of a frame among them: the
    // frame's window would not pass them on to it).
    if (QWidget* main = form ? detail::WidgetOf(*form) : nullptr; main && main->isVisible())
        main->setFocus(Qt::OtherFocusReason);
    else
        focus->clearFocus();
}
} // namespace

void Control::SetVisible(bool v) {
    const bool had = !v && HasFocus();
    visible_ = v;
    if (QWidget* w = peer_->widget) w->setVisible(v);
    if (!v) passFocusOn(had ? form_ : nullptr);
}

void Control::SetEnabled(bool v) {
    const bool had = !v && HasFocus();
    enabled_ = v;
    // A container blocks its children's input without greying them (see EventHub).
    if (QWidget* w = peer_->widget) {
        if (!dynamic_cast<Container*>(this))
            w->setEnabled(v);
        else
            w->update(); // a frame's caption greys or not
    }
    if (!v)
        passFocusAway(had ? form_ : nullptr, peer_->widget);
    else if (EffectivelyEnabled())
        takeFocusBack(peer_->widget);
}

bool Control::EffectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

void Control::ZOrder(int16_t position) {
    if (QWidget* w = peer_->widget) {
        if (position == vbSendToBack)
            w->lower();
        else
            w->raise();
    }
}

void Control::Refresh() {
    if (QWidget* w = peer_->widget) w->repaint();
}

void Control::SetFocus() {
    QWidget* w = peer_->widget;
    if (!w || !visible_ || !EffectivelyEnabled())
        kernel::Raise(5, name_, "Invalid procedure call or argument");
    if (QWidget* win = w->window()) detail::Activate(win);
    w->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
    QWidget* w = peer_->widget;
    return w && (w->hasFocus() ||
                 (QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget())));
}

void Control::SetToolTipText(const std::string& text) {
    tooltip_ = text;
    if (QWidget* w = peer_->widget) w->setToolTip(detail::ToQt(text));
}

void Control::SetMousePointer(int16_t pointer) {
    pointer_ = pointer;
    if (QWidget* w = peer_->widget) {
        if (pointer == vbDefault)
            w->unsetCursor();
        else
            w->setCursor(detail::CursorOf(pointer));
    }
}

namespace {
void applyPalette(QWidget* w, int32_t back, int32_t fore) {
    QPalette p = w->palette();
    QColor b = detail::ToQColor(back), f = detail::ToQColor(fore);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, b);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, f);
        // A disabled control draws its text grey, whatever its colours.
        p.setColor(QPalette::Disabled, role, detail::ToQColor(vbGrayText));
    }
    w->setPalette(p);
}
} // namespace

void Control::SetBackColor(int32_t color) {
    backColor_ = color;
    colorsChanged();
}

void Control::SetForeColor(int32_t color) {
    foreColor_ = color;
    colorsChanged();
}

void Control::colorsChanged() {
    if (QWidget* w = peer_->widget) {
        if (peer_->applyColors) applyPalette(w, backColor_, foreColor_);
        w->update();
    }
}

void Control::SetFont(FontRef font) {
    if (!font || font == font_) return;
    font_->Detach(this);
    font_ = std::move(font);
    font_->Attach(this);
    FontChanged();
}

void Control::FontChanged() {
    if (QWidget* w = peer_->widget) {
        if (peer_->applyFont) w->setFont(detail::ToQFont(*font_));
        w->update();
    }
}

void Control::CopyFrom(const Control& s) {
    tag_ = s.tag_;
    left_ = s.left_, top_ = s.top_, width_ = s.width_, height_ = s.height_;
    enabled_ = s.enabled_;
    visible_ = false;
    tooltip_ = s.tooltip_;
    pointer_ = s.pointer_;
    dragMode_ = s.dragMode_;
    helpContext_ = s.helpContext_;
    backColor_ = s.backColor_;
    foreColor_ = s.foreColor_;
    SetFont(s.font_->Clone());
    OnClick = s.OnClick, OnDblClick = s.OnDblClick;
    OnGotFocus = s.OnGotFocus, OnLostFocus = s.OnLostFocus;
    OnMouseDown = s.OnMouseDown, OnMouseMove = s.OnMouseMove, OnMouseUp = s.OnMouseUp;
    OnKeyDown = s.OnKeyDown, OnKeyUp = s.OnKeyUp, OnKeyPress = s.OnKeyPress;
    OnDragDrop = s.OnDragDrop;
}

void Control::ApplyAll() {
    QWidget* w = peer_->widget;
    if (!w) return;
    if (!dynamic_cast<Form*>(this)) {
        w->setGeometry(detail::PxX(left_), detail::PxY(top_), detail::PxX(width_),
                       detail::PxY(height_));
        w->setVisible(visible_);
        if (!dynamic_cast<Container*>(this)) w->setEnabled(enabled_);
    }
    if (!tooltip_.empty()) w->setToolTip(detail::ToQt(tooltip_));
    if (pointer_ != vbDefault) w->setCursor(detail::CursorOf(pointer_));
    if (peer_->applyFont) w->setFont(detail::ToQFont(*font_));
    if (peer_->applyColors) applyPalette(w, backColor_, foreColor_);
}

// Container

Container::Container(Container* container, std::string name)
    : Control(container, std::move(name)) {}

Container::~Container() {
    for (Control* c : children_)
        detail::Access::Orphan(*c);
}

float Container::ScaleWidth() const {
    QWidget* w = detail::ClientOf(*this);
    return w ? detail::TwX(w->width()) : Width();
}

float Container::ScaleHeight() const {
    QWidget* w = detail::ClientOf(*this);
    return w ? detail::TwY(w->height()) : Height();
}

} // namespace ui

namespace ui::detail {

void Access::Detach(Control& c) {
    if (c.container_) erase(c.container_->children_, &c);
    if (c.form_ && c.form_ != &c) ForgetControl(*c.form_, &c);
    c.container_ = nullptr;
    c.form_ = nullptr;
}

void Discard(std::unique_ptr<Control> c) {
    if (!c) return;
    c->SetVisible(false);
    if (!InDispatch()) {
        c.reset();
        return;
    }
    // A handler of the control (or of one inside it) may be running: it goes later, and
    // is off its form and container now (they may go first).
    Access::Detach(*c);
    const Control* raw = c.get();
    Defer(std::shared_ptr<Control>(std::move(c)), raw);
}

} // namespace ui::detail
