// The multi-file selection window: drive and folder lists on the left, a pattern and a file
// list of extended selection on the right, a draggable divider between them. It hands back
// the folder and the names of the chosen files.
#pragma once

#include "common/window/bgenutil_window.h"
#include "ui/commandbutton.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/listbox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace editor {

class fselfiles : public ui::Form {
public:
    fselfiles();

    const std::string& Get_Title() const { return title_; }
    void Let_Title(const std::string& title) { title_ = title; }
    // Loads the window and lists the folder (the current folder when it does not exist).
    void Let_Path(const std::string& folder);
    const std::string& Get_Path() const { return path_; }
    int32_t Get_Files() const { return int32_t(files_.size()) - 1; }
    // The i-th chosen name (1 ...), without folder; "" at 0.
    const std::string& Get_File(int32_t i) const { return files_[size_t(i)]; }
    bool Get_Cancelled() const { return cancelled_; }
    std::string Get_Module() const { return Name(); }

    ui::DriveListBox kDrive{*this, "kDrive"};
    ui::DirListBox kDirList{*this, "kDirList"};
    ui::Label kDivider{*this, "kDivider"};
    ui::ComboBox kPattern{*this, "kPattern"};
    ui::FileListBox kFileList{*this, "kFileList"};
    ui::CommandButton kSelectAllButton{*this, "kSelectAllButton"};
    ui::CommandButton kDeselectAllButton{*this, "kDeselectAllButton"};
    ui::CommandButton kContinueButton{*this, "kContinueButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

protected:
    // A copy under its own name (its key under [WindowStates]), which may leave the
    // always-on-top option alone.
    fselfiles(const std::string& name, bool honourOnTop);

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void divider_move();
    void kDivider_MouseMove(float x);
    void select_all(bool on);

    std::string title_, path_;
    std::vector<std::string> files_{""};
    bool honour_on_top_ = true;
    bool cancelled_ = true, dragging_ = false, moving_ = false;
    float fraction_ = 0.4f, margin_ = 45;
    BGenUtil::KeptPlace place_;
};

} // namespace editor
