/*
 * Gives a user control a widget that paints its background, and raises OnResize when Move changes
 * its size. Both events fire inside a DispatchScope, so a control unloaded by a handler outlives
 * that handler.
 */
#include "ui/usercontrol.h"

#include "ui/ui_private.h"

#include <QPainter>

namespace ui {

namespace {

class HostWidget : public detail::OwnWidget {
public:
    HostWidget(QWidget* parent, UserControl* c) : OwnWidget(parent), control(c) {}
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), detail::ToQColor(control->BackColor()));
    }
    UserControl* control;
};

} // namespace

UserControl::UserControl(Container& host, std::string name) : Container(&host, std::move(name)) {
    // Set before SetWidget, which applies the stored properties to the new widget.
    detail::Access::SetGeometry(*this, 0, 0, 3600, 2400);
    peer()->applyColors = false;
    peer()->clickOnRelease = true;
    detail::SetWidget(*this, new HostWidget(detail::ClientOf(host), this), true);
}

void UserControl::PropertyChanged(const std::string& property) {
    detail::DispatchScope scope(this);
    OnPropertyChanged.Fire(Index(), property);
}

void UserControl::Move(float left, std::optional<float> top, std::optional<float> width,
                       std::optional<float> height) {
    // Sizes are compared around the base Move: from 3600 x 2400, Move(100) raises nothing,
    // Move(100, 0, 4000) raises OnResize once the new size is stored.
    float w = Width(), h = Height();
    Control::Move(left, top, width, height);
    if (w != Width() || h != Height()) {
        detail::DispatchScope scope(this);
        OnResize.Fire(Index());
    }
}

} // namespace ui
