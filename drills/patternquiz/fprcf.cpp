/*
 * Moves the settings of a drill between the settings file, the dialog's controls and the shared
 * s_, and turns them into points. ini_to_mvars fills s_, show_settings puts a set of settings into
 * the controls, and a click in one of the drill's own controls writes its value back to s_ and
 * calls update_points. mvars_to_ini stores s_. CalcPoints alone changes right_, wrong_ and
 * skipped_, and the drill window calls it too when a run is set up.
 */
#include "drills/patternquiz/fprcf.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/drillsettings.h"
#include "drills/framework/fmdi.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"

namespace patternquiz {
namespace {

constexpr const char* kObject = "fpcf";

// The list entry of a setting, or the default entry when it lies outside the list.
int32_t entry(int32_t value, int32_t first, int32_t last, int32_t fallback) {
    // List entries count from 0, so size 3 in a list of 2 to 4 is entry 1. A stored 7 takes the
    // fallback 2, which is entry 0.
    return value >= first && value <= last ? value - first : fallback - first;
}

} // namespace

fprcf::fprcf() : SettingsDialog("fprcf", "Right points:", kObject) {
    design_settings();
    // Cancel: nothing the user changed drives the run.
    bind_settings([this] { update_points(); }, [this] { restore_opened(); });
    kArraySize.OnClick = [this] {
        // While loading_ is set a click changes nothing, so filling the lists cannot overwrite the
        // settings being shown. The handlers below keep the same rule.
        if (loading_) return;
        s_.ArraySize = kArraySize.ListIndex() + 2;
        update_points();
    };
    kQTime.OnClick = [this] {
        if (loading_) return;
        s_.QTime = kQTime.ListIndex() + 1;
        update_points();
    };
    kATime.OnClick = [this] {
        if (loading_) return;
        s_.ATime = kATime.ListIndex() + 1;
        update_points();
    };
    kRotate.OnClick = [this] {
        if (loading_) return;
        // A check box has more states than two, and whatever is not unchecked counts as rotating.
        s_.Rotate = kRotate.Value() != ui::vbUnchecked;
        update_points();
    };
}

void fprcf::design_settings() {
    place(kArraySizeLabel, 120, 240, 1575, 255, "Shape Array size");
    place(kArraySize, 120, 480, 1575, 315);
    place(kQTimeLabel, 1800, 240, 855, 255, "Q-Time");
    place(kQTime, 1800, 480, 855, 315);
    place(kATimeLabel, 2760, 240, 855, 255, "A-Time");
    place(kATime, 2760, 480, 855, 315);
    place(kRotate, 120, 960, 1935, 255, "Rotate shapes");
}

// Trims only the copy handed out; the title in s_ keeps its blanks.
std::string fprcf::Get_DrillCaption() const {
    return kernel::vb::Trim(s_.DrillCaption);
}

void fprcf::Configure(drills::DrillDescriptor& drill, bool atStart) {
    frame::Traced(kObject, "Configure", [&] { open_on(drill, atStart); });
}

void fprcf::ini_to_mvars() {
    frame::Traced(kObject, "ini_to_mvars", [&] {
        // The ranges here repeat those of the lists in show_settings. Lengthening a list means
        // changing its range here and in the entry call there as well.
        s_.ArraySize = drills::ReadLong(drill_id_, "ArraySize", 3, 2, 4);
        s_.Rotate = drills::ReadBool(drill_id_, "Rotate", true);
        s_.QTime = drills::ReadLong(drill_id_, "QTime", 2, 1, 4);
        s_.ATime = drills::ReadLong(drill_id_, "ATime", 4, 1, 9);
        read_shared(shared(), drill_id_, drill_);
    });
}

// The title is not among the keys written. A setting added to s_ needs its line here and one in
// ini_to_mvars, or it will not last beyond the dialog.
void fprcf::mvars_to_ini() {
    frame::Traced(kObject, "mvars_to_ini", [&] {
        BGenUtil::IniWrite(drill_id_, "ArraySize", s_.ArraySize);
        BGenUtil::IniWrite(drill_id_, "Rotate", s_.Rotate);
        BGenUtil::IniWrite(drill_id_, "QTime", s_.QTime);
        BGenUtil::IniWrite(drill_id_, "ATime", s_.ATime);
        BGenUtil::IniWrite(drill_id_, "InstantReview", s_.InstantReview);
        BGenUtil::IniWrite(drill_id_, "RecordScore", s_.RecordScore);
        BGenUtil::IniWrite(drill_id_, "ShowAtStart", s_.ShowAtStart);
    });
}

// Also stores its arguments in s_, so a call from outside changes the dialog's settings along with
// the points. A question time of 2 and an answer time of 4 are neutral: 3x3 with rotation is then
// worth just its base, 200.
void fprcf::CalcPoints(int32_t arraySize, bool rotate, int32_t qTime, int32_t aTime) {
    s_.ArraySize = arraySize;
    s_.Rotate = rotate;
    s_.QTime = qTime;
    s_.ATime = aTime;
    // An array size outside the lists (a hand-edited file) scores as the nearest one.
    float base = arraySize <= 2 ? 50.0f : arraySize == 3 ? 100.0f : 200.0f;
    if (rotate) base *= 2;
    float d = float(2 - qTime), e = float(4 - aTime);
    // A second saved adds half the base, a second more takes off a quarter. With base 200, times
    // of 1 and 2 give 100 + 200 + 200 = 500, and times of 3 and 4 give -50 + 200 + 0 = 150.
    float q = d >= 0 ? d * 0.5f : d * 0.25f;
    float a = e >= 0 ? e * 0.5f : e * 0.25f;
    float qb = q * base, ab = a * base;
    // Quarters of the base 50 can end in a half, which goes to the even number: 2x2 without
    // rotation at times 1 and 5 is 62.5 and scores 62.
    right_ = int32_t(kernel::vb::RoundHalfEven(double(qb) + double(base) + double(ab)));
    wrong_ = -100;
    skipped_ = -50;
}

void fprcf::update_points() {
    frame::Traced(kObject, "update_points", [&] {
        CalcPoints(s_.ArraySize, s_.Rotate, s_.QTime, s_.ATime);
        show_points(right_, wrong_, skipped_);
    });
}

void fprcf::show_settings(const PatternDrillSettings& s) {
    // The lists are emptied first because this can run again for the same dialog, and the entries
    // would otherwise pile up.
    kArraySize.Clear();
    for (const char* t : {"2x2", "3x3", "4x4"})
        kArraySize.AddItem(t);
    kQTime.Clear();
    for (int i = 1; i <= 4; ++i)
        kQTime.AddItem(std::to_string(i));
    kATime.Clear();
    for (int i = 1; i <= 9; ++i)
        kATime.AddItem(std::to_string(i));
    kRotate.SetValue(s.Rotate ? ui::vbChecked : ui::vbUnchecked);
    for (ui::Label* l :
         {&kDrillCaptionLabel, &kArraySizeLabel, &kQTimeLabel, &kATimeLabel, &kInstantReviewLabel,
          &kPointsLabel, &kRightPointsLabel, &kWrongPointsLabel, &kSkippedPointsLabel,
          &kRightPoints, &kWrongPoints, &kSkippedPoints})
        l->SetBorderStyle(0);
    for (ui::Frame* f : {&kCfgFrame, &kInstantReviewFrame, &kPointsFrame})
        f->SetCaption("");
    kDrillCaption.SetText(s.DrillCaption);
    kRecordScore.SetValue(s.RecordScore ? ui::vbChecked : ui::vbUnchecked);
    kArraySize.SetListIndex(entry(s.ArraySize, 2, 4, 2));
    kQTime.SetListIndex(entry(s.QTime, 1, 4, 2));
    kATime.SetListIndex(entry(s.ATime, 1, 9, 4));
    // The value picks an option button by index, so a number outside 0 to 2 becomes 0 before it is
    // used.
    int16_t review = int16_t(s.InstantReview >= 0 && s.InstantReview <= 2 ? s.InstantReview : 0);
    kInstantReview[review].SetValue(true);
    // Scores are recorded only without instant review; fprcfg::show_results applies the same rule
    // when a run ends.
    kRecordScore.SetEnabled(review == 0);
    kShowAtStart.SetValue(s.ShowAtStart ? ui::vbChecked : ui::vbUnchecked);
}

} // namespace patternquiz
