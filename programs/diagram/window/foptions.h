// "Diagram Options": the man sizes of the board, the captured men and the box, the table,
// board and label colours, and whether the board labels and captured men show. Every
// change reaches the diagram window at once; "Save as Defaults" writes them to the
// settings file. The scan utility's copy is fDiagOpts, with its own size lists.
#pragma once

#include "com/formcomponent.h"
#include "dialogs/icommondialog.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/listbox.h"

#include <vector>

namespace boarddisplay {
class ctable;
}

namespace diagram {

class fDiagram;

class fOptions : public ui::Form {
public:
    // The dialog of the window's variant: fDiagOpts for the "Board Position" dialog.
    explicit fOptions(fDiagram& window);

    // Shows the dialog modally for the table; returns when it has closed.
    void ShowOptions(boarddisplay::ctable& table);

    ui::Frame kSizeFrame{*this, "kSizeFrame"};
    ui::Label kBoardSizeLabel{kSizeFrame, "kBoardSizeLabel"};
    ui::Label kCapturedSizeLabel{kSizeFrame, "kCapturedSizeLabel"};
    ui::Label kBoxSizeLabel{kSizeFrame, "kBoxSizeLabel"};
    ui::ComboBox kBoardSize{kSizeFrame, "kBoardSize"};
    ui::ComboBox kCapturedSize{kSizeFrame, "kCapturedSize"};
    ui::ComboBox kBoxSize{kSizeFrame, "kBoxSize"};
    ui::Frame kAppearanceFrame{*this, "kAppearanceFrame"};
    ui::CheckBox kShowBoardLabels{kAppearanceFrame, "kShowBoardLabels"};
    ui::CheckBox kShowCapturedMen{kAppearanceFrame, "kShowCapturedMen"};
    ui::Frame kColorsFrame{*this, "kColorsFrame"};
    ui::CommandButton kTableColorButton{kColorsFrame, "kTableColorButton"};
    ui::CommandButton kBoardColorButton{kColorsFrame, "kBoardColorButton"};
    ui::CommandButton kLabelColorButton{kColorsFrame, "kLabelColorButton"};
    ui::CommandButton kDoneButton{*this, "kDoneButton"};
    ui::CommandButton kSaveSettingsButton{*this, "kSaveSettingsButton"};
    com::FormComponent<ui::ICommonDialog> kDlg{*this, com::kCommonDialogProgId, "kDlg"};

    // The entries of the three lists.
    const std::vector<int>& BoardSizes() const { return board_sizes_; }
    const std::vector<int>& CapturedSizes() const { return captured_sizes_; }
    const std::vector<int>& BoxSizes() const { return box_sizes_; }

private:
    void Form_Load();
    void set_size_combos();
    void set_appearance_boxes();
    void kBoardSize_Click();
    void kCapturedSize_Click();
    void kBoxSize_Click();
    void kShowBoardLabels_Click();
    void kShowCapturedMen_Click();
    // Asks for a colour; false when the user cancels.
    bool choose_color(const char* title, int32_t& color);
    void save_settings();
    void keep_place();

    fDiagram& window_;
    boarddisplay::ctable* table_ = nullptr;
    bool scan_copy_;
    std::vector<int> board_sizes_, captured_sizes_, box_sizes_;
    float kept_left_ = 0, kept_top_ = 0, kept_width_ = 0, kept_height_ = 0;
};

} // namespace diagram
