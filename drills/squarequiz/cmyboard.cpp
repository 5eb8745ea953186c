/*
 * Sizes, places and colours a board made of labels it only points to. Let_ManSize fixes the size
 * of the squares and labels, and DrawControls then reads those sizes back to lay everything out,
 * so a new man size needs a new DrawControls. The orientation and the label switch live in the
 * table, which Setup has to supply first.
 */
#include "drills/squarequiz/cmyboard.h"

#include "drills/squarequiz/cmytable.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <algorithm>
#include <cmath>

namespace squarequiz {
namespace {
constexpr const char* kObject = "cmyboard";

float pixel() {
    return ui::Screen().TwipsPerPixelX();
}

} // namespace

void cmyboard::Setup(cmytable& table) {
    frame::Traced(kObject, "Setup", [&] {
        table_ = &table;
        for (cmysquare& square : squares_)
            square.Setup(table);
    });
}

cmysquare& cmyboard::Get_Square(int32_t index) {
    // Raised as a runtime error instead of reading outside the array.
    if (index < 0 || index > 63) kernel::Raise(9, "cmyboard.Get_Square", "Subscript out of range");
    return squares_[size_t(index)];
}

int32_t cmyboard::Get_Orientation() const {
    // Without a table the board counts as orientation 1, with a1 at the bottom left.
    return table_ ? table_->Get_Orientation() : 1;
}

void cmyboard::Let_Orientation(int32_t orientation) {
    if (table_) table_->Let_Orientation(orientation);
}

bool cmyboard::Get_ShowLabels() const {
    return table_ ? table_->Get_ShowBoardLabels() : true;
}

void cmyboard::Let_ShowLabels(bool show) {
    if (table_) table_->Let_ShowBoardLabels(show);
}

void cmyboard::Let_BoardColor(int32_t color) {
    frame::Traced(kObject, "Let_BoardColor", [&] {
        if (color == board_color_) return;
        board_color_ = color;
        // Without a board picture the colour is only stored.
        if (board_) board_->SetBackColor(color);
    });
}

void cmyboard::Let_ManSize(int32_t points) {
    frame::Traced(kObject, "Let_ManSize", [&] {
        man_size_ = points;
        size_squares();
        size_labels();
    });
}

// The side of a square is the larger extent of "K" in the square's face at the man size.
void cmyboard::size_squares() {
    // The first square serves as the measure for all 64; if it has no label, nothing is resized.
    ui::Label* first = squares_[0].Get_kBoardSquare();
    if (!first) return;
    std::string caption = first->Caption();
    // The caption is emptied and auto-size turned off while the font changes; auto-size then fits
    // the label to "K" alone.
    first->SetCaption("");
    first->SetAutoSize(false);
    first->SetFontSize(float(man_size_));
    first->SetAutoSize(true);
    first->SetCaption("K");
    float s = std::max(first->Height(), first->Width());
    // The measured label gets its own caption back, and auto-size goes off so that the fixed size
    // below holds.
    first->SetCaption(caption);
    first->SetAutoSize(false);
    for (cmysquare& square : squares_) {
        ui::Label* l = square.Get_kBoardSquare();
        if (!l) continue;
        l->SetAutoSize(false);
        l->SetFontSize(float(man_size_));
        l->Move(l->Left(), l->Top(), s, s);
        l->SetVisible(true);
    }
}

void cmyboard::size_labels() {
    // The first rank label is the measure here: its auto-sized "1" gives the width and height used
    // for all sixteen labels.
    ui::Label* rank0 = ranks_[0];
    if (!rank0) return;
    float left = rank0->Left();
    rank0->SetAutoSize(false);
    rank0->SetFontName("Courier New");
    rank0->SetCaption("1");
    rank0->SetAutoSize(true);
    rank0->SetLeft(left);
    float w = std::round(rank0->Width());
    float r = std::round(rank0->Height());
    for (int32_t i = 0; i < 8; ++i) {
        if (ui::Label* l = ranks_[size_t(i)]) {
            l->SetAutoSize(false);
            l->SetFontName("Courier New");
            // Rank labels are stored from the top down: entry 0 reads "8" and entry 7 reads "1".
            l->SetCaption(std::to_string(8 - i));
            l->Move(l->Left(), l->Top(), r, r);
            l->SetForeColor(label_color_);
            l->SetVisible(true);
        }
        if (ui::Label* l = files_[size_t(i)]) {
            l->SetFontName("Courier New");
            l->SetCaption(std::string(1, char('a' + i)));
            // This width is provisional, as place_file_labels widens the label to a full square.
            l->Move(l->Left(), l->Top(), w, r);
            l->SetForeColor(label_color_);
            l->SetVisible(true);
        }
    }
}

void cmyboard::DrawControls() {
    frame::Traced(kObject, "DrawControls", [&] {
        ui::Label* first = squares_[0].Get_kBoardSquare();
        // Layout needs the first square, the first rank and file labels and the picture, since
        // their sizes are read or set below.
        if (!first || !ranks_[0] || !files_[0] || !board_) return;
        float s = first->Width();
        float r = ranks_[0]->Height();
        place_rank_labels(r, s);
        place_file_labels(r, s);
        place_squares(r, s);
        // A margin of r lies on both sides of the squares. With s = 400, r = 200 and 15 twips per
        // pixel the width is 3200 + 400 + 60 = 3660; the file labels end at 3400 + 200, so the
        // height is 3660 too.
        board_->SetWidth(8 * s + 2 * r + 4 * pixel());
        board_->SetHeight(files_[0]->Top() + files_[0]->Height() + 4 * pixel());
        ui::DoEvents();
    });
}

void cmyboard::place_rank_labels(float r, float s) {
    int32_t o = Get_Orientation();
    for (int32_t i = 0; i < 8; ++i) {
        ui::Label* l = nullptr;
        if (o == 1) l = ranks_[size_t(i)];
        // Turned round, the labels are taken in reverse, so "1" comes to the top.
        if (o == 2) l = ranks_[size_t(7 - i)];
        if (!l) continue;
        // Half of s - r centres the label on its row: with s = 400 and r = 200 the first one sits
        // at 200 + 100 = 300.
        l->Move(0, r + (s - r) / 2 + i * s, r);
        l->SetVisible(Get_ShowLabels());
    }
    // For an orientation other than 1 or 2 the loop above places nothing, so the labels still
    // showing are hidden here.
    if (o != 1 && o != 2)
        for (ui::Label* l : ranks_)
            if (l) l->SetVisible(false);
}

void cmyboard::place_file_labels(float r, float s) {
    int32_t o = Get_Orientation();
    for (int32_t i = 0; i < 8; ++i) {
        ui::Label* l = nullptr;
        if (o == 1) l = files_[size_t(i)];
        if (o == 2) l = files_[size_t(7 - i)];
        if (!l) continue;
        l->Move(r + i * s, 8 * s + r, s, r);
        l->SetVisible(Get_ShowLabels());
    }
    if (o != 1 && o != 2)
        for (ui::Label* l : files_)
            if (l) l->SetVisible(false);
}

void cmyboard::place_squares(float r, float s) {
    int32_t o = Get_Orientation();
    for (int32_t i = 0; i < 64; ++i) {
        ui::Label* l = squares_[size_t(i)].Get_kBoardSquare();
        if (!l) continue;
        if (o != 1 && o != 2) {
            l->SetVisible(false);
            continue;
        }
        // Index 0 (a1) lands in row 7, column 0 for orientation 1 and in row 0, column 7 for
        // orientation 2. Row 0 is the top.
        int32_t row = o == 1 ? 7 - i / 8 : i / 8;
        int32_t col = o == 1 ? i % 8 : 7 - i % 8;
        l->Move(r + col * s, r + row * s);
        l->SetVisible(true);
    }
}

void cmyboard::ResetHighlight() {
    frame::Traced(kObject, "ResetHighlight", [&] {
        for (cmysquare& square : squares_)
            square.ResetHighlight();
    });
}

} // namespace squarequiz
