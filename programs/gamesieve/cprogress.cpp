/*
 * Paints a proportional bar from the box's left edge; without an assigned box the calls do
 * nothing.
 */
#include "programs/gamesieve/cprogress.h"

#include "ui/picturebox.h"

#include <algorithm>

namespace gamesieve {

void cprogress::ShowProgress(float done, float total) {
    if (!box_) return;
    const float width = box_->ScaleWidth(), height = box_->ScaleHeight();
    if (total > 0) {
        // Clamped so an overshoot stays inside: on a width of 200, 3 of 4 gives 150 and 5 of 4
        // gives 200.
        float length = std::clamp(done / total, 0.0f, 1.0f) * width;
        box_->SetCurrentX(0);
        box_->SetCurrentY(0);
        if (length > 0) box_->Line(0, 0, length, height, color_, ui::PictureBox::LineBoxFilled);
    }
    if (!box_->Visible()) box_->SetVisible(true);
}

void cprogress::ShowProgress() {
    if (box_) box_->Cls();
}

void cprogress::Hide() {
    if (box_) box_->SetVisible(false);
}

} // namespace gamesieve
