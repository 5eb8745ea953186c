#include "drills/patternquiz/drillcounts.h"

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
    for (int i = 0; i < 4; ++i) {
        float top = 240.0f + 240.0f * float(i);
        captions[i]->SetCaption(texts[i]);
        captions[i]->Move(120, top, 1095, 255);
        captions[i]->SetAlignment(ui::vbRightJustify);
        values[i]->Move(1320, top, 735, 255);
        for (ui::Label* l : {captions[i], values[i]}) {
            l->SetFontName("Courier New");
            l->SetFontSize(8.25f);
            l->SetBackStyle(0);
            l->SetBorderStyle(0);
        }
    }
}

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

void DrillCounts::show_detail(bool show) {
    for (ui::Label* l : {&kRightLabel, &kRight, &kWrongLabel, &kWrong, &kSkippedLabel, &kSkipped})
        l->SetVisible(show);
}

void DrillCounts::show_item() {
    set_text(kItem, Items() + 1);
}

} // namespace patternquiz
