// "Select OVB Path ...": a drive and folder list beside the titles of the books in the
// open folder, so that the user sees which books a folder holds before choosing it.
#pragma once

#include "ui/commandbutton.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/listbox.h"

#include <string>

namespace hoardex {

class fselpath : public ui::Form {
public:
    fselpath();

    // Shows the dialog modally, starting in the folder (the current folder when it is none).
    void SelectPath(const std::string& folder);
    // After "Select": the chosen folder; after "Cancel": ""; else the starting folder.
    const std::string& Get_PathName() const { return path_name_; }
    // True only when "Select" chose another folder than the starting one.
    bool Get_Changed() const { return changed_; }
    std::string Get_Module() const { return "fselpath"; }

    ui::Label kPathNameLabel{*this, "kPathNameLabel"};
    ui::DriveListBox kDrive{*this, "kDrive"};
    ui::DirListBox kDirList{*this, "kDirList"};
    ui::FileListBox kFileList{*this, "kFileList"};
    ui::ListBox kBookList{*this, "kBookList"};
    ui::CommandButton kSelectButton{*this, "kSelectButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

private:
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void files_to_books();
    void kSelectButton_Click();

    std::string path_name_;
    bool changed_ = false;
};

} // namespace hoardex
