/*
 * Ties a window's picture box, side captions, square labels and edge labels to one board object
 * and stacks them as caption, board, caption inside the picture. Initialize has to run first, as
 * it creates the board and binds the controls. Changes of size or orientation then end in
 * DrawControl, which works out the positions afresh from the current heights. The controls belong
 * to the window and are held by plain pointer; the board is owned here.
 */
#include "drills/squarequiz/cmytable.h"

#include "common/globals.h"
#include "drills/squarequiz/coordinatewindow.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"

#include <cmath>

namespace squarequiz {
namespace {
constexpr const char* kObject = "cmytable";
}

void cmytable::Initialize(CoordinateWindow& window) {
    frame::Traced(kObject, "Initialize", [&] {
        enabled_ = false;
        visible_ = true;
        board_ = std::make_unique<cmyboard>();
        board_->Setup(*this);
        // Bound without applying Enabled: the picture takes clicks until the window says.
        table_ = &window.kTable;
        window.kTable.SetBackColor(window.BackColor());
        window.kTable.SetBorderStyle(0);
        Let_kTopSide(window.kTopSide);
        Let_kBottomSide(window.kBottomSide);
        board_->Let_kBoard(window.kBoard);
        for (int16_t i = 0; i < 64; ++i) {
            // Element 0 is used without loading. The rest are loaded when absent, so a repeated
            // Initialize does not load one twice.
            if (i > 0 && !window.kSquareLabel.Exists(i)) window.kSquareLabel.Load(i);
            cmysquare& square = board_->Get_Square(i);
            square.Let_kBoardSquare(window.kSquareLabel[i]);
            square.Let_SquareIndex(i);
        }
        for (int16_t i = 0; i < 8; ++i) {
            if (i > 0 && !window.kFileLabel.Exists(i)) window.kFileLabel.Load(i);
            if (i > 0 && !window.kRankLabel.Exists(i)) window.kRankLabel.Load(i);
            board_->Let_kFileLabel(i, window.kFileLabel[i]);
            board_->Let_kRankLabel(i, window.kRankLabel[i]);
        }
        board_->Let_Orientation(1);
        board_->Let_BoardColor(kBoardRed);
        window.kBoard.SetBackColor(kBoardRed);
        show_labels_ = true;
        // Comes last because it ends in a draw, which needs the parts bound above and reads
        // show_labels_.
        Let_FontSize(18);
    });
}

// Autosize goes on so the label fits its text at the new size, then off so DrawControl can stretch
// it to the board's width.
void cmytable::size_caption(ui::Label& caption, int32_t points) {
    caption.SetFontSize(float(points));
    caption.SetAutoSize(true);
    caption.SetAutoSize(false);
}

void cmytable::Let_FontSize(int32_t points) {
    frame::Traced(kObject, "Let_FontSize", [&] {
        font_size_ = points;
        // Hidden while the parts change size, then shown as visible_ says, so a table hidden
        // through Let_Visible stays hidden.
        if (table_) table_->SetVisible(false);
        if (top_) size_caption(*top_, points - 4);
        if (bottom_) size_caption(*bottom_, points - 4);
        if (board_) board_->Let_ManSize(points);
        if (table_) table_->SetVisible(visible_);
        ui::DoEvents();
        DrawControl();
    });
}

void cmytable::DrawControl() {
    frame::Traced(kObject, "DrawControl", [&] {
        // The setters may call this before the parts are bound; until then it does nothing.
        if (!board_ || !top_ || !bottom_ || !table_ || !board_->Get_kBoard()) return;
        top_->Move(0, 0);
        board_top_ = top_->Top() + top_->Height();
        board_left_ = top_->Left();
        for (int32_t i = 0; i < 8; ++i) {
            if (ui::Label* l = board_->Get_kRankLabel(i)) l->SetVisible(show_labels_);
            if (ui::Label* l = board_->Get_kFileLabel(i)) l->SetVisible(show_labels_);
        }
        ui::PictureBox& board = *board_->Get_kBoard();
        board.Move(board_left_, board_top_);
        board_->DrawControls();
        // The board's height is read after its own draw. With a top caption 300 high and a board
        // of 4000, this caption starts at 4300.
        bottom_->Move(0, board.Top() + board.Height());
        top_->SetWidth(board.Width());
        bottom_->SetWidth(board.Width());
        table_->Move(table_->Left(), table_->Top(), board.Width(),
                     bottom_->Top() + bottom_->Height());
    });
}

int32_t cmytable::RandomSquare() {
    return frame::TracedValue(Globals::TraceOn, kObject, "RandomSquare", [&] {
        ui::DoEvents();
        // Rnd is at least 0 and below 1, so the floor gives 1 to 64: a draw of 0.5 gives 33, hence
        // index 32.
        return int32_t(std::floor(kernel::vb::Rnd() * 64 + 1)) - 1;
    });
}

void cmytable::Let_Orientation(int32_t orientation) {
    frame::Traced(kObject, "Let_Orientation", [&] {
        if (orientation == orientation_) return;
        orientation_ = orientation;
        if (top_ && bottom_) {
            if (orientation == 1) top_->SetCaption("Black"), bottom_->SetCaption("White");
            if (orientation == 2) top_->SetCaption("White"), bottom_->SetCaption("Black");
        }
        DrawControl();
    });
}

void cmytable::Let_Enabled(bool enabled) {
    // Kept even with no table bound; Let_kTable applies it later.
    enabled_ = enabled;
    if (table_) table_->SetEnabled(enabled);
}

void cmytable::Let_Visible(bool visible) {
    visible_ = visible;
    if (table_) table_->SetVisible(visible);
}

void cmytable::Let_kTable(ui::PictureBox* table) {
    table_ = table;
    if (!table_) return;
    table_->SetVisible(visible_);
    table_->SetEnabled(enabled_);
}

void cmytable::Let_kTopSide(ui::Label& label) {
    top_ = &label;
    label.SetBorderStyle(0);
}

void cmytable::Let_kBottomSide(ui::Label& label) {
    bottom_ = &label;
    label.SetBorderStyle(0);
}

} // namespace squarequiz
