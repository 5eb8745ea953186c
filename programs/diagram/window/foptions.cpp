/*
 * Lets the user change man sizes, colours and visible parts of a diagram window, with each choice
 * applied to the open window at once. The constructor lays out the controls and picks the size
 * lists for the variant, Form_Load fills them, and ShowOptions sets them to the table's present
 * state before it shows the dialog modally. The click handlers then work on that table, so table_
 * must be set before any list is selected. Settings reach the ini file only through the save
 * button, while the dialog's own place is stored whenever it closes.
 */
#include "programs/diagram/window/foptions.h"

#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/ctable.h"
#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "programs/diagram/window/fdiagram.h"
#include "ui/app.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace diagram {

namespace {

// Appends the extra sizes to the common ones and cuts from the end whatever exceeds the limit. The
// cutting stops at the first size that fits, so the extras must rise from above 18. For 28 with
// {20, 24, 28} the list ends in 16, 18, 20, 24, 28.
std::vector<int> sizes_up_to(int last, std::vector<int> more = {}) {
    std::vector<int> sizes = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18};
    for (int s : more)
        sizes.push_back(s);
    while (!sizes.empty() && sizes.back() > last)
        sizes.pop_back();
    return sizes;
}

// Row i of the list shows sizes[i]; select_size relies on this match when it turns a position in
// the vector into a list index.
void fill(ui::ComboBox& list, const std::vector<int>& sizes) {
    list.Clear();
    for (int s : sizes)
        list.AddItem(std::to_string(s));
}

// The first entry not smaller than the size is chosen (and so applied); none when every
// entry is smaller.
void select_size(ui::ComboBox& list, const std::vector<int>& sizes, int32_t current) {
    // A current size of 13 passes over 12 and stops at 14, index 7.
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] >= current) {
            list.SetListIndex(int32_t(i));
            return;
        }
    // No row is selected then, and the size handlers return without changing anything.
    list.SetListIndex(-1);
}

// Reads the number back from the text of the selected row, so callers first make sure that a row
// is selected.
int32_t chosen(const ui::ComboBox& list) {
    return std::atoi(list.List(list.ListIndex()).c_str());
}

} // namespace

// The dialog keeps a reference to the window that opened it, and that window owns the dialog, so
// the reference holds for the dialog's whole life.
fOptions::fOptions(fDiagram& window)
    : ui::Form(window.GetVariant() == Variant::BoardPosition ? "fDiagOpts" : "fOptions"),
      window_(window), scan_copy_(window.GetVariant() == Variant::BoardPosition) {
    if (scan_copy_) {
        board_sizes_ = sizes_up_to(28, {20, 24, 28});
        captured_sizes_ = sizes_up_to(18);
    } else {
        board_sizes_ = sizes_up_to(40, {20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40});
        captured_sizes_ = sizes_up_to(24, {20, 22, 24});
    }
    // The box list ends at 18, which is also the size a new window starts with.
    box_sizes_ = sizes_up_to(18);

    SetCaption("Diagram Options");
    SetBorderStyle(scan_copy_ ? ui::vbFixedDialog : ui::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    if (scan_copy_) SetShowInTaskbar(false);
    SetDesignSize(scan_copy_ ? 5670 : 5625, 2655);
    kSizeFrame.SetCaption("Man Sizes");
    kSizeFrame.Move(120, 120, 3375, 975);
    // Bundles each label with its list so that one loop can lay out the three pairs; only caption
    // and left edge differ between them.
    struct SizeControls {
        ui::Label& label;
        ui::ComboBox& list;
        const char* caption;
        float left;
    };
    for (SizeControls c : {SizeControls{kBoardSizeLabel, kBoardSize, "Board", 120},
                           {kCapturedSizeLabel, kCapturedSize, "Captured", 1200},
                           {kBoxSizeLabel, kBoxSize, "Box", 2280}}) {
        c.label.SetCaption(c.caption);
        c.label.SetAlignment(ui::vbCenter);
        c.label.SetBorderStyle(1);
        c.label.Move(c.left, 240, 975, 255);
        c.list.SetStyle(ui::vbComboDropdownList);
        c.list.Move(c.left, 480, 975, 315);
    }
    kAppearanceFrame.SetCaption("Appearance");
    kAppearanceFrame.Move(120, 1200, 3375, 855);
    kShowBoardLabels.SetCaption("Show Board Labels");
    kShowBoardLabels.Move(120, 240, 3000, 255);
    kShowCapturedMen.SetCaption("Show Captured Men");
    kShowCapturedMen.Move(120, 480, 3000, 255);
    kColorsFrame.SetCaption("Colors");
    kColorsFrame.Move(3600, 120, 1935, 1935);
    kTableColorButton.SetCaption("Table");
    kTableColorButton.Move(240, 240, 1455, 375);
    kBoardColorButton.SetCaption("Board");
    kBoardColorButton.Move(240, 720, 1455, 375);
    kLabelColorButton.SetCaption("Labels");
    kLabelColorButton.Move(240, 1200, 1455, 375);
    kDoneButton.SetCaption("Done");
    kDoneButton.Move(120, 2160, 1215, 375);
    kSaveSettingsButton.SetCaption("Save as Defaults");
    kSaveSettingsButton.Move(1440, 2160, 1935, 375);

    OnLoad = [this] { Form_Load(); };
    OnResize = [this] {
        // The size of a minimised or maximised window is not kept, so the last normal place
        // survives.
        if (WindowState() == ui::vbNormal) keep_place();
    };
    OnQueryUnload = [this](int16_t&, int16_t) {
        // Taken once more at closing, because the dialog may have been moved since its last
        // resize.
        if (WindowState() == ui::vbNormal) keep_place();
        BGenUtil::SaveWindowState(*this, WindowState(), int32_t(kept_left_), int32_t(kept_top_),
                                  int32_t(kept_width_), int32_t(kept_height_));
    };
    kBoardSize.OnClick = [this] { kBoardSize_Click(); };
    kCapturedSize.OnClick = [this] { kCapturedSize_Click(); };
    kBoxSize.OnClick = [this] { kBoxSize_Click(); };
    kShowBoardLabels.OnClick = [this] { kShowBoardLabels_Click(); };
    kShowCapturedMen.OnClick = [this] { kShowCapturedMen_Click(); };
    kTableColorButton.OnClick = [this] {
        // Has no value until choose_color returns true, so it is read only behind that test.
        int32_t color;
        if (choose_color("Table Color", color)) window_.kTableControls.kTable.SetBackColor(color);
    };
    kBoardColorButton.OnClick = [this] {
        int32_t color;
        if (choose_color("Board Color", color)) table_->Let_BoardColor(color);
    };
    kLabelColorButton.OnClick = [this] {
        int32_t color;
        if (choose_color("Label Color", color)) table_->Let_LabelColor(color);
    };
    kSaveSettingsButton.OnClick = [this] { save_settings(); };
    // Every change has already been applied, so Done has nothing to confirm and simply closes.
    kDoneButton.OnClick = [this] { Unload(); };
}

void fOptions::keep_place() {
    kept_left_ = Left(), kept_top_ = Top(), kept_width_ = Width(), kept_height_ = Height();
}

// The table comes first because selecting a size runs handlers that use it. Load fills the lists,
// and only then can a row be chosen. All of this precedes Show, which does not return until the
// modal dialog is left.
void fOptions::ShowOptions(boarddisplay::ctable& table) {
    frame::Traced(Name().c_str(), "ShowOptions", [&] {
        table_ = &table;
        Load();
        set_size_combos();
        set_appearance_boxes();
        Show(ui::vbModal);
    });
}

void fOptions::Form_Load() {
    frame::Traced(Name().c_str(), "Form_Load", [&] {
        int16_t state = ui::vbNormal;
        float width = scan_copy_ ? 5670 : 5625, height = 2655;
        float left = (ui::Screen().Width() - width) / 2;
        float top = (ui::Screen().Height() - height) / 2;
        // Without a stored entry the centred design size stays in force.
        if (!BGenUtil::IniRead("WindowStates", Name(), "").empty())
            BGenUtil::RestoreWindowState(*this, state, left, top, width, height);
        // The scan variant takes only the position from the stored place and leaves its size
        // alone.
        if (scan_copy_)
            Move(left, top);
        else
            Move(left, top, width, height);
        // The design's outer size leaves no room for the frame and caption of our windows:
        // the dialog grows until its buttons and frames show whole.
        float wider = kColorsFrame.Left() + kColorsFrame.Width() + 120 - ScaleWidth();
        // The same for the Done button: 2160 + 375 + 120 = 2655 twips of inner height.
        float taller = kDoneButton.Top() + kDoneButton.Height() + 120 - ScaleHeight();
        if (wider > 0 || taller > 0)
            Move(Left(), Top(), Width() + std::max(0.0f, wider), Height() + std::max(0.0f, taller));
        // The state is set after the moves, so the place they give is the one for the normal
        // window.
        SetWindowState(state);
        keep_place();
        for (ui::Label* l : {&kBoardSizeLabel, &kCapturedSizeLabel, &kBoxSizeLabel})
            l->SetBorderStyle(0);
        fill(kBoardSize, board_sizes_);
        fill(kCapturedSize, captured_sizes_);
        fill(kBoxSize, box_sizes_);
    });
}

// A size that is not in the lists moves up to the next entry, and since selecting applies it,
// merely opening the dialog can enlarge the men: a board size of 13 becomes 14.
void fOptions::set_size_combos() {
    select_size(kBoardSize, board_sizes_, table_->Board()->Get_ManSize());
    select_size(kCapturedSize, captured_sizes_, table_->Captured()->Get_ManSize());
    // The font size is a fraction and the list holds whole numbers, so 17.6 is looked up as 18.
    int32_t box = int32_t(std::lround(window_.kBoxLabel[0].FontSize()));
    select_size(kBoxSize, box_sizes_, box);
}

void fOptions::set_appearance_boxes() {
    kShowBoardLabels.SetValue(table_->Board()->Get_ShowLabels() ? ui::vbChecked : ui::vbUnchecked);
    kShowCapturedMen.SetValue(table_->Captured()->Get_Visible() ? ui::vbChecked : ui::vbUnchecked);
    // The label colour and the captured size can be changed only while the part they belong to is
    // shown.
    kLabelColorButton.SetEnabled(table_->Board()->Get_ShowLabels());
    kCapturedSize.SetEnabled(table_->Captured()->Get_Visible());
}

void fOptions::kBoardSize_Click() {
    frame::Traced(Name().c_str(), "kBoardSize_Click", [&] {
        // Index -1 means that the present size is larger than every entry; the board then keeps
        // it.
        if (kBoardSize.ListIndex() < 0) return;
        table_->Board()->Let_ManSize(chosen(kBoardSize));
        // The new man size changes the measures of the board, so the whole table is drawn again.
        table_->DrawControl();
    });
}

void fOptions::kCapturedSize_Click() {
    frame::Traced(Name().c_str(), "kCapturedSize_Click", [&] {
        if (kCapturedSize.ListIndex() < 0) return;
        table_->Captured()->Let_ManSize(chosen(kCapturedSize));
        table_->DrawControl();
    });
}

void fOptions::kBoxSize_Click() {
    frame::Traced(Name().c_str(), "kBoxSize_Click", [&] {
        if (kBoxSize.ListIndex() < 0) return;
        // The window lays out its box by itself, so the table needs no redraw here.
        window_.SetBoxManSize(chosen(kBoxSize));
    });
}

void fOptions::kShowBoardLabels_Click() {
    frame::Traced(Name().c_str(), "kShowBoardLabels_Click", [&] {
        // Anything but unchecked counts as shown. The button below follows the state read back
        // from the board, not the check box.
        table_->Let_ShowBoardLabels(kShowBoardLabels.Value() != ui::vbUnchecked);
        kLabelColorButton.SetEnabled(table_->Board()->Get_ShowLabels());
    });
}

void fOptions::kShowCapturedMen_Click() {
    frame::Traced(Name().c_str(), "kShowCapturedMen_Click", [&] {
        table_->Captured()->Let_Visible(kShowCapturedMen.Value() != ui::vbUnchecked);
        // Showing or hiding the captured men affects the table, so it is put back in the window's
        // top-left corner.
        window_.ResizeTable();
        kCapturedSize.SetEnabled(table_->Captured()->Get_Visible());
    });
}

// Returns true only after a colour was picked; on Cancel the caller's variable is left untouched.
bool fOptions::choose_color(const char* title, int32_t& color) {
    bool ok = false;
    frame::Traced(Name().c_str(), title, [&] {
        kDlg->SetDialogTitle(title);
        kDlg->SetCancelError(true);
        kDlg->SetFlags(0);
        try {
            kDlg->ShowColor();
        } catch (const kernel::RuntimeError& e) {
            // This return leaves only the traced lambda. The method itself goes on and returns
            // false, because ok was not set.
            if (e.Number == ui::cdlCancel) return;
            throw;
        }
        color = kDlg->Color();
        ok = true;
    });
    return ok;
}

// Writes the values now in force in the window, not those of the controls. A size without a
// matching row is therefore saved as it is.
void fOptions::save_settings() {
    frame::Traced(Name().c_str(), "save_settings", [&] {
        BGenUtil::IniWrite("Sizes", "Board", table_->Board()->Get_ManSize());
        BGenUtil::IniWrite("Sizes", "Captured", table_->Captured()->Get_ManSize());
        BGenUtil::IniWrite("Sizes", "Box", double(window_.kBoxLabel[0].FontSize()));
        BGenUtil::IniWrite("Colors", "Table", table_->Get_TableColor());
        BGenUtil::IniWrite("Colors", "Board", table_->Get_BoardColor());
        BGenUtil::IniWrite("Colors", "Labels", table_->Get_LabelColor());
        BGenUtil::IniWrite("Appearance", "ShowLabels",
                           table_->Board()->Get_ShowLabels() ? "1" : "0");
        BGenUtil::IniWrite("Appearance", "ShowCaptured",
                           table_->Captured()->Get_Visible() ? "1" : "0");
    });
}

} // namespace diagram
