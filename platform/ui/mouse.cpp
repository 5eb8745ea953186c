// Mouse events of the controls, and the automatic drag and drop of Windows: a press on a
// control in vbAutomatic drag mode starts a drag; the release drops the source on the
// control under the pointer, and a release on the source itself is a click.
#include "ui/form.h"
#include "ui/ui_private.h"

#include <QApplication>
#include <QMouseEvent>

namespace ui::detail {

bool SuppressClick(Control* c);

namespace {

struct Drag {
    Control* source = nullptr;
    QPointer<QWidget> widget;
} g_drag;

QPointF scaled(Control& c, QPointF px) {
    Peer* p = Access::PeerOf(c);
    return p->toScale ? p->toScale(px) : QPointF(TwX(px.x()), TwY(px.y()));
}

// Positions are taken from a container's inner area.
QWidget* refOf(Control& c, QWidget* main) {
    auto* k = dynamic_cast<Container*>(&c);
    return k ? ClientOf(*k) : main;
}

struct Exact {
    const QEvent* event = nullptr;
    QPointF local;
} g_exact;

QPointF localOf(Control& c, QWidget* main, QMouseEvent* me) {
    if (auto p = ExactPosition(me)) return *p;
    return QPointF(refOf(c, main)->mapFromGlobal(me->globalPosition().toPoint()));
}

} // namespace

void SetExactPosition(const QEvent* e, std::optional<QPointF> local) {
    g_exact = local ? Exact{e, *local} : Exact{};
}

std::optional<QPointF> ExactPosition(const QEvent* e) {
    if (e && e == g_exact.event) return g_exact.local;
    return std::nullopt;
}

// The control under a point of the screen (the forms' windows, the source's own first).
Control* ControlAt(QPoint global, Control* near) {
    std::vector<QWidget*> windows;
    if (near && WidgetOf(*near)) windows.push_back(WidgetOf(*near)->window());
    for (Form* f : Forms())
        if (QWidget* w = WidgetOf(*f)) windows.push_back(w->window());
    for (QWidget* w : windows) {
        if (!w->isVisible()) continue;
        QPoint local = w->mapFromGlobal(global);
        if (!w->rect().contains(local)) continue;
        QWidget* child = w->childAt(local);
        if (Control* c = ControlOf(child)) return c;
    }
    return nullptr;
}

bool RoutePress(Control& c, QWidget* main, QMouseEvent* me) {
    if (me->button() == Qt::LeftButton && c.DragMode() == vbAutomatic) {
        g_drag.source = &c;
        g_drag.widget = main;
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
        return true;
    }
    QPointF p = scaled(c, localOf(c, main, me));
    c.OnMouseDown.Fire(c.Index(), ButtonOf(me->button()), ShiftOf(me->modifiers()), float(p.x()),
                       float(p.y()));
    return false;
}

void RouteMove(Control& c, QWidget* main, QMouseEvent* me) {
    if (g_drag.source) return;
    QPointF p = scaled(c, localOf(c, main, me));
    c.OnMouseMove.Fire(c.Index(), ButtonOf(me->buttons()), ShiftOf(me->modifiers()), float(p.x()),
                       float(p.y()));
}

void RouteMouseRelease(Control& c, QWidget* main, QMouseEvent* me, bool* consumed) {
    if (g_drag.source == &c && me->button() == Qt::LeftButton) {
        g_drag.source = nullptr;
        QApplication::restoreOverrideCursor();
        *consumed = true;
        if (!g_drag.widget) return;
        QPoint global = me->globalPosition().toPoint();
        Control* target = ControlAt(global, &c);
        if (target == &c) {
            c.OnClick.Fire(c.Index());
        } else if (target && target->EffectivelyEnabled()) {
            QWidget* tw = WidgetOf(*target);
            if (auto* k = dynamic_cast<Container*>(target)) tw = ClientOf(*k);
            QPointF p =
                scaled(*target, ExactPosition(me).value_or(QPointF(tw->mapFromGlobal(global))));
            target->OnDragDrop.Fire(target->Index(), c, float(p.x()), float(p.y()));
        }
        return;
    }
    QPointF local = localOf(c, main, me);
    QPointF p = scaled(c, local);
    c.OnMouseUp.Fire(c.Index(), ButtonOf(me->button()), ShiftOf(me->modifiers()), float(p.x()),
                     float(p.y()));
    Peer* peer = Access::PeerOf(c);
    if (SuppressClick(&c)) return;
    if (peer->clickOnRelease && me->button() == Qt::LeftButton && main &&
        refOf(c, main)->rect().contains(local.toPoint()))
        c.OnClick.Fire(c.Index());
}

} // namespace ui::detail
