/*
 * Builds the notation drill window and draws its board. The constructor sets fixed sizes and
 * fonts; load_board then connects the table to its controls and the flash timer and applies the
 * sizes from the settings, and the placing methods fit everything to the window. draw_board_after
 * reads a move from the game source and marks it on the position that follows. Since
 * let_events_run may see the window closed, callers have to stop when it returns false.
 */
#include "drills/notequiz/notationwindow.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/settingnumbers.h"
#include "drills/framework/cbasicdrill.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/fmdi.h"
#include "drills/notequiz/cpgnparse.h"
#include "drills/notequiz/fgame.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/menu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace notequiz {

namespace {

// A number from a settings text, or the default when the text is none (or far below zero).
double number_or(const std::string& text, double def) {
    std::string t = kernel::vb::Trim(text);
    if (t.empty()) return def;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // The whole text must be a number: "18pt" stops at the 'p' and gives the default, and so do
    // "inf" and "nan".
    if (end == t.c_str() || *end != '\0' || !std::isfinite(v) || v < BGenUtil::kLowestSettingNumber)
        return def;
    return v;
}

} // namespace

// "12.5" is rounded to 13, "200" is held to 48 and "3" raised to 8.
int32_t ReadControlFontSize() {
    double v = number_or(BGenUtil::IniRead("App", "ControlFontSize", "18"), 18);
    // Held to the range before it is rounded: a huge number fits no 32 bits.
    return int32_t(std::lround(std::clamp(v, double(kMinManSize), double(kMaxManSize))));
}

// 0 stands for "not set": resize_an_controls leaves the controls alone when either size is 0.
float ReadTextSize(const char* key) {
    double v = number_or(BGenUtil::IniRead("App", key, "0"), 0);
    return v > 0 && v < 100000 ? float(v) : 0.0f;
}

NotationWindow::NotationWindow(std::string name) : DrillWindow(std::move(name)) {
    xtime_.Let_DrillForm(this);
    SetControlBox(false);
    SetKeyPreview(true);
    SetCaption("Drill 01");
    SetDesignSize(10755, 6480);
    tc.kTable.Move(6720, 120, 4095, 3735);
    // Flashing squares change every half second. The timer starts switched off, as there is no
    // table to flash until load_board has run.
    kFlashTimer.SetInterval(500);
    kFlashTimer.SetEnabled(false);
    kFlashTimer.OnTimer = [this] { table_.FlashSquares(); };
    for (ui::Control* c :
         {static_cast<ui::Control*>(&kANLabel), static_cast<ui::Control*>(&kANText)}) {
        c->SetFontName("Courier New");
        c->SetFontSize(24);
        c->SetFontBold(true);
    }
    kANText.Move(3960, 960, 975, 495);
    kANText.SetText("a1");
    kANLabel.Move(3960, 480, 975, 495);
    kANLabel.SetAlignment(ui::vbCenter);
    kANLabel.SetBackStyle(0);
    kANLabel.SetCaption("a1");
    kPromptLabel.Move(6600, 5640, 2175, 615);
    kPromptLabel.SetFontName("Arial");
    kPromptLabel.SetFontSize(8.25f);
    kPromptLabel.SetFontBold(true);
    kPromptLabel.SetWordWrap(true);
    kPromptLabel.SetBackStyle(0);
}

NotationWindow::~NotationWindow() = default;

// Null when there is no drill or when its descriptor is not a cbasicdrill, so callers must test
// the result.
drills::cbasicdrill* NotationWindow::drill() const {
    return dynamic_cast<drills::cbasicdrill*>(Drill());
}

fgame& NotationWindow::game() const {
    fgame* g = GameSource();
    // Error 91 is raised here, under the window's name, instead of following a null pointer.
    if (!g) kernel::Raise(91, Name().c_str(), "Object variable or With block variable not set");
    return *g;
}

int32_t NotationWindow::LoadPoints() {
    frame::Traced(Name().c_str(), "LoadPoints", [&] {
        if (Drill()) scores_.Initialize(Drill()->DrillId());
    });
    return 0;
}

void NotationWindow::prompt(const std::string& text) {
    kPromptLabel.SetCaption(text);
}

// The order matters: the table needs its controls before it can be drawn, and control_font_size_
// must be read before the two resize steps use it.
void NotationWindow::load_board() {
    if (Drill()) SetCaption(Drill()->MenuCaption());
    kANLabel.SetBorderStyle(0);
    kANLabel.SetVisible(false);
    kANLabel.SetCaption("");
    kANLabel.SetForeColor(0);
    kANText.SetText("");
    kANText.SetVisible(true);
    table_.Initialize(tc, kFlashTimer);
    table_.DrawControl();
    // Five pixels in twips; at 15 twips to the pixel that is 75, the value margin_ starts with.
    margin_ = 5 * Globals::TwipsPerPixelX;
    control_font_size_ = ReadControlFontSize();
    resize_an_controls();
    resize_board();
    kPromptLabel.SetBorderStyle(0);
}

void NotationWindow::resize_an_controls() {
    float height = ReadTextSize("TextHeight"), width = ReadTextSize("TextWidth");
    if (height <= 0 || width <= 0) return;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&kANLabel), static_cast<ui::Control*>(&kANText)}) {
        c->SetFontSize(float(control_font_size_));
        c->Move(c->Left(), c->Top(), width, height);
    }
}

void NotationWindow::resize_board() {
    table_.Let_FontSize(control_font_size_);
    table_.DrawControl();
}

// The table goes first because the box is placed from it and the label from the box. With a scale
// width of 10755, a margin of 75 and a table 4095 wide, the table starts at 6585 and a box 975
// wide at 5535.
void NotationWindow::position_controls() {
    float w = ScaleWidth(), m = margin_;
    ui::PictureBox& t = tc.kTable;
    t.Move(w - t.Width() - m, m);
    kANText.Move(t.Left() - kANText.Width() - m, t.Top() + (t.Height() - kANText.Height()) / 2);
    kANLabel.Move(kANText.Left(), kANText.Top() + kANText.Height());
}

void NotationWindow::place_panel(ui::Control& panel) {
    float w = ScaleWidth(), h = ScaleHeight(), m = margin_;
    panel.Move(m, h - panel.Height() - m);
    float x = panel.Left() + panel.Width() + m;
    // The message area lines up with the panel's lower edge. In a narrow window the space left can
    // fall below zero, so the width is held at 0.
    kPromptLabel.Move(x, panel.Top() + panel.Height() - kPromptLabel.Height(),
                      std::max(0.0f, w - x - m));
}

bool NotationWindow::frame_minimised() const {
    return drills::MainFrame() && drills::MainFrame()->WindowState() == ui::vbMinimized;
}

void NotationWindow::draw_board_after(int32_t index) {
    fgame& g = game();
    table_.ResetHighlight();
    table_.Let_BoardImage(g.Get_AfterImage(index));
    std::string from = g.Get_FromSquare(index), to = g.Get_ToSquare(index);
    int32_t mover = g.Get_ColorToMove(index);
    cpgnparse move;
    move.ParsePgn(g.Get_PGNMove(index));
    for (const std::string& s : {from, to})
        if (csquare* sq = table_.Square(s)) sq->HighlightSquare(kGreen);
    if (move.Get_IsCapture()) {
        if (ccaptured* strip = table_.Captured(mover == 1 ? 1 : 2)) strip->Highlight(kGreen);
        // The pawn taken en passant stood on the file of the to-square and the rank of the
        // from-square: e5 to d6 gives d5. It is drawn there dimmed, since the position after the
        // move no longer has it. The size test protects the two substr calls from short names.
        if (move.Get_IsEP() && from.size() == 2 && to.size() == 2) {
            if (csquare* sq = table_.Square(to.substr(0, 1) + from.substr(1, 1))) {
                sq->Let_Man(mover == 1 ? "p" : "P");
                sq->DimMan();
            }
        }
    }
    // The piece on the last rank no longer shows what moved, so the pawn is drawn dimmed on the
    // square it left.
    if (move.Get_IsPromote()) {
        if (csquare* sq = table_.Square(from)) {
            sq->Let_Man(mover == 1 ? "P" : "p");
            sq->DimMan();
        }
    }
    // The king of the side that did not move, looked up in the new position, so the board image
    // must be set before this.
    std::string king = table_.KingSquare(mover == 1 ? 2 : 1);
    if (move.Get_IsCheck())
        if (csquare* sq = table_.Square(king)) sq->HighlightSquare(kMagenta);
    // Comes after the check mark so that red is laid last when a move is flagged as both check and
    // mate.
    if (move.Get_IsMate())
        if (csquare* sq = table_.Square(king)) sq->HighlightSquare(kRed);
}

void NotationWindow::mark_done() {
    drills::DrillDescriptor* d = Drill();
    if (!d) return;
    BGenUtil::IniWrite(d->DrillId(), "Checked", true);
    if (d->MenuItem()) d->MenuItem()->SetChecked(true);
}

// Events that run here may close the window; closed_ is read only afterwards so that this is
// noticed.
bool NotationWindow::let_events_run() {
    ui::DoEvents();
    return !closed_;
}

} // namespace notequiz
