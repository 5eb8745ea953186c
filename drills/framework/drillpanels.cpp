#include "drills/framework/drillpanels.h"

namespace drills {
namespace {

constexpr float kPanelWidth = 2175, kPanelHeight = 2535;
constexpr float kButtonLeft = 240, kButtonWidth = 1695, kButtonHeight = 375;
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

DrillPanels::DrillPanels(ui::Form& window)
    : kCfgFrame(window, "kCfgFrame"), kRunFrame(window, "kRunFrame") {}

void DrillPanels::design_panels(float cfgLeft, float runLeft, float top) {
    DesignConfigPanel({kCfgFrame, kConfigButton, kScoresButton, kAdvanceButton, kCfgQuitButton},
                      cfgLeft, top);
    kRunFrame.Move(runLeft, top, kPanelWidth, kPanelHeight);
    kRunFrame.SetVisible(false);
}

} // namespace drills
