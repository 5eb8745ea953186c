// Frame: a container with an etched border and a caption (or no border).
#pragma once

#include "ui/control.h"

namespace ui {

class Frame : public Container {
public:
    Frame(Container& parent, std::string name);
    const char* TypeName() const override { return "Frame"; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int16_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int16_t v);
    void CopyFrom(const Control& source) override;

private:
    std::string caption_;
    int16_t borderStyle_ = 1;
};

} // namespace ui
