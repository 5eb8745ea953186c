// The base of the suite's own controls (the PGN pad and viewer ...): a container placed
// on a host's form. The host sees it through the common properties (Name, Visible, Move
// ...); the control raises its own events as ui::Event members. Stored properties and the
// extender are in com/ (com::PropertyBag, com::Extender).
#pragma once

#include "ui/control.h"

namespace ui {

class UserControl : public Container {
public:
    UserControl(Container& host, std::string name);
    const char* TypeName() const override { return "UserControl"; }

    // Raised when the control's size changes (Move, or its host's layout).
    Event<> OnResize;
    // The control tells the host that a stored property changed.
    void PropertyChanged(const std::string& property);
    Event<const std::string&> OnPropertyChanged;

    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {}) override;
};

} // namespace ui
