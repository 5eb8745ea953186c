/*
 * Draws a shape text as lines in a borrowed picture box. DrawShape clears the box and passes each
 * two-digit item to draw_x, which looks its end points up in the BXY tables. Those tables must be
 * loaded first, and the box must be bound, or box() raises error 91.
 */
#include "drills/patternquiz/csquare.h"

#include "common/globals.h"
#include "drills/patternquiz/bxy.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "ui/picturebox.h"

namespace patternquiz {
namespace {
constexpr const char* kObject = "csquare";
}

ui::PictureBox& csquare::box() const {
    if (!box_) kernel::Raise(91, kObject, "Object variable or With block variable not set");
    return *box_;
}

// Only stores the value; the picture changes at the next DrawShape.
void csquare::Let_Orientation(int32_t orientation) {
    frame::Traced(kObject, "Let_Orientation", [&] { orientation_ = orientation; });
}

void csquare::Let_Visible(bool visible) {
    frame::Traced(kObject, "Let_Visible", [&] {
        visible_ = visible;
        box().SetVisible(visible);
        if (visible) DrawShape();
    });
}

bool csquare::Get_Enabled() const {
    return box_ && box_->Enabled();
}

void csquare::Let_Enabled(bool enabled) {
    frame::Traced(kObject, "Let_Enabled", [&] { box().SetEnabled(enabled); });
}

void csquare::FreeObjects() {
    box_ = nullptr;
    board_ = nullptr;
}

void csquare::DrawShape() {
    frame::Traced(kObject, "DrawShape", [&] {
        box().Cls();
        // A square that belongs to an array loses any orientation set on it here, so array shapes
        // appear exactly as stored.
        if (board_) orientation_ = 0;
        std::string rest = shape_;
        // Takes two digits, then trims the blank before the next item. An empty shape just leaves
        // the box cleared.
        while (!rest.empty()) {
            draw_x(rest.substr(0, 2));
            rest = kernel::vb::Trim(rest.size() > 2 ? rest.substr(2) : "");
        }
    });
}

// The first and last characters are the two points: "48" draws from point 4 to point 8.
void csquare::draw_x(const std::string& item) {
    int32_t p = item[0] - '0';
    int32_t q = item[item.size() - 1] - '0';
    auto a = BXY::point_xy(orientation_, p);
    auto b = BXY::point_xy(orientation_, q);
    box().Line(a.first, a.second, b.first, b.second, 0);
}

void csquare::HighlightSquare(int32_t color) {
    frame::Traced(kObject, "HighlightSquare", [&] {
        box().SetBackColor(color);
        // Draws the shape again on the new background.
        DrawShape();
    });
}

void csquare::ResetHighlight() {
    HighlightSquare(kWhite);
}

} // namespace patternquiz
