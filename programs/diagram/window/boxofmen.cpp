// The box of men: "X" above two columns of the six White and six Black men, and the
// set-up of a position by dropping men on squares, between squares and off the board.
#include "programs/diagram/window/fdiagram.h"

#include "boarddisplay/bstatic.h"
#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/csquare.h"
#include "boarddisplay/ctable.h"
#include "frame/cchessfont.h"
#include "frame/program.h"

#include <cmath>

namespace diagram {

namespace {

constexpr int32_t kChosenColor = 0x00FF00;
constexpr int32_t kUnchosenColor = 0xFFFFFF;

// These are the names the constructor gives the form, so a trace entry and its window agree.
const char* object_name(Variant variant) {
    return variant == Variant::Diagram ? "fMain" : "fDiagram";
}

} // namespace

void fDiagram::SetBoxManSize(int32_t size) {
    if (size <= 0) return;
    // Stored before the layout, because size_box takes the font size from this member.
    box_man_size_ = size;
    size_box();
}

// Gives each label its man twice: the Tag keeps the letter from the man string, which clicks and
// drops read, while the caption shows the chess-font character for it. The man string has to
// supply twelve letters.
void fDiagram::load_box() {
    frame::Traced(object_name(variant_), "load_box", [&] {
        std::string men = ChessFontMap().ManString();
        for (int16_t i = 0; i < 12; ++i) {
            // Label 0 comes from the design. The other eleven are loaded on the first call and
            // reused by later ones.
            ui::Label& label = kBoxLabel.Exists(i) ? kBoxLabel[i] : kBoxLabel.Load(i);
            label.SetFontName(boarddisplay::BStatic::ChessFontName);
            std::string man = men.substr(size_t(i), 1);
            label.SetCaption(ChessFontMap().FontCharacter(man));
            label.SetTag(man);
        }
    });
}

// Measures one character at the current font size, makes all twelve squares that large and stacks
// them in two columns below the "X". load_box must have run before, since every label is addressed
// here.
void fDiagram::size_box() {
    frame::Traced(object_name(variant_), "size_box", [&] {
        ui::Label& first = kBoxLabel[0];
        first.SetAutoSize(false);
        first.SetFontName(boarddisplay::BStatic::ChessFontName);
        first.SetFontSize(float(box_man_size_));
        std::string kept = first.Caption();
        // A capital Q serves as the measure while AutoSize is on. AutoSize goes off again before
        // the old caption returns, so the label keeps the measured size.
        first.SetCaption("Q");
        first.SetAutoSize(true);
        first.Refresh();
        float wq = first.Width(), hq = first.Height();
        float side = std::round(hq);
        first.SetAutoSize(false);
        first.SetCaption(kept);
        first.Refresh();
        kBoxClearLabel.SetFontSize(float(box_man_size_));
        kBoxClearLabel.SetAutoSize(false);
        kBoxClearLabel.Move(0, 0, wq, hq);
        for (int16_t i = 0; i < 12; ++i) {
            ui::Label& label = kBoxLabel[i];
            label.SetAutoSize(false);
            label.SetFontSize(float(box_man_size_));
            label.Move(label.Left(), label.Top(), side, side);
            label.SetVisible(true);
        }
        float top = kBoxClearLabel.Top() + kBoxClearLabel.Height();
        // Row r holds labels r and r + 6. With a height of 300 for the "X" and for each square,
        // row 2 puts labels 2 and 8 at 300 + 2 * 300 = 900.
        for (int16_t r = 0; r < 6; ++r) {
            kBoxLabel[r].Move(0, top);
            kBoxLabel[r + 6].Move(kBoxLabel[0].Width(), top);
            kBoxLabel[r].SetVisible(true);
            kBoxLabel[r + 6].SetVisible(true);
            top += side;
        }
        kBox.SetWidth(kBoxLabel[1].Width() + kBoxLabel[0].Width());
        kBox.SetHeight(kBoxLabel[5].Top() + kBoxLabel[5].Height());
        // The box has a new width and height, so its place at the right edge and beside the board
        // is worked out again.
        Form_Resize();
    });
}

// An invalid square or man is passed over without an error. The drop procedures empty a square by
// giving an empty man.
void fDiagram::place_man(const std::string& man, int32_t square) {
    if (!boarddisplay::BStatic::ValidSquare(square) || !boarddisplay::BStatic::IsValidMan(man))
        return;
    Board().Square(square)->Let_Man(man);
}

// A man from a square moves together with its ghost mark; a man from the box is copied. The "X"
// label matches neither name, so the man stays empty and the drop empties the target square.
void fDiagram::dragdrop_onboard(int32_t index, ui::Control& source) {
    frame::Traced(object_name(variant_), "dragdrop_onboard", [&] {
        // A label of another window brings nothing to this board.
        if (source.Parent() != this) return;
        std::string moving;
        boarddisplay::csquare* from = nullptr;
        if (source.Name() == "kSquareLabel") {
            from = Board().Square(int32_t(source.Index()));
            moving = from->Get_Man();
        } else if (source.Name() == "kBoxLabel") {
            moving = source.Tag();
        }
        boarddisplay::csquare* target = Board().Square(index);
        // A square dropped on itself changes nothing: without this test the man would be placed
        // and then wiped by the emptying of its source.
        if (from && from != target) {
            bool ghost = from->Get_Ghost();
            place_man(moving, index);
            target->Let_Ghost(ghost);
            place_man("", from->SquareIndex());
        } else if (!from) {
            place_man(moving, index);
        }
        Table().Captured()->DrawCapturedMen(Board());
    });
}

void fDiagram::dragdrop_offboard(ui::Control& source) {
    frame::Traced(object_name(variant_), "dragdrop_offboard", [&] {
        // Only a square label of this window loses its man. A box label dropped off the board
        // takes nothing away.
        if (is_own_label(source, "kSquareLabel")) place_man("", int32_t(source.Index()));
        Table().Captured()->DrawCapturedMen(Board());
    });
}

void fDiagram::box_highlight_square(ui::Label& label) {
    // Clearing all thirteen labels first leaves exactly one of them marked.
    box_reset_highlight();
    label.SetBackColor(kChosenColor);
}

void fDiagram::box_reset_highlight() {
    kBoxClearLabel.SetBackColor(kUnchosenColor);
    for (int16_t i = 0; i < 12; ++i)
        kBoxLabel[i].SetBackColor(kUnchosenColor);
}

} // namespace diagram
