// The Configure Drill dialog of the configurable pattern drills: the drill's title, array
// size, question and answer times, rotation, instant review, score recording and whether
// the dialog opens at the start, in the drill's section of the settings file, and the
// points a right, a wrong and a skipped answer are worth.
#pragma once

#include "drills/framework/drilldescriptor.h"
#include "drills/framework/settingsdialog.h"
#include "ui/listbox.h"

namespace patternquiz {

struct PatternDrillSettings {
    std::string DrillCaption;
    int32_t ArraySize = 0;
    bool Rotate = false;
    int32_t QTime = 0, ATime = 0, InstantReview = 0;
    bool ShowAtStart = false, RecordScore = false;
};

class fprcf : public drills::SettingsDialog<PatternDrillSettings> {
public:
    fprcf();

    // Reads the drill's settings and, unless the drill is starting and ShowAtStart is
    // False, shows the dialog modally until Apply or Cancel.
    void Configure(drills::DrillDescriptor& drill, bool atStart);
    void CalcPoints(int32_t arraySize, bool rotate, int32_t qTime, int32_t aTime);

    std::string Get_DrillCaption() const;
    int32_t Get_ArraySize() const { return s_.ArraySize; }
    bool Get_Rotate() const { return s_.Rotate; }
    int32_t Get_QSTime() const { return s_.QTime; }
    int32_t Get_ASTime() const { return s_.ATime; }
    int32_t Get_InstantReview() const { return s_.InstantReview; }
    bool Get_RecordScore() const { return s_.RecordScore; }
    bool Get_ShowAtStart() const { return s_.ShowAtStart; }
    int32_t Get_RightPoints() const { return right_; }
    int32_t Get_WrongPoints() const { return wrong_; }
    int32_t Get_SkippedPoints() const { return skipped_; }
    bool Get_Cancelled() const { return cancelled_; }
    std::string Get_Module() const { return "fpcf"; }

    ui::Label kArraySizeLabel{kCfgFrame, "kArraySizeLabel"};
    ui::ComboBox kArraySize{kCfgFrame, "kArraySize"};
    ui::Label kQTimeLabel{kCfgFrame, "kQTimeLabel"};
    ui::ComboBox kQTime{kCfgFrame, "kQTime"};
    ui::Label kATimeLabel{kCfgFrame, "kATimeLabel"};
    ui::ComboBox kATime{kCfgFrame, "kATime"};
    ui::CheckBox kRotate{kCfgFrame, "kRotate"};

private:
    void design_settings();
    void show_settings(const PatternDrillSettings& s) override;
    void ini_to_mvars() override;
    void mvars_to_ini() override;
    void update_points() override;

    int32_t right_ = 0, wrong_ = -100, skipped_ = -50;
};

} // namespace patternquiz
