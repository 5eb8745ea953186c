// The one-time information windows: a text, "Don't show this again.", OK and Help. Each
// is shown until the user ticks the box once.
#pragma once

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/textbox.h"

namespace frame {

struct TutorSettings {
    const char* FormName;
    const char* Section;
    const char* Key;
    const char* Caption;
    bool TextInBox; // a read-only text box; otherwise a word-wrapped label
    int32_t HelpContext;
    const char* Module;
    bool Sizable;
    float Width, Height; // outer size
    float TextTop, TextWidth, TextHeight, CheckTop, ButtonTop;
    const char* Text;
};

class ftutor : public ui::Form {
public:
    explicit ftutor(const TutorSettings& settings);
    // Shows the window modally unless its flag says not to.
    void ShowTutorial();
    std::string Get_Module() const { return settings_.Module; }

    ui::TextBox kTextBox{*this, "kTextBox"};
    ui::Label kTextLabel{*this, "kTextLabel"};
    ui::CheckBox kNoShow{*this, "kNoShow"};
    ui::CommandButton kDoneButton{*this, "kDoneButton"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};

private:
    void Form_Load();
    void set_tutor_text();
    const TutorSettings& settings_;
};

// After the title of a new book was asked for.
class ftutrbook : public ftutor {
public:
    ftutrbook();
};
// After the title of a new chapter was asked for.
class ftutrchap : public ftutor {
public:
    ftutrchap();
};
// When a new, empty database was started.
class ftutrdb : public ftutor {
public:
    ftutrdb();
};
// Each time the user inserts a threat variation.
class fitwarn : public ftutor {
public:
    fitwarn();
};

} // namespace frame
