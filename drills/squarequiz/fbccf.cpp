/*
 * Lets the user change one drill's settings and works out the points that go with them. Configure
 * reads the drill's section into s_ and then shows the dialog, where a change goes into s_ and on
 * to update_points, which recalculates the points and displays them. ini_to_mvars and mvars_to_ini
 * carry s_ from and to the settings file, under the section named by drill_id_.
 */
#include "drills/squarequiz/fbccf.h"

#include "common/bgenutil.h"
#include "drills/framework/drillsettings.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace squarequiz {
namespace {

constexpr const char* kObject = "fbccf";

// Strips spaces only, not tabs. Text made of nothing but spaces gives an empty string; past that
// test a last non-space character is sure to exist.
std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

} // namespace

fbccf::fbccf() : SettingsDialog("fbccf", "Right points:", kObject) {
    design();
    bind();
}

void fbccf::design() {
    place(kRightPointsLabel, 600, 480, 1815, 255);
    design_orientation(kOrientationLabel, kOrientation);
    place(kQTimeLabel, 2160, 240, 1335, 255, "Item Timer");
    place(kQTime, 2160, 480, 1335, 315);
    kQTime.SetStyle(2);
    place(kShowLabels, 1200, 960, 1695, 255, "Show AN Labels");
    for (ui::Label* l : {&kOrientationLabel, &kQTimeLabel}) {
        l->SetAlignment(ui::vbCenter);
        l->SetBorderStyle(0);
        l->SetBackStyle(ui::vbTransparent);
    }
}

void fbccf::bind() {
    bind_settings([this] { update_points(); }, [this] { ini_to_mvars(); });
    bind_orientation(kOrientation, s_.Orientation, kObject, [this] { update_points(); });
    kQTime.OnClick = [this] {
        frame::Traced(kObject, "kQTime_Click", [&] {
            if (loading_ || kQTime.ListIndex() < 0) return;
            s_.ItemTime = kQTime.ListIndex() + 1;
            update_points();
        });
    };
    bind_show_labels(kShowLabels, s_.ShowLabels, loading_, kObject, [this] { update_points(); });
}

std::string fbccf::Get_DrillCaption() const {
    return trimmed(s_.DrillCaption);
}

void fbccf::CalcPoints(int32_t orientation, bool showLabels, int32_t itemTime) {
    frame::Traced(kObject, "CalcPoints", [&] {
        s_.Orientation = orientation;
        s_.ShowLabels = showLabels;
        s_.ItemTime = itemTime;
        // Orientation 2 doubles the base, and so does a board without labels. Each second below 4
        // adds 40 percent of the base and each second above takes 40 percent off. Orientation 1
        // with labels and 2 seconds gives 50 + 0.8 * 50 = 90; orientation 2 without labels and 6
        // seconds gives 200 - 160 = 40.
        float base = orientation == 2 ? 100.0f : 50.0f;
        if (!showLabels) base *= 2;
        // Subtracting in double avoids the integer overflow that a time near the lowest 32-bit
        // value would cause.
        float d = float(double(itemTime) - 4);
        float delta = float(float(std::fabs(d) * 0.4f) * base);
        // A time far off the list gives points past what a 32-bit number holds: the nearest.
        const double right = std::nearbyint(d >= 0 ? double(base) - delta : double(base) + delta);
        right_ = int32_t(std::clamp(right, double(std::numeric_limits<int32_t>::min()),
                                    double(std::numeric_limits<int32_t>::max())));
        wrong_ = -100;
        skipped_ = -50;
    });
}

void fbccf::update_points() {
    CalcPoints(s_.Orientation, s_.ShowLabels, s_.ItemTime);
    show_points(right_, wrong_, skipped_);
}

void fbccf::ini_to_mvars() {
    frame::Traced(kObject, "ini_to_mvars", [&] {
        // With no drill set, the id used last stays in force.
        drill_id_ = drill_ ? drill_->DrillId() : drill_id_;
        s_.Orientation = drills::ReadLong(drill_id_, "Orientation", 1, 1, 2);
        s_.ShowLabels = drills::ReadBool(drill_id_, "ShowLabels", true);
        // A time off the list keeps its value, and its points follow it.
        s_.ItemTime = drills::ReadLong(drill_id_, "QTime", 2);
        read_shared(shared(), drill_id_, drill_);
    });
}

// The caption is written just as s_ holds it; the trimming happens only in Get_DrillCaption.
void fbccf::mvars_to_ini() {
    frame::Traced(kObject, "mvars_to_ini", [&] {
        BGenUtil::IniWrite(drill_id_, "DrillCaption", s_.DrillCaption);
        BGenUtil::IniWrite(drill_id_, "Orientation", s_.Orientation);
        BGenUtil::IniWrite(drill_id_, "ShowLabels", s_.ShowLabels);
        BGenUtil::IniWrite(drill_id_, "QTime", s_.ItemTime);
        BGenUtil::IniWrite(drill_id_, "InstantReview", s_.InstantReview);
        BGenUtil::IniWrite(drill_id_, "RecordScore", s_.RecordScore);
        BGenUtil::IniWrite(drill_id_, "ShowAtStart", s_.ShowAtStart);
    });
}

void fbccf::Configure(drills::DrillDescriptor& drill, bool atStart) {
    frame::Traced(kObject, "Configure", [&] {
        // The early return at start leaves this true, so a dialog that was never shown counts as
        // cancelled.
        cancelled_ = true;
        // Only the address is kept, so the drill must live for as long as drill_ is used.
        drill_ = &drill;
        // Reading comes before the decision to show: the ShowAtStart test needs this drill's
        // value, and the getters must answer for it even if no window appears.
        ini_to_mvars();
        Load();
        if (atStart && !s_.ShowAtStart) {
            if (Loaded()) Unload();
            return;
        }
        Show(ui::vbModal);
        if (Loaded()) Unload();
    });
}

void fbccf::show_settings(const CoordinateDrillSettings& s) {
    for (ui::Frame* f : {&kCfgFrame, &kInstantReviewFrame, &kPointsFrame})
        f->SetCaption("");
    // Without the Clear a second showing would list the six times twice.
    kQTime.Clear();
    for (int32_t k = 1; k <= 6; ++k)
        kQTime.AddItem(std::to_string(k) + (k == 1 ? " second" : " seconds"));
    kShowLabels.SetValue(s.ShowLabels ? ui::vbChecked : ui::vbUnchecked);
    kDrillCaption.SetText(s.DrillCaption);
    if (s.Orientation == 1 || s.Orientation == 2)
        kOrientation[int16_t(s.Orientation)].SetValue(true);
    // Index 0 stands for 1 second, so 6 seconds selects index 5. A time off the list shows as "2
    // seconds" while the settings passed in keep their value.
    kQTime.SetListIndex(s.ItemTime >= 1 && s.ItemTime <= 6 ? s.ItemTime - 1 : 1);
    if (s.InstantReview >= 0 && s.InstantReview <= 2)
        kInstantReview[int16_t(s.InstantReview)].SetValue(true);
    // Scores can be recorded only with instant review at 0. The box still shows the stored choice
    // when it is disabled.
    kRecordScore.SetEnabled(s.InstantReview == 0);
    kShowAtStart.SetValue(s.ShowAtStart ? ui::vbChecked : ui::vbUnchecked);
    kRecordScore.SetValue(s.RecordScore ? ui::vbChecked : ui::vbUnchecked);
}

} // namespace squarequiz
