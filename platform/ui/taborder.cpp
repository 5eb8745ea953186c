// The tab order of a form: the places a design gives (TabIndex) first, then the design's
// reading order, so that Tab goes as the window reads, not as its controls were made.
#include "ui/form.h"
#include "ui/ui_private.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The controls inside the container in reading order, each container's own controls
// right after it.
void readingOrder(const Container& container, std::vector<Control*>& out) {
    std::vector<Control*> children = container.Children();
    std::stable_sort(children.begin(), children.end(), [](const Control* a, const Control* b) {
        if (a->Top() != b->Top()) return a->Top() < b->Top();
        return a->Left() < b->Left();
    });
    for (Control* c : children) {
        out.push_back(c);
        if (auto* inner = dynamic_cast<const Container*>(c)) readingOrder(*inner, out);
    }
}

} // namespace

void Form::applyTabOrder() {
    std::vector<Control*> order;
    readingOrder(*this, order);
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        const bool ga = a->TabIndex() >= 0, gb = b->TabIndex() >= 0;
        if (ga != gb) return ga;
        return ga && a->TabIndex() < b->TabIndex();
    });
    QWidget* window = detail::WidgetOf(*this)->window();
    QWidget* previous = nullptr;
    for (Control* c : order) {
        QWidget* w = detail::WidgetOf(*c);
        if (!w || w->window() != window) continue;
        // A container's place is its controls' (Qt would move it with all it holds).
        if (auto* k = dynamic_cast<const Container*>(c); k && !k->Children().empty()) continue;
        // Qt leaves what never takes the focus out of the order (a label).
        if (w->focusPolicy() == Qt::NoFocus && !w->focusProxy()) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace ui
