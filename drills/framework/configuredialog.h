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

namespace drills {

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
