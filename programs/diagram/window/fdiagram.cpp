/*
 * Runs the diagram window from load to close: it restores the window's place, builds the chess
 * table, fills the box of men and turns clicks, drops and menu choices into changes on the board.
 * Form_Load creates the table and the unload handler releases it, so Table() and Board() work only
 * between the two. A click in the box stores the selected man, and a later click on a square
 * places it, while drops go to the drag procedures of the box. The variant decides which of these
 * paths are open and which settings are kept at closing.
 */
#include "programs/diagram/window/fdiagram.h"

#include "boarddisplay/bstatic.h"
#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/csquare.h"
#include "boarddisplay/ctable.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/cchessfont.h"
#include "frame/covfonts.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "programs/diagram/window/foptions.h"
#include "programs/diagram/window/futil.h"
#include "ui/app.h"

#include <algorithm>
#include <cstdlib>

namespace diagram {

namespace {

const char* object_name(Variant variant) {
    return variant == Variant::Diagram ? "fMain" : "fDiagram";
}

} // namespace

cchessfont& ChessFontMap() {
    // Built on the first call and kept until the program ends, so every diagram window shares one
    // map.
    static cchessfont map;
    return map;
}

void LoadProgramChessFont() {
    // The man string with its "((n))" codes turned into characters.
    frame::covfonts fonts;
    // The map first converts the raw string; its converted form then goes to BStatic together with
    // the font name.
    ChessFontMap().Let_FontString(fonts.Get_FontString());
    boarddisplay::BStatic::SetProgramChessFont(fonts.Get_FontName(),
                                               ChessFontMap().Get_FontString());
    // The map takes back the string that BStatic holds, so the box draws its men from the same
    // string as the squares.
    ChessFontMap().Let_FontString(boarddisplay::BStatic::ChessFontString);
}

fDiagram::~fDiagram() {
    // Must come before Unload: the unload handler would otherwise hand this object to DestroyLater
    // while it is already being destroyed.
    owns_itself_ = false;
    if (Loaded()) Unload();
}

boarddisplay::ctable& fDiagram::Table() const {
    // The table is missing before the first load and after every unload. Raising here gives
    // callers a runtime error instead of a null reference.
    if (!table_) kernel::Raise(91, Name(), "Object variable or With block variable not set");
    return *table_;
}

boarddisplay::cboard& fDiagram::Board() const {
    return *Table().Board();
}

// The order matters. The font is loaded before the squares and the box use it, the table exists
// before anything asks for Board(), and load_box creates the labels that size_box measures. The
// first-start fit comes last because it needs the finished sizes of table and box.
void fDiagram::Form_Load() {
    frame::Traced(object_name(variant_), "Form_Load", [&] {
        if (variant_ == Variant::Diagram) SetCaption("Orvanta\x99 Diagram Utility");
        bool restored = restore_place();
        if (variant_ == Variant::Diagram) LoadProgramChessFont();
        selected_man_.clear();
        right_button_ = false;
        // Only the "Board Position" dialog starts with the image of its last session; the other
        // variants start with an empty one.
        std::string image = variant_ == Variant::BoardPosition ? read_last_image() : std::string();
        table_ = std::make_unique<boarddisplay::ctable>();
        table_->Initialize(kTableControls);
        Board().Let_BoardImage(image);
        table_->DrawControl();
        load_options();
        load_box();
        size_box();
        if (!restored) fit_first_start();
    });
}

// The design size is too small for the table of our chess font: without a stored place
// the window grows, centred, until the table and the box of men are both whole.
void fDiagram::fit_first_start() {
    // A maximised or minimised window keeps its size; only a normal one is fitted.
    if (WindowState() != ui::vbNormal) return;
    ui::PictureBox& table = kTableControls.kTable;
    float px = Globals::TwipsPerPixelX;
    // The width still missing inside the window, with four pixels to spare. At 15 twips a pixel, a
    // table of 6000 and a box of 900 in a client width of 6900 give 6000 + 60 + 900 - 6900 = 60.
    float wide = table.Width() + 4 * px + kBox.Width() - ScaleWidth();
    float tall = std::max(table.Height(), kBox.Top() + kBox.Height());
    // Only the dialog with buttons needs this room below the table: two button heights and 15
    // pixels, which is 2 * 375 + 225 = 975 twips at 15 twips a pixel.
    if (kOKButton) tall = std::max(tall, table.Height() + 2 * kOKButton->Height() + 15 * px);
    tall -= ScaleHeight();
    if (wide <= 0 && tall <= 0) return;
    // The shortfall of the inner area is added to the outer size, so frame and caption keep their
    // share. A negative shortfall counts as 0, which means the window grows but does not shrink
    // here.
    float width = Width() + std::max(0.0f, wide), height = Height() + std::max(0.0f, tall);
    Move((ui::Screen().Width() - width) / 2, (ui::Screen().Height() - height) / 2, width, height);
}

// Begins with a centred window of the design size, which stands when the ini file has no entry
// under the form's name. The entry is looked for first so that Form_Load can tell a stored place
// from the default one.
bool fDiagram::restore_place() {
    int16_t state = ui::vbNormal;
    float width = 7020, height = 5775;
    float left = (ui::Screen().Width() - width) / 2, top = (ui::Screen().Height() - height) / 2;
    bool restored =
        !BGenUtil::IniRead("WindowStates", Name(), "").empty() &&
        BGenUtil::RestoreWindowStateOf(Name(), ui::Screen().Width(), ui::Screen().Height(), state,
                                       left, top, width, height);
    Move(left, top, width, height);
    SetWindowState(state);
    // Kept even when the window comes up maximised, so that closing it in that state still has a
    // normal place to save.
    kept_left_ = left, kept_top_ = top, kept_width_ = width, kept_height_ = height;
    return restored;
}

void fDiagram::ResizeTable() {
    kTableControls.kTable.Move(0, 0);
}

// Records the normal place, pins the table to the top-left corner and sets the box at the right
// edge, centred on the board's height. It also runs directly from size_box, when the box itself
// has changed.
void fDiagram::Form_Resize() {
    frame::Traced(object_name(variant_), "Form_Resize", [&] {
        if (WindowState() == ui::vbNormal) {
            kept_left_ = Left(), kept_top_ = Top();
            kept_width_ = Width(), kept_height_ = Height();
        }
        ResizeTable();
        // A window too small for the box (or minimised) keeps the box at its left and top.
        ui::PictureBox& board = kTableControls.kBoard;
        float left = std::max(0.0f, ScaleWidth() - kBox.Width());
        // A board at 300 with height 4000 and a box of 2000 give 300 + (4000 - 2000) / 2 = 1300.
        float top = std::max(0.0f, board.Top() + (board.Height() - kBox.Height()) / 2);
        kBox.Move(left, top);
        // The two buttons exist only in this variant, so the others must leave before the pointers
        // are used.
        if (variant_ != Variant::BoardPosition) return;
        float margin = 5 * Globals::TwipsPerPixelX;
        float okLeft = std::max(0.0f, ScaleWidth() - kOKButton->Width() - margin);
        float okTop = std::max(0.0f, ScaleHeight() - kOKButton->Height() - margin);
        kOKButton->Move(okLeft, okTop);
        // Help stands one margin above OK.
        kHelpButton->Move(okLeft, std::max(0.0f, okTop - kOKButton->Height() - margin));
    });
}

// A minimised or maximised window is saved with its state but with the last normal place, so it
// can later return to a usable size.
void fDiagram::save_place() {
    int16_t state = WindowState();
    if (state == ui::vbNormal) {
        kept_left_ = Left(), kept_top_ = Top();
        kept_width_ = Width(), kept_height_ = Height();
    }
    BGenUtil::SaveWindowState(*this, state, int32_t(kept_left_), int32_t(kept_top_),
                              int32_t(kept_width_), int32_t(kept_height_));
}

// The closing is not cancelled here. The work is done at this stage because the table still
// exists; the later unload handler releases it.
void fDiagram::Form_QueryUnload(int16_t&, int16_t) {
    frame::Traced(object_name(variant_), "Form_QueryUnload", [&] {
        // The options dialog works on this window's table, so it closes first.
        if (options_ && options_->Loaded()) options_->Unload();
        if (variant_ == Variant::Diagram) frame::HelpObject().HelpQuit();
        if (variant_ == Variant::BoardPosition && table_)
            BGenUtil::IniWrite("Diagram", "LastImage", "'" + Board().Get_BoardImage() + "'");
        if (table_) {
            // The work board keeps its orientation in a section of its own and leaves the one of
            // the other two variants alone.
            const char* section = variant_ == Variant::WorkBoard ? "PopupBoard" : "Appearance";
            BGenUtil::IniWrite(section, "Orientation",
                               int32_t(std::abs(Board().Get_Orientation())));
        }
        save_place();
        // The program ends once its last window is gone: the hidden utility window goes too.
        if (util_ && util_->Loaded()) util_->Unload();
    });
}

bool fDiagram::is_own_label(const ui::Control& control, const char* name) const {
    // The name alone is not enough: other diagram windows have labels of the same name.
    return control.Parent() == this && control.Name() == name;
}

// The work board remembers the man too but shows no mark, since a click on its squares places
// nothing.
void fDiagram::kBoxLabel_Click(int16_t index) {
    frame::Traced(object_name(variant_), "kBoxLabel_Click", [&] {
        if (variant_ != Variant::WorkBoard) box_highlight_square(kBoxLabel[index]);
        selected_man_ = kBoxLabel[index].Tag();
    });
}

void fDiagram::kBoxClearLabel_Click() {
    frame::Traced(object_name(variant_), "kBoxClearLabel_Click", [&] {
        if (variant_ != Variant::WorkBoard) box_highlight_square(kBoxClearLabel);
        selected_man_ = kBoxClearLabel.Tag();
    });
}

// The layer raises Click for a left press released on the square itself (its self-drop).
void fDiagram::kSquareLabel_Click(int16_t index) {
    frame::Traced(object_name(variant_), "kSquareLabel_Click", [&] {
        // The dialog places on every click. The main window does so unless a right-button release
        // is being handled, and the work board sets up its position by dragging only.
        bool place =
            variant_ == Variant::BoardPosition || (variant_ == Variant::Diagram && !right_button_);
        if (place) Board().Let_Man(int32_t(index), selected_man_);
        right_button_ = false;
    });
}

void fDiagram::kSquareLabel_DragDrop(int16_t index, ui::Control& source) {
    frame::Traced(object_name(variant_), "kSquareLabel_DragDrop", [&] {
        // Addresses are compared, not names or indexes, so a square with the same index in another
        // window is not taken for a click.
        if (&source == &kTableControls.kSquareLabel[index])
            kSquareLabel_Click(index);
        else
            dragdrop_onboard(index, source);
    });
}

void fDiagram::kSquareLabel_MouseUp(int16_t index, int16_t button) {
    frame::Traced(object_name(variant_), "kSquareLabel_MouseUp", [&] {
        if (button != ui::vbRightButton) {
            right_button_ = false;
            return;
        }
        right_button_ = true;
        // The pop-up's handlers receive no index, so the square is remembered for them here.
        pop_square_ = index;
        // Only the main window's pop-up has the highlight and ghost items; in the work board these
        // pointers are null.
        if (variant_ == Variant::Diagram) {
            boarddisplay::csquare& square = *Board().Square(int32_t(index));
            popSH->SetChecked(square.Highlighted());
            // An empty square holds a blank, which Trim reduces to nothing. It can be highlighted,
            // but Ghost is greyed for it.
            bool man = !BGenUtil::Trim(square.Get_Man()).empty();
            popSG->SetChecked(man && square.Get_Ghost());
            popSG->SetEnabled(man);
        }
        PopupMenu(*popS);
        // No click follows a right-button release here, so the flag has done its work.
        right_button_ = false;
    });
}

void fDiagram::mnuBC_Click() {
    frame::Traced(object_name(variant_), "mnuBC_Click", [&] {
        Table().ResetHighlight();
        Board().Let_BoardImage("");
    });
}

void fDiagram::mnuBS_Click() {
    frame::Traced(object_name(variant_), "mnuBS_Click", [&] {
        Board().ResetHighlight();
        Board().SetStartingPosition();
    });
}

void fDiagram::mnuBF_Click() {
    // Orientation 1 becomes 2, and any other value becomes 1.
    frame::Traced(object_name(variant_), "mnuBF_Click",
                  [&] { Board().Let_Orientation(Board().Get_Orientation() == 1 ? 2 : 1); });
}

void fDiagram::mnuO_Click() {
    frame::Traced(object_name(variant_), "mnuO_Click", [&] {
        // The dialog is made on first use and kept. The table is passed at each opening because
        // every load of this window builds a new one.
        if (!options_) options_ = std::make_unique<fOptions>(*this);
        options_->ShowOptions(Table());
    });
}

// One item serves both ways: a highlighted square loses its colour at once, and a plain one gets
// the colour picked in the dialog.
void fDiagram::popSH_Click() {
    frame::Traced(object_name(variant_), "popSH_Click", [&] {
        boarddisplay::csquare& square = *Board().Square(pop_square_);
        if (square.Highlighted()) {
            square.ResetHighlight();
            return;
        }
        kDlg->SetDialogTitle("Square Highlight Color");
        // With CancelError on, Cancel arrives as a runtime error with cdlCancel. That one leaves
        // the square as it was; other errors go on to the caller.
        kDlg->SetCancelError(true);
        try {
            kDlg->ShowColor();
        } catch (const kernel::RuntimeError& e) {
            if (e.Number == ui::cdlCancel) return;
            throw;
        }
        square.Highlight(kDlg->Color());
    });
}

void fDiagram::popSG_Click() {
    frame::Traced(object_name(variant_), "popSG_Click", [&] {
        boarddisplay::csquare& square = *Board().Square(pop_square_);
        square.Let_Ghost(!square.Get_Ghost());
    });
}

void fDiagram::popSR_Click() {
    frame::Traced(object_name(variant_), "popSR_Click",
                  [&] { Board().Let_BoardImage(kept_image_); });
}

} // namespace diagram
