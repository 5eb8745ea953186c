// "Extract Game Files": each game of a range of rows of a game grid written to a PGN file
// of its own in a chosen folder, named by its number or by its players. A numbered name
// replaces a file of that name; a players' name replaces only an empty file and is
// otherwise numbered until it is free. A file that cannot be written is named in the report
// and the others go on.
#pragma once

#include "common/window/bgenutil_window.h"
#include "grid/flexgrid.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace library {
class cgamefile;
}

namespace editor {

class fextract : public ui::Form {
public:
    fextract();

    // Shows the dialog modally for grid rows first to last of the game file.
    void ExtractFiles(ui::FlexGrid& grid, library::cgamefile& games, int32_t first, int32_t last);
    std::string Get_Module() const { return "fextract"; }
    // The files written and those that failed in the last run.
    int32_t Get_Written() const { return written_; }
    const std::vector<std::string>& Get_Failed() const { return failed_; }

    // A name made from tag values with every character a file name may not hold (here or
    // on the suite's other platforms) as a blank.
    static std::string illegals_out(const std::string& text);

    ui::Label kExtractTitle{*this, "kExtractTitle"};
    ui::Label kOutputPathLabel{*this, "kOutputPathLabel"};
    ui::CommandButton kBrowseButton{*this, "kBrowseButton"};
    ui::Frame kOptsFrame{*this, "kOptsFrame"};
    ui::ControlArray<ui::OptionButton> kFileName{kOptsFrame, "kFileName", {0, 1}};
    ui::CommandButton kExtractButton{*this, "kExtractButton"};
    ui::FileListBox kFileList{*this, "kFileList"};
    ui::Label kProgressLabel{*this, "kProgressLabel"};
    ui::PictureBox kProgress{*this, "kProgress"};
    ui::CommandButton kDoneButton{*this, "kDoneButton"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};

private:
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void set_form_controls();
    void kBrowseButton_Click();
    void kExtractButton_Click();
    void save_games();
    std::string file_name(int32_t game);
    std::string new_file_text(int32_t game) const;
    void show_progress(int32_t done, int32_t total);

    ui::FlexGrid* grid_ = nullptr;
    library::cgamefile* games_ = nullptr;
    int32_t first_ = 0, last_ = 0;
    std::string output_;
    int32_t written_ = 0;
    std::vector<std::string> failed_;
    BGenUtil::KeptPlace place_;
};

} // namespace editor
