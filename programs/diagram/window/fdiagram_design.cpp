// The diagram window's controls, menus and event routing.
#include "programs/diagram/window/fdiagram.h"

#include "boarddisplay/ctable.h"
#include "frame/cwinhelp.h"
#include "frame/fabout.h"
#include "programs/diagram/window/foptions.h"
#include "programs/diagram/window/futil.h"

namespace diagram {

namespace {

// The caller owns the returned menu; the window's members hold these pointers for as long as it
// lives.
std::unique_ptr<ui::Menu> item(ui::Menu& parent, const char* name, const char* caption) {
    auto m = std::make_unique<ui::Menu>(parent, name);
    m->SetCaption(caption);
    return m;
}

std::unique_ptr<ui::Menu> top(ui::Form& form, const char* name, const char* caption) {
    auto m = std::make_unique<ui::Menu>(form, name);
    m->SetCaption(caption);
    return m;
}

// Shared by the "X" and the first man. load_box later gives the men the chess font, while the "X"
// keeps this one and changes only in size.
void design_box_label(ui::Label& label, const char* caption, bool bold) {
    label.SetFont(ui::NewFont("Courier New", 12, bold));
    label.SetBorderStyle(1);
    label.SetAlignment(ui::vbCenter);
    label.SetBackColor(ui::vbWindowBackground);
    label.SetAutoSize(true);
    label.SetCaption(caption);
    // With automatic dragging a press starts a drag, so a simple click can end as a drop of the
    // label on itself. The drop handlers therefore test for that case.
    label.SetDragMode(ui::vbAutomatic);
}

} // namespace

// The form's name is more than a label: it is also the key under which the window's place is
// stored.
fDiagram::fDiagram(Variant variant)
    : ui::Form(variant == Variant::Diagram ? "fMain" : "fDiagram"), variant_(variant) {
    design();
    design_menus();
}

void fDiagram::design() {
    SetCaption(variant_ == Variant::BoardPosition ? "Board Position"
                                                  : "Orvanta\x99 Diagram Utility");
    SetMaxButton(false);
    // Without a control box the user leaves this dialog through its OK button.
    if (variant_ == Variant::BoardPosition) {
        SetMinButton(false);
        SetControlBox(false);
    }
    SetDesignSize(7020, 5775);
    kBox.Move(6000, 360, 975, 1215);
    kBox.SetBackColor(ui::vbWindowBackground);
    kBox.SetForeColor(ui::vbWindowText);
    kBox.SetBorderStyle(0);
    design_box_label(kBoxClearLabel, "X", true);
    kBoxClearLabel.SetForeColor(ui::RGB(192, 0, 0));
    // Only element 0 is designed; load_box adds the other men when the window loads.
    design_box_label(kBoxLabel[0], "k", false);

    // Attached after the design size is set, so that step cannot run Form_Resize before the
    // controls are ready.
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t& cancel, int16_t mode) { Form_QueryUnload(cancel, mode); };
    OnUnload = [this](int16_t&) {
        // Releasing the table here means that every new load starts with a fresh one.
        table_.reset();
        if (owns_itself_) {
            // Cleared before the pointer is handed over, so a further unload cannot pass on the
            // same object twice.
            owns_itself_ = false;
            // The handler still runs inside this object, so it must not be deleted on the spot;
            // DestroyLater takes over the ownership.
            ui::DestroyLater(std::unique_ptr<fDiagram>(this));
        }
    };

    // Whatever lands off the squares takes a man dragged from a square off the board.
    auto off = [this](ui::Control& source, float, float) { dragdrop_offboard(source); };
    // Control arrays pass the element's index first. It plays no part here, since only the dragged
    // source matters.
    auto offIndexed = [this](int16_t, ui::Control& source, float, float) {
        dragdrop_offboard(source);
    };
    OnDragDrop = off;
    kTableControls.kTable.OnDragDrop = off;
    kTableControls.kBoard.OnDragDrop = off;
    kTableControls.kRankLabel[0].OnDragDrop = offIndexed;
    kTableControls.kFileLabel[0].OnDragDrop = offIndexed;
    kTableControls.kCapturedLabel[1].OnDragDrop = offIndexed;
    kTableControls.kCapturedLabel[2].OnDragDrop = offIndexed;

    kBoxLabel[0].OnClick = [this](int16_t index) { kBoxLabel_Click(index); };
    // A box label dropped on itself counts as a click. A man brought from a square to the box is
    // taken off the board.
    kBoxLabel[0].OnDragDrop = [this](int16_t index, ui::Control& source, float, float) {
        if (&source == &kBoxLabel[index])
            kBoxLabel_Click(index);
        else
            dragdrop_offboard(source);
    };
    kBoxClearLabel.OnClick = [this] { kBoxClearLabel_Click(); };
    // The "X" follows the same rule: its own drop selects it, and a man dropped on it leaves the
    // board.
    kBoxClearLabel.OnDragDrop = [this](ui::Control& source, float, float) {
        if (&source == &kBoxClearLabel)
            kBoxClearLabel_Click();
        else
            dragdrop_offboard(source);
    };

    ui::Label& square = kTableControls.kSquareLabel[0];
    square.OnClick = [this](int16_t index) { kSquareLabel_Click(index); };
    square.OnDragDrop = [this](int16_t index, ui::Control& source, float, float) {
        kSquareLabel_DragDrop(index, source);
    };
    // The dialog has no pop-up menu, and the handler would use a null popS there.
    if (variant_ != Variant::BoardPosition)
        square.OnMouseUp = [this](int16_t index, int16_t button, int16_t, float, float) {
            kSquareLabel_MouseUp(index, button);
        };

    if (variant_ == Variant::BoardPosition) {
        kHelpButton = std::make_unique<ui::CommandButton>(*this, "kHelpButton");
        kHelpButton->SetCaption("Help");
        kHelpButton->Move(4560, 3000, 1335, 375);
        kHelpButton->OnClick = [] { frame::HelpObject().ShowAppContext(20010); };
        kOKButton = std::make_unique<ui::CommandButton>(*this, "kOKButton");
        kOKButton->SetCaption("OK");
        // Starting places only: Form_Resize moves both buttons to the lower right corner.
        kOKButton->Move(4560, 3480, 1335, 375);
        // Hiding instead of unloading keeps the table alive, so the position can still be read
        // after the dialog has gone.
        kOKButton->OnClick = [this] { Hide(); };
    }
}

// Builds only what the variant offers: the main window gets the full bar and a pop-up, the "Board
// Position" dialog gets Board without Flip and Options, and the work board has nothing but its
// pop-up. Pointers that are not set here stay null, and handlers shared between variants must
// allow for that.
void fDiagram::design_menus() {
    if (variant_ == Variant::Diagram) {
        mnuF = top(*this, "mnuF", "&File");
        mnuFS = item(*mnuF, "mnuFS", "&Save diagram");
        mnuFX = item(*mnuF, "mnuFX", "E&xit");
        mnuFS->OnClick = [this] { mnuFS_Click(); };
        mnuFX->OnClick = [this] { Unload(); };
    }
    if (variant_ != Variant::WorkBoard) {
        mnuB = top(*this, "mnuB", "&Board");
        mnuBC = item(*mnuB, "mnuBC", "&Clear");
        mnuBS = item(*mnuB, "mnuBS", "&Starting position");
        mnuBC->OnClick = [this] { mnuBC_Click(); };
        mnuBS->OnClick = [this] { mnuBS_Click(); };
    }
    if (variant_ == Variant::Diagram) {
        // Hangs under mnuB, so this block has to follow the one that creates the Board menu.
        mnuBF = item(*mnuB, "mnuBF", "&Flip");
        mnuBF->OnClick = [this] { mnuBF_Click(); };
    }
    if (variant_ != Variant::WorkBoard) {
        mnuO = top(*this, "mnuO", "&Options");
        // Options has no items below it, so the entry on the bar itself opens the dialog.
        mnuO->OnClick = [this] { mnuO_Click(); };
    }
    if (variant_ == Variant::Diagram) {
        mnuH = top(*this, "mnuH", "&Help");
        mnuHC = item(*mnuH, "mnuHC", "&Contents");
        mnuHF = item(*mnuH, "mnuHF", "Chess &Fonts");
        mnuHL2 = item(*mnuH, "mnuHL2", "-");
        mnuHA = item(*mnuH, "mnuHA", "&About ...");
        mnuHC->OnClick = [] { frame::HelpObject().ShowAppContents(); };
        mnuHF->OnClick = [] { frame::HelpObject().ShowOVFontsContents(); };
        mnuHA->OnClick = [] {
            frame::fabout about;
            about.Show(ui::vbModal);
            // The modal call has returned, but the form may only be hidden; it is unloaded before
            // the local object goes out of scope.
            if (about.Loaded()) about.Unload();
        };
        popS = top(*this, "popS", "popSquare");
        popSF = item(*popS, "popSF", "&Flip board");
        popSL1 = item(*popS, "popSL1", "-");
        popSH = item(*popS, "popSH", "&Highlight square");
        popSG = item(*popS, "popSG", "&Ghost");
        popSH->OnClick = [this] { popSH_Click(); };
        popSG->OnClick = [this] { popSG_Click(); };
    }
    if (variant_ == Variant::WorkBoard) {
        popS = top(*this, "popS", "popSquare");
        popSF = item(*popS, "popSF", "Flip board");
        popSR = item(*popS, "popSR", "Reset");
        popSR->OnClick = [this] { popSR_Click(); };
    }
    if (popS) {
        // The pop-up is created like a menu of the bar and must be hidden there; PopupMenu brings
        // it up at a right click.
        popS->SetVisible(false);
        // Both variants with a pop-up have this item, and it shares the handler of the Flip menu.
        popSF->OnClick = [this] { mnuBF_Click(); };
    }
}

} // namespace diagram
