/*
 * Builds the five count rows of a drill panel and hides or shows the four below the item row.
 */
#include "drills/notequiz/countlabels.h"

#include "drills/framework/drillpanels.h"

namespace notequiz {

CountLabels::CountLabels(ui::Container& panel)
    : kItemLabel(panel, "kItemLabel"), kItem(panel, "kItem"), kRightLabel(panel, "kRightLabel"),
      kRight(panel, "kRight"), kWrongLabel(panel, "kWrongLabel"), kWrong(panel, "kWrong"),
      kSkippedLabel(panel, "kSkippedLabel"), kSkipped(panel, "kSkipped"),
      kScoreLabel(panel, "kScoreLabel"), kScore(panel, "kScore") {
    // The three arrays run in step: entry i of each belongs to the same row, and i is also the row
    // number given to DesignCountRow. A further row needs an entry in all three and a higher loop
    // limit.
    ui::Label* captions[] = {&kItemLabel, &kRightLabel, &kWrongLabel, &kSkippedLabel, &kScoreLabel};
    ui::Label* values[] = {&kItem, &kRight, &kWrong, &kSkipped, &kScore};
    const char* texts[] = {"Item:", "Right:", "Wrong:", "Skipped:", "Score:"};
    for (int32_t i = 0; i < 5; ++i)
        drills::DesignCountRow(*captions[i], *values[i], i, texts[i]);
}

void CountLabels::SetDetailVisible(bool visible) {
    for (ui::Label* l : {&kRightLabel, &kRight, &kWrongLabel, &kWrong, &kSkippedLabel, &kSkipped,
                         &kScoreLabel, &kScore})
        l->SetVisible(visible);
}

} // namespace notequiz
