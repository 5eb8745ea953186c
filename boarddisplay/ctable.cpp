/*
 * Binds a window's controls to a board and a captured-men object, then keeps the board stacked
 * between the two captured-men labels. Initialize has to run first, because the layout and the
 * colour methods reach the board, the captured men and kTable through pointers it fills. Setters
 * for man size, orientation and label visibility store their value and call DrawControl, which
 * reads that state back and works out the positions afresh. Colour setters change a colour without
 * a new layout.
 */
#include "boarddisplay/ctable.h"

#include "boarddisplay/bstatic.h"
#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/csquare.h"
#include "boarddisplay/tablecontrols.h"
#include "boarddisplay/traced.h"
#include "common/globals.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/label.h"
#include "ui/picturebox.h"

namespace boarddisplay {

using detail::Need;
using detail::Run;
using detail::Value;

namespace {

constexpr const char* kObject = "ctable";

// Loads an element when the array does not hold it yet. Element 0 of the label arrays is made with
// its design values by TableControls, so it is taken as it is and the further ones are loaded
// here.
ui::Label& element(ui::ControlArray<ui::Label>& array, int16_t index) {
    return array.Exists(index) ? array[index] : array.Load(index);
}

} // namespace

bool detail::TraceFlag() {
    return Globals::TraceLevel > 0;
}

ctable::ctable() {
    RefreshTrace();
}

ctable::~ctable() = default;

void ctable::RefreshTrace() {
    // The level is cached, so a change of Globals::TraceLevel reaches this table at the next
    // RefreshTrace. The call from the constructor stops here, as there is no board yet to pass it
    // on to.
    trace_ = detail::TraceFlag();
    if (initialised_ && board_) board_->RefreshTrace();
}

void ctable::Initialize(TableControls& window) {
    Run(trace_, kObject, "Initialize", [&] {
        enabled_ = false;
        visible_ = true;
        controls_ = &window;
        board_ = std::make_unique<cboard>();
        board_->Initialize(this);
        kTable_ = &window.kTable;
        kTable_->SetBackColor(window.Window.BackColor());
        kTable_->SetBorderStyle(0);
        captured_ = std::make_unique<ccaptured>();
        captured_->Let_kCapturedLabel(1, &window.kCapturedLabel[1]);
        captured_->Let_kCapturedLabel(2, &window.kCapturedLabel[2]);
        // With orientation 1, label 1 is given colour 2 and label 2 colour 1.
        captured_->Let_ShowColor(1, BStatic::OppositeColor(orientation_));
        captured_->Let_ShowColor(2, orientation_);
        captured_->Let_Table(this);
        board_->Let_kBoard(&window.kBoard);
        // Index 0 is a1 and index 63 is h8; the square derives its name, rank, file and own colour
        // from the index.
        for (int16_t i = 0; i < 64; ++i) {
            csquare& square = *board_->Square(int32_t(i));
            square.Let_kBoardSquare(&element(window.kSquareLabel, i));
            square.Let_SquareIndex(i);
        }
        for (int16_t i = 0; i < 8; ++i) {
            ui::Label& file = element(window.kFileLabel, i);
            ui::Label& rank = element(window.kRankLabel, i);
            board_->Let_kFileLabel(i, &file);
            board_->Let_kRankLabel(i, &rank);
        }
        board_->Let_Orientation(1);
        board_->Let_BoardColor(ui::RGB(128, 0, 0));
        // This call already runs DrawControl, which uses the rank and file labels without checking
        // them, so it must follow the loops that bind them and the creation of the captured men.
        Let_ShowBoardLabels(true);
        // Raises the size from 0 to 18 and lays the table out again with labels and squares of
        // that size.
        Let_FontSize(18);
        initialised_ = true;
    });
}

void ctable::DrawControl() {
    Run(trace_, kObject, "DrawControl", [&] {
        ccaptured& captured = Need(captured_.get(), kObject);
        // Label 2 is on top for orientation 1 and label 1 for any other value, so orientation 3
        // stacks the strips as 2 does.
        ui::Label& top = Need(captured.Get_kCapturedLabel(orientation_ == 1 ? 2 : 1), kObject);
        ui::Label& bottom = Need(captured.Get_kCapturedLabel(orientation_ == 1 ? 1 : 2), kObject);
        top.Move(0, 0);
        // Taken from the upper strip at each layout, so values written by Let_BoardTop or
        // Let_BoardLeft last until the next DrawControl.
        board_top_ = top.Top() + top.Height();
        board_left_ = top.Left();
        cboard& board = Need(board_.get(), kObject);
        // The board lays itself out before its box is measured: both strips take their width from
        // kBoard, and the lower strip and the table take their height from it.
        board.DrawControls();
        ui::PictureBox& kBoard = Need(board.Get_kBoard(), kObject);
        kBoard.Move(board_left_, board_top_);
        // The lower strip follows the board where it stands now.
        bottom.Move(0, kBoard.Top() + kBoard.Height());
        top.SetWidth(kBoard.Width());
        bottom.SetWidth(kBoard.Width());
        for (int32_t i = 0; i < 8; ++i) {
            board.Get_kRankLabel(i)->SetVisible(show_board_labels_);
            board.Get_kFileLabel(i)->SetVisible(show_board_labels_);
        }
        ui::PictureBox& table = Need(kTable_, kObject);
        // The table keeps its own place and shrinks or grows to the stack: as wide as the board,
        // and as high as the lower edge of the bottom strip.
        table_width_ = kBoard.Width();
        table_height_ = bottom.Top() + bottom.Height();
        table.Move(table.Left(), table.Top(), table_width_, table_height_);
    });
}

void ctable::ResetHighlight() {
    Run(trace_, kObject, "ResetHighlight", [&] { Need(board_.get(), kObject).ResetHighlight(); });
}

int32_t ctable::random_x(int32_t n) {
    return Value(trace_, kObject, "random_x", [&] {
        // Pending window events run before the draw, so handlers can change the table during this
        // call.
        ui::DoEvents();
        // Rnd is at least 0 and below 1. For n = 64, a draw of 0 gives Int(1) = 1 and a draw of
        // 0.999 gives Int(64.936) = 64.
        return static_cast<int32_t>(kernel::vb::Int(kernel::vb::Rnd() * n + 1));
    });
}

int32_t ctable::RandomSquare() {
    return Value(trace_, kObject, "RandomSquare", [&] { return random_x(64) - 1; });
}

int32_t ctable::Get_TableColor() const {
    return Value(trace_, kObject, "Get_TableColor",
                 [&] { return Need(kTable_, kObject).BackColor(); });
}

void ctable::Let_TableColor(int32_t color) {
    Run(trace_, kObject, "Let_TableColor", [&] { Need(kTable_, kObject).SetBackColor(color); });
}

int32_t ctable::Get_BoardColor() const {
    return Value(trace_, kObject, "Get_BoardColor", [&] {
        // Reads the box itself, so the answer is the colour on the screen even when it was set
        // past the board object.
        return Need(Need(board_.get(), kObject).Get_kBoard(), kObject).BackColor();
    });
}

void ctable::Let_BoardColor(int32_t color) {
    // Writes to the box directly and leaves the colour stored in the board object as it was.
    Run(trace_, kObject, "Let_BoardColor",
        [&] { Need(Need(board_.get(), kObject).Get_kBoard(), kObject).SetBackColor(color); });
}

int32_t ctable::Get_LabelColor() const {
    return Value(trace_, kObject, "Get_LabelColor",
                 [&] { return Need(board_.get(), kObject).Get_LabelColor(); });
}

void ctable::Let_LabelColor(int32_t color) {
    Run(trace_, kObject, "Let_LabelColor",
        [&] { Need(board_.get(), kObject).Let_LabelColor(color); });
}

void ctable::Let_ShowCaptured(bool show) {
    Run(trace_, kObject, "Let_ShowCaptured", [&] {
        show_captured_ = show;
        Need(captured_.get(), kObject).Let_Visible(show);
    });
}

void ctable::Let_FontSize(int32_t size) {
    Run(trace_, kObject, "Let_FontSize", [&] {
        if (size <= 0) return;
        font_size_ = size;
        ui::PictureBox& table = Need(kTable_, kObject);
        // The table is hidden while strips and board change size one after the other. It comes
        // back according to visible_, so a table the caller had hidden stays hidden.
        table.SetVisible(false);
        Need(captured_.get(), kObject).Let_ManSize(size);
        Need(board_.get(), kObject).Let_ManSize(size);
        table.SetVisible(visible_);
        ui::DoEvents();
        DrawControl();
    });
}

void ctable::Let_Enabled(bool enabled) {
    Run(trace_, kObject, "Let_Enabled", [&] {
        enabled_ = enabled;
        // The flag is kept even without a box; Let_kTable applies it when one is bound.
        if (kTable_) kTable_->SetEnabled(enabled);
    });
}

void ctable::Let_Visible(bool visible) {
    Run(trace_, kObject, "Let_Visible", [&] {
        visible_ = visible;
        if (kTable_) kTable_->SetVisible(visible);
    });
}

void ctable::Let_kTable(ui::PictureBox* box) {
    Run(trace_, kObject, "Let_kTable", [&] {
        kTable_ = box;
        if (!box) return;
        box->SetVisible(visible_);
        box->SetEnabled(enabled_);
    });
}

void ctable::Let_ShowBoardLabels(bool show) {
    Run(trace_, kObject, "Let_ShowBoardLabels", [&] {
        show_board_labels_ = show;
        DrawControl();
    });
}

void ctable::Let_Orientation(int32_t orientation) {
    Run(trace_, kObject, "Let_Orientation", [&] {
        // Must compare before storing: writing the current value leaves the controls where they
        // are.
        if (orientation == orientation_) return;
        orientation_ = orientation;
        DrawControl();
    });
}

} // namespace boarddisplay
