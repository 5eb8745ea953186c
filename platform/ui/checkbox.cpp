/*
 * Puts check boxes and option buttons on Qt widgets, with the state held in different places. A
 * check box owns its value and pushes it to the widget, while an option button asks its widget,
 * since Qt switches options off by itself. The options of one container share a button group,
 * which keeps them exclusive and decides which of them Tab reaches. Clicks by the user and changes
 * by code both end in FireClick, after the new state is in place, so a handler reads the new
 * value.
 */
#include "ui/checkbox.h"

#include "kernel/runtime_error.h"
#include "ui/ui_private.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace ui {

namespace {

// A user's click only ticks and unticks (grey is set by code).
class CheckWidget : public QCheckBox {
public:
    CheckWidget(QWidget* parent, std::function<void()> clicked)
        : QCheckBox(parent), onClick(std::move(clicked)) {}
    // Qt calls this on a click to advance the state. Without the override a tristate box would
    // step through grey as well; here the callback alone sets the state.
    void nextCheckState() override { onClick(); }
    // The whole control answers a click, not only the box and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    std::function<void()> onClick;
};

class OptionWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// As on Windows, Tab enters a group of options at its chosen one (any of them while none
// is chosen), and the arrow keys choose within the group.
void keepTabStop(QButtonGroup* group) {
    // Null while no option is chosen, and then each button takes Tab. With B chosen of A, B and C,
    // A and C get ClickFocus: Tab skips them but the mouse still focuses them.
    QAbstractButton* chosen = group->checkedButton();
    for (QAbstractButton* b : group->buttons())
        b->setFocusPolicy(chosen && b != chosen ? Qt::ClickFocus : Qt::StrongFocus);
}

} // namespace

CheckBox::CheckBox(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 255);
    auto* w = new CheckWidget(detail::ClientOf(parent), [this] {
        // Grey counts as not checked, so a click on a grey box (2) gives checked (1), and the next
        // one unchecked (0).
        value_ = value_ == vbChecked ? vbUnchecked : vbChecked;
        show();
        detail::FireClick(*this);
    });
    w->setTristate(true);
    detail::SetWidget(*this, w);
}

// Pushes value_ to the widget. setCheckState doesn't go through nextCheckState, so no Click comes
// from here.
void CheckBox::show() {
    auto* w = static_cast<QCheckBox*>(detail::WidgetOf(*this));
    w->setCheckState(value_ == vbChecked  ? Qt::Checked
                     : value_ == vbGrayed ? Qt::PartiallyChecked
                                          : Qt::Unchecked);
}

void CheckBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QCheckBox*>(detail::WidgetOf(*this))->setText(detail::ToQt(caption));
}

// Throws before anything changes when v is outside 0 to 2. Setting the present value raises no
// Click, which also stops a handler that sets the same value again from recursing.
void CheckBox::SetValue(int16_t v) {
    if (v < 0 || v > 2)
        throw kernel::RuntimeError(errInvalidProperty, Name(), "Invalid property value");
    if (v == value_) return;
    value_ = v;
    show();
    detail::FireClick(*this);
}

void CheckBox::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const CheckBox*>(&source)) {
        SetCaption(s->caption_);
        // Written directly rather than through SetValue, so that copying raises no Click.
        value_ = s->value_;
        show();
    }
}

OptionButton::OptionButton(Container& parent, std::string name)
    : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 255);
    QWidget* client = detail::ClientOf(parent);
    auto* w = new OptionWidget(client);
    // One group per container (Qt's own grouping would reach into inner containers).
    auto* group = client->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    // The container's first option creates the group, and later ones find it. The client widget
    // owns it, so it goes with the container.
    if (!group) {
        group = new QButtonGroup(client);
        QObject::connect(group, &QButtonGroup::buttonToggled, group,
                         [group](QAbstractButton*, bool) { keepTabStop(group); });
    }
    group->addButton(w);
    // Adding an unchecked button toggles nothing, so the new one's focus policy has to be set
    // here.
    keepTabStop(group);
    // Qt emits clicked for a click but not for setChecked, which is why SetValue fires Click
    // itself.
    QObject::connect(w, &QRadioButton::clicked, [this] { detail::FireClick(*this); });
    detail::SetWidget(*this, w);
}

void OptionButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QRadioButton*>(detail::WidgetOf(*this))->setText(detail::ToQt(caption));
}

bool OptionButton::Value() const {
    return static_cast<QRadioButton*>(detail::WidgetOf(*this))->isChecked();
}

void OptionButton::SetValue(bool v) {
    auto* w = static_cast<QRadioButton*>(detail::WidgetOf(*this));
    if (w->isChecked() == v) return;
    if (v) {
        w->setChecked(true); // the others of the container go off
        detail::FireClick(*this);
    } else {
        // An exclusive group refuses to uncheck its chosen button, so exclusivity is lifted for
        // this one call. Switching off raises no Click.
        QButtonGroup* group = w->group();
        group->setExclusive(false);
        w->setChecked(false);
        group->setExclusive(true);
    }
}

void OptionButton::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    // The chosen state stays behind: within one container, setting it on the copy would switch the
    // source off.
    if (auto* s = dynamic_cast<const OptionButton*>(&source)) SetCaption(s->caption_);
}

} // namespace ui
