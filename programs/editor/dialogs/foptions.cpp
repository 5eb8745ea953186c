/*
 * Runs a settings dialog that acts directly on the control of a host window, reached through the
 * ioptionshost given to ShowOptions. Loading fills the size lists; the control's present state is
 * then copied into the boxes with filling_ set, so that handlers can tell this from a user's
 * click. After that a change goes straight to the control, and save_options reads the control
 * rather than the dialog's boxes. A host without a box of men is treated as a viewer, which
 * changes the controls shown and the settings written. host_ is a bare pointer, so the host must
 * outlive the dialog's use of it.
 */
#include "programs/editor/dialogs/foptions.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "controls/common/pgncontrol.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblbox.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "frame/cwinhelp.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"

#include <vector>

namespace editor {
namespace {

// The unnamed namespace keeps this type apart from the Place in fextract.cpp, which is also in
// editor.
struct Place {
    ui::Control& Control;
    float Left, Top, Width, Height;
};

// Coordinates are relative to each control's container, which is why kBoardSizeLabel and
// kGridSizeLabel can both stand at 120, 240 in different frames.
void place(std::initializer_list<Place> places) {
    for (const Place& p : places)
        p.Control.Move(p.Left, p.Top, p.Width, p.Height);
}

// Single steps from 6 to 12, then even numbers up to last: sizes(18) gives 6 to 12, 14, 16 and 18.
// The entries ascend, as select_size needs.
std::vector<int32_t> sizes(int32_t last) {
    std::vector<int32_t> v;
    for (int32_t s = 6; s <= 12; ++s)
        v.push_back(s);
    for (int32_t s = 14; s <= last; s += 2)
        v.push_back(s);
    return v;
}

void fill(ui::ComboBox& list, const std::vector<int32_t>& entries) {
    // Cleared first, so loading the form again does not double the entries.
    list.Clear();
    for (int32_t s : entries)
        list.AddItem(std::to_string(s));
}

// The first entry not smaller than the value; none when every entry is smaller.
void select_size(ui::ComboBox& list, int32_t value) {
    // Stops at the first match, which relies on ascending entries. In a list from sizes(24), a
    // value of 13 selects 14, and 30 selects nothing.
    for (int32_t i = 0; i < list.ListCount(); ++i)
        if (std::stoi(list.List(i)) >= value) {
            list.SetListIndex(i);
            return;
        }
    // size_changed ignores an index of -1, so a size too large for the list is left as it is on
    // the control.
    list.SetListIndex(-1);
}

} // namespace

fOptions::fOptions() : ui::Form("fOptions") {
    design();
    wire();
}

void fOptions::design() {
    SetCaption("Game Options and Functions");
    SetBorderStyle(ui::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetDesignSize(6600, 3600);
    kSizeFrame.SetCaption("Man Sizes");
    kBoardSizeLabel.SetCaption("Board");
    kCapturedSizeLabel.SetCaption("Captured");
    kBoxSizeLabel.SetCaption("Box");
    kFontFrame.SetCaption("Font Sizes");
    kGridSizeLabel.SetCaption("Move List");
    kCommentSizeLabel.SetCaption("Comments");
    kCommentsFrame.SetCaption("Comments");
    kComments[0].SetCaption("None");
    kComments[1].SetCaption("Normal");
    kComments[2].SetCaption("Wide");
    kAppearanceFrame.SetCaption("Appearance");
    kShowBoardLabels.SetCaption("Show Board Labels");
    kShowCapturedMen.SetCaption("Show Captured Men");
    kHighlightMoves.SetCaption("Highlight Moves");
    kManualVariations.SetCaption("Variations in Separate Window");
    // Hidden until ShowOptions finds that the host is a viewer.
    kManualVariations.SetVisible(false);
    kColorsFrame.SetCaption("Colors");
    kTableColorButton.SetCaption("Table");
    kBoardColorButton.SetCaption("Board");
    kLabelColorButton.SetCaption("Labels");
    kHighlightColorButton.SetCaption("Highlight");
    kDoneButton.SetCaption("Done");
    kSaveSettingsButton.SetCaption("Save as Defaults");
    kHelpButton.SetCaption("Help");
    for (ui::Label* l : {&kBoardSizeLabel, &kCapturedSizeLabel, &kBoxSizeLabel, &kGridSizeLabel,
                         &kCommentSizeLabel})
        l->SetAlignment(ui::vbCenter);
    place({{kSizeFrame, 120, 120, 3375, 1095},
           {kBoardSizeLabel, 120, 240, 975, 255},
           {kBoardSize, 120, 480, 975, 315},
           {kCapturedSizeLabel, 1200, 240, 975, 255},
           {kCapturedSize, 1200, 480, 975, 315},
           {kBoxSizeLabel, 2280, 240, 975, 255},
           {kBoxSize, 2280, 480, 975, 315},
           {kFontFrame, 120, 1320, 3375, 975},
           {kGridSizeLabel, 120, 240, 975, 255},
           {kGridSize, 120, 480, 975, 315},
           {kCommentSizeLabel, 1200, 240, 975, 255},
           {kCommentSize, 1200, 480, 975, 315},
           {kCommentsFrame, 120, 2400, 3375, 615},
           {kComments[0], 120, 240, 855, 255},
           {kComments[1], 1200, 240, 855, 255},
           {kComments[2], 2280, 240, 855, 255},
           {kAppearanceFrame, 3600, 120, 2895, 1095},
           {kShowBoardLabels, 120, 240, 2055, 195},
           {kShowCapturedMen, 120, 480, 2055, 195},
           {kHighlightMoves, 120, 720, 2055, 195},
           {kManualVariations, 3600, 2640, 2655, 195},
           {kColorsFrame, 3600, 1320, 2895, 1215},
           {kTableColorButton, 120, 240, 1215, 375},
           {kBoardColorButton, 1440, 240, 1215, 375},
           {kLabelColorButton, 120, 720, 1215, 375},
           {kHighlightColorButton, 1440, 720, 1215, 375},
           {kDoneButton, 120, 3120, 1215, 375},
           {kSaveSettingsButton, 1440, 3120, 1695, 375},
           {kHelpButton, 3600, 3120, 1215, 375}});
}

void fOptions::wire() {
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) { Form_QueryUnload(); };
    // One handler serves the five lists. The pointer is captured by value because the loop
    // variable is gone by the time a click comes.
    for (ui::ComboBox* list : {&kBoardSize, &kCapturedSize, &kBoxSize, &kGridSize, &kCommentSize})
        list->OnClick = [this, list] { size_changed(*list); };
    kComments.ForEach([this](ui::OptionButton& b) {
        // The array index is used as the comment style itself: 0 for None, 1 for Normal, 2 for
        // Wide.
        b.OnClick = [this](int16_t i) {
            if (filling_ || !host_) return;
            host_->OptionsControl().Get_Comments()->Let_Style(i);
            host_->Redraw();
        };
    });
    kShowBoardLabels.OnClick = [this] { kShowBoardLabels_Click(); };
    kShowCapturedMen.OnClick = [this] { kShowCapturedMen_Click(); };
    kHighlightMoves.OnClick = [this] { kHighlightMoves_Click(); };
    kManualVariations.OnClick = [this] { kManualVariations_Click(); };
    kTableColorButton.OnClick = [this] { choose_color("Table Color", 0); };
    kBoardColorButton.OnClick = [this] { choose_color("Board Color", 1); };
    kLabelColorButton.OnClick = [this] { choose_color("Label Color", 2); };
    kHighlightColorButton.OnClick = [this] { choose_color("Highlight Color", 3); };
    // Unloads rather than hides, so the next ShowOptions loads the form and fills its lists
    // afresh.
    kDoneButton.OnClick = [this] { Unload(); };
    kSaveSettingsButton.OnClick = [this] { save_options(); };
    kHelpButton.OnClick = [this] {
        frame::HelpObject().ShowAppContext(host_ ? host_->OptionsHelpContext() : 200100);
    };
}

void fOptions::ShowOptions(ioptionshost& host) {
    // Must come first: viewer() and both set_ methods read host_.
    host_ = &host;
    // Set before Load and held until the boxes are filled, so that setting a list or box is not
    // taken for a choice by the user.
    filling_ = true;
    // On a form that is already open the lists stay, and only the selected values are read again.
    if (!Loaded()) Load();
    bool view = viewer();
    kManualVariations.SetVisible(view);
    kBoxSizeLabel.SetVisible(!view);
    kBoxSize.SetVisible(!view);
    // Without the box list the other two lists move apart.
    if (view) {
        for (ui::Control* c :
             {static_cast<ui::Control*>(&kBoardSizeLabel), static_cast<ui::Control*>(&kBoardSize)})
            c->Move(480, c->Top(), c->Width(), c->Height());
        for (ui::Control* c : {static_cast<ui::Control*>(&kCapturedSizeLabel),
                               static_cast<ui::Control*>(&kCapturedSize)})
            c->Move(host.OptionsCapturedLeft(), c->Top(), c->Width(), c->Height());
    }
    // Needs the lists from Form_Load, since it selects among their entries.
    set_size_combos();
    set_appearance_boxes();
    // Cleared before Show, or the user's own clicks would be ignored.
    filling_ = false;
    Show();
}

void fOptions::Form_Load() {
    place_.PlaceKeptOrCentred(*this);
    for (ui::Label* l : {&kBoardSizeLabel, &kCapturedSizeLabel, &kBoxSizeLabel, &kGridSizeLabel,
                         &kCommentSizeLabel})
        l->SetBorderStyle(0);
    // Still set on return; ShowOptions clears it after copying in the control's values.
    filling_ = true;
    std::vector<int32_t> board;
    // The same run that sizes(40) would give.
    for (int32_t s :
         {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40})
        board.push_back(s);
    fill(kBoardSize, board);
    fill(kCapturedSize, sizes(24));
    fill(kBoxSize, sizes(18));
    fill(kGridSize, sizes(18));
    fill(kCommentSize, sizes(18));
    // The starting state: the check box handlers switch these off when labels, highlighting or
    // captured men are not shown.
    kLabelColorButton.SetEnabled(true);
    kHighlightColorButton.SetEnabled(true);
    kCapturedSize.SetEnabled(true);
}

void fOptions::Form_Resize() {
    place_.Note(*this);
}

void fOptions::Form_QueryUnload() {
    place_.Save(*this);
}

bool fOptions::viewer() const {
    // Without a host this is false, so the answer means something only after ShowOptions has set
    // host_.
    return host_ && !host_->OptionsChessbox();
}

void fOptions::set_size_combos() {
    // Reads host_ without a test, so it may be called only once a host is set, as ShowOptions
    // does.
    controls::pgncontrol& pad = host_->OptionsControl();
    select_size(kBoardSize, pad.Get_Board()->Get_ManSize());
    select_size(kCapturedSize, pad.Get_Captured()->Get_ManSize());
    // The box size is read only where there is a box; a viewer's list for it is hidden and stays
    // unselected.
    if (table::CTblBox* box = host_->OptionsChessbox()) select_size(kBoxSize, box->Get_ManSize());
    select_size(kGridSize, pad.Get_MoveList()->Get_FontSize());
    select_size(kCommentSize, pad.Get_Comments()->Get_FontSize());
}

void fOptions::set_appearance_boxes() {
    controls::pgncontrol& pad = host_->OptionsControl();
    kShowBoardLabels.SetValue(pad.Get_Board()->Get_ShowLabels() ? 1 : 0);
    kShowCapturedMen.SetValue(pad.Get_Captured()->Get_Visible() ? 1 : 0);
    kHighlightMoves.SetValue(pad.Get_Board()->Get_HighlightMoves() ? 1 : 0);
    int32_t style = pad.Get_Comments()->Get_Style();
    // The range test protects the array index. For a style outside 0 to 2 no button is set.
    if (style >= 0 && style <= 2) kComments[int16_t(style)].SetValue(true);
    if (viewer()) kManualVariations.SetValue(pad.Get_ManualVariations() ? 1 : 0);
}

// Tells the lists apart by address and passes the number to the matching part of the control.
// Nothing happens while the dialog is being filled or when no entry is selected.
void fOptions::size_changed(ui::ComboBox& list) {
    if (filling_ || !host_ || list.ListIndex() < 0) return;
    // The entries come from fill, which writes plain whole numbers, so the conversion cannot fail
    // on them.
    int32_t size = std::stoi(list.List(list.ListIndex()));
    controls::pgncontrol& pad = host_->OptionsControl();
    if (&list == &kBoardSize) pad.Get_Board()->Let_ManSize(size);
    if (&list == &kCapturedSize) pad.Get_Captured()->Let_ManSize(size);
    table::CTblBox* box = host_->OptionsChessbox();
    if (box && &list == &kBoxSize) box->Let_ManSize(size);
    if (&list == &kGridSize) pad.Get_MoveList()->Let_FontSize(size);
    if (&list == &kCommentSize) pad.Get_Comments()->Let_FontSize(size);
    // A new size can change the room the table needs, so the control is placed again before it is
    // redrawn.
    host_->ResizeTable();
    host_->Redraw();
}

void fOptions::kShowBoardLabels_Click() {
    if (!host_) return;
    table::CTblBoard* board = host_->OptionsControl().Get_Board();
    // While filling, only the write is skipped. The line below still runs, so the Labels colour
    // button matches the board from the start.
    if (!filling_) board->Let_ShowLabels(kShowBoardLabels.Value() != 0);
    kLabelColorButton.SetEnabled(board->Get_ShowLabels());
}

void fOptions::kShowCapturedMen_Click() {
    if (!host_) return;
    table::CTblCaptured* captured = host_->OptionsControl().Get_Captured();
    // While filling, the control is neither changed nor resized, but the size list is still
    // enabled or disabled to match it.
    if (!filling_) {
        captured->Let_Visible(kShowCapturedMen.Value() != 0);
        host_->ResizeTable();
    }
    // Read back from the control rather than the check box, so the list follows what is really in
    // force.
    kCapturedSize.SetEnabled(captured->Get_Visible());
    host_->Redraw();
}

void fOptions::kHighlightMoves_Click() {
    if (!host_) return;
    table::CTblBoard* board = host_->OptionsControl().Get_Board();
    // Needs no filling_ test: during filling the box holds the value just read from the board, so
    // writing it back changes nothing.
    board->Let_HighlightMoves(kHighlightMoves.Value() != 0);
    kHighlightColorButton.SetEnabled(board->Get_HighlightMoves());
}

void fOptions::kManualVariations_Click() {
    if (!host_) return;
    // As with highlighting, a call during filling only writes back the value just read from the
    // control.
    host_->OptionsControl().Let_ManualVariations(kManualVariations.Value() != 0);
}

// The number passed by wire picks the colour: 0 table, 1 board, 2 labels, and anything else, here
// 3, highlight.
void fOptions::choose_color(const char* title, int which) {
    if (!host_) return;
    kDlg->SetDialogTitle(title);
    // Makes Cancel raise an error, which the catch below turns into a return with the colour
    // unchanged.
    kDlg->SetCancelError(true);
    try {
        kDlg->ShowColor();
    } catch (const kernel::RuntimeError&) {
        return;
    }
    controls::pgncontrol& pad = host_->OptionsControl();
    int32_t color = kDlg->Color();
    switch (which) {
    case 0:
        pad.Let_BackColor(color);
        break;
    case 1:
        pad.Let_BoardColor(color);
        break;
    case 2:
        pad.Let_LabelColor(color);
        break;
    default:
        pad.Let_HighlightColor(color);
        break;
    }
}

// Saves what the control has in force, including sizes the lists could not show because they were
// beyond the last entry.
void fOptions::save_options() {
    if (!host_) return;
    controls::pgncontrol& pad = host_->OptionsControl();
    table::CTblBox* box = host_->OptionsChessbox();
    BGenUtil::IniWrite("Board", "Labels", pad.Get_Board()->Get_ShowLabels());
    BGenUtil::IniWrite("Board", "Highlight", pad.Get_Board()->Get_HighlightMoves());
    BGenUtil::IniWrite("ManSizes", "Board", pad.Get_Board()->Get_ManSize());
    BGenUtil::IniWrite("ManSizes", "Captured", pad.Get_Captured()->Get_ManSize());
    // A viewer has no box, so a stored box size is left untouched.
    if (box) BGenUtil::IniWrite("ManSizes", "Box", box->Get_ManSize());
    // The move list's font size goes to a different section for editor and viewer, so neither
    // overwrites the other's. The comment font size below uses one name for both.
    BGenUtil::IniWrite(box ? "PGNMoveList" : "Grid", "FontSize",
                       pad.Get_MoveList()->Get_FontSize());
    BGenUtil::IniWrite("Comments", "FontSize", pad.Get_Comments()->Get_FontSize());
    BGenUtil::IniWrite("Colors", "Table", pad.Get_BackColor());
    BGenUtil::IniWrite("Colors", "Board", pad.Get_BoardColor());
    BGenUtil::IniWrite("Colors", "Labels", pad.Get_LabelColor());
    BGenUtil::IniWrite("Colors", "Highlight", pad.Get_HighlightColor());
    BGenUtil::IniWrite("Options", "ShowCaptured", pad.Get_Captured()->Get_Visible() ? "1" : "0");
    BGenUtil::IniWrite("Options", "CommentStyle", pad.Get_Comments()->Get_Style());
    // The editor's save ends in this branch; the ManualVariations entry after it is written for a
    // viewer only.
    if (box) {
        BGenUtil::IniWrite("Options", "NewArrowKeys", false);
        return;
    }
    BGenUtil::IniWrite("Options", "ManualVariations", pad.Get_ManualVariations());
}

} // namespace editor
