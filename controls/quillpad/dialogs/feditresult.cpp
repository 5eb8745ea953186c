/*
 * Offers five result options in a modal form and keeps the text of the chosen one. EditResult
 * stores the caller's result, selects the option that matches it and blocks in Show until a button
 * hides the form. Option clicks write tag_value_ at once, while OK and Cancel only settle
 * cancelled_. A caller therefore has to test Get_Cancelled before it uses Get_TagValue.
 */
#include "controls/quillpad/dialogs/feditresult.h"

#include "common/blanks.h"
#include "common/cdebug.h"
#include "controls/quillpad/dialogs/dialogcommon.h"
#include "controls/table/bgenutil.h"
#include "ui/app.h"

namespace quillpad {
namespace {

constexpr const char* kObject = "feditresult";

struct Option {
    const char* caption;
    const char* result;
    float left, top, width;
};
// The position in this table is the control index and the argument of ResultText, so the order
// matters even though it is not the order on screen. Entry 0, "Clear", is also the fallback of
// set_current_result.
constexpr Option kOptions[5] = {
    {"Clear", "", 600, 600, 1215},         {"1-0", "1-0", 240, 240, 1215},
    {"0-1", "0-1", 1320, 240, 1215},       {"1/2-1/2", "1/2-1/2", 2520, 240, 975},
    {"Abandon (*)", "*", 1920, 600, 1215},
};

} // namespace

feditresult::feditresult(common::cdebug* tracer) : ui::Form("feditresult"), tracer_(tracer) {
    dialog::Window(*this, "Edit Game Result", true, 3810, 1830);
    kResultFrame.SetCaption("Select Game Result");
    kResultFrame.Move(120, 120, 3615, 1095);
    for (int16_t i = 0; i < 5; ++i) {
        ui::OptionButton& option = kResult[i];
        option.SetCaption(kOptions[i].caption);
        option.Move(kOptions[i].left, kOptions[i].top, kOptions[i].width, 255);
        option.OnClick = [this](int16_t index) { kResult_Click(index); };
    }
    dialog::Button(kOKButton, "OK", 120, 1320, 1215, 375, true);
    dialog::Button(kCancelButton, "Cancel", 1440, 1320, 1455, 375, false, true);

    OnLoad = [this] {
        common::Guarded(tracer_, kObject, "Form_Load", [&] { table::BGenUtil::CenterForm(*this); });
    };
    kOKButton.OnClick =
        dialog::SetAndHide(*this, tracer_, kObject, "kOKButton_Click", cancelled_, false);
    kCancelButton.OnClick =
        dialog::SetAndHide(*this, tracer_, kObject, "kCancelButton_Click", cancelled_, true);
}

std::string feditresult::ResultText(int16_t index) {
    return index >= 0 && index < 5 ? kOptions[index].result : "";
}

void feditresult::EditResult(fedittags*, const std::string&, const std::string& result,
                             bool alwaysOnTop) {
    common::Guarded(
        tracer_, kObject, "EditResult",
        [&] {
            // Only OK turns this to false, so leaving in another way counts as cancelled.
            cancelled_ = true;
            tag_value_ = common::TrimBlanks(result);
            Load();
            table::BGenUtil::SetAlwaysOnTop(this, alwaysOnTop ? 1 : 0);
            set_current_result();
            Show(ui::vbModal);
            Unload();
            ui::DoEvents();
        },
        result, alwaysOnTop);
}

void feditresult::set_current_result() {
    common::Guarded(tracer_, kObject, "set_current_result", [&] {
        // A result without a match stays at 0: "1-0" selects option 1, but "2-0" selects "Clear"
        // and tag_value_ becomes empty.
        int16_t selected = 0;
        for (int16_t i = 0; i < 5; ++i)
            if (tag_value_ == kOptions[i].result) selected = i;
        // An option that is already on would not change when set again, so its handler is called
        // directly to bring tag_value_ in line with the selection.
        if (kResult[selected].Value())
            kResult_Click(selected);
        else
            kResult[selected].SetValue(true);
    });
}

void feditresult::kResult_Click(int16_t index) {
    common::Guarded(
        tracer_, kObject, "kResult_Click",
        [&] { tag_value_ = common::TrimBlanks(ResultText(index)); }, index);
}

} // namespace quillpad
