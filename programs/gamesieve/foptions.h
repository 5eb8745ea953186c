// "PGN Scan Options": what a scan does besides validating every game. The eleven values
// live in the form object (read from and written to [Options] of the settings file) and
// outlast the dialog window, which is loaded, shown modally and unloaded at each showing.
#pragma once

#include "programs/gamesieve/scan/scantypes.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/textbox.h"

#include <functional>
#include <string>

namespace gamesieve {

class foptions : public ui::Form {
public:
    foptions();

    // The diagram window's position and whether it is the start position or an empty board;
    // "Board Position..." and "Piece/Pawn Count..." open their windows through these.
    std::function<std::string()> SearchImage;
    std::function<bool()> IsDefaultBoard;
    std::function<void()> ShowDiagram;
    std::function<void()> ShowFilter;

    std::string Get_SearchImage() const { return SearchImage ? SearchImage() : std::string(); }
    void ShowOptionsWindow();
    bool Get_StopOnError() const { return v_.StopOnError; }
    bool Get_SaveFiles() const { return v_.SaveFiles; }
    bool Get_SaveSpecial() const { return v_.SaveSpecial; }
    int32_t Get_SaveFormat() const { return v_.SaveFormat; }
    const std::string& Get_SavePath() const { return v_.SavePath; }
    bool Get_SearchPosition() const;
    bool Get_BoardIncVary() const { return v_.BoardIncVary; }
    bool Get_SearchFilter() const { return v_.SearchFilter; }
    bool Get_CountIncVary() const { return v_.CountIncVary; }
    bool Get_SearchECO() const { return v_.SearchECO; }
    const std::string& Get_ECOString() const { return v_.ECOString; }
    std::string Get_Module() const { return "foptions"; }

    static bool is_eco_valid(const std::string& text);

    ui::Frame kFrame{*this, "kFrame"};
    ui::ControlArray<ui::OptionButton> kSaveFiles{kFrame, "kSaveFiles", {0, 1}};
    ui::CommandButton kHelpButton{kFrame, "kHelpButton"};
    ui::Frame kSaveFormatFrame{kFrame, "kSaveFormatFrame"};
    ui::ControlArray<ui::OptionButton> kSaveFormat{kSaveFormatFrame, "kSaveFormat", {0, 100, 200}};
    ui::CheckBox kSaveSpecial{kFrame, "kSaveSpecial"};
    ui::TextBox kSavePath{kFrame, "kSavePath"};
    ui::CommandButton kBrowseButton{kFrame, "kBrowseButton"};
    ui::CheckBox kStopOnError{kFrame, "kStopOnError"};
    ui::CheckBox kSearchPosition{kFrame, "kSearchPosition"};
    ui::CommandButton kPositionButton{kFrame, "kPositionButton"};
    ui::CheckBox kBoardVariations{kFrame, "kBoardVariations"};
    ui::CheckBox kSearchFilter{kFrame, "kSearchFilter"};
    ui::CommandButton kFilterButton{kFrame, "kFilterButton"};
    ui::CheckBox kCountVariations{kFrame, "kCountVariations"};
    ui::CheckBox kSearchECO{kFrame, "kSearchECO"};
    ui::TextBox kECOString{kFrame, "kECOString"};
    ui::Label kCheckECOLabel{kFrame, "kCheckECOLabel"};
    ui::CommandButton kContinueButton{kFrame, "kContinueButton"};
    ui::ControlArray<ui::Line> kRule{kFrame, "kRule", {0, 1, 2, 3}};
    ui::FileListBox kFiles{*this, "kFiles"};

private:
    void design();
    void Form_Load();
    void Form_QueryUnload();
    void ini_to_mvars();
    void mvars_to_controls();
    void controls_to_mvars();
    void mvars_to_ini() const;
    bool output_path_ok();
    bool output_path_empty();
    void kBrowseButton_Click();
    void kContinueButton_Click();
    void kECOString_Change();
    void enable_rules();

    ScanOptions v_;
    bool changing_eco_ = false;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace gamesieve
