// The chess-font test: shows the white queen of "Chess Cases" and asks whether the user
// sees it.
#pragma once

#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/label.h"

namespace frame {

class ffont : public ui::Form {
public:
    ffont();
    // 0: the user sees the queen (or the window went away unanswered); 1: not, but go on.
    // "No. I will reboot" ends the program inside.
    int32_t TestFont();

    ui::Label kManLabel{*this, "kManLabel"};
    ui::Label kAskLabel{*this, "kAskLabel"};
    ui::Label kDoYouLabel{*this, "kDoYouLabel"};
    ui::ControlArray<ui::CommandButton> kAskButton{*this, "kAskButton", {0, 1, 2, 3}};

private:
    void Form_Load();
    void Form_Resize();
    void kAskButton_Click(int16_t index);
    int32_t result_ = 0;
};

} // namespace frame
