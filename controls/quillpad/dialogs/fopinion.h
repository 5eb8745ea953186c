// The opinion dialog: the evaluation characters "!", "?" and "=" behind a move (at most
// five), the only ones the PGN reader takes back as an opinion.
#pragma once

#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <cstdint>
#include <string>

namespace common {
class cdebug;
}

namespace quillpad {

class fopinion : public ui::Form {
public:
    explicit fopinion(common::cdebug* tracer = nullptr);

    // Shows the dialog with the move's opinion; answers the opinion to keep (at most five
    // characters): the box's text after OK, the opinion given after Cancel.
    std::string GetOpinionString(const std::string& opinion, bool alwaysOnTop);

    // Whether the character may stand in an opinion.
    static bool IsOpinionChar(char c) { return c == '!' || c == '?' || c == '='; }

    ui::Label kTitleLabel{*this, "kTitleLabel"};
    ui::TextBox kOpinion{*this, "kOpinion"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

private:
    void Form_Load();
    void kOpinion_KeyPress(int16_t& keyAscii);

    common::cdebug* tracer_;
    std::string initial_;
    bool cancelled_ = false;
};

} // namespace quillpad
