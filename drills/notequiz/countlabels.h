// The item, right, wrong, skipped and score lines of a notation drill's panel: a caption
// label and a value label each.
#pragma once

#include "ui/label.h"

namespace notequiz {

class CountLabels {
public:
    explicit CountLabels(ui::Container& panel);

    // The four lines below the item line.
    void SetDetailVisible(bool visible);

    ui::Label kItemLabel, kItem, kRightLabel, kRight, kWrongLabel, kWrong, kSkippedLabel, kSkipped,
        kScoreLabel, kScore;
};

} // namespace notequiz
