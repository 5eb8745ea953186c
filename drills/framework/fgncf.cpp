/*
 * Adds the notation drills' own settings, layout and scoring to the shared settings dialog. A
 * click handler stores its choice in s_, and where the choice affects the score it calls
 * update_points, which recalculates through CalcPoints and shows the result. ini_to_mvars and
 * mvars_to_ini move s_ from and to the drill's section of the settings file, and show_settings
 * puts a set of values into the controls. A window that needs only the points can call CalcPoints
 * and read the getters without opening the dialog.
 */
#include "drills/framework/fgncf.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/drillsettings.h"
#include "drills/framework/fmdi.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"

namespace drills {
namespace {

constexpr const char* kObject = "fgncf";

} // namespace

fgncf::fgncf() : SettingsDialog("fgncf", "Max Right points:", kObject) {
    design_settings();
    bind_settings({}, [this] { restore_opened(); });
    bind_orientation(kOrientation, s_.Orientation, kObject, [this] { update_points(); });
    bind_show_labels(kShowLabels, s_.ShowLabels, loading_, kObject, [this] { update_points(); });
    kItemOrder.ForEach([this](ui::OptionButton& o) {
        o.OnClick = [this](int16_t i) {
            // The item order has no effect on the points, so this handler does not call
            // update_points as the others do.
            frame::Traced(kObject, "kItemOrder_Click", [&] { s_.ItemOrder = i; });
        };
    });
    kNotation.ForEach([this](ui::OptionButton& o) {
        o.OnClick = [this](int16_t) {
            frame::Traced(kObject, "kNotation_Click", [&] {
                // The value comes from the state of button 0, not from the index passed in: 0
                // while "Abbreviated" is selected, otherwise 1.
                s_.MoveNotation = kNotation[0].Value() ? 0 : 1;
                update_points();
            });
        };
    });
}

// Positions are relative to the containing control. The item order label at 120, 120 lies inside
// kOrderFrame, which itself stands at 1800, 120 in kCfgFrame.
void fgncf::design_settings() {
    design_orientation(kOrientationLabel, kOrientation);
    kOrientationLabel.SetAlignment(ui::vbCenter);
    place(kOrderFrame, 1800, 120, 1815, 855);
    kOrderFrame.SetBorderStyle(0);
    place(kItemOrderLabel, 120, 120, 1575, 255, "Item Order");
    kItemOrderLabel.SetAlignment(ui::vbCenter);
    place(kItemOrder[0], 120, 360, 1575, 255, "Game order");
    place(kItemOrder[1], 120, 600, 1575, 255, "Random order");
    place(kShowLabels, 1200, 960, 1695, 255, "Show AN Labels");
    place(kNotationFrame, 4080, 1920, 2175, 1095);
    place(kNotationLabel, 120, 240, 1935, 255, "Move Notation ...");
    kNotationLabel.SetAlignment(ui::vbCenter);
    place(kNotation[0], 120, 480, 1815, 255, "Abbreviated");
    place(kNotation[1], 120, 720, 1815, 255, "Short");
    for (ui::Label* l : {&kOrientationLabel, &kItemOrderLabel, &kNotationLabel}) {
        l->SetBorderStyle(0);
        l->SetBackStyle(0);
    }
}

bool fgncf::Get_ShowLabels() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_ShowLabels",
                              [&] { return s_.ShowLabels; });
}
std::string fgncf::Get_DrillCaption() const {
    // Only the returned caption is trimmed; s_ keeps the text as it is, and mvars_to_ini writes it
    // that way.
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_DrillCaption",
                              [&] { return BGenUtil::Trim(s_.DrillCaption); });
}
int32_t fgncf::Get_InstantReview() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_InstantReview",
                              [&] { return s_.InstantReview; });
}
bool fgncf::Get_RecordScore() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_RecordScore",
                              [&] { return s_.RecordScore; });
}
// The three point getters return the result of the last CalcPoints call, and 0 before the first
// one. The penalties are held as negative numbers.
int32_t fgncf::Get_RightPoints() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_RightPoints", [&] { return right_; });
}
int32_t fgncf::Get_WrongPoints() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_WrongPoints", [&] { return wrong_; });
}
int32_t fgncf::Get_SkippedPoints() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_SkippedPoints",
                              [&] { return skipped_; });
}
bool fgncf::Get_Cancelled() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_Cancelled",
                              [&] { return cancelled_; });
}
int32_t fgncf::Get_Orientation() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_Orientation",
                              [&] { return s_.Orientation; });
}
int32_t fgncf::Get_ItemOrder() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_ItemOrder",
                              [&] { return s_.ItemOrder; });
}
int32_t fgncf::Get_MoveNotation() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_MoveNotation",
                              [&] { return s_.MoveNotation; });
}

// The arguments are also stored in s_, so after a direct call the getters for orientation, labels
// and notation agree with the points. The right-answer points start at 50 and double for each
// harder choice: orientation 2, no labels and notation 1 give 50, 100, 200, then 400. With none of
// these they stay at 50.
void fgncf::CalcPoints(int32_t orientation, bool showLabels, int32_t moveNotation) {
    frame::Traced(kObject, "CalcPoints", [&] {
        s_.Orientation = orientation;
        s_.ShowLabels = showLabels;
        s_.MoveNotation = moveNotation;
        right_ = 50;
        if (orientation == 2) right_ *= 2;
        if (!showLabels) right_ *= 2;
        // The penalties depend on the notation alone. Notation 1 doubles the gain and costs 100
        // for a wrong and 50 for a skipped answer; notation 0 costs 500 and 200.
        if (moveNotation == 1) {
            right_ *= 2;
            wrong_ = -100;
            skipped_ = -50;
        } else {
            wrong_ = -500;
            skipped_ = -200;
        }
    });
}

void fgncf::Configure(DrillDescriptor& drill, bool starting) {
    frame::Traced(kObject, "Configure", [&] { open_on(drill, starting); });
}

void fgncf::ini_to_mvars() {
    frame::Traced(kObject, "ini_to_mvars", [&] {
        // Orientation counts from 1 while item order and notation count from 0. The limits match
        // the index lists of the option button arrays, because show_settings uses these values
        // directly as indexes. A new choice needs a new button and a wider limit here.
        s_.Orientation = ReadLong(drill_id_, "Orientation", 1, 1, 2);
        s_.ShowLabels = ReadBool(drill_id_, "ShowLabels", true);
        s_.ItemOrder = ReadLong(drill_id_, "ItemOrder", 0, 0, 1);
        s_.MoveNotation = ReadLong(drill_id_, "MoveNotation", 0, 0, 1);
        read_shared(shared(), drill_id_, drill_);
    });
}

void fgncf::mvars_to_ini() {
    frame::Traced(kObject, "mvars_to_ini", [&] {
        // The key names must stay the same as those used for reading, or a saved choice would not
        // be found the next time and its default would apply.
        BGenUtil::IniWrite(drill_id_, "DrillCaption", s_.DrillCaption);
        BGenUtil::IniWrite(drill_id_, "Orientation", s_.Orientation);
        BGenUtil::IniWrite(drill_id_, "ShowLabels", s_.ShowLabels);
        BGenUtil::IniWrite(drill_id_, "ItemOrder", s_.ItemOrder);
        BGenUtil::IniWrite(drill_id_, "InstantReview", s_.InstantReview);
        BGenUtil::IniWrite(drill_id_, "MoveNotation", s_.MoveNotation);
        BGenUtil::IniWrite(drill_id_, "RecordScore", s_.RecordScore);
        BGenUtil::IniWrite(drill_id_, "ShowAtStart", s_.ShowAtStart);
    });
}

void fgncf::update_points() {
    frame::Traced(kObject, "update_points", [&] {
        // The points are worked out from s_, not from the controls, so a handler has to store its
        // change in s_ before it calls this method.
        CalcPoints(s_.Orientation, s_.ShowLabels, s_.MoveNotation);
        show_points(right_, wrong_, skipped_);
    });
}

void fgncf::show_settings(const NotationDrillSettings& s) {
    kShowLabels.SetValue(s.ShowLabels ? ui::vbChecked : ui::vbUnchecked);
    kDrillCaption.SetText(s.DrillCaption);
    // Each option setting is also the index of its button: orientation 2 selects kOrientation[2],
    // item order 0 selects kItemOrder[0].
    kOrientation[int16_t(s.Orientation)].SetValue(true);
    kInstantReview[int16_t(s.InstantReview)].SetValue(true);
    kItemOrder[int16_t(s.ItemOrder)].SetValue(true);
    kNotation[int16_t(s.MoveNotation)].SetValue(true);
    // Recording can be chosen only while InstantReview is 0. With another value the box is
    // disabled but still shows the stored choice.
    kRecordScore.SetEnabled(s.InstantReview == 0);
    kShowAtStart.SetValue(s.ShowAtStart ? ui::vbChecked : ui::vbUnchecked);
    kRecordScore.SetValue(s.RecordScore ? ui::vbChecked : ui::vbUnchecked);
}

} // namespace drills
