/*
 * Gives the buttons and count rows of drill window panels their positions and captions from one
 * set of offsets, which keeps the panels of different windows alike. The free functions work on
 * controls passed by reference, so a window can use them without deriving from DrillPanels.
 * DrillPanels adds the two frames and calls DesignConfigPanel for the first; the contents of the
 * run panel are left to the window.
 */
#include "drills/framework/drillpanels.h"

#include "frame/program.h"
#include "ui/types.h"

#include <tuple>

namespace drills {
namespace {

constexpr float kPanelWidth = 2175, kPanelHeight = 2535;
constexpr float kButtonLeft = 240, kButtonWidth = 1695, kSizeButtonWidth = 1575,
                kButtonHeight = 375;
// The rows of the buttons: Configure, Scores, Begin (and Pause), Quit.
constexpr float kConfigureTop = 240, kScoresTop = 720, kAdvanceTop = 1560, kQuitTop = 2040;

void button(ui::CommandButton& b, float top, const std::string& caption) {
    b.Move(kButtonLeft, top, kButtonWidth, kButtonHeight);
    b.SetCaption(caption);
}

} // namespace

void DesignConfigPanel(const ConfigPanel& panel, float left, float top) {
    panel.Frame.Move(left, top, kPanelWidth, kPanelHeight);
    button(panel.Configure, kConfigureTop, "Configure");
    button(panel.Scores, kScoresTop, "Scores");
    button(panel.Advance, kAdvanceTop, "Begin");
    button(panel.Quit, kQuitTop, "Quit");
}

void DesignRunButtons(ui::CommandButton& pause, ui::CommandButton& quit,
                      const std::string& pauseCaption) {
    button(pause, kAdvanceTop, pauseCaption);
    button(quit, kQuitTop, "Quit");
}

void DesignCountRow(ui::Label& caption, ui::Label& value, int32_t row, const std::string& text) {
    // Row 0 stands at 240 and row 3 at 240 + 3 * 240 = 960.
    const float top = 240.0f + 240.0f * float(row);
    caption.SetCaption(text);
    caption.Move(120, top, 1095, 255);
    caption.SetAlignment(ui::vbRightJustify);
    // The caption ends at 120 + 1095 = 1215, which leaves a gap of 105; the value ends at 2055,
    // inside the panel width of 2175.
    value.Move(1320, top, 735, 255);
    for (ui::Label* l : {&caption, &value}) {
        l->SetFontName("Courier New");
        l->SetFontSize(8.25f);
        l->SetBackStyle(0);
        l->SetBorderStyle(0);
    }
}

void DesignSizeButtons(const SizeButtons& buttons, float top, float quitTop) {
    // The list needs three tuples of one type, so top + 480 must stay a float. A step of 480
    // leaves 105 free below a button 375 high.
    for (auto [b, t, caption] : {std::tuple{&buttons.Larger, top, "Larger Squares"},
                                 std::tuple{&buttons.Smaller, top + 480, "Smaller Squares"},
                                 std::tuple{&buttons.Quit, quitTop, "Quit"}}) {
        b->Move(kButtonLeft, t, kSizeButtonWidth, kButtonHeight);
        b->SetCaption(caption);
    }
}

void WireSizeButtons(const SizeButtons& buttons, const char* object, int32_t step,
                     const std::function<void(int32_t)>& change) {
    // The handler holds its own copy of change, so the caller's function object may go away. Quit
    // gets no handler here.
    buttons.Larger.OnClick = [object, step, change] {
        frame::Traced(object, "kLargerButton_Click", [&] { change(step); });
    };
    buttons.Smaller.OnClick = [object, step, change] {
        frame::Traced(object, "kSmallerButton_Click", [&] { change(-step); });
    };
}

DrillPanels::DrillPanels(ui::Form& window)
    : kCfgFrame(window, "kCfgFrame"), kRunFrame(window, "kRunFrame") {}

void DrillPanels::design_panels(float cfgLeft, float runLeft, float top) {
    DesignConfigPanel({kCfgFrame, kConfigButton, kScoresButton, kAdvanceButton, kCfgQuitButton},
                      cfgLeft, top);
    kRunFrame.Move(runLeft, top, kPanelWidth, kPanelHeight);
    kRunFrame.SetVisible(false);
}

} // namespace drills
