/*
 * Lays out and wires the controls that the configure dialogs share. The constructor places them
 * once; a dialog then hands bind_shared references to its own settings, and each edit is written
 * straight into those settings. Apply and Cancel therefore only choose whether the save or the
 * restore callback runs before the form closes. read_shared fills the same settings from the
 * drill's section and leaves the controls untouched. The handlers keep references, so the settings
 * and controls bound here must live as long as the handlers can run.
 */
#include "drills/framework/configuredialog.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "drills/framework/drilldescriptor.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/drillsettings.h"
#include "drills/framework/fmdi.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"

#include <string>

namespace drills {
namespace {

void bold(ui::Control& c) {
    c.SetFontName("MS Sans Serif");
    c.SetFontSize(8.25f);
    c.SetFontBold(true);
}

} // namespace

void ConfigureDialog::place(ui::Control& c, float left, float top, float width, float height,
                            const char* text) {
    c.Move(left, top, width, height);
    // Frames and text boxes are placed without text, and their contents stay as they are.
    if (!text) return;
    // The caption setter belongs to the concrete control types, so the type is looked up at run
    // time. A control of another kind is moved and its text ignored.
    if (auto* l = dynamic_cast<ui::Label*>(&c)) l->SetCaption(text);
    if (auto* o = dynamic_cast<ui::OptionButton*>(&c)) o->SetCaption(text);
    if (auto* k = dynamic_cast<ui::CheckBox*>(&c)) k->SetCaption(text);
    if (auto* b = dynamic_cast<ui::CommandButton*>(&c)) b->SetCaption(text);
}

ConfigureDialog::ConfigureDialog(std::string name, const char* rightCaption)
    : Form(std::move(name)) {
    SetCaption("Configure Drill");
    SetBorderStyle(ui::vbFixedSingle);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetDesignSize(kInnerWidth, kInnerHeight);
    place(kDrillCaptionLabel, 120, 120, 2775, 255, "Drill Title");
    place(kDrillCaption, 120, 360, 6135, 285);
    place(kCfgFrame, 120, 600, 3855, 1335);
    place(kInstantReviewFrame, 4080, 600, 2175, 1335);
    place(kInstantReviewLabel, 120, 240, 1935, 255, "Instant review ...");
    kInstantReviewLabel.SetAlignment(ui::vbCenter);
    // The index of each option is the value kept in InstantReview, so the order of these three
    // must match the 0 to 2 range in read_shared.
    place(kInstantReview[0], 120, 480, 1815, 255, "Never");
    place(kInstantReview[1], 120, 720, 1815, 255, "Missed only");
    place(kInstantReview[2], 120, 960, 1815, 255, "Missed and skipped");
    place(kPointsFrame, 120, 1920, 3855, 1335);
    place(kPointsLabel, 600, 240, 2655, 255, "Points");
    kPointsLabel.SetAlignment(ui::vbCenter);
    bold(kPointsLabel);
    // The one caption that differs between dialogs; it comes from the constructor's argument.
    place(kRightPointsLabel, 480, 480, 1935, 255, rightCaption);
    place(kWrongPointsLabel, 600, 720, 1815, 255, "Wrong points:");
    place(kSkippedPointsLabel, 600, 960, 1815, 255, "Skipped points:");
    place(kRightPoints, 2520, 480, 735, 255);
    place(kWrongPoints, 2520, 720, 735, 255);
    place(kSkippedPoints, 2520, 960, 735, 255);
    for (ui::Label* l : {&kRightPointsLabel, &kWrongPointsLabel, &kSkippedPointsLabel,
                         &kRightPoints, &kWrongPoints, &kSkippedPoints}) {
        l->SetFontName("Courier New");
        l->SetFontSize(8.25f);
    }
    for (ui::Label* l : {&kRightPointsLabel, &kWrongPointsLabel, &kSkippedPointsLabel})
        l->SetAlignment(ui::vbRightJustify);
    place(kRecordScore, 4080, 3000, 1695, 255, "Record Score");
    bold(kRecordScore);
    place(kApplyButton, 120, 3360, 975, 375, "Apply");
    // Enter presses the default button and Escape the cancel button.
    kApplyButton.SetDefault(true);
    place(kCancelButton, 1200, 3360, 975, 375, "Cancel");
    kCancelButton.SetCancel(true);
    place(kHelpButton, 2280, 3360, 975, 375, "Help");
    place(kShowAtStart, 3360, 3480, 2895, 255, "Show at drill startup");
    bold(kShowAtStart);
    for (ui::Label* l : {&kDrillCaptionLabel, &kInstantReviewLabel, &kPointsLabel,
                         &kRightPointsLabel, &kWrongPointsLabel, &kSkippedPointsLabel,
                         &kRightPoints, &kWrongPoints, &kSkippedPoints}) {
        // Text rows stand 240 apart but are 255 high, so neighbours overlap by 15. Without a
        // border and with a transparent background, one label does not paint over the next.
        l->SetBorderStyle(0);
        l->SetBackStyle(0);
    }
}

void ConfigureDialog::show_points(int32_t right, int32_t wrong, int32_t skipped) {
    kRightPoints.SetCaption(std::to_string(right));
    kWrongPoints.SetCaption(std::to_string(wrong));
    kSkippedPoints.SetCaption(std::to_string(skipped));
}

void ConfigureDialog::take_place() {
    // There may be no frame window, and then the dialog keeps its own icon.
    if (MainFrame()) SetIcon(MainFrame()->Icon());
    // The size is set before centring, because the centred position depends on it.
    SetDesignSize(kInnerWidth, kInnerHeight);
    BGenUtil::CenterForm(*this);
}

void ConfigureDialog::end(bool cancelled) {
    // Stored before the form is hidden, so code that runs once it disappears already reads the
    // final answer.
    cancelled_ = cancelled;
    Hide();
    Unload();
}

void ConfigureDialog::bind_shared(const SharedSettings& shared, const char* object,
                                  std::function<void()> reviewed, std::function<void()> save,
                                  std::function<void()> restore) {
    // shared is captured by value, but it is a struct of references, so the copy still writes to
    // the dialog's own settings. object is kept as a bare pointer and must stay valid as long as
    // the handlers.
    kDrillCaption.OnChange = [this, shared, object] {
        frame::Traced(object, "kDrillCaption_Change",
                      [&] { shared.DrillCaption = kDrillCaption.Text(); });
    };
    kInstantReview.ForEach([this, shared, object, reviewed](ui::OptionButton& o) {
        o.OnClick = [this, shared, object, reviewed](int16_t i) {
            frame::Traced(object, "kInstantReview_Click", [&] {
                shared.InstantReview = i;
                // Record Score can be chosen only with option 0, "Never"; options 1 and 2 grey it
                // out. RecordScore itself keeps its value.
                kRecordScore.SetEnabled(i == 0);
                // reviewed may be empty and is tested; save and restore are called without a test,
                // so a dialog must supply both.
                if (reviewed) reviewed();
            });
        };
    });
    kRecordScore.OnClick = [this, shared, object] {
        frame::Traced(object, "kRecordScore_Click",
                      [&] { shared.RecordScore = kRecordScore.Value() != ui::vbUnchecked; });
    };
    kShowAtStart.OnClick = [this, shared, object] {
        frame::Traced(object, "kShowAtStart_Click",
                      [&] { shared.ShowAtStart = kShowAtStart.Value() != ui::vbUnchecked; });
    };
    kApplyButton.OnClick = [this, object, save] {
        frame::Traced(object, "kApplyButton_Click", [&] {
            // Save comes first: if it throws, end is skipped and the dialog stays open.
            save();
            end(false);
        });
    };
    kCancelButton.OnClick = [this, object, restore] {
        frame::Traced(object, "kCancelButton_Click", [&] {
            // The edits are already in the settings by now, so closing alone would keep them;
            // restore has to put the old values back.
            restore();
            end(true);
        });
    };
    kHelpButton.OnClick = [object] {
        frame::Traced(object, "kHelpButton_Click",
                      [] { frame::HelpObject().ShowAppContext(23000); });
    };
}

void ConfigureDialog::read_shared(const SharedSettings& shared, const std::string& section,
                                  DrillDescriptor* drill) {
    // The current caption serves as the default, so a section without this key leaves it
    // unchanged.
    shared.DrillCaption = BGenUtil::IniRead(section, "DrillCaption", shared.DrillCaption);
    // drill may be null; an empty caption then stays empty.
    if (shared.DrillCaption.empty() && drill) shared.DrillCaption = drill->MenuCaption();
    // A stored 3 lies outside 0 to 2 and is read as 0, so the value can always be used as an
    // option index.
    shared.InstantReview = ReadLong(section, "InstantReview", 0, 0, 2);
    shared.RecordScore = ReadBool(section, "RecordScore", false);
    shared.ShowAtStart = ReadBool(section, "ShowAtStart", true);
}

void ConfigureDialog::design_orientation(ui::Label& label,
                                         ui::ControlArray<ui::OptionButton>& options) {
    place(label, 240, 240, 1575, 255, "Color on bottom");
    // These options are numbered from 1, and their indexes are the orientation values that
    // bind_orientation stores.
    place(options[1], 240, 480, 1575, 255, "White");
    place(options[2], 240, 720, 1575, 255, "Black");
}

void ConfigureDialog::bind_orientation(ui::ControlArray<ui::OptionButton>& options,
                                       int32_t& orientation, const char* object,
                                       std::function<void()> changed) {
    options.ForEach([&options, &orientation, object, changed](ui::OptionButton& o) {
        o.OnClick = [&options, &orientation, object, changed](int16_t) {
            frame::Traced(object, "kOrientation_Click", [&] {
                // The colour is read from the state of option 1, not from the clicked index: with
                // White off, the result is 2.
                orientation = options[1].Value() ? 1 : 2;
                changed();
            });
        };
    });
}

void ConfigureDialog::bind_show_labels(ui::CheckBox& box, bool& show, const bool& loading,
                                       const char* object, std::function<void()> changed) {
    box.OnClick = [&box, &show, &loading, object, changed] {
        frame::Traced(object, "kShowLabels_Click", [&] {
            // loading is captured by reference, so this tests the flag as it is at the click, not
            // as it was at binding. While it is true, neither show nor changed is touched.
            if (loading) return;
            show = box.Value() != ui::vbUnchecked;
            changed();
        });
    };
}

} // namespace drills
