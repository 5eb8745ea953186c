// The Configure Drill dialog of the coordinate drills: the seven settings of one drill in
// its section of the settings file, changed in a modal window, and the points a right, a
// wrong and a skipped answer give.
#pragma once

#include "drills/framework/drilldescriptor.h"
#include "drills/framework/settingsdialog.h"
#include "ui/listbox.h"

namespace squarequiz {

struct CoordinateDrillSettings {
    std::string DrillCaption;
    int32_t Orientation = 1;
    bool ShowLabels = true;
    int32_t ItemTime = 2;
    int32_t InstantReview = 0;
    bool RecordScore = false;
    bool ShowAtStart = true;
};

class fbccf : public drills::SettingsDialog<CoordinateDrillSettings> {
public:
    fbccf();

    bool Get_ShowLabels() const { return s_.ShowLabels; }
    std::string Get_DrillCaption() const;
    int32_t Get_InstantReview() const { return s_.InstantReview; }
    bool Get_RecordScore() const { return s_.RecordScore; }
    int32_t Get_RightPoints() const { return right_; }
    int32_t Get_WrongPoints() const { return wrong_; }
    int32_t Get_SkippedPoints() const { return skipped_; }
    // The points for these settings; the three become the dialog's own.
    void CalcPoints(int32_t orientation, bool showLabels, int32_t itemTime);
    // Reads the drill's settings and, unless the drill is starting and ShowAtStart is off,
    // shows the window modally until Apply or Cancel.
    void Configure(drills::DrillDescriptor& drill, bool atStart);
    bool Get_Cancelled() const { return cancelled_; }
    int32_t Get_Orientation() const { return s_.Orientation; }
    int32_t Get_QSTime() const { return s_.ItemTime; }
    bool Get_ShowAtStart() const { return s_.ShowAtStart; }
    std::string Module() const { return "fbccf"; }

    ui::Label kOrientationLabel{kCfgFrame, "kOrientationLabel"};
    ui::ControlArray<ui::OptionButton> kOrientation{kCfgFrame, "kOrientation", {1, 2}};
    ui::Label kQTimeLabel{kCfgFrame, "kQTimeLabel"};
    ui::ComboBox kQTime{kCfgFrame, "kQTime"};
    ui::CheckBox kShowLabels{kCfgFrame, "kShowLabels"};

private:
    void design();
    void bind();
    void show_settings(const CoordinateDrillSettings& s) override;
    void ini_to_mvars() override;
    void mvars_to_ini() override;
    void update_points() override;

    int32_t right_ = 0, wrong_ = 0, skipped_ = 0;
};

} // namespace squarequiz
