// CommandButton: Click on a press and release, on Space, on Enter when it has the focus,
// on Enter anywhere on the form when it is the Default button, on Escape when it is the
// Cancel button (one button may be both).
#pragma once

#include "ui/control.h"

namespace ui {

class CommandButton : public Control {
public:
    CommandButton(Container& parent, std::string name);
    ~CommandButton() override;
    const char* TypeName() const override { return "CommandButton"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v);
    // Setting Value to true clicks the button.
    void SetValue(bool v);

    void CopyFrom(const Control& source) override;

private:
    std::string caption_;
    bool default_ = false, cancel_ = false;
};

} // namespace ui
