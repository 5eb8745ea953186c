/*
 * Sets up the main window, connects its controls and menus to handlers, lays out its two panes and
 * keeps its placement between runs. The constructor gives the controls their look and wiring;
 * Form_Load later restores the placement, makes the options window and does the first layout. The
 * divider's place is held as a fraction of the inner width, so resizing and dragging both end in
 * divider_move. Closing unloads the other windows, writes the placement and ends the program.
 */
#include "programs/gamesieve/fmain.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/settingnumbers.h"
#include "common/window/bgenutil_window.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/fabout.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/gamesieve/ffilter.h"
#include "programs/gamesieve/fpgn.h"
#include "programs/gamesieve/scan/inibool.h"
#include "ui/app.h"

#include <algorithm>
#include <cmath>

namespace gamesieve {
namespace {

constexpr const char* kObject = "fMain";

// The returned handler holds its own copy of the body but only the pointer to the procedure name,
// so pass a string literal or something else that outlives the control.
template <class F> auto traced(const char* procedure, F&& body) {
    return [procedure, body] { frame::Traced(kObject, procedure, body); };
}

} // namespace

// Only references to the three windows are kept. options_ stays null until Form_Load has run, so
// Options() may not be called before the window is loaded.
fMain::fMain(fPgn& pgn, diagram::fDiagram& board, ffilter& filter)
    : ui::Form("fMain"), pgn_(pgn), board_(board), filter_(filter) {
    EditorProgram = BGenUtil::PathJoin(Globals::AppFolder, "gamescribe");
    design();
    wire();
}

fMain::~fMain() = default;

void fMain::design() {
    SetDesignSize(9000, 6000);
    kFileListLabel.SetCaption("Files to scan");
    kFileListLabel.SetAlignment(ui::vbCenter);
    kFileList.SetFontName("Courier New");
    kFileList.SetFontSize(9.75f);
    kResultsListLabel.SetCaption("Scan Results");
    kResultsListLabel.SetAlignment(ui::vbCenter);
    kDivider.SetBackColor(0x00808000);
    kDivider.SetMousePointer(ui::vbSizeWE);
    kBeginScanButton.SetCaption("Begin Scan");
    kBeginScanButton.Move(0, 0, 1300, 375);
    kCancelButton.SetCaption("Cancel");
    kCancelButton.Move(0, 0, 1300, 375);
    kProgress1.Move(0, 0, 1000, 135);
    kProgress2.Move(0, 0, 1000, 135);
    kCountLabel.SetFontName("Courier New");
    kCountLabel.SetFontSize(8.25f);
    kETCLabel.SetFontName("Courier New");
    kETCLabel.SetFontSize(8.25f);
    kFileListLabel.Move(0, 0, 2000, 255);
    kResultsListLabel.Move(0, 0, 2000, 255);
    mnuF.SetCaption("&File");
    mnuFS.SetCaption("&Select ...");
    mnuFR.SetCaption("Save &Report As...");
    mnuFL1.SetCaption("-");
    mnuFX.SetCaption("E&xit");
    mnuO.SetCaption("&Options");
    mnuOA.SetCaption("&Autosave scan results");
    mnuOS.SetCaption("&Scan options");
    mnuH.SetCaption("&Help");
    mnuHC.SetCaption("&Contents");
    mnuHL1.SetCaption("-");
    mnuHa.SetCaption("&About");
}

void fMain::wire() {
    OnLoad = traced("Form_Load", [this] { Form_Load(); });
    OnResize = traced("Form_Resize", [this] { Form_Resize(); });
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced(kObject, "Form_QueryUnload", [&] { Form_QueryUnload(); });
    };
    kBeginScanButton.OnClick =
        traced("kBeginScanButton_Click", [this] { kBeginScanButton_Click(); });
    kCancelButton.OnClick = traced("kCancelButton_Click", [this] { kCancelButton_Click(); });
    kFileList.OnClick = [this] { kFileList_Click(); };
    kResultsList.OnClick = [this] { kResultsList_Click(); };
    kFileList.OnDblClick = traced("kFileList_DblClick", [this] { kFileList_DblClick(); });
    kResultsList.OnDblClick = traced("kResultsList_DblClick", [this] { kResultsList_DblClick(); });
    // Only the left button starts a drag, while the release of whichever button ends it.
    kDivider.OnMouseDown = [this](int16_t button, int16_t, float, float) {
        if (button == ui::vbLeftButton) dragging_ = true;
    };
    kDivider.OnMouseUp = [this](int16_t, int16_t, float, float) { dragging_ = false; };
    kDivider.OnMouseMove = [this](int16_t, int16_t, float x, float) { kDivider_MouseMove(x); };
    mnuFS.OnClick = traced("mnuFS_Click", [this] { mnuFS_Click(); });
    mnuFR.OnClick = traced("mnuFR_Click", [this] { mnuFR_Click(); });
    mnuFX.OnClick = traced("mnuFX_Click", [this] { Unload(); });
    mnuOA.OnClick = traced("mnuOA_Click", [this] { mnuOA_Click(); });
    // The handler reads options_ at the click, not at wiring time, when it is still null.
    mnuOS.OnClick = traced("mnuOS_Click", [this] { options_->ShowOptionsWindow(); });
    mnuHC.OnClick = traced("mnuHC_Click", [] { frame::HelpObject().ShowAppContents(); });
    mnuHa.OnClick = traced("mnuHa_Click", [] {
        frame::fabout about;
        about.Load();
        about.Show(ui::vbModal);
        if (about.Loaded()) about.Unload();
    });
}

void fMain::set_editor_option() {
    autosave_ = IniBool("Options", "Autosave", true);
    mnuOA.SetChecked(autosave_);
}

// The menu's check mark, autosave_ and the stored setting change together. kBeginScanButton_Click
// reads autosave_ after the scan, so a change made during a scan already counts for that scan's
// report.
void fMain::mnuOA_Click() {
    autosave_ = !mnuOA.Checked();
    mnuOA.SetChecked(autosave_);
    BGenUtil::IniWrite("Options", "Autosave", autosave_);
}

void fMain::Form_Load() {
    // Three pixels in twips: at 15 twips per pixel this gives 45.
    margin_ = 3 * ui::Screen().TwipsPerPixelX();
    const float sw = ui::Screen().Width(), sh = ui::Screen().Height();
    int16_t state = ui::vbNormal;
    float left = 0, top = 0, width = 0, height = 0;
    // The stored entry is looked for first, so a first start goes to the default below: 60% of the
    // screen, centred. A screen 20000 wide gives a width of 12000 and a left edge of 4000.
    bool restored =
        !BGenUtil::IniRead("WindowStates", "fMain", "").empty() &&
        BGenUtil::RestoreWindowStateOf("fMain", sw, sh, state, left, top, width, height);
    if (!restored) {
        state = ui::vbNormal;
        width = 0.6f * sw;
        height = 0.6f * sh;
        left = (sw - width) / 2;
        top = (sh - height) / 2;
    }
    set_editor_option();
    kFileListLabel.SetBorderStyle(0);
    kResultsListLabel.SetBorderStyle(0);
    kDivider.SetCaption("");
    kDivider.SetWidth(5 * ui::Screen().TwipsPerPixelX());
    fraction_ = BGenUtil::IniReadSingle("MainWindow", "DividerPercent", 0.4f, 0, 1);
    // Recorded before the window state is set, because Form_Resize notes the placement only in the
    // normal state. A window that opens maximized and is closed that way still saves its normal
    // rectangle.
    left_ = left, top_ = top, width_ = width, height_ = height;
    Move(left, top, width, height);
    SetWindowState(state);
    bar1_.Let_Progress(kProgress1);
    bar1_.Let_BarColor(0xC80000); // RGB(0, 0, 200)
    kProgress1.SetVisible(true);
    bar2_.Let_Progress(kProgress2);
    bar2_.Let_BarColor(0x00C800); // RGB(0, 200, 0)
    kProgress2.SetVisible(false);
    options_ = std::make_unique<foptions>();
    // These callbacks give the options window its way to the board and the filter dialog. They are
    // in place before Load, so its load code can already use them.
    options_->SearchImage = [this] { return board_.BoardImage(); };
    options_->IsDefaultBoard = [this] { return board_.IsDefaultBoard(); };
    options_->ShowDiagram = [this] { board_.ShowDiagram(); };
    options_->ShowFilter = [this] { filter_.ShowDialog(); };
    options_->Load();
    for (ui::Label* label : {&kETCLabel, &kCountLabel}) {
        label->SetBorderStyle(0);
        // The sample is one character longer than the longest text calc_etc writes, such as "ETC:
        // 12:34pm ". For the count label only the height matters, as divider_move sets its width.
        BGenUtil::FitLabel(*label, "ETC: xx:xx:am ");
        label->SetCaption("");
    }
    std::string folder = BGenUtil::IniReadPath("Paths", "PGNPath", Globals::AppFolder);
    if (!BGenUtil::FolderExists(folder)) folder = Globals::AppFolder;
    pgn_.kFileList.SetPath(folder);
    // Begin Scan stays off until mnuFS_Click has files in the list, and the report item until a
    // scan has left result lines.
    kBeginScanButton.SetEnabled(false);
    kCancelButton.SetEnabled(false);
    mnuFR.SetEnabled(false);
    // Called here once the margin, the divider fraction and the label heights that the layout
    // reads are all set.
    Form_Resize();
}

// Places the left column from the bottom up: the estimate, the buttons above it, then the file
// list in the space left under its heading. The list keeps its width here; divider_move sets it
// afterwards.
void fMain::Form_Resize() {
    const float m = margin_;
    const bool minimized = WindowState() == ui::vbMinimized;
    if (!minimized) {
        kETCLabel.Move(m, ScaleHeight() - kETCLabel.Height() - m);
        kBeginScanButton.Move(m, kETCLabel.Top() - kBeginScanButton.Height() - m);
        kCancelButton.Move(m + kBeginScanButton.Width() + m, kBeginScanButton.Top());
        kFileListLabel.Move(m, 0);
        const float headingBottom = kFileListLabel.Top() + kFileListLabel.Height();
        kFileList.Move(m, headingBottom, kFileList.Width(),
                       std::max(0.0f, kBeginScanButton.Top() - headingBottom - m));
    }
    // A maximized or minimized window leaves these four alone, so they keep the last normal
    // placement for Form_QueryUnload to save.
    if (WindowState() == ui::vbNormal)
        left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
    // Puts the title back after show_count has written the scan's percentage into it while the
    // window was minimized. The space after \x99 also ends the hex escape; a following hex digit
    // would be read as part of it.
    if (!minimized) SetCaption("Orvanta\x99 PGN Scan Utility");
    kDivider.Move(kDivider.Left(), 0, kDivider.Width(), ScaleHeight());
    divider_move();
}

// Works out both panes from fraction_. With an inner width of 9000, a fraction of 0.4, a margin of
// 45 and a divider 75 wide, the divider stands at 3600, the file list is 3510 wide, and the
// results start at 3720 and are 5235 wide.
void fMain::divider_move() {
    const float m = margin_, cw = ScaleWidth(), ch = ScaleHeight();
    kDivider.SetLeft(cw * fraction_);
    const float d = kDivider.Left();
    if (d - m > 5) kFileListLabel.SetWidth(d - m);
    const float headingBottom = kFileListLabel.Top() + kFileListLabel.Height();
    // With no width left between the margins the list is hidden, as it can't be given a zero or
    // negative width.
    if (d - 2 * m > 0) {
        kFileList.Move(m, headingBottom, d - 2 * m, kFileList.Height());
        kFileList.SetVisible(true);
    } else {
        kFileList.SetVisible(false);
    }
    const float x = d + kDivider.Width() + m, w = cw - x - m;
    if (w > 0 && ch > 0) {
        kResultsListLabel.Move(x, 0, w);
        // Stacked upwards from the bottom edge, each place taken from the one before, so the order
        // matters: count, file bar, run bar, and the list gets the rest.
        kCountLabel.Move(x, ch - kCountLabel.Height(), w);
        kProgress2.Move(x, kCountLabel.Top() - kProgress2.Height(), w);
        kProgress1.Move(x, kProgress2.Top() - kProgress1.Height(), w);
        const float top = kResultsListLabel.Top() + kResultsListLabel.Height();
        kResultsList.Move(x, top, w, std::max(0.0f, kProgress1.Top() - top));
        bar1_.ShowProgress();
        bar2_.ShowProgress();
        kResultsList.SetVisible(true);
    } else {
        kResultsList.SetVisible(false);
    }
}

// x counts from the divider's own left edge, so adding Left() gives the place in the window.
// moving_ keeps out a mouse move that arrives while the divider is being moved.
void fMain::kDivider_MouseMove(float x) {
    if (!dragging_ || moving_) return;
    moving_ = true;
    const float candidate = kDivider.Left() + x, cw = ScaleWidth(), dw = kDivider.Width();
    // A place within two divider widths of either edge is ignored, not clamped: with a divider 75
    // wide in 9000, only places between 150 and 8850 count.
    if (candidate > 2 * dw && candidate < cw - 2 * dw && cw > 0) {
        fraction_ = candidate / cw;
        divider_move();
    }
    moving_ = false;
}

void fMain::Form_QueryUnload() {
    auto unload = [](ui::Form& f) {
        if (f.Loaded()) f.Unload();
        ui::DoEvents();
    };
    unload(board_);
    unload(filter_);
    // Null when the window closes without Form_Load having run.
    if (options_) unload(*options_);
    // Form_Resize does not see a window that was only moved, so the placement is taken once more
    // before saving.
    if (WindowState() == ui::vbNormal)
        left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
    BGenUtil::SaveWindowState(*this, WindowState(), int32_t(std::lround(left_)),
                              int32_t(std::lround(top_)), int32_t(std::lround(width_)),
                              int32_t(std::lround(height_)));
    BGenUtil::IniWrite("MainWindow", "DividerPercent", double(fraction_));
    frame::HelpObject().HelpQuit();
    // Closing ends the program at once, in a scan too: the hidden editor window would keep
    // it running, and a scan must not go on without its window.
    cancel_ = true;
    frame::EndProgram();
}

} // namespace gamesieve
