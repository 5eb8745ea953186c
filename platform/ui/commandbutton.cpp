/*
 * Wraps a QPushButton so that its clicked signal and a true Value both end in detail::FireClick,
 * which raises OnClick. The form keeps one pointer each for its default and cancel button; claim
 * keeps these in step with the buttons' own flags, and the destructor clears them.
 */
#include "ui/commandbutton.h"

#include "ui/form.h"
#include "ui/ui_private.h"

#include <QPushButton>

namespace ui {

CommandButton::CommandButton(Container& parent, std::string name)
    : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 375);
    auto* b = new QPushButton(detail::ClientOf(parent));
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, [this] { detail::FireClick(*this); });
    // The key filter then clicks this button on Enter when it has the focus, ahead of the form's
    // default button.
    peer()->isButton = true;
    detail::SetWidget(*this, b);
}

CommandButton::~CommandButton() {
    // Parent() is null once Access::Detach has run, as in a deferred Discard.
    if (Form* f = Parent()) {
        if (f->default_ == this) f->default_ = nullptr;
        if (f->cancel_ == this) f->cancel_ = nullptr;
    }
}

void CommandButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QPushButton*>(detail::WidgetOf(*this))->setText(detail::ToQt(caption));
}

namespace {
// Makes b the form's one default (or cancel) button, or drops it.
void claim(CommandButton* b, bool v, CommandButton*& slot, bool CommandButton::*flag) {
    if (v) {
        // With A as default, B.SetDefault(true) clears A's flag, then the slot holds B; a later
        // A.SetDefault(false) leaves B in place.
        if (slot && slot != b) slot->*flag = false;
        slot = b;
    } else if (slot == b) {
        slot = nullptr;
    }
}
} // namespace

void CommandButton::SetDefault(bool v) {
    default_ = v;
    if (Form* f = Parent()) claim(this, v, f->default_, &CommandButton::default_);
}

void CommandButton::SetCancel(bool v) {
    cancel_ = v;
    if (Form* f = Parent()) claim(this, v, f->cancel_, &CommandButton::cancel_);
}

void CommandButton::SetValue(bool v) {
    if (v) detail::FireClick(*this);
}

void CommandButton::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    // Default and Cancel are not copied, so a copy never displaces the form's current buttons.
    if (auto* s = dynamic_cast<const CommandButton*>(&source)) SetCaption(s->caption_);
}

} // namespace ui
