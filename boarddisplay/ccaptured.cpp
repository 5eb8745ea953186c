/*
 * Shows the missing men of a board in two labels, each bound to the colour set for it.
 * DrawCapturedMen builds the text of each label with CapturedText, which gets the missing letters
 * from the board and the orientation from the table. The table and both labels must therefore be
 * set before a board is drawn, and the program chess font before the labels are bound.
 */
#include "boarddisplay/ccaptured.h"

#include "boarddisplay/bstatic.h"
#include "boarddisplay/cboard.h"
#include "boarddisplay/ctable.h"
#include "boarddisplay/traced.h"
#include "ui/label.h"

namespace boarddisplay {

using detail::Need;
using detail::Run;
using detail::Value;

namespace {

constexpr const char* kObject = "ccaptured";

// Labels are numbered 1 and 2 outside and stored at 0 and 1; error 9 stops any other number before
// the array is touched.
size_t slot(int32_t n) {
    if (n != 1 && n != 2) kernel::Raise(9, kObject, "Subscript out of range");
    return static_cast<size_t>(n - 1);
}

} // namespace

ui::Label* ccaptured::Get_kCapturedLabel(int32_t n) const {
    return labels_[slot(n)];
}

void ccaptured::Let_kCapturedLabel(int32_t n, ui::Label* label) {
    Run(false, kObject, "Let_kCapturedLabel", [&] {
        labels_[slot(n)] = label;
        ui::Label& l = Need(label, kObject);
        l.SetBorderStyle(0);
        l.SetFontName(BStatic::ChessFontName);
    });
}

int32_t ccaptured::Get_ShowColor(int32_t n) const {
    return show_color_[slot(n)];
}

void ccaptured::Let_ShowColor(int32_t n, int32_t color) {
    Run(false, kObject, "Let_ShowColor", [&] { show_color_[slot(n)] = color; });
}

bool ccaptured::Get_Visible() const {
    // The first label answers for both, as Let_Visible sets the two together.
    return Value(false, kObject, "Get_Visible",
                 [&] { return Need(labels_[0], kObject).Visible(); });
}

void ccaptured::Let_Visible(bool visible) {
    Run(false, kObject, "Let_Visible", [&] {
        Need(labels_[0], kObject).SetVisible(visible);
        Need(labels_[1], kObject).SetVisible(visible);
    });
}

void ccaptured::Let_ManSize(int32_t size) {
    Run(false, kObject, "Let_ManSize", [&] {
        if (size <= 0 || size > kMostManSize) return;
        man_size_ = size;
        for (ui::Label* label : labels_) {
            ui::Label& l = Need(label, kObject);
            l.SetFontSize(static_cast<float>(size));
            std::string kept = l.Caption();
            // Two lines of sample text give the height for the pieces and pawns lines. Switching
            // AutoSize on fits the label to them, and switching it off again keeps that size when
            // the real caption returns.
            l.SetCaption("k\r\nk");
            l.SetAutoSize(true);
            l.SetAutoSize(false);
            l.SetCaption(kept);
        }
        // The labels have a new height, so the table has to place its controls again.
        Need(table_, kObject).DrawControl();
    });
}

std::string ccaptured::CapturedText(const cboard& board, int32_t n) const {
    int32_t orientation = Need(table_, kObject).Get_Orientation();
    int32_t color = show_color_[slot(n)];
    bool pawns_first = (orientation == 1 && color == BStatic::kBlack) ||
                       (orientation != 1 && color == BStatic::kWhite);
    std::string missing = board.CapturedManString(color);
    if (missing.empty()) return "";
    // Pawns come last in the full set, so the first one splits the text. A missing "RBPP" gives
    // pieces "RB" and pawns "PP"; with white shown in orientation 1 the pieces line comes first,
    // in orientation 2 the pawns line.
    size_t p = missing.find(color == BStatic::kWhite ? 'P' : 'p');
    std::string pieces = p == std::string::npos ? missing : missing.substr(0, p);
    std::string pawns = p == std::string::npos ? std::string() : missing.substr(p);
    std::string text;
    for (char c : pawns_first ? pawns : pieces)
        text += BStatic::ChessFontCharacter(std::string(1, c));
    // Added even when one of the lines is empty, so the other stays on its own line.
    text += "\r\n";
    for (char c : pawns_first ? pieces : pawns)
        text += BStatic::ChessFontCharacter(std::string(1, c));
    return text;
}

void ccaptured::DrawCapturedMen(const cboard& board) {
    Run(false, kObject, "DrawCapturedMen", [&] {
        for (int32_t n = 1; n <= 2; ++n) {
            ui::Label& label = Need(labels_[slot(n)], kObject);
            std::string text = CapturedText(board, n);
            // Changes to men and ghosts lead here often; an equal text skips the repaint.
            if (label.Caption() == text) continue;
            label.SetCaption(text);
            label.Refresh();
        }
    });
}

} // namespace boarddisplay
