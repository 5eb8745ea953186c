// The prompt for the tag name of a new game-list column: letters and digits only.
#pragma once

#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <string>

namespace library {

class fnewcol : public ui::Form {
public:
    // How the window honours the always-on-top option: the editor's on loading and again
    // when shown, hoardex's on loading only, gamelens' never.
    enum class OnTop { LoadAndShow, LoadOnly, Never };
    explicit fnewcol(OnTop onTop = OnTop::LoadAndShow);

    // Shows the prompt modally; the typed name trimmed of blanks, or "" when cancelled.
    std::string Get_NewTagName();
    std::string Get_Module() const { return "fnewcol"; }

    ui::Label kTitle{*this, "kTitle"};
    ui::TextBox kTagName{*this, "kTagName"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

private:
    void Form_Load();
    OnTop onTop_;
    bool cancelled_ = false;
};

} // namespace library
