// A one-line text prompt: a caption, a prompt, one text box, OK and Cancel. Reading
// Get_RenameText shows it modally. With tag rules on, the text never holds "[", "]" or a
// double quote, whether they are typed or pasted.
#pragma once

#include "common/window/bgenutil_window.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <string>

namespace editor {

class frename : public ui::Form {
public:
    frename();

    bool Get_TagRules() const { return tag_rules_; }
    void Let_TagRules(bool rules) { tag_rules_ = rules; }
    const std::string& Get_FormCaption() const { return form_caption_; }
    void Let_FormCaption(const std::string& caption);
    const std::string& Get_PromptText() const { return prompt_text_; }
    void Let_PromptText(const std::string& prompt);
    void Let_RenameText(const std::string& text);
    // Shows the prompt; the trimmed text entered, "" when cancelled.
    std::string Get_RenameText();
    bool Get_Cancelled() const { return cancelled_; }
    std::string Get_Module() const { return "frename"; }

    ui::Label kPromptText{*this, "kPromptText"};
    ui::TextBox kRenameText{*this, "kRenameText"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

    // The text without the characters a PGN tag value cannot hold.
    static std::string TagValueText(const std::string& text);

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void kRenameText_Change();
    void select_all();

    std::string form_caption_, prompt_text_, rename_text_;
    bool tag_rules_ = false, cancelled_ = false, loaded_ = false;
    BGenUtil::KeptPlace place_;
};

} // namespace editor
