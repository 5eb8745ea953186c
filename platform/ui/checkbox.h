// CheckBox (Value 0 unchecked, 1 checked, 2 grey) and OptionButton (one chosen per
// container). Both raise Click when the user clicks and when code changes Value.
#pragma once

#include "ui/control.h"

namespace ui {

class CheckBox : public Control {
public:
    CheckBox(Container& parent, std::string name);
    const char* TypeName() const override { return "CheckBox"; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int16_t Value() const { return value_; }
    void SetValue(int16_t v);
    void CopyFrom(const Control& source) override;

private:
    void show();
    std::string caption_;
    int16_t value_ = vbUnchecked;
};

class OptionButton : public Control {
public:
    OptionButton(Container& parent, std::string name);
    const char* TypeName() const override { return "OptionButton"; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Value() const;
    void SetValue(bool v);
    void CopyFrom(const Control& source) override;

private:
    std::string caption_;
};

} // namespace ui
