// TextBox: one line, or several with MultiLine (lines end in CR LF). Change fires when the
// user edits and when code sets Text; ChangedByCode() tells which during the event.
// The box holds its text in the encoding of the document it belongs to: a text set with
// characters above ASCII gives it the text's encoding, SetEncoding the document's. In a
// Windows-1252 box a character the code page lacks is refused with a message.
#pragma once

#include "kernel/textcode.h"
#include "ui/control.h"

namespace ui {

class TextBox : public Control {
public:
    TextBox(Container& parent, std::string name);
    const char* TypeName() const override { return "TextBox"; }

    std::string Text() const;
    void SetText(const std::string& text);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool v);
    int16_t ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int16_t v);
    bool Locked() const { return locked_; }
    void SetLocked(bool v);
    // 0: no limit.
    int32_t MaxLength() const { return maxLength_; }
    void SetMaxLength(int32_t v);
    int16_t Alignment() const { return alignment_; }
    void SetAlignment(int16_t v);
    int32_t SelStart() const;
    void SetSelStart(int32_t v);
    int32_t SelLength() const;
    void SetSelLength(int32_t v);
    std::string SelText() const;
    void SetSelText(const std::string& text);

    kernel::Encoding Encoding() const { return encoding_; }
    void SetEncoding(kernel::Encoding encoding);

    // True while Change runs for a change made by code.
    bool ChangedByCode() const { return byCode_; }

    Event<> OnChange;

    void CopyFrom(const Control& source) override;

private:
    void makeWidget();
    void fireChange(bool byCode);
    bool refuseNonAnsi();

    bool multiLine_ = false, locked_ = false, byCode_ = false, quiet_ = false;
    int16_t scrollBars_ = vbSBNone, alignment_ = vbLeftJustify;
    int32_t maxLength_ = 0;
    kernel::Encoding encoding_ = kernel::Encoding::Utf8;
};

} // namespace ui
