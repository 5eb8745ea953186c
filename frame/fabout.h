// The about box: the program's title, version and copyright text.
#pragma once

#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"

namespace frame {

class fabout : public ui::Form {
public:
    // withHelp: the Help button that opens the installation check's help at topic 2000.
    explicit fabout(bool withHelp = true);

    ui::Label kAppTitle{*this, "kAppTitle"};
    ui::Label kVersion{*this, "kVersion"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};
    ui::Label kCopyright{*this, "kCopyright"};

private:
    void Form_Load();
    void kHelpButton_Click();
    void kOKButton_Click();
    bool with_help_;
};

// "Version M.m.0.rrrr" of the running program.
std::string AboutVersionText();

} // namespace frame
