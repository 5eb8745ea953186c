/*
 * Joins the drill's 64 squares and two captured strips to a display table that it owns. Initialize
 * must run before a square is marked: it sets up the display first and then binds each drill
 * object to its counterpart there. Layout, font, orientation and board image calls go straight to
 * the display table, while marking goes through the drill's own objects. On a timer tick
 * FlashSquares advances the squares that are flashing.
 */
#include "drills/notequiz/ctable.h"

#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/csquare.h"
#include "boarddisplay/ctable.h"
#include "boarddisplay/tablecontrols.h"
#include "drills/notequiz/bstatic.h"
#include "ui/picturebox.h"
#include "ui/timer.h"

namespace notequiz {

ctable::ctable() : display_(std::make_unique<boarddisplay::ctable>()) {}

// Defined here, where boarddisplay::ctable is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
ctable::~ctable() = default;

void ctable::Initialize(boarddisplay::TableControls& controls, ui::Timer& flashTimer) {
    flash_timer_ = &flashTimer;
    // Each tick changes the colour once, so a full flash lasts one second. The timer stays off
    // until a square's FlashSquare enables it.
    flash_timer_->SetInterval(500);
    flash_timer_->SetEnabled(false);
    display_->Initialize(controls);
    for (int32_t i = 0; i < 64; ++i) {
        squares_[size_t(i)].Setup(this);
        squares_[size_t(i)].Bind(display_->Board()->Square(i));
    }
    for (int32_t n = 1; n <= 2; ++n) {
        // Strips are numbered 1 and 2 but stored from 0, here and in Captured.
        strips_[size_t(n - 1)].Bind(display_->Captured(), n);
        strips_[size_t(n - 1)].Let_Table(this);
    }
    display_->Let_ShowCaptured(true);
}

void ctable::DrawControl() {
    display_->DrawControl();
}

int32_t ctable::Get_Orientation() const {
    return display_->Get_Orientation();
}

void ctable::Let_Orientation(int32_t orientation) {
    display_->Let_Orientation(orientation);
}

void ctable::Let_ShowBoardLabels(bool show) {
    display_->Let_ShowBoardLabels(show);
}

int32_t ctable::Get_FontSize() const {
    return display_->Get_FontSize();
}

void ctable::Let_FontSize(int32_t size) {
    display_->Let_FontSize(size);
}

void ctable::Let_ShowCaptured(bool show) {
    display_->Let_ShowCaptured(show);
}

void ctable::ResetHighlight() {
    for (csquare& s : squares_)
        s.ResetHighlight();
    // The timer can stop only after all squares have dropped their flash; ResetHighlight of a
    // single square leaves it running for the others.
    if (flash_timer_) flash_timer_->SetEnabled(false);
    for (ccaptured& s : strips_)
        s.ResetHighlight();
}

ccaptured* ctable::Captured(int32_t n) {
    return n == 1 || n == 2 ? &strips_[size_t(n - 1)] : nullptr;
}

csquare* ctable::Square(const std::string& name) {
    // The overload for an index does the range test, so a name whose index falls outside 0 to 63
    // gives nullptr.
    return Square(BStatic::ANSquareIndex(name));
}

csquare* ctable::Square(int32_t index) {
    return index >= 0 && index < 64 ? &squares_[size_t(index)] : nullptr;
}

void ctable::Let_BoardImage(const std::string& image) {
    display_->Board()->Let_BoardImage(image);
}

std::string ctable::Get_BoardImage() const {
    return display_->Board()->Get_BoardImage();
}

std::string ctable::KingSquare(int32_t color) const {
    return display_->Board()->KingSquare(color);
}

void ctable::FlashSquares() {
    for (csquare& s : squares_)
        if (s.Flashing()) s.Flash();
}

ui::PictureBox* ctable::kTable() const {
    return display_->Get_kTable();
}

float ctable::Width() const {
    return display_->Get_TableWidth();
}

float ctable::Height() const {
    return display_->Get_TableHeight();
}

} // namespace notequiz
