/*
 * Adds marking to a display square it does not own: a flash, a steady highlight and a dimmed man.
 * Marks are painted straight on the label of the bound square, while position and man are asked of
 * that square. FlashSquare starts the table's timer, ctable::FlashSquares passes a tick on to
 * Flash, and ResetHighlight ends all three states. Without a bound square the readers give blank,
 * zero or null values, but marking raises an error.
 */
#include "drills/notequiz/csquare.h"

#include "boarddisplay/csquare.h"
#include "common/globals.h"
#include "drills/notequiz/ctable.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "ui/label.h"
#include "ui/timer.h"

namespace notequiz {
namespace {

constexpr const char* kObject = "csquare";

// A square that is not bound and a display square without a label both end in error 91 here, so
// callers can use the reference without a test.
ui::Label& label_of(boarddisplay::csquare* square) {
    ui::Label* label = square ? square->Get_kBoardSquare() : nullptr;
    if (!label) kernel::Raise(91, kObject, "Object variable or With block variable not set");
    return *label;
}

} // namespace

csquare::csquare() {
    RefreshTrace();
}

// The flag is a copy taken at construction; a later change of Globals::TraceLevel reaches this
// square only when RefreshTrace is called again.
void csquare::RefreshTrace() {
    trace_on_ = Globals::TraceLevel > 0;
}

void csquare::FlashSquare(int32_t color) {
    frame::TracedValue(trace_on_, kObject, "FlashSquare", [&] {
        mark_color_ = color;
        ui::Label& label = label_of(square_);
        label.SetBackColor(color);
        label.Refresh();
        flashing_ = true;
        // The timer serves the whole table: it is switched on here and switched off by
        // ctable::ResetHighlight. A square without a table is painted but starts no timer.
        if (table_ && table_->kFlashTimer()) table_->kFlashTimer()->SetEnabled(true);
        return 0;
    });
}

void csquare::Flash() {
    if (!flashing_) return;
    ui::Label& label = label_of(square_);
    // The label's present colour is the only record of the flash phase: the mark colour gives way
    // to the square's own colour, and any other colour to the mark.
    label.SetBackColor(label.BackColor() == mark_color_ ? SquareColor() : mark_color_);
}

const std::string& csquare::Get_Man() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kEmpty = " ";
    return square_ ? square_->Get_Man() : kEmpty;
}

void csquare::Let_Man(const std::string& man) {
    frame::TracedValue(trace_on_, kObject, "Let_Man", [&] {
        if (square_) square_->Let_Man(man);
        return 0;
    });
}

void csquare::HighlightSquare(int32_t color) {
    frame::TracedValue(trace_on_, kObject, "HighlightSquare", [&] {
        mark_color_ = color;
        ui::Label& label = label_of(square_);
        label.SetBackColor(color);
        label.Refresh();
        highlighted_ = true;
        return 0;
    });
}

void csquare::ResetHighlight() {
    frame::TracedValue(trace_on_, kObject, "ResetHighlight", [&] {
        ui::Label& label = label_of(square_);
        // Undoes DimMan whether or not the square is marked. The colour is restored only on a
        // marked square, so a plain one is not repainted.
        label.SetEnabled(true);
        if (highlighted_ || flashing_) {
            label.SetBackColor(SquareColor());
            label.Refresh();
        }
        highlighted_ = false;
        flashing_ = false;
        return 0;
    });
}

void csquare::DimMan() {
    frame::TracedValue(trace_on_, kObject, "DimMan", [&] {
        label_of(square_).SetEnabled(false);
        return 0;
    });
}

int32_t csquare::SquareIndex() const {
    return square_ ? square_->SquareIndex() : 0;
}

std::string csquare::ANSquare() const {
    return square_ ? square_->ANSquare() : std::string();
}

int32_t csquare::Rank() const {
    return square_ ? square_->Rank() : 0;
}

std::string csquare::ANRank() const {
    return square_ ? square_->ANRank() : std::string();
}

int32_t csquare::File() const {
    return square_ ? square_->File() : 0;
}

std::string csquare::ANFile() const {
    return square_ ? square_->ANFile() : std::string();
}

int32_t csquare::SquareColor() const {
    return square_ ? square_->OwnColor() : 0;
}

ui::Label* csquare::Get_kBoardSquare() const {
    return square_ ? square_->Get_kBoardSquare() : nullptr;
}

} // namespace notequiz
