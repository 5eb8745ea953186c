// What a user sees wrong in a shown window, measured on the window as the window system
// shows it.
#include "ui/form.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menu.h"
#include "ui/picturebox.h"
#include "ui/testing.h"
#include "ui/ui_private.h"
#include "ui/xwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <sstream>

namespace ui::test {

namespace {

std::string nameOf(const Control& c) {
    std::string n = c.Parent() ? c.Parent()->Name() + "." + c.Name() : c.Name();
    if (c.Index() >= 0) n += "(" + std::to_string(c.Index()) + ")";
    return n;
}

std::string text(const QRect& r) {
    std::ostringstream s;
    s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return s.str();
}

// The rectangle of a widget in its window's pixels.
QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The part of the window the control can show in: its container's inner area within the
// areas around it, down to the form's client area as the window system gave it.
QRect shownArea(const Control& c, const QRect& client) {
    QRect area = client;
    for (const Container* k = c.GetContainer(); k && k != c.Parent(); k = k->GetContainer())
        if (const QWidget* inner = detail::ClientOf(*k)) area &= inWindow(inner);
    return area;
}

// The containers around a control, nearest first.
bool inside(const Control& c, const Control& container) {
    for (const Container* k = c.GetContainer(); k; k = k->GetContainer())
        if (k == &container) return true;
    return false;
}

bool shown(const Control& c, const QWidget* window) {
    const QWidget* w = detail::WidgetOf(c);
    return w && w != window && c.Visible() && w->isVisibleTo(window) && w->width() > 0 &&
           w->height() > 0 && !dynamic_cast<const Menu*>(&c);
}

// A word-wrapped label's text needs no more height than it has.
std::optional<std::string> wrapFault(const Control& c, const QWidget* w) {
    auto* label = dynamic_cast<const Label*>(&c);
    if (!label || !label->WordWrap() || label->Caption().empty()) return std::nullopt;
    QRect r = w->rect();
    if (label->BorderStyle() != 0) r.adjust(2, 2, -2, -2);
    QString t = detail::ToQt(label->Caption());
    t.replace("\r\n", "\n");
    const QRect needed = QFontMetrics(detail::ToQFont(*label->Font()))
                             .boundingRect(QRect(0, 0, r.width(), 1 << 20),
                                           Qt::TextWordWrap | Qt::TextShowMnemonic, t);
    if (needed.height() <= r.height()) return std::nullopt;
    return nameOf(c) + ": its wrapped text needs " + std::to_string(needed.height()) +
           " pixels of height, it has " + std::to_string(r.height());
}

// Of two controls of one container, a button that the other, stacked above it, hides (more
// than the edge a design's rounding to pixels may leave under its neighbour). Labels, lines
// and images draw beneath the other controls, as on Windows.
const Control* coveredButton(const Control& a, const Control& b, const QRect& both) {
    if (both.width() < 4 || both.height() < 4) return nullptr;
    const QWidget* wa = detail::WidgetOf(a);
    const QWidget* wb = detail::WidgetOf(b);
    auto drawnBelow = [](const Control& c) {
        return dynamic_cast<const Label*>(&c) || dynamic_cast<const Line*>(&c) ||
               dynamic_cast<const Image*>(&c);
    };
    if (wa->parentWidget() != wb->parentWidget()) return nullptr;
    const QObjectList& order = wa->parentWidget()->children();
    const bool bAbove = order.indexOf(wb) > order.indexOf(wa);
    const Control& below = bAbove ? a : b;
    const Control& above = bAbove ? b : a;
    const QWidget* button = detail::WidgetOf(below);
    if (drawnBelow(above) || !qobject_cast<const QAbstractButton*>(button)) return nullptr;
    // A check or option box shows its box and caption from its left edge; what lies right of
    // them hides nothing.
    QRect face = inWindow(button);
    if (!qobject_cast<const QPushButton*>(button))
        face.setWidth(std::min(face.width(), button->sizeHint().width()));
    const QRect hidden = face & both;
    if (hidden.width() < 4 || hidden.height() < 4) return nullptr;
    return hidden.width() * hidden.height() * 10 >= face.width() * face.height() ? &below : nullptr;
}

// Whether a shown control lies in the container.
bool holdsShown(const Container& box, const Form& form, const QWidget* window) {
    for (const Control* c : form.Controls())
        if (c->GetContainer() == &box && shown(*c, window)) return true;
    return false;
}

// The size the window system gave a shown window (its inner area), or the widget's own.
QSize realSize(QWidget* window) {
    // A child window of a frame (MDI) shows in the frame's window at its own size.
    if (!window->isWindow()) return window->size();
    return detail::ShownSize(window).value_or(window->size());
}

} // namespace

std::vector<std::string> ViewFaults(const Form& form) {
    std::vector<std::string> faults;
    QWidget* window = detail::WidgetOf(form);
    QApplication::processEvents();
    QWidget* client = detail::ClientOf(form);
    // A child window of a frame lies inside the frame's window.
    const QRect clientArea = inWindow(client) & QRect(inWindow(window).topLeft(), realSize(window));
    std::vector<std::pair<const Control*, QRect>> controls;
    for (const Control* c : form.Controls()) {
        if (!shown(*c, window)) continue;
        const QWidget* w = detail::WidgetOf(*c);
        const QRect r = inWindow(w);
        const QRect area = shownArea(*c, clientArea);
        // An element of an array that a container inside the form hides whole is not seen
        // (cells beyond the part of the array the box shows); one cut is.
        if (c->Index() >= 0 && area != clientArea && !area.intersects(r)) continue;
        // A borderless box that holds controls shows no edge of its own: the controls it
        // holds are measured instead.
        auto* box = dynamic_cast<const PictureBox*>(c);
        const bool holder = box && box->BorderStyle() == 0 && holdsShown(*box, form, window);
        if (!holder && !area.contains(r))
            faults.push_back(nameOf(*c) + " at " + text(r) + " is not whole inside " + text(area));
        controls.emplace_back(c, r);
        const float needed = CaptionWidth(*c);
        if (needed > detail::TwX(w->width()) + 0.5f)
            faults.push_back(nameOf(*c) + ": its caption needs " + std::to_string(int(needed)) +
                             " twips, it has " + std::to_string(int(detail::TwX(w->width()))));
        if (auto f = wrapFault(*c, w)) faults.push_back(*f);
    }
    // A control of one container under a control of another (neither holding the other).
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const auto& [a, ra] = controls[i];
            const auto& [b, rb] = controls[j];
            const QRect both = ra & rb;
            if (both.width() <= 0 || both.height() <= 0 || inside(*a, *b) || inside(*b, *a))
                continue;
            // An edge of a pixel or two is the design's rounding to pixels.
            if (both.width() < 3 || both.height() < 3) continue;
            if (a->GetContainer() != b->GetContainer())
                faults.push_back(nameOf(*a) + " and " + nameOf(*b) + " overlap at " + text(both));
            else if (auto covered = coveredButton(*a, *b, both))
                faults.push_back(nameOf(*covered) + " is under " + nameOf(covered == a ? *b : *a) +
                                 " at " + text(both));
        }
    return faults;
}

std::vector<std::string> DialogFaults() {
    std::vector<std::string> faults;
    QWidget* box = QApplication::activeModalWidget();
    if (!qobject_cast<QDialog*>(box)) return {"no dialog is shown"};
    QApplication::processEvents();
    const std::string title = detail::FromQt(box->windowTitle());
    const QRect area(QPoint(0, 0), realSize(box));
    // The title in the window manager's title font, the icon and the close box beside it.
    const QMargins frame = detail::ShownFrame(box).value_or(QMargins());
    QFont titleFont(QStringLiteral("Sans"), 8, QFont::Bold);
    const int titleNeeds =
        QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 2 * frame.top();
    const int outer = area.width() + frame.left() + frame.right();
    if (frame.top() > 0 && outer < titleNeeds)
        faults.push_back("the title \"" + title + "\" needs " + std::to_string(titleNeeds) +
                         " pixels, the window is " + std::to_string(outer) + " wide");
    for (QWidget* w : box->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(box) || w->window() != box) continue;
        const std::string name = "\"" + title + "\" " + w->metaObject()->className();
        const QRect r = inWindow(w);
        if (!area.contains(r))
            faults.push_back(name + " at " + text(r) + " is not whole inside " + text(area));
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const QSize needs = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                                  : label->sizeHint();
            if (needs.width() > label->width() || needs.height() > label->height())
                faults.push_back(name + " \"" + detail::FromQt(label->text()) + "\" needs " +
                                 std::to_string(needs.width()) + "x" +
                                 std::to_string(needs.height()) + ", it has " + text(r));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            if (button->sizeHint().width() > button->width())
                faults.push_back(name + " \"" + detail::FromQt(button->text()) + "\" is cut");
    }
    return faults;
}

FramePixels WindowFrame(const Form& form) {
    const QMargins m = detail::ShownFrame(detail::WidgetOf(form)).value_or(QMargins());
    return {m.left(), m.top(), m.right(), m.bottom()};
}

bool DialogShown() {
    return qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr;
}

std::string DialogText() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return {};
    std::string text = box->windowTitle().toStdString();
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->isVisibleTo(box) && !label->text().isEmpty())
            text += "\n" + label->text().toStdString();
    return text;
}

bool CloseDialog() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return false;
    box->done(0);
    return true;
}

} // namespace ui::test
