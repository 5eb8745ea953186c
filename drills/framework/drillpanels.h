// The panels at the bottom left of a drill window: the configuration panel (Configure,
// Scores, Begin and Quit, one below the other) shown until the drill begins, and the run
// panel that takes its place while the drill runs, with Pause and Quit where Begin and Quit
// were. Each window adds its own counts to the panel they stand in.
#pragma once

#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/frame.h"

#include <string>

namespace drills {

// The configuration panel's frame and buttons.
struct ConfigPanel {
    ui::Frame& Frame;
    ui::CommandButton& Configure;
    ui::CommandButton& Scores;
    ui::CommandButton& Advance;
    ui::CommandButton& Quit;
};

// The panel at left, top, its buttons at their places with their captions.
void DesignConfigPanel(const ConfigPanel& panel, float left, float top);
// The run panel's Pause (pauseCaption) and Quit at their places.
void DesignRunButtons(ui::CommandButton& pause, ui::CommandButton& quit,
                      const std::string& pauseCaption);

// Both panels of a window whose first controls they are: the configuration panel, then the
// run panel's frame (hidden until the drill begins).
class DrillPanels {
public:
    explicit DrillPanels(ui::Form& window);

    ui::Frame kCfgFrame;
    ui::CommandButton kConfigButton{kCfgFrame, "kConfigButton"};
    ui::CommandButton kScoresButton{kCfgFrame, "kScoresButton"};
    ui::CommandButton kAdvanceButton{kCfgFrame, "kAdvanceButton"};
    ui::CommandButton kCfgQuitButton{kCfgFrame, "kCfgQuitButton"};
    ui::Frame kRunFrame;

protected:
    // The configuration panel at cfgLeft, top as DesignConfigPanel; the run panel, as
    // large, at runLeft, top and hidden.
    void design_panels(float cfgLeft, float runLeft, float top);
};

} // namespace drills
