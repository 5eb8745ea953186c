// "Game Options and Functions": the appearance of the editor or viewer control on the main
// window (man and font sizes, comment style, labels, captured men, highlighting, colours;
// the editor's box of men, the viewer's separate variation windows). Every change is
// applied at once; "Save as Defaults" alone writes them to the settings.
#pragma once

#include "com/formcomponent.h"
#include "common/window/bgenutil_window.h"
#include "dialogs/icommondialog.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/listbox.h"

#include <string>

namespace controls {
class pgncontrol;
}
namespace table {
class CTblBox;
}

namespace editor {

// The window whose control the options dialog sets up.
class ioptionshost {
public:
    virtual ~ioptionshost() = default;
    virtual controls::pgncontrol& OptionsControl() = 0;
    // The editor control's box of men; the viewer control has none.
    virtual table::CTblBox* OptionsChessbox() { return nullptr; }
    // The help context the dialog's Help button opens.
    virtual int32_t OptionsHelpContext() { return 200100; }
    // Where the "Captured" size list stands in a dialog without the box list.
    virtual float OptionsCapturedLeft() { return 1920; }
    // Places the control at the size its table asks for, then lays the window out again.
    virtual void ResizeTable() = 0;
    virtual void Redraw() = 0;
};

class fOptions : public ui::Form {
public:
    fOptions();
    // Fills the dialog from the main window's control and shows it, not modal.
    void ShowOptions(ioptionshost& host);
    std::string Get_Module() const { return "fOptions"; }

    ui::Frame kSizeFrame{*this, "kSizeFrame"};
    ui::Label kBoardSizeLabel{kSizeFrame, "kBoardSizeLabel"};
    ui::ComboBox kBoardSize{kSizeFrame, "kBoardSize"};
    ui::Label kCapturedSizeLabel{kSizeFrame, "kCapturedSizeLabel"};
    ui::ComboBox kCapturedSize{kSizeFrame, "kCapturedSize"};
    ui::Label kBoxSizeLabel{kSizeFrame, "kBoxSizeLabel"};
    ui::ComboBox kBoxSize{kSizeFrame, "kBoxSize"};
    ui::Frame kFontFrame{*this, "kFontFrame"};
    ui::Label kGridSizeLabel{kFontFrame, "kGridSizeLabel"};
    ui::ComboBox kGridSize{kFontFrame, "kGridSize"};
    ui::Label kCommentSizeLabel{kFontFrame, "kCommentSizeLabel"};
    ui::ComboBox kCommentSize{kFontFrame, "kCommentSize"};
    ui::Frame kCommentsFrame{*this, "kCommentsFrame"};
    ui::ControlArray<ui::OptionButton> kComments{kCommentsFrame, "kComments", {0, 1, 2}};
    ui::Frame kAppearanceFrame{*this, "kAppearanceFrame"};
    ui::CheckBox kShowBoardLabels{kAppearanceFrame, "kShowBoardLabels"};
    ui::CheckBox kShowCapturedMen{kAppearanceFrame, "kShowCapturedMen"};
    ui::CheckBox kHighlightMoves{kAppearanceFrame, "kHighlightMoves"};
    // The viewer's alone, on the dialog below the Appearance frame.
    ui::CheckBox kManualVariations{*this, "kManualVariations"};
    ui::Frame kColorsFrame{*this, "kColorsFrame"};
    ui::CommandButton kTableColorButton{kColorsFrame, "kTableColorButton"};
    ui::CommandButton kBoardColorButton{kColorsFrame, "kBoardColorButton"};
    ui::CommandButton kLabelColorButton{kColorsFrame, "kLabelColorButton"};
    ui::CommandButton kHighlightColorButton{kColorsFrame, "kHighlightColorButton"};
    ui::CommandButton kDoneButton{*this, "kDoneButton"};
    ui::CommandButton kSaveSettingsButton{*this, "kSaveSettingsButton"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};
    com::FormComponent<ui::ICommonDialog> kDlg{*this, com::kCommonDialogProgId, "kDlg"};

private:
    void design();
    void wire();
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void set_size_combos();
    void set_appearance_boxes();
    void size_changed(ui::ComboBox& list);
    void kShowBoardLabels_Click();
    void kShowCapturedMen_Click();
    void kHighlightMoves_Click();
    void kManualVariations_Click();
    // The viewer's control has variation windows instead of a box of men.
    bool viewer() const;
    void choose_color(const char* title, int which);
    void save_options();

    ioptionshost* host_ = nullptr;
    bool filling_ = false;
    BGenUtil::KeptPlace place_;
};

} // namespace editor
