// The splash window: the suite's title, the program's name, the suite's picture and the
// copyright text; it closes itself two seconds after it loads.
#pragma once

#include "ui/form.h"
#include "ui/label.h"
#include "ui/picturebox.h"
#include "ui/timer.h"

namespace frame {

class fsplash : public ui::Form {
public:
    fsplash();
    void Let_AppName(const std::string& name);

    ui::Label kTitle1Label{*this, "kTitle1Label"};
    ui::Label kAppNameLabel{*this, "kAppNameLabel"};
    ui::PictureBox kSplashImage{*this, "kSplashImage"};
    ui::Label kCopyrightLabel{*this, "kCopyrightLabel"};
    ui::Timer kTimer{*this, "kTimer"};

private:
    void Form_Load();
    void kTimer_Timer();
    void draw_picture();

    std::string app_name_;
};

} // namespace frame
