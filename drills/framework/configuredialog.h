// The controls every Configure Drill dialog of the drill programs has: the drill's title,
// the settings group (each dialog fills it with its own settings), instant review, the
// points of a right, a wrong and a skipped answer, Record Score, Apply, Cancel, Help and
// "Show at drill startup".
#pragma once

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <cstdint>
#include <functional>
#include <string>

namespace drills {

class DrillDescriptor;

class ConfigureDialog : public ui::Form {
public:
    // rightCaption: the caption of the right points ("Max Right points:").
    ConfigureDialog(std::string name, const char* rightCaption);

    ui::Label kDrillCaptionLabel{*this, "kDrillCaptionLabel"};
    ui::TextBox kDrillCaption{*this, "kDrillCaption"};
    ui::Frame kCfgFrame{*this, "kCfgFrame"};
    ui::Frame kInstantReviewFrame{*this, "kInstantReviewFrame"};
    ui::Label kInstantReviewLabel{kInstantReviewFrame, "kInstantReviewLabel"};
    ui::ControlArray<ui::OptionButton> kInstantReview{
        kInstantReviewFrame, "kInstantReview", {0, 1, 2}};
    ui::Frame kPointsFrame{*this, "kPointsFrame"};
    ui::Label kPointsLabel{kPointsFrame, "kPointsLabel"};
    ui::Label kRightPointsLabel{kPointsFrame, "kRightPointsLabel"};
    ui::Label kWrongPointsLabel{kPointsFrame, "kWrongPointsLabel"};
    ui::Label kSkippedPointsLabel{kPointsFrame, "kSkippedPointsLabel"};
    ui::Label kRightPoints{kPointsFrame, "kRightPoints"};
    ui::Label kWrongPoints{kPointsFrame, "kWrongPoints"};
    ui::Label kSkippedPoints{kPointsFrame, "kSkippedPoints"};
    ui::CheckBox kRecordScore{*this, "kRecordScore"};
    ui::CommandButton kApplyButton{*this, "kApplyButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};
    ui::CheckBox kShowAtStart{*this, "kShowAtStart"};

protected:
    // Where a dialog keeps the settings the controls above show.
    struct SharedSettings {
        std::string& DrillCaption;
        int32_t& InstantReview;
        bool& RecordScore;
        bool& ShowAtStart;
    };
    // The handlers of the controls above: the settings kept in shared (reviewed runs after
    // instant review changed, when given); Apply runs save and closes, Cancel runs restore
    // and closes; Help opens the drills' help. object names the dialog in the trace.
    void bind_shared(const SharedSettings& shared, const char* object,
                     std::function<void()> reviewed, std::function<void()> save,
                     std::function<void()> restore);
    // The four from the drill's section; a drill titled nowhere takes its menu caption.
    static void read_shared(const SharedSettings& shared, const std::string& section,
                            DrillDescriptor* drill);
    // The board drills' "Color on bottom" options: 1 White, 2 Black.
    static void design_orientation(ui::Label& label, ui::ControlArray<ui::OptionButton>& options);
    // A click on either option keeps its colour in orientation, then runs changed.
    static void bind_orientation(ui::ControlArray<ui::OptionButton>& options, int32_t& orientation,
                                 const char* object, std::function<void()> changed);
    // A click on "Show AN Labels" keeps it in show (not while loading), then runs changed.
    static void bind_show_labels(ui::CheckBox& box, bool& show, const bool& loading,
                                 const char* object, std::function<void()> changed);

    // Ends the dialog, saying whether it was cancelled.
    void end(bool cancelled);

    bool cancelled_ = false;

    static constexpr float kInnerWidth = 6345, kInnerHeight = 3870;
    // Moves a control and gives it its caption.
    static void place(ui::Control& c, float left, float top, float width, float height,
                      const char* text = nullptr);
    // The three points as decimal text.
    void show_points(int32_t right, int32_t wrong, int32_t skipped);
    // Takes the frame window's icon and centres itself.
    void take_place();
};

} // namespace drills
