/*
 * Builds, resizes and lays out the question square and the answer array, and steps the phases for
 * the windows derived from it. load_shapes must run first, as the board and question square do not
 * exist before it. After that new_question fills both and advance_xtime moves the sequencer.
 * free_shapes sets closed_, which let_events_run and advance_xtime check, so that code still
 * running when the window goes can stop.
 */
#include "drills/patternquiz/shapewindow.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "drills/framework/cbasicdrill.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/drillsettings.h"
#include "drills/framework/fmdi.h"
#include "drills/patternquiz/bxy.h"
#include "drills/patternquiz/cprdrill.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/menu.h"

#include <algorithm>

namespace patternquiz {
namespace {

constexpr int32_t kDefaultSquareSize = 1200;

} // namespace

ShapeWindow::ShapeWindow(std::string name) : DrillWindow(std::move(name)) {
    xtime_.Let_DrillForm(this);
    SetControlBox(false);
    kQSquare.Move(120, 120, 855, 735);
    kQSquare.SetDrawWidth(2);
    kQSquare.SetVisible(false);
    kBoard.SetBorderStyle(0);
    kSquare[0].Move(0, 0, 1335, 1335);
    kSquare[0].SetDrawWidth(2);
    // The handler is set on box 0 and is told the index of the box clicked; load_shapes sets none
    // for the boxes it adds.
    kSquare[0].OnClick = [this](int16_t index) { kSquare_Click(index); };
    kPromptLabel.SetWordWrap(true);
    kPromptLabel.SetFontName("Arial");
    kPromptLabel.SetFontSize(8.25f);
    kPromptLabel.SetBorderStyle(0);
}

ShapeWindow::~ShapeWindow() = default;

// Null when the window has no descriptor or one of another kind; advance_xtime tests for that.
drills::cbasicdrill* ShapeWindow::drill() const {
    return dynamic_cast<drills::cbasicdrill*>(Drill());
}

cprdrill* ShapeWindow::pattern() const {
    return dynamic_cast<cprdrill*>(Drill());
}

int32_t ShapeWindow::WithRemainder(int32_t size) {
    int32_t t = kernel::vb::CLng(Globals::TwipsPerPixelX);
    return t > 0 ? size + size % t : size;
}

// The upper limit is an eighth of the screen's height but never less than the default: a height of
// 16200 twips allows 2025, while 7200 would give 900 and so allows 1200.
int32_t ShapeWindow::ReadSquareSize() {
    std::string size = BGenUtil::IniRead("App", "SquareSize", "");
    if (size.empty()) size = BGenUtil::IniRead("Squares", "Size", kDefaultSquareSize);
    // Eight squares of a side beyond the screen's height would not show.
    const int32_t most = std::max(kDefaultSquareSize, int32_t(ui::Screen().Height() / 8));
    return WithRemainder(drills::LongFromText(size, kDefaultSquareSize, 1, most));
}

void ShapeWindow::prompt(const std::string& text) {
    kPromptLabel.SetCaption(text);
}

void ShapeWindow::load_shapes(int32_t squareSize) {
    // Five pixels in twips; at 15 twips a pixel that is 75.
    margin_ = 5 * Globals::TwipsPerPixelX;
    square_size_ = squareSize;
    kSquare[0].Move(kSquare[0].Left(), kSquare[0].Top(), float(square_size_), float(square_size_));
    // The tables depend on the side of a square, so they are loaded before anything is drawn at
    // that size.
    BXY::load_xy_tables(float(square_size_));
    board_ = std::make_unique<carray>();
    board_->Let_kBoard(&kBoard);
    for (int16_t i = 0; i < 64; ++i) {
        // Box 0 exists from the start and serves as the pattern; boxes 1 to 63 are created here.
        if (i > 0) {
            ui::PictureBox& box = kSquare.Load(i);
            box.SetDrawWidth(kSquare[0].DrawWidth());
            box.Move(0, 0, float(square_size_), float(square_size_));
        }
        board_->Get_Square(i).Let_kSquare(&kSquare[i]);
    }
    qsquare_ = std::make_unique<csquare>();
    // The question square belongs to no board, so the board's drawing and releasing do not cover
    // it. That is why resize_squares, new_question and free_shapes handle it separately.
    qsquare_->Let_Board(nullptr);
    qsquare_->Let_kSquare(&kQSquare);
    kQSquare.Move(kQSquare.Left(), kQSquare.Top(), float(square_size_), float(square_size_));
    kQSquare.SetVisible(false);
}

void ShapeWindow::resize_squares(int32_t squareSize) {
    square_size_ = squareSize;
    auto side = float(square_size_);
    kSquare[0].Move(kSquare[0].Left(), kSquare[0].Top(), side, side);
    // The tables must match the new side before the grid and the shapes are drawn again, or they
    // would be drawn for the old one.
    BXY::load_xy_tables(kSquare[0].Width());
    kQSquare.Move(kQSquare.Left(), kQSquare.Top(), side, side);
    for (int16_t i = 1; i < 64; ++i)
        kSquare[i].Move(kSquare[i].Left(), kSquare[i].Top(), side, side);
    board_->DrawBoard();
    board_->SizeBoard();
    board_->DrawShapes();
    qsquare_->DrawShape();
}

// The order matters: the shapes are loaded before the target is chosen, because the question
// square takes its shape from the target square. The answer square is left alone, so callers reset
// it themselves, as fprs01::StartQTime does.
void ShapeWindow::new_question(bool rotate, bool fixedTarget) {
    board_->LoadShapes();
    kernel::vb::Randomize();
    board_->ResetHighlight();
    board_->DrawShapes();
    target_square_ = fixedTarget ? 0 : board_->RandomSquare();
    qsquare_->Let_Shape(board_->Get_Square(target_square_).Get_Shape());
    qsquare_->Let_Orientation(rotate ? BXY::random_orientation() : 0);
    qsquare_->DrawShape();
}

void ShapeWindow::free_shapes() {
    // Set before anything is released, so a step that checks it does not go on to use emptied
    // shapes.
    closed_ = true;
    if (qsquare_) qsquare_->FreeObjects();
    if (board_) board_->FreeObjects();
    // The objects themselves stay until the window goes: a step that is still running
    // finds them, empty, and stops at its next check.
}

// The events run here can include the unloading of this very window. After false a caller should
// return without touching its controls.
bool ShapeWindow::let_events_run() {
    ui::DoEvents();
    return !closed_;
}

void ShapeWindow::advance_xtime() {
    xtime_.Advance();
    // A phase step may itself have let events run and the window close, in which case CanExit is
    // left as it is.
    if (closed_) return;
    if (auto* d = drill()) d->SetCanExit(can_exit_in(xtime_.Get_XTime()));
}

void ShapeWindow::mark_done() {
    drills::DrillDescriptor* d = Drill();
    if (!d) return;
    BGenUtil::IniWrite(d->DrillId(), "Checked", true);
    // The setting is stored even when the drill has no menu item to tick.
    if (d->MenuItem()) d->MenuItem()->SetChecked(true);
}

void ShapeWindow::place_controls(ui::Control& panel) {
    float w = ScaleWidth(), h = ScaleHeight(), m = margin_;
    // With a width of 8970, an array 4335 wide and a margin of 75, the array starts at 4560.
    kBoard.Move(w - kBoard.Width() - m, m);
    kQSquare.Move(m, m);
    // In a window lower than the panel the top stays at 0, so the panel is cut off at the bottom.
    // The message area likewise shrinks to width 0 and never goes negative.
    panel.Move(m, std::max(0.0f, h - panel.Height() - m));
    float x = panel.Left() + panel.Width() + m;
    kPromptLabel.Move(x, panel.Top() + panel.Height() - kPromptLabel.Height(),
                      std::max(0.0f, w - x - m));
}

// Without a main frame the answer is false, and the layout goes ahead.
bool ShapeWindow::frame_minimised() const {
    return drills::MainFrame() && drills::MainFrame()->WindowState() == ui::vbMinimized;
}

} // namespace patternquiz
