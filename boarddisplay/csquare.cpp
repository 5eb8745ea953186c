/*
 * Keeps the man, ghost state and colours of one square and shows them on its label.
 * Let_kBoardSquare binds the label and takes the index from it, and Let_SquareIndex sets the
 * square's own colour. Let_Man draws the letter through the program chess font, while Let_Ghost
 * also has the table's captured men redrawn, so it needs the label, the table and the table's
 * board.
 */
#include "boarddisplay/csquare.h"

#include "boarddisplay/bstatic.h"
#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/ctable.h"
#include "boarddisplay/traced.h"
#include "kernel/vbruntime.h"
#include "ui/label.h"

namespace boarddisplay {

using detail::Need;
using detail::Run;

namespace {
constexpr const char* kObject = "csquare";
}

csquare::csquare() {
    RefreshTrace();
}

csquare::~csquare() = default;

void csquare::RefreshTrace() {
    trace_ = detail::TraceFlag();
}

void csquare::Highlight(int32_t color) {
    Run(trace_, kObject, "Highlight", [&] {
        Need(label_, kObject).SetBackColor(color);
        highlighted_ = true;
    });
}

void csquare::HighlightSquare(int32_t color) {
    Run(trace_, kObject, "HighlightSquare", [&] {
        Need(label_, kObject).SetBackColor(color);
        highlighted_ = true;
        // Repaints at once, which Highlight leaves to the normal redraw.
        label_->Refresh();
    });
}

void csquare::ResetHighlight() {
    Run(trace_, kObject, "ResetHighlight", [&] {
        // Goes back to the light or dark colour that Let_SquareIndex chose.
        Need(label_, kObject).SetBackColor(own_color_);
        highlighted_ = false;
    });
}

void csquare::Let_Man(const std::string& man) {
    Run(trace_, kObject, "Let_Man", [&] {
        bool empty = kernel::vb::Trim(man).empty();
        man_ = empty ? " " : man.substr(0, 1);
        // Without a label the man is still kept as data; there is nothing to draw yet.
        if (!label_) return;
        set_caption();
        // man_ is already blank here, so the call also redraws the captured men without this man.
        if (empty) Let_Ghost(false);
    });
}

void csquare::set_caption() {
    Need(label_, kObject).SetCaption(BStatic::ChessFontCharacter(man_));
}

void csquare::Let_Ghost(bool ghost) {
    Run(trace_, kObject, "Let_Ghost", [&] {
        ui::Label& label = Need(label_, kObject);
        // An empty square cannot be a ghost, whatever is asked for. The state is set before the
        // redraw below, because CapturedManString skips ghosts when it looks for men on the board.
        ghost_ = kernel::vb::Trim(man_).empty() ? false : ghost;
        label.SetForeColor(ghost_ ? kGhostColor : 0);
        ctable& table = Need(table_, kObject);
        Need(table.Captured(), kObject).DrawCapturedMen(Need(table.Board(), kObject));
    });
}

void csquare::derive_names(int32_t index) {
    // Index 28 gives rank 28 / 8 + 1 = 4 and file 28 % 8 + 1 = 5, so the name is "e4".
    rank_ = index / 8 + 1;
    an_rank_ = std::to_string(rank_);
    file_ = index % 8 + 1;
    an_file_ = std::string(1, static_cast<char>('a' + file_ - 1));
    an_square_ = an_file_ + an_rank_;
}

void csquare::Let_SquareIndex(int32_t index) {
    Run(trace_, kObject, "Let_SquareIndex", [&] {
        if (index < 0 || index > 63) kernel::Raise(380, kObject, "Invalid property value");
        index_ = index;
        derive_names(index);
        // Rank and file both odd or both even make a dark square: a1 (1, 1) is dark, e4 (4, 5) is
        // light.
        bool dark = (rank_ % 2) == (file_ % 2);
        own_color_ = dark ? kDarkColor : kLightColor;
        Need(label_, kObject).SetBackColor(own_color_);
    });
}

void csquare::Let_kBoardSquare(ui::Label* label) {
    Run(trace_, kObject, "Let_kBoardSquare", [&] {
        label_ = label;
        ui::Label& l = Need(label_, kObject);
        // The font name is read only at this moment, so the program chess font must be set before
        // the labels are bound.
        l.SetFontName(BStatic::ChessFontName);
        l.SetCaption("");
        if (l.Index() < 0 || l.Index() > 63) kernel::Raise(343, kObject, "Object not an array");
        index_ = l.Index();
        derive_names(index_);
    });
}

} // namespace boarddisplay
