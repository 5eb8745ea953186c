// The board's layout inside kBoard: a band of rank labels on the left, a band on top,
// 8 by 8 squares, a band on the right, the file labels at the bottom, and 4 pixels more on
// the right and at the bottom.
#include "boarddisplay/cboard.h"

#include "boarddisplay/csquare.h"
#include "boarddisplay/ctable.h"
#include "boarddisplay/traced.h"
#include "common/globals.h"
#include "kernel/vbruntime.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <cmath>

namespace boarddisplay {

using detail::Need;
using detail::Run;

namespace {

constexpr const char* kObject = "cboard";
constexpr const char* kLabelFont = "Courier New";

// The index is tested before the array is read. The setters below repeat the test instead of
// calling this, since they write the slot and need no label in it yet.
ui::Label& in_slot(const std::array<ui::Label*, 8>& slots, int32_t index) {
    if (index < 0 || index > 7) kernel::Raise(9, kObject, "Subscript out of range");
    return Need(slots[index], kObject);
}

} // namespace

ui::Label* cboard::Get_kRankLabel(int32_t index) const {
    return &in_slot(rank_labels_, index);
}

void cboard::Let_kRankLabel(int32_t index, ui::Label* label) {
    Run(trace_, kObject, "Let_kRankLabel", [&] {
        if (index < 0 || index > 7) kernel::Raise(9, kObject, "Subscript out of range");
        rank_labels_[index] = label;
    });
}

ui::Label* cboard::Get_kFileLabel(int32_t index) const {
    return &in_slot(file_labels_, index);
}

void cboard::Let_kFileLabel(int32_t index, ui::Label* label) {
    Run(trace_, kObject, "Let_kFileLabel", [&] {
        if (index < 0 || index > 7) kernel::Raise(9, kObject, "Subscript out of range");
        file_labels_[index] = label;
    });
}

// Two things must be there: the square, made by Initialize, and its label, given to the square by
// Let_kBoardSquare.
ui::Label& cboard::square_label(int32_t index) const {
    return Need(Need(squares_[index].get(), kObject).Get_kBoardSquare(), kObject);
}

ui::Label& cboard::rank_label(int32_t index) const {
    return in_slot(rank_labels_, index);
}

ui::Label& cboard::file_label(int32_t index) const {
    return in_slot(file_labels_, index);
}

void cboard::Let_BoardColor(int32_t color) {
    Run(trace_, kObject, "Let_BoardColor", [&] {
        // An equal colour ends here, before kBoard_ is looked at.
        if (color == board_color_) return;
        board_color_ = color;
        Need(kBoard_, kObject).SetBackColor(color);
    });
}

void cboard::Let_LabelColor(int32_t color) {
    Run(trace_, kObject, "Let_LabelColor", [&] {
        label_color_ = color;
        for (int32_t i = 0; i < 8; ++i) {
            rank_label(i).SetForeColor(color);
            file_label(i).SetForeColor(color);
        }
        // Sizing reads the stored colour and sets it on the labels again, so label_color_ has to
        // be assigned before this call.
        Resize();
    });
}

// Changes sizes but not positions: the squares keep their old Left and Top, so they overlap or
// leave gaps until DrawControls places them for the new side.
void cboard::Let_ManSize(int32_t size) {
    Run(trace_, kObject, "Let_ManSize", [&] {
        if (size <= 0 || size > kMostManSize) return;
        man_size_ = size;
        size_board_squares();
        size_board_labels();
    });
}

void cboard::Resize() {
    Run(trace_, kObject, "Resize", [&] {
        size_board_labels();
        size_board_squares();
    });
}

// Orientation and label visibility are kept by the table, not here; the drawing methods ask for
// them anew on each call.
int32_t cboard::Get_Orientation() const {
    return Need(table_, kObject).Get_Orientation();
}

void cboard::Let_Orientation(int32_t orientation) {
    Run(trace_, kObject, "Let_Orientation",
        [&] { Need(table_, kObject).Let_Orientation(orientation); });
}

bool cboard::Get_ShowLabels() const {
    return Need(table_, kObject).Get_ShowBoardLabels();
}

void cboard::Let_ShowLabels(bool show) {
    Run(trace_, kObject, "Let_ShowLabels",
        [&] { Need(table_, kObject).Let_ShowBoardLabels(show); });
}

// Finds the side of a square by letting the label of a1 fit itself around a "K" at the stored man
// size, then gives all 64 labels that side. The caption of a1 is saved first and put back
// afterwards, since it shows the man standing there.
void cboard::size_board_squares() {
    ui::Label& first = square_label(0);
    std::string kept = first.Caption();
    first.SetCaption("");
    first.SetAutoSize(false);
    first.SetFontSize(static_cast<float>(man_size_));
    first.SetAutoSize(true);
    first.SetCaption("K");
    // Both sizes are read while the "K" is still the caption; with AutoSize on, restoring the old
    // caption would fit the label to that instead.
    float height = first.Height();
    float width = first.Width();
    first.SetCaption(kept);
    first.SetAutoSize(false);
    // The larger measure makes the labels square, so one of 300 by 360 twips gives 360 both ways.
    // draw_squares relies on this when it steps by the height in both directions.
    float side = std::max(width, height);
    for (int32_t i = 0; i < 64; ++i) {
        ui::Label& label = square_label(i);
        label.SetAutoSize(false);
        label.SetFontSize(static_cast<float>(man_size_));
        label.Move(label.Left(), label.Top(), side, side);
        label.SetVisible(true);
    }
}

// Measures the digit "1" in the label font and sizes all sixteen labels from it. The height l
// matters beyond this method: the drawing methods read it back from rank label 0 as the width of
// the bands around the squares. Making the labels visible here does not take account of
// ShowLabels, which the drawing methods apply.
void cboard::size_board_labels() {
    ui::Label& first = rank_label(0);
    float left = std::round(first.Left());
    first.SetAutoSize(false);
    first.SetFontName(kLabelFont);
    first.SetCaption("1");
    first.SetAutoSize(true);
    first.SetLeft(left);
    float f = std::round(first.Width());
    float l = std::round(first.Height());
    for (int32_t i = 0; i < 8; ++i) {
        ui::Label& rank = rank_label(i);
        rank.SetAutoSize(false);
        rank.SetFontName(kLabelFont);
        // Slot 0 holds "8" and slot 7 holds "1", so the slots run down the board as seen in
        // orientation 1.
        rank.SetCaption(std::to_string(8 - i));
        rank.Move(rank.Left(), rank.Top(), l, l);
        rank.SetForeColor(label_color_);
        rank.SetVisible(true);
    }
    for (int32_t i = 0; i < 8; ++i) {
        ui::Label& file = file_label(i);
        file.SetFontName(kLabelFont);
        file.SetCaption(std::string(1, static_cast<char>('a' + i)));
        file.Move(file.Left(), file.Top(), f, l);
        file.SetForeColor(label_color_);
        file.SetVisible(true);
    }
}

// Expects the labels and squares to be sized already, since it takes its measures from them. The
// box is sized last because its height depends on where draw_file_labels has put file label 0.
void cboard::DrawControls() {
    Run(trace_, kObject, "DrawControls", [&] {
        draw_rank_labels();
        draw_file_labels();
        draw_squares();
        float l = rank_label(0).Height();
        float w = square_label(0).Width();
        float p = Globals::TwipsPerPixelX;
        ui::PictureBox& board = Need(kBoard_, kObject);
        // With squares of 450 twips, labels of 240 and 15 twips to a pixel, this is 3600 + 480 +
        // 60 = 4140.
        board.SetWidth(8 * w + 2 * l + 4 * p);
        ui::Label& file0 = file_label(0);
        board.SetHeight(file0.Top() + file0.Height() + 4 * Globals::TwipsPerPixelY);
    });
}

void cboard::draw_rank_labels() {
    float l = rank_label(0).Height();
    float w = square_label(0).Width();
    int32_t orientation = Get_Orientation();
    bool show = Get_ShowLabels();
    // With any other orientation the labels are hidden and keep their old places.
    if (orientation != 1 && orientation != 2) {
        for (int32_t i = 7; i >= 0; --i)
            rank_label(i).SetVisible(false);
        return;
    }
    // Centres a label in its row. With w 450 and l 240, y starts at 105, and adding the top band
    // of 240 puts the first label at 345; its middle, 465, is also the middle of the top row.
    float y = (w - l) / 2;
    for (int32_t k = 0; k < 8; ++k) {
        // Orientation 1 starts at the top with slot 0, the "8"; orientation 2 starts with slot 7,
        // the "1".
        ui::Label& rank = rank_label(orientation == 1 ? k : 7 - k);
        rank.SetVisible(show);
        rank.Move(0, y + l, l, rank.Height());
        y += w;
    }
}

void cboard::draw_file_labels() {
    float l = rank_label(0).Height();
    float w = square_label(0).Width();
    float h = square_label(0).Height();
    // Just below the eighth row: the top band plus eight squares.
    float top = 8 * h + l;
    float x = l;
    int32_t orientation = Get_Orientation();
    bool show = Get_ShowLabels();
    if (orientation != 1 && orientation != 2) {
        for (int32_t i = 0; i < 8; ++i)
            file_label(i).SetVisible(false);
        return;
    }
    for (int32_t k = 0; k < 8; ++k) {
        ui::Label& file = file_label(orientation == 1 ? k : 7 - k);
        file.SetVisible(show);
        // Each label gets the full width of a square, replacing the width from size_board_labels,
        // so that it spans the column above it.
        file.Move(x, top, w, l);
        x += w;
    }
}

void cboard::draw_squares() {
    float l = rank_label(0).Height();
    float h = square_label(0).Height();
    int32_t orientation = Get_Orientation();
    if (orientation != 1 && orientation != 2) {
        for (int32_t i = 0; i < 64; ++i)
            square_label(i).SetVisible(false);
        return;
    }
    float top = l;
    for (int32_t row = 0; row < 8; ++row) {
        // Row 0 is the top of the screen. In orientation 1 the top left square is r 7, f 0, index
        // 56 (a8); in orientation 2 it is r 0, f 7, index 7 (h1).
        int32_t r = orientation == 1 ? 7 - row : row;
        float left = l;
        for (int32_t col = 0; col < 8; ++col) {
            int32_t f = orientation == 1 ? col : 7 - col;
            ui::Label& label = square_label(r * 8 + f);
            label.SetVisible(true);
            label.Move(left, top);
            left += h;
        }
        top += h;
    }
}

} // namespace boarddisplay
