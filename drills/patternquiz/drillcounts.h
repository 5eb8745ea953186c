// The count rows of a pattern drill window's panel: the item number and the right, wrong
// and skipped counts, the caption of the last outcome in bold.
#pragma once

#include "ui/label.h"

#include <cstdint>

namespace patternquiz {

class DrillCounts {
public:
    explicit DrillCounts(ui::Container& panel);

    enum class Outcome { Right, Wrong, Skipped };
    // Counts an outcome and makes its caption the bold one.
    void count(Outcome outcome);
    // Writes the three counts (a label changes only when its text does).
    void show_counts();
    void show_detail(bool show);
    // The number of the item now shown: all answered and skipped ones plus one.
    void show_item();
    // A new run: every count back to 0.
    void reset() { right_ = wrong_ = skipped_ = 0; }

    int32_t Right() const { return right_; }
    int32_t Wrong() const { return wrong_; }
    int32_t Skipped() const { return skipped_; }
    int32_t Items() const { return right_ + wrong_ + skipped_; }

    ui::Label kItemLabel, kRightLabel, kWrongLabel, kSkippedLabel;
    ui::Label kItem, kRight, kWrong, kSkipped;

private:
    int32_t right_ = 0, wrong_ = 0, skipped_ = 0;
};

} // namespace patternquiz
