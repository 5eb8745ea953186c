// The warning before a PGN file is saved back onto itself; "Don't show this again." turns
// it off for good ([Options] SaveWarning = False).
#pragma once

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"

namespace frame {

class fWarnSave : public ui::Form {
public:
    fWarnSave();
    // Shows the warning modally; true when the user chose to save.
    bool OKToSave();
    std::string Module() const { return "fwarnsave"; }

    ui::Label kWarningLabel{*this, "kWarningLabel"};
    ui::CheckBox kShowWarning{*this, "kShowWarning"};
    ui::CommandButton kSaveButton{*this, "kSaveButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};

private:
    void Form_Load();
    bool cancelled_ = true;
};

} // namespace frame
