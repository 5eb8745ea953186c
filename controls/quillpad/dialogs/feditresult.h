// "Edit Game Result": the value of the Result tag, one of the four PGN results or none.
#pragma once

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"

#include <cstdint>
#include <string>

namespace common {
class cdebug;
}

namespace quillpad {

class fedittags;

class feditresult : public ui::Form {
public:
    explicit feditresult(common::cdebug* tracer = nullptr);

    // The caller and the name play no part; result selects its option ("Clear" when it is
    // none of the four).
    void EditResult(fedittags* caller, const std::string& name, const std::string& result,
                    bool alwaysOnTop);
    bool Get_Cancelled() const { return cancelled_; }
    // The selected option's result text: "", "1-0", "0-1", "1/2-1/2" or "*".
    std::string Get_TagValue() const { return tag_value_; }
    std::string Get_Module() const { return "feditresult"; }

    // The result text of option index (0 to 4).
    static std::string ResultText(int16_t index);

    ui::Frame kResultFrame{*this, "kResultFrame"};
    ui::ControlArray<ui::OptionButton> kResult{kResultFrame, "kResult", {0, 1, 2, 3, 4}};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

private:
    void set_current_result();
    void kResult_Click(int16_t index);

    common::cdebug* tracer_;
    std::string tag_value_;
    bool cancelled_ = true;
};

} // namespace quillpad
