// What a host adds to a control placed on its form: the control's name there, its
// visibility and its placement. Events to the host are ui::Event members of the control.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Control;
}

namespace com {

// The host's view of a placed control.
class Extender {
public:
    explicit Extender(ui::Control& control) : control_(&control) {}
    std::string Name() const;
    bool Visible() const { return Get_Visible(); }
    bool Get_Visible() const;
    void SetVisible(bool visible) { Let_Visible(visible); }
    void Let_Visible(bool visible);
    // Left, top, width and height in twips; a negative width or height keeps the present.
    void Move(float left, float top, float width = -1, float height = -1);

private:
    ui::Control* control_;
};

} // namespace com
