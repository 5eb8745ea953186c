// "Edit Tag Value": a new value for one tag, or the order to delete it (confirmed by a
// question; only where the tag grid dialog allows it).
#pragma once

#include "kernel/textcode.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <string>

namespace common {
class cdebug;
}

namespace quillpad {

class fedittags;

class fedittag : public ui::Form {
public:
    explicit fedittag(common::cdebug* tracer = nullptr);

    // caller: asked whether the tag may be deleted (nullptr: it may not). OK refuses, with
    // a message and the dialog left open, a value the document's encoding cannot hold.
    void EditTag(fedittags* caller, const std::string& name, const std::string& value,
                 bool alwaysOnTop, kernel::Encoding encoding = kernel::Encoding::Utf8);
    // True unless the user left with OK or a confirmed deletion.
    bool Get_Cancelled() const { return cancelled_; }
    bool Get_DeleteTag() const { return delete_tag_; }
    // The value without blanks at either end, in the document's encoding.
    std::string Get_TagValue() const { return tag_value_; }
    std::string Get_Module() const { return "fedittag"; }

    ui::Label kEditLabel{*this, "kEditLabel"};
    ui::TextBox kEditText{*this, "kEditText"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};
    ui::CommandButton kDeleteButton{*this, "kDeleteButton"};

private:
    void Form_Load();
    void kOKButton_Click();
    void kDeleteButton_Click();

    common::cdebug* tracer_;
    fedittags* caller_ = nullptr;
    std::string name_;
    std::string tag_value_;
    bool delete_tag_ = false;
    bool cancelled_ = true;
    kernel::Encoding encoding_ = kernel::Encoding::Utf8;
};

} // namespace quillpad
