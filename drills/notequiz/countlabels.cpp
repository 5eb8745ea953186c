#include "drills/notequiz/countlabels.h"

#include "ui/types.h"

namespace notequiz {

CountLabels::CountLabels(ui::Container& panel)
    : kItemLabel(panel, "kItemLabel"), kItem(panel, "kItem"), kRightLabel(panel, "kRightLabel"),
      kRight(panel, "kRight"), kWrongLabel(panel, "kWrongLabel"), kWrong(panel, "kWrong"),
      kSkippedLabel(panel, "kSkippedLabel"), kSkipped(panel, "kSkipped"),
      kScoreLabel(panel, "kScoreLabel"), kScore(panel, "kScore") {
    ui::Label* captions[] = {&kItemLabel, &kRightLabel, &kWrongLabel, &kSkippedLabel, &kScoreLabel};
    ui::Label* values[] = {&kItem, &kRight, &kWrong, &kSkipped, &kScore};
    const char* texts[] = {"Item:", "Right:", "Wrong:", "Skipped:", "Score:"};
    for (int i = 0; i < 5; ++i) {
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

void CountLabels::SetDetailVisible(bool visible) {
    for (ui::Label* l : {&kRightLabel, &kRight, &kWrongLabel, &kWrong, &kSkippedLabel, &kSkipped,
                         &kScoreLabel, &kScore})
        l->SetVisible(visible);
}

} // namespace notequiz
