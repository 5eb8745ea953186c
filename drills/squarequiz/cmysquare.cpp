/*
 * Paints one board square through a label it doesn't own. Let_kBoardSquare must bind the label
 * before Let_SquareIndex or HighlightSquare, which raise error 91 without one.
 */
#include "drills/squarequiz/cmysquare.h"

#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "ui/label.h"

namespace squarequiz {
namespace {
constexpr const char* kObject = "cmysquare";
}

ui::Label& cmysquare::label(const char* procedure) const {
    if (!label_) kernel::Raise(91, std::string(kObject) + "." + procedure, "No square label bound");
    return *label_;
}

void cmysquare::Let_kBoardSquare(ui::Label& l) {
    frame::Traced(kObject, "Let_kBoardSquare", [&] {
        label_ = &l;
        l.SetFontName("courier new");
        l.SetCaption("");
        // A label with a negative index counts as square 0. The own colour is not worked out until
        // Let_SquareIndex.
        index_ = l.Index() < 0 ? 0 : l.Index();
    });
}

void cmysquare::Let_SquareIndex(int32_t index) {
    frame::Traced(kObject, "Let_SquareIndex", [&] {
        index_ = index;
        // a1 has rank 1 and file 1, equal parity, so it is grey; b1 has file 2 and is white.
        bool same_parity = (Get_Rank() % 2) == (Get_File() % 2);
        own_color_ = same_parity ? kGrey : kWhite;
        label("Let_SquareIndex").SetBackColor(own_color_);
    });
}

void cmysquare::HighlightSquare(int32_t color) {
    frame::Traced(kObject, "HighlightSquare", [&] {
        ui::Label& l = label("HighlightSquare");
        l.SetBackColor(color);
        l.Refresh();
        highlighted_ = true;
    });
}

void cmysquare::ResetHighlight() {
    frame::Traced(kObject, "ResetHighlight", [&] {
        // Tested before the label is fetched, so an unbound square that was never highlighted
        // raises no error.
        if (!highlighted_) return;
        ui::Label& l = label("ResetHighlight");
        l.SetBackColor(own_color_);
        l.Refresh();
        highlighted_ = false;
    });
}

} // namespace squarequiz
