// The panels at the bottom left of a drill window: the configuration panel (Configure,
// Scores, Begin and Quit, one below the other) shown until the drill begins, and the run
// panel that takes its place while the drill runs, with Pause and Quit where Begin and Quit
// were. Each window adds its own counts to the panel they stand in.
#pragma once

#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"

#include <cstdint>
#include <functional>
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
// Count row row (0 the top one) of a panel: the caption's text right-aligned before the
// value, both in small Courier New without border or background.
void DesignCountRow(ui::Label& caption, ui::Label& value, int32_t row, const std::string& text);

// The setup drills' buttons: Larger Squares, Smaller Squares below it and Quit.
struct SizeButtons {
    ui::CommandButton& Larger;
    ui::CommandButton& Smaller;
    ui::CommandButton& Quit;
};
// Larger at top of its panel, Smaller below it and Quit at quitTop, with their captions.
void DesignSizeButtons(const SizeButtons& buttons, float top, float quitTop);
// A click on Larger runs change with step, one on Smaller with -step, each traced under
// object.
void WireSizeButtons(const SizeButtons& buttons, const char* object, int32_t step,
                     const std::function<void(int32_t)>& change);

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
