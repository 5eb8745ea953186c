// What the editing windows of a book's information holders share: Save (the default
// button) and Done (the cancel button), placed at the lower left; any change of a box
// enables Save; Save takes the boxes into the holder; Done asks before it drops unsaved
// edits; the window's place is kept in the holder and in section WindowStates.
#pragma once

#include "kernel/textcode.h"
#include "library/holderwindows.h"
#include "ui/commandbutton.h"
#include "ui/form.h"

#include <string>

namespace library {

class fholderedit : public ui::Form {
public:
    // name: the window's key in WindowStates; width, height: its design size.
    fholderedit(const std::string& name, const std::string& caption, float width, float height);

    // Loads the window, fills it and shows it modally; unloads it when it has closed.
    void RunEdit();
    // The encoding of the holder's book. Save refuses, with a message and the window left
    // as it is, a box whose text has a character the encoding cannot hold.
    void Let_Encoding(kernel::Encoding encoding) { encoding_ = encoding; }

    ui::CommandButton kSaveButton{*this, "kSaveButton"};
    ui::CommandButton kDoneButton{*this, "kDoneButton"};

protected:
    // The holder's values into the boxes, and the boxes (trimmed) into the holder.
    virtual void mvars_to_ctls() = 0;
    virtual void ctls_to_mvars() = 0;
    virtual void set_changed(bool changed) = 0;
    virtual WindowPlace& place() = 0;
    // Empties the boxes and takes the borders off the labels when the window loads.
    virtual void clear_controls() = 0;
    // For the boxes' change events.
    void box_changed() { kSaveButton.SetEnabled(true); }

private:
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void kSaveButton_Click();
    void kDoneButton_Click();

    std::string name_;
    kernel::Encoding encoding_ = kernel::Encoding::Utf8;
    float designWidth_, designHeight_;
};

// The question of the Done button while there are unsaved edits.
std::string UnsavedEditsQuestion();

} // namespace library
