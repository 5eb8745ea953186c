/*
 * Shows a sample position on which the size of the notation board can be set. Loading the window
 * copies control_font_size_ into size_ and draws the position; Larger and Smaller go through
 * change_size, which updates both values and then redoes what depends on them. A click on the
 * window swaps the orientation between 1 and 2 and rewrites the captured men to match. Closing it
 * writes the size, with the move label's height and width, to the settings.
 */
#include "drills/notequiz/fgns01.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "drills/framework/cbasicdrill.h"
#include "drills/framework/drillpanels.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/fmdi.h"
#include "drills/notequiz/bstatic.h"
#include "frame/program.h"
#include "ui/label.h"

#include <algorithm>

namespace notequiz {
namespace {
constexpr const char* kObject = "fgns01";
}

fgns01::fgns01() : NotationWindow(kObject) {
    tc.kTable.Move(6240, 0, 4095, 3735);
    kANLabel.Move(3840, 600, 975, 495);
    kANText.Move(3840, 1080, 975, 495);
    kDrillFrame.Move(120, 2040, 2055, 3135);
    drills::DesignSizeButtons({kLargerButton, kSmallerButton, kQuitButton}, 600, 2640);
    kPromptLabel.Move(2280, 4200, 2175, 615);
    kPromptLabel.SetFontBold(false);
    kWorkLabel.Move(5160, 720, 855, 495);
    kWorkLabel.SetFontName("Courier New");
    kWorkLabel.SetVisible(false);
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) { Form_QueryUnload(); };
    OnClick = [this] { Form_Click(); };
    drills::WireSizeButtons({kLargerButton, kSmallerButton, kQuitButton}, kObject, 2,
                            [this](int32_t step) { change_size(step); });
    kQuitButton.OnClick = [this] {
        frame::Traced(kObject, "kQuitButton_Click", [&] {
            drills::DrillDescriptor* d = Drill();
            if (!d) return;
            // The drill is marked done before the menus are checked, so that the check sees the
            // new state. ExitDrill comes last because it ends the drill this window serves.
            mark_done();
            if (drills::MainFrame()) drills::MainFrame()->CheckMenuEnable();
            d->ExitDrill();
        });
    };
}

void fgns01::Form_Load() {
    frame::Traced(kObject, "Form_Load", [&] {
        load_board();
        SetCaption("Setup Drill Area");
        kANLabel.SetCaption("a1");
        kANText.SetText("a1");
        if (Drill()) kDrillFrame.SetCaption(Drill()->FrameCaption());
        // Must come before resize_an_controls_to_size, which works from size_ and would otherwise
        // use the initial 18.
        size_ = control_font_size_;
        prompt("This is a message area. Don't overlay it with the chess board.");
        resize_an_controls_to_size();
        resize_board();
        kANLabel.SetVisible(true);
        kANText.SetVisible(true);
        load_sample_squares();
        load_captured();
    });
}

void fgns01::Form_Resize() {
    frame::Traced(kObject, "Form_Resize", [&] {
        if (frame_minimised()) return;
        position_controls();
        place_panel(kDrillFrame);
    });
}

// stored_ lets only the first call write, so a repeated unload query changes nothing. The height
// and width stored are those resize_an_controls_to_size last gave the label.
void fgns01::Form_QueryUnload() {
    frame::Traced(kObject, "Form_QueryUnload", [&] {
        if (stored_) return;
        stored_ = true;
        BGenUtil::IniWrite("App", "ControlFontSize", size_);
        BGenUtil::IniWrite("App", "TextHeight", kANLabel.Height());
        BGenUtil::IniWrite("App", "TextWidth", kANLabel.Width());
    });
}

void fgns01::Form_Click() {
    table_.Let_Orientation(table_.Get_Orientation() == 1 ? 2 : 1);
    load_captured();
}

// A step past a limit stops at it: from 48, a step of 2 gives 50 and is held at 48. Form_Resize
// comes last so that everything is placed by its new size.
void fgns01::change_size(int32_t step) {
    // Bounded: the board and the move box stay drawable at either end.
    size_ = std::clamp(size_ + step, kMinManSize, kMaxManSize);
    control_font_size_ = size_;
    resize_board();
    resize_an_controls_to_size();
    load_captured();
    Form_Resize();
}

// The hidden Courier New label is fitted to eight characters at the current size, and the move
// label and box both take its width and height, whatever text they hold.
void fgns01::resize_an_controls_to_size() {
    kWorkLabel.SetFontSize(float(size_));
    BGenUtil::FitLabel(kWorkLabel, "xxxxxxxx");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&kANLabel), static_cast<ui::Control*>(&kANText)}) {
        c->SetFontSize(float(size_));
        c->Move(c->Left(), c->Top(), kWorkLabel.Width(), kWorkLabel.Height());
    }
}

// Upper-case letters are White's men, lower-case Black's. The men left out here are the ones
// CapturedCaption lists, so a change to one needs the matching change in the other.
void fgns01::load_sample_squares() {
    static const std::pair<const char*, const char*> kSample[] = {
        {"e1", "K"}, {"f1", "B"}, {"g1", "N"}, {"h1", "R"}, {"e2", "P"}, {"f2", "P"},
        {"g2", "P"}, {"h2", "P"}, {"e8", "k"}, {"d8", "q"}, {"c8", "b"}, {"b8", "n"},
        {"a8", "r"}, {"e7", "p"}, {"d7", "p"}, {"c7", "p"}, {"b7", "p"}, {"a7", "p"}};
    for (const auto& [square, man] : kSample)
        if (csquare* sq = table_.Square(square)) sq->Let_Man(man);
}

// Strip 1 holds Black's men, any other number White's. Turning the board swaps the two lines:
// strip 1 has pawns over pieces for orientation 1 and pieces over pawns otherwise, strip 2 the
// reverse.
std::string fgns01::CapturedCaption(int32_t strip, int32_t orientation) {
    // The men missing from the sample position, in the chosen chess font.
    auto font = [](const std::string& men) {
        std::string s;
        for (char c : men)
            s += BStatic::ChessFontCharacter(std::string(1, c));
        return s;
    };
    std::string black_pawns = font("ppp"), black_pieces = font("rbn");
    std::string white_pieces = font("QRBN"), white_pawns = font("PPPP");
    if (strip == 1)
        return orientation == 1 ? black_pawns + "\r\n" + black_pieces
                                : black_pieces + "\r\n" + black_pawns;
    return orientation == 1 ? white_pieces + "\r\n" + white_pawns
                            : white_pawns + "\r\n" + white_pieces;
}

void fgns01::load_captured() {
    for (int32_t n = 1; n <= 2; ++n)
        if (ccaptured* strip = table_.Captured(n))
            if (ui::Label* label = strip->Get_kCapturedLabel())
                label->SetCaption(CapturedCaption(n, table_.Get_Orientation()));
}

} // namespace notequiz
