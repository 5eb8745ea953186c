// Label: a caption drawn on its container. AutoSize makes it fit its caption (border
// included), so it also measures text.
#pragma once

#include "ui/control.h"

namespace ui {

class Label : public Control {
public:
    Label(Container& parent, std::string name);
    const char* TypeName() const override { return "Label"; }

    // May hold CR LF; "&" marks an access key ("&&" is "&").
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    int16_t Alignment() const { return alignment_; }
    void SetAlignment(int16_t v);
    int16_t BackStyle() const { return backStyle_; }
    void SetBackStyle(int16_t v);
    int16_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int16_t v);
    bool UseMnemonic() const { return useMnemonic_; }
    void SetUseMnemonic(bool v);

    void SetEnabled(bool v) override;
    void FontChanged() override;
    void CopyFrom(const Control& source) override;

private:
    void fit();

    std::string caption_;
    bool autoSize_ = false, wordWrap_ = false, useMnemonic_ = true;
    int16_t alignment_ = vbLeftJustify, backStyle_ = vbOpaque, borderStyle_ = 0;
};

// Whether the system knows the face: the probe (a hidden label) takes the name, is refreshed,
// and the name it then reports is compared with the trimmed name without regard to case; the
// probe gets its own font name back.
bool FontKnownBy(Control& probe, const std::string& name);

} // namespace ui
