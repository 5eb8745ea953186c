/*
 * Offers the files of a folder for multiple selection and keeps the chosen names in members,
 * readable after the window is hidden. The title has to be set before Let_Path, since that call
 * loads the window and loading copies the title to the caption. Choosing a drive moves the folder
 * list, which in turn moves the file list and path_. The layout right and left of the divider
 * follows from fraction_, which dragging changes and unloading saves.
 */
#include "programs/editor/dialogs/fselfiles.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "kernel/runtime_error.h"
#include "programs/editor/dialogs/fgetpath.h"
#include "programs/editor/settings.h"
#include "ui/app.h"

#include <filesystem>

namespace editor {

fselfiles::fselfiles() : fselfiles("fselfiles", true) {}

fselfiles::fselfiles(const std::string& name, bool honourOnTop)
    : ui::Form(name), honour_on_top_(honourOnTop) {
    SetMinButton(false);
    SetDesignSize(6375, 4605);
    kDrive.Move(0, 0, 2000, 315);
    kPattern.Move(0, 0, 2000, 315);
    kFileList.SetMultiSelect(ui::vbMultiSelectExtended);
    kDivider.SetBackColor(ui::RGB(0, 128, 128));
    kDivider.SetMousePointer(ui::vbSizeWE);
    for (ui::CommandButton* b :
         {&kSelectAllButton, &kDeselectAllButton, &kContinueButton, &kCancelButton})
        b->Move(0, 0, 1215, 375);
    kSelectAllButton.SetCaption("Select All");
    kDeselectAllButton.SetCaption("Deselect All");
    kContinueButton.SetCaption("Continue");
    kContinueButton.SetDefault(true);
    kCancelButton.SetCaption("Cancel");
    kCancelButton.SetCancel(true);

    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnUnload = [this](int16_t&) { Form_Unload(); };
    kPattern.OnClick = [this] {
        kFileList.SetPattern(kPattern.ListIndex() == 1 ? "*.*" : "*.pgn;*.ovb");
        BGenUtil::IniWrite("SelectWindow", "Pattern", kPattern.ListIndex());
    };
    kDrive.OnChange = [this] {
        try {
            kDirList.SetPath(kDrive.Drive());
        } catch (const kernel::RuntimeError&) {
        }
    };
    kDirList.OnChange = [this] {
        path_ = kDirList.Path();
        try {
            kFileList.SetPath(path_);
        } catch (const kernel::RuntimeError&) {
        }
    };
    // Continue is open only while at least one file is selected.
    kFileList.OnClick = [this] { kContinueButton.SetEnabled(kFileList.SelCount() > 0); };
    kSelectAllButton.OnClick = [this] { select_all(true); };
    kDeselectAllButton.OnClick = [this] { select_all(false); };
    kContinueButton.OnClick = [this] {
        // Entry 0 is an empty filler so that names count from 1: three chosen files make four
        // entries, and Get_Files gives 3.
        files_.assign(1, "");
        for (int32_t i = 0; i < kFileList.ListCount(); ++i)
            if (kFileList.Selected(i)) files_.push_back(kFileList.List(i));
        // cancelled_ starts as true and is cleared only here, so Cancel and the close box have
        // nothing to set.
        cancelled_ = false;
        Hide();
    };
    kCancelButton.OnClick = [this] { Hide(); };
    kDivider.OnMouseDown = [this](int16_t b, int16_t, float, float) {
        if (b == ui::vbLeftButton) dragging_ = true;
    };
    kDivider.OnMouseUp = [this](int16_t, int16_t, float, float) { dragging_ = false; };
    kDivider.OnMouseMove = [this](int16_t, int16_t, float x, float) { kDivider_MouseMove(x); };
}

void fselfiles::Let_Path(const std::string& folder) {
    Load();
    std::string f = BGenUtil::Trim(folder);
    if (!BGenUtil::FolderExists(f)) {
        // With an error code, a failing current_path gives an empty path and does not throw.
        std::error_code ec;
        f = std::filesystem::current_path(ec).string();
    }
    try {
        kDrive.SetDrive(DriveOf(kDrive, f));
    } catch (const kernel::RuntimeError&) {
    }
    kDirList.SetPath(f);
    // The path is read back from the folder list, so path_ holds the form the list gives it.
    path_ = kDirList.Path();
    try {
        kFileList.SetPath(path_);
    } catch (const kernel::RuntimeError&) {
    }
}

void fselfiles::Form_Load() {
    if (honour_on_top_) frame::HonourAlwaysOnTop(*this);
    margin_ = 3 * Globals::TwipsPerPixelX;
    if (!place_.Read(*this)) {
        place_.State = ui::vbNormal;
        place_.Width = 6375;
        place_.Height = 4605;
        place_.Left = (ui::Screen().Width() - place_.Width) / 2;
        place_.Top = (ui::Screen().Height() - place_.Height) / 2;
    }
    SetCaption(title_);
    kPattern.Clear();
    kPattern.AddItem("*.pgn;*.ovb");
    kPattern.AddItem("*.*");
    // Setting the index runs the click handler of kPattern, which gives the file list its pattern.
    // Stored values other than 1 select the first entry.
    kPattern.SetListIndex(ReadLong("SelectWindow", "Pattern", 0) == 1 ? 1 : 0);
    kDivider.SetCaption("");
    kDivider.Move(0, 0, 5 * Globals::TwipsPerPixelX, kDivider.Height());
    fraction_ = ReadSingle("SelectWindow", "DividerPercent", 0.4f);
    // Written as a negated range so that a NaN from the settings also falls back to 0.4.
    if (!(fraction_ > 0.05f && fraction_ < 0.95f)) fraction_ = 0.4f;
    // margin_ and fraction_ are set by now, because the resize that follows a move lays out the
    // controls from them.
    Move(place_.Left, place_.Top, place_.Width, place_.Height);
    SetWindowState(place_.State);
    kContinueButton.SetEnabled(false);
}

void fselfiles::Form_Resize() {
    place_.Note(*this);
    float m = margin_, H = ScaleHeight();
    auto pos = [](float v) { return v < 0 ? 0.f : v; };
    // The bottom buttons are placed before divider_move, which measures the lists against their
    // top.
    kContinueButton.Move(m, pos(H - kContinueButton.Height() - m));
    kCancelButton.Move(m + kContinueButton.Width() + m, kContinueButton.Top());
    kDivider.Move(kDivider.Left(), 0, kDivider.Width(), H);
    divider_move();
}

void fselfiles::divider_move() {
    float m = margin_, W = ScaleWidth();
    auto pos = [](float v) { return v < 0 ? 0.f : v; };
    // With a width of 6000 and a fraction of 0.4 the divider stands at 2400. If it is 75 wide and
    // the margin is 45, the right-hand controls begin at 2520.
    float d = W * fraction_;
    kDivider.Move(d);
    kDrive.Move(m, m, pos(d - m), kDrive.Height());
    float dirTop = m + kDrive.Height();
    kDirList.Move(m, dirTop, pos(d - m), pos(kContinueButton.Top() - m - dirTop));
    float r = d + kDivider.Width() + m;
    kSelectAllButton.Move(r, kContinueButton.Top());
    kDeselectAllButton.Move(r + kSelectAllButton.Width() + m, kContinueButton.Top());
    kPattern.Move(r, m, pos(W - r - m), kPattern.Height());
    float listTop = m + kPattern.Height();
    kFileList.Move(r, listTop, pos(W - r - m), pos(kSelectAllButton.Top() - m - listTop));
}

void fselfiles::kDivider_MouseMove(float x) {
    // Moving the divider under the mouse can bring another mouse move; moving_ keeps that one from
    // nesting.
    if (!dragging_ || moving_) return;
    moving_ = true;
    float p = kDivider.Left() + x, w = kDivider.Width(), W = ScaleWidth();
    // x is measured from the divider's own left edge, so p is its new place in the window. It must
    // stay more than two divider widths from either side: for 75 in 6000, between 150 and 5850.
    // The test of W guards the division.
    if (p > 2 * w && p < W - 2 * w && W > 0) {
        fraction_ = p / W;
        divider_move();
    }
    moving_ = false;
}

void fselfiles::select_all(bool on) {
    for (int32_t i = 0; i < kFileList.ListCount(); ++i)
        kFileList.SetSelected(i, on);
    // The button is set here as well, without relying on a click event for selections made by
    // code. In an empty list, Select All leaves it disabled.
    kContinueButton.SetEnabled(on ? kFileList.SelCount() > 0 : false);
}

void fselfiles::Form_Unload() {
    place_.Save(*this);
    BGenUtil::IniWrite("SelectWindow", "DividerPercent", double(fraction_));
}

} // namespace editor
