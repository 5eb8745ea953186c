// The save-as window: a file name, the drive, folder and file lists and, when one game is
// saved, the choice of the import or export form of PGN. It writes no file: the caller
// reads the chosen full name and format and writes.
#pragma once

#include "common/window/bgenutil_window.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <cstdint>
#include <string>

namespace editor {

class fSaveAs : public ui::Form {
public:
    fSaveAs();

    // Shows the window modally; kinds 3 and 4 hide the format choice.
    void SaveAs(int32_t kind);
    // The chosen full name, "" when cancelled or no name was given.
    const std::string& Get_SaveName() const { return save_name_; }
    int32_t Get_SaveFormat() const { return save_format_; }
    std::string Get_Module() const { return "fsaveas"; }

    ui::Label kFileNameLabel{*this, "kFileNameLabel"};
    ui::TextBox kFileName{*this, "kFileName"};
    ui::DriveListBox kDrive{*this, "kDrive"};
    ui::DirListBox kDirList{*this, "kDirList"};
    ui::FileListBox kFileList{*this, "kFileList"};
    ui::Frame kFormatFrame{*this, "kFormatFrame"};
    ui::ControlArray<ui::OptionButton> kFormat{kFormatFrame, "kFormat", {0, 1}};
    ui::CommandButton kSaveButton{*this, "kSaveButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void kSaveButton_Click();
    void kDrive_Change();

    std::string save_name_;
    int32_t save_format_ = 100;
    bool name_typed_ = false;
    BGenUtil::KeptPlace place_;
    float margin_ = 75;
};

} // namespace editor
