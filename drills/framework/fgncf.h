// The Configure Drill dialog of the notation drills: the eight settings of one drill in its
// section of the settings file, changed in a modal window, and the points a right, a wrong
// and a skipped answer give. The basic drill windows use it only to compute their points.
#pragma once

#include "drills/framework/drilldescriptor.h"
#include "drills/framework/settingsdialog.h"

namespace drills {

struct NotationDrillSettings {
    std::string DrillCaption;
    int32_t Orientation = 0;
    bool ShowLabels = false;
    int32_t ItemOrder = 0;
    int32_t InstantReview = 0;
    int32_t MoveNotation = 0;
    bool RecordScore = false;
    bool ShowAtStart = false;
};

class fgncf : public SettingsDialog<NotationDrillSettings> {
public:
    fgncf();

    bool Get_ShowLabels() const;
    std::string Get_DrillCaption() const;
    int32_t Get_InstantReview() const;
    bool Get_RecordScore() const;
    int32_t Get_RightPoints() const;
    int32_t Get_WrongPoints() const;
    int32_t Get_SkippedPoints() const;
    void CalcPoints(int32_t orientation, bool showLabels, int32_t moveNotation);
    // Reads the drill's settings and, unless the drill is starting and its ShowAtStart is
    // False, shows the window modally until Apply or Cancel.
    void Configure(DrillDescriptor& drill, bool starting);
    bool Get_Cancelled() const;
    int32_t Get_Orientation() const;
    int32_t Get_ItemOrder() const;
    int32_t Get_MoveNotation() const;
    std::string Get_Module() const { return "fgncf"; }
    bool Get_ShowAtStart() const { return s_.ShowAtStart; }

    ui::Label kOrientationLabel{kCfgFrame, "kOrientationLabel"};
    ui::ControlArray<ui::OptionButton> kOrientation{kCfgFrame, "kOrientation", {1, 2}};
    ui::Frame kOrderFrame{kCfgFrame, "kOrderFrame"};
    ui::Label kItemOrderLabel{kOrderFrame, "kItemOrderLabel"};
    ui::ControlArray<ui::OptionButton> kItemOrder{kOrderFrame, "kItemOrder", {0, 1}};
    ui::CheckBox kShowLabels{kCfgFrame, "kShowLabels"};
    ui::Frame kNotationFrame{*this, "kNotationFrame"};
    ui::Label kNotationLabel{kNotationFrame, "kNotationLabel"};
    ui::ControlArray<ui::OptionButton> kNotation{kNotationFrame, "kNotation", {0, 1}};

private:
    void design_settings();
    void show_settings(const NotationDrillSettings& s) override;
    void ini_to_mvars() override;
    void mvars_to_ini() override;
    void update_points() override;

    int32_t right_ = 0, wrong_ = 0, skipped_ = 0;
};

} // namespace drills
