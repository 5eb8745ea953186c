// The introduction window: a drill's introduction text (or the program's welcome text)
// from "<IntroFile>.txt" in the program folder, until the user ticks "Don't show this again".
#pragma once

#include "drills/framework/drilldescriptor.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/textbox.h"

namespace drills {

class fintro : public ui::Form {
public:
    fintro();

    // Shows the source's introduction modally when it is to be shown; returns when the
    // window has closed, at once when nothing is shown.
    void ShowIntro(IntroSource& source);
    std::string Module() const { return "fintro"; }

    ui::TextBox kIntroText{*this, "kIntroText"};
    ui::CheckBox kDontShow{*this, "kDontShow"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};

private:
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void kOKButton_Click();
    void kHelpButton_Click();

    IntroSource* source_ = nullptr;
    std::string drill_id_;
    float left_ = 0, top_ = 0, width_ = 6015, height_ = 3090;
};

// The whole text of an intro file, or "" when it is missing, empty or unreadable.
std::string ReadIntroText(const std::string& introFile);

} // namespace drills
