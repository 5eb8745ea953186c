/*
 * Forwards one strip's calls to the table's captured-men object, using the strip number given to
 * Bind. The label is looked up anew at each call; without a bound object or a label, reads give
 * false, 0 or an empty text and writes do nothing.
 */
#include "drills/notequiz/ccaptured.h"

#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "ui/label.h"

namespace notequiz {

ui::Label* ccaptured::Get_kCapturedLabel() const {
    return men_ ? men_->Get_kCapturedLabel(n_) : nullptr;
}

bool ccaptured::Get_Visible() const {
    ui::Label* label = Get_kCapturedLabel();
    return label && label->Visible();
}

void ccaptured::Let_Visible(bool visible) {
    if (ui::Label* label = Get_kCapturedLabel()) label->SetVisible(visible);
}

void ccaptured::Highlight(int32_t color) {
    try {
        if (ui::Label* label = Get_kCapturedLabel()) {
            label->SetBackStyle(1);
            label->SetBackColor(color);
        }
    } catch (...) {
    }
}

void ccaptured::ResetHighlight() {
    try {
        // Only the style changes; the colour stays set on the label. Highlighted reads the style
        // too, never the colour.
        if (ui::Label* label = Get_kCapturedLabel()) label->SetBackStyle(0);
    } catch (...) {
    }
}

bool ccaptured::Highlighted() const {
    ui::Label* label = Get_kCapturedLabel();
    return label && label->BackStyle() == 1;
}

void ccaptured::DrawCapturedMen(const boarddisplay::cboard& board) {
    try {
        // No strip number is passed, and an error is dropped here, so the caller gets no sign of a
        // failed drawing.
        if (men_) men_->DrawCapturedMen(board);
    } catch (...) {
    }
}

int32_t ccaptured::Get_ShowColor() const {
    return men_ ? men_->Get_ShowColor(n_) : 0;
}

void ccaptured::Let_ShowColor(int32_t color) {
    if (men_) men_->Let_ShowColor(n_, color);
}

std::string ccaptured::Caption() const {
    ui::Label* label = Get_kCapturedLabel();
    return label ? label->Caption() : std::string();
}

} // namespace notequiz
