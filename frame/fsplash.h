// The splash window: the suite's title, the program's name, the suite's picture and the
// copyright text; it closes itself two seconds after it loads.
#pragma once

#include "ui/form.h"
#include "ui/label.h"
#include "ui/picturebox.h"
#include "ui/timer.h"

namespace frame {

// The suite's title on the splash window of its programs, the trade mark sign in
// Windows-1252.
inline constexpr const char* kSplashTitle = "Varnhollow Orvanta\x99";

class fsplash : public ui::Form {
public:
    fsplash();
    void Let_AppName(const std::string& name);
    // The line above the program's name; kSplashTitle unless set.
    void Let_Title(const std::string& title) { title_ = title; }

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
    std::string title_ = kSplashTitle;
};

} // namespace frame
