/*
 * Binds a board square to its label and gives the chess model an adapter that either writes
 * through to the label or holds caption and colour back. One stamp shared by all squares goes up
 * on a binding, a hold or release, or a colour change, so a stamp kept from earlier shows whether
 * any of these came since. Setup must come before binding, which takes the font from the root.
 */
#include "controls/table/ctblsquare.h"

#include "common/cdebug.h"
#include "controls/table/cchessfont.h"
#include "controls/table/ctbl.h"
#include "controls/table/tblcommon.h"
#include "ui/label.h"

#include <atomic>

namespace table {

namespace {
std::atomic<uint64_t>& label_stamp() {
    static std::atomic<uint64_t> stamp{1};
    return stamp;
}
} // namespace

uint64_t SquareLabelStamp() {
    return label_stamp().load(std::memory_order_relaxed);
}

void SquareLabelsChanged() {
    label_stamp().fetch_add(1, std::memory_order_relaxed);
}

int32_t csquarelabel::Get_Index() {
    return label_.Index();
}
std::string csquarelabel::Get_Caption() {
    return held_ ? caption_ : label_.Caption();
}
void csquarelabel::Let_Caption(const std::string& caption) {
    if (held_)
        caption_ = caption;
    else
        label_.SetCaption(caption);
}
int32_t csquarelabel::Get_BackColor() {
    return held_ ? back_ : label_.BackColor();
}
void csquarelabel::Let_BackColor(int32_t color) {
    if (held_) {
        if (back_ != color) SquareLabelsChanged();
        back_ = color;
    } else if (label_.BackColor() != color) { // the same colour has nothing to repaint
        SquareLabelsChanged();
        label_.SetBackColor(color);
    }
}
// The label's state is copied when the hold starts, so a release after no edits finds nothing
// different and leaves the label alone.
void csquarelabel::Let_Held(bool held) {
    if (held == held_) return;
    SquareLabelsChanged();
    if (held) {
        caption_ = label_.Caption();
        back_ = label_.BackColor();
    }
    held_ = held;
    if (held) return;
    if (label_.Caption() != caption_) label_.SetCaption(caption_);
    if (label_.BackColor() != back_) label_.SetBackColor(back_);
}

ctblsquare::ctblsquare() = default;

ctblsquare::~ctblsquare() = default;

chess::isquarelabel* ctblsquare::Get_Label() {
    return adapter_.get();
}

void ctblsquare::Let_kBoardSquare(ui::Label* label) {
    common::Guarded(TracerOf(table_), Get_Module(), "Let_kBoardSquare", [&] {
        SquareLabelsChanged();
        adapter_.reset();
        label_ = label;
        ui::Label& l = detail::need(label, "Let_kBoardSquare");
        adapter_ = std::make_unique<csquarelabel>(l);
        l.SetFont(detail::need(table_, "Let_kBoardSquare").Get_ChessFont()->Get_Font());
        l.SetCaption("");
        index_ = l.Index();
        // Index 12 gives rank 11 / 8 + 1 = 2 and file 11 % 8 + 1 = 4, so the name is d2.
        rank_ = (index_ - 1) / 8 + 1;
        rank_digit_ = std::to_string(rank_);
        file_ = (index_ - 1) % 8 + 1;
        file_letter_ = std::string(1, static_cast<char>('a' + file_ - 1));
        name_ = file_letter_ + rank_digit_;
        // Rank and file both odd or both even make a dark square, as on a1 and d2.
        l.SetBackColor(rank_ % 2 == file_ % 2 ? kDarkColor : kLightColor);
    });
}

} // namespace table
