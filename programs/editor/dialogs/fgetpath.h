// "Select Output Path": a folder typed or picked from the drive and folder lists; OK makes
// the levels of that path that do not exist yet. A path that cannot be made is refused
// with a message and the chooser stays open.
#pragma once

#include "ui/commandbutton.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/textbox.h"

#include <string>

namespace editor {

class fGetPath : public ui::Form {
public:
    fGetPath();

    void Let_InitDir(const std::string& folder) { init_dir_ = folder; }
    // Shows the chooser modally; Get_Cancel and Get_Path then hold the outcome.
    void GetPath();
    bool Get_Cancel() const { return cancel_; }
    const std::string& Get_Path() const { return path_; }
    std::string Get_Module() const { return "fgetpath"; }

    ui::TextBox kPath{*this, "kPath"};
    ui::DriveListBox kDrive{*this, "kDrive"};
    ui::DirListBox kDirList{*this, "kDirList"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

private:
    void kOKButton_Click();

    std::string init_dir_, path_;
    bool cancel_ = true;
};

// The root of the drive list that holds the folder: the longest root the folder lies in.
std::string DriveOf(const ui::DriveListBox& drives, const std::string& folder);
// The process's current folder; "/" when it cannot be told.
std::string CurrentFolder();

} // namespace editor
