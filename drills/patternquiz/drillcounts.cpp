/*
 * Counts outcomes and shows them in four caption and value rows. count changes the numbers and the
 * bold caption at once, but the count labels stay as they were until show_counts is called.
 */
#include "drills/patternquiz/drillcounts.h"

#include "drills/framework/drillpanels.h"

#include <string>

namespace patternquiz {
namespace {

void set_text(ui::Label& label, int32_t n) {
    std::string text = std::to_string(n);
    if (label.Caption() != text) label.SetCaption(text);
}

} // namespace

DrillCounts::DrillCounts(ui::Container& panel)
    : kItemLabel(panel, "kItemLabel"), kRightLabel(panel, "kRightLabel"),
      kWrongLabel(panel, "kWrongLabel"), kSkippedLabel(panel, "kSkippedLabel"),
      kItem(panel, "kItem"), kRight(panel, "kRight"), kWrong(panel, "kWrong"),
      kSkipped(panel, "kSkipped") {
    ui::Label* captions[] = {&kItemLabel, &kRightLabel, &kWrongLabel, &kSkippedLabel};
    ui::Label* values[] = {&kItem, &kRight, &kWrong, &kSkipped};
    const char* texts[] = {"Item:", "Right:", "Wrong:", "Skipped:"};
    // The three arrays run in parallel; the index is also the row passed to DesignCountRow, so
    // their order must match.
    for (int32_t i = 0; i < 4; ++i)
        drills::DesignCountRow(*captions[i], *values[i], i, texts[i]);
}

// Sets all three captions, so the previous outcome loses its bold type.
void DrillCounts::count(Outcome outcome) {
    if (outcome == Outcome::Right) ++right_;
    if (outcome == Outcome::Wrong) ++wrong_;
    if (outcome == Outcome::Skipped) ++skipped_;
    kRightLabel.SetFontBold(outcome == Outcome::Right);
    kWrongLabel.SetFontBold(outcome == Outcome::Wrong);
    kSkippedLabel.SetFontBold(outcome == Outcome::Skipped);
}

void DrillCounts::show_counts() {
    set_text(kRight, right_);
    set_text(kWrong, wrong_);
    set_text(kSkipped, skipped_);
}

// The item row is left out and keeps its visibility.
void DrillCounts::show_detail(bool show) {
    for (ui::Label* l : {&kRightLabel, &kRight, &kWrongLabel, &kWrong, &kSkippedLabel, &kSkipped})
        l->SetVisible(show);
}

void DrillCounts::show_item() {
    // With 3 right, 1 wrong and 1 skipped this shows 6, so call it before the new item's outcome
    // is counted.
    set_text(kItem, Items() + 1);
}

} // namespace patternquiz
