// "Add PGN Tag": the name of a new tag. Refuses "SETUP" and "FEN" (in any case), a name the
// game already has, and a name that is no PGN symbol (the tag pairs could not hold it).
#pragma once

#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <string>

namespace common {
class cdebug;
}
namespace pgn {
class cpgntags;
}

namespace quillpad {

class faddtag : public ui::Form {
public:
    explicit faddtag(common::cdebug* tracer = nullptr);

    // The accepted name, trimmed, its case kept; empty when cancelled.
    std::string GetTagname(pgn::cpgntags& tags, bool alwaysOnTop);
    std::string Get_Module() const { return "faddtag"; }

    ui::Label kTagLabel{*this, "kTagLabel"};
    ui::TextBox kTagName{*this, "kTagName"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

private:
    void Form_Load();
    void kOKButton_Click();
    void refuse(const std::string& message);

    common::cdebug* tracer_;
    pgn::cpgntags* tags_ = nullptr;
    std::string name_;
};

} // namespace quillpad
