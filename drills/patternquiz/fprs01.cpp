/*
 * Shows a sample question and array that the user resizes, and saves the chosen sizes when the
 * window unloads. Form_Load creates the shapes, draws the board through a call to
 * kAdvanceButton_Click and takes the first two phase steps. After that the size buttons go through
 * change_size and the list through kArraySize_Click, both ending in a new layout. A click on a
 * square moves the phases on through the same sequencer. Steps that let window events run check
 * afterwards whether the window has closed.
 */
#include "drills/patternquiz/fprs01.h"

#include "common/bgenutil.h"
#include "drills/framework/cbasicdrill.h"
#include "drills/framework/drillpanels.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/drillsettings.h"
#include "drills/framework/fmdi.h"
#include "frame/program.h"
#include "ui/app.h"

#include <algorithm>

namespace patternquiz {
namespace {
constexpr const char* kObject = "fprs01";
}

fprs01::fprs01() : ShapeWindow("fprs01") {
    SetDesignSize(8970, 6060);
    SetCaption("Setup");
    kBoard.Move(4560, 120, 4335, 5535);
    kDrillFrame.Move(120, 2520, 2055, 3015);
    kArraySizeLabel.Move(240, 360, 1575, 255);
    kArraySizeLabel.SetCaption("Shape Array Size");
    kArraySizeLabel.SetAlignment(ui::vbCenter);
    kArraySize.Move(240, 600, 1575, 315);
    drills::DesignSizeButtons({kLargerButton, kSmallerButton, kQuitButton}, 1200, 2520);
    kPromptLabel.Move(2280, 4200, 2175, 615);
    kUnusedFrame.Move(3720, 2040, 2295, 3135);
    kUnusedFrame.SetCaption("Unused");
    // The frame stays hidden, but its button is still used: the caption tells whether the board
    // has been drawn, and Form_Load calls its click handler directly.
    kUnusedFrame.SetVisible(false);
    kAdvanceButton.Move(360, 720, 1575, 375);
    kAdvanceButton.SetCaption("Begin");
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) { Form_QueryUnload(); };
    kAdvanceButton.OnClick = [this] { kAdvanceButton_Click(); };
    drills::WireSizeButtons({kLargerButton, kSmallerButton, kQuitButton}, kObject, 100,
                            [this](int32_t step) { change_size(step); });
    kArraySize.OnClick = [this] { kArraySize_Click(); };
    kQuitButton.OnClick = [this] { kQuitButton_Click(); };
}

void fprs01::Form_Load() {
    frame::Traced(kObject, "Form_Load", [&] {
        SetCaption("Setup Drill Area");
        kDrillFrame.SetCaption("Setup Drill Area");
        kArraySizeLabel.SetBorderStyle(0);
        kArraySize.Clear();
        for (const char* s : {"2x2", "3x3", "4x4"})
            kArraySize.AddItem(s);
        // A stored size below 300 is raised to 300, the same floor change_size keeps. The shapes
        // must exist before the board is used below.
        load_shapes(std::max(kMinSquareSize, ReadSquareSize()));
        prompt(std::string("This is a message area. Don't overlay it with the") + " shape array.");
        Get_Board()->Let_Size(4);
        xtime_.Let_XTime(0);
        kAdvanceButton_Click();
        // The click handler lets window events run, so the window may be gone by now.
        if (closed()) return;
        int32_t n = drills::ReadLong("App", "ArraySize", 2);
        // The list starts at 2x2, so a stored 3 selects entry 1. Anything outside 2 to 4 selects
        // entry 0.
        kArraySize.SetListIndex(n - 2 >= 0 && n - 2 <= 2 ? n - 2 : 0);
    });
}

void fprs01::Form_Resize() {
    frame::Traced(kObject, "Form_Resize", [&] {
        // A minimised frame leaves the controls where they are, so the layout is not worked out
        // from a shrunken window.
        if (!frame_minimised()) place_controls(kDrillFrame);
    });
}

// The step is signed: -100 from 350 would be 250 and is raised to 300. The new layout comes last
// because it needs the array's new width.
void fprs01::change_size(int32_t step) {
    // Never below a size the lattice can be drawn in: no zero or negative squares.
    int32_t size = WithRemainder(std::max(kMinSquareSize, square_size_ + step));
    resize_squares(size);
    Form_Resize();
}

void fprs01::kArraySize_Click() {
    frame::Traced(kObject, "kArraySize_Click", [&] {
        // The list can report a click before load_shapes has made the board, or after the window
        // has closed.
        if (!Get_Board() || closed()) return;
        // With nothing selected the list index is -1, which is treated as the first entry, 2x2.
        Get_Board()->Let_Size(std::max(0, kArraySize.ListIndex()) + 2);
        Get_Board()->SizeBoard();
        Form_Resize();
    });
}

void fprs01::kAdvanceButton_Click() {
    frame::Traced(kObject, "kAdvanceButton_Click", [&] {
        // Drawing the board is needed once; the changed caption keeps later calls from repeating
        // it.
        if (kAdvanceButton.Caption() == "Begin") {
            Get_Board()->DrawBoard();
            Get_Board()->SizeBoard();
            Form_Resize();
            kAdvanceButton.SetCaption("Advance");
        }
        // The button is off during both steps because events run between them and a second click
        // could start the steps again. It is not touched once the window has closed.
        kAdvanceButton.SetEnabled(false);
        advance_xtime();
        if (!let_events_run()) return;
        advance_xtime();
        if (!let_events_run()) return;
        kAdvanceButton.SetEnabled(true);
    });
}

// The sample is not turned and its target is square 0, so the question square repeats the array's
// first shape upright.
std::optional<int32_t> fprs01::StartQTime() {
    new_question(false, true);
    answer_square_ = -1;
    Get_QSquare()->Let_Visible(true);
    return 0;
}

// Leaves the question square visible, so that it stands beside the array while the user judges the
// sizes.
std::optional<int32_t> fprs01::EndQTime() {
    if (!let_events_run()) return 0;
    return 1;
}

std::optional<int32_t> fprs01::StartATime() {
    Get_Board()->Let_Enabled(true);
    Get_Board()->Let_Visible(true);
    return 0;
}

std::optional<int32_t> fprs01::EndATime() {
    // The array is disabled and hidden before events run, so a waiting click does not find it
    // enabled.
    Get_Board()->Let_Enabled(false);
    Get_Board()->Let_Visible(false);
    if (!let_events_run()) return 0;
    return 1;
}

std::optional<int32_t> fprs01::EndRtime() {
    Get_Board()->Let_Enabled(false);
    Get_Board()->Let_Visible(false);
    return 1;
}

void fprs01::kSquare_Click(int16_t index) {
    frame::Traced(kObject, "kSquare_Click", [&] {
        // Clicks count only in phase 3; in other phases they neither store an answer nor move the
        // sequencer.
        if (Get_XTime() != 3) return;
        answer_square_ = index;
        advance_xtime();
    });
}

void fprs01::kQuitButton_Click() {
    frame::Traced(kObject, "kQuitButton_Click", [&] {
        if (!Drill()) return;
        // Marking comes before CheckMenuEnable, so the menu is checked with this drill already
        // ticked.
        mark_done();
        if (drills::MainFrame()) drills::MainFrame()->CheckMenuEnable();
        Drill()->ExitDrill();
    });
}

// Ends the drill without marking it done; only the Quit button does that.
void fprs01::MDITerminate() {
    frame::Traced(kObject, "MDITerminate", [&] {
        if (Drill()) Drill()->ExitDrill();
    });
}

// Saves the sizes whenever the window is asked to unload, by Quit or otherwise. ReadSquareSize
// looks for this SquareSize key first, so the drill windows that call it pick up the size.
void fprs01::Form_QueryUnload() {
    frame::Traced(kObject, "Form_QueryUnload", [&] {
        BGenUtil::IniWrite("App", "ArraySize", std::max(0, kArraySize.ListIndex()) + 2);
        BGenUtil::IniWrite("App", "SquareSize", square_size_);
        free_shapes();
    });
}

} // namespace patternquiz
