// The crash box: shows an unrecoverable error, appends it to "crashlog.txt" in the program
// folder and ends the program when OK is clicked.
#pragma once

#include "frame/crashlog.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"

namespace frame {

class fcrashbox : public ui::Form {
public:
    fcrashbox();

    std::string Component, Version, ErrModule, Routine, ErrorText;
    int32_t Location = 0, ErrorNumber = 0;

    // Fills the box, writes the record, shows the box modally; OK ends the program.
    void ShowCrash();
    // Shows the crash box for a report (the trace writer's error report uses this).
    static void ShowReport(const CrashReport& report);

    ui::Label kTitle{*this, "kTitle"};
    ui::Frame kErrorFrame{*this, "kErrorFrame"};
    ui::Label kComponentLabel{kErrorFrame, "kComponentLabel"},
        kComponent{kErrorFrame, "kComponent"};
    ui::Label kVersionLabel{kErrorFrame, "kVersionLabel"}, kVersion{kErrorFrame, "kVersion"};
    ui::Label kErrModuleLabel{kErrorFrame, "kErrModuleLabel"},
        kErrModule{kErrorFrame, "kErrModule"};
    ui::Label kRoutineLabel{kErrorFrame, "kRoutineLabel"}, kRoutine{kErrorFrame, "kRoutine"};
    ui::Label kLocationLabel{kErrorFrame, "kLocationLabel"}, kLocation{kErrorFrame, "kLocation"};
    ui::Label kErrorNumberLabel{kErrorFrame, "kErrorNumberLabel"},
        kErrorNumber{kErrorFrame, "kErrorNumber"};
    ui::Label kErrorTextLabel{kErrorFrame, "kErrorTextLabel"},
        kErrorText{kErrorFrame, "kErrorText"};
    ui::Label kCrashLog{*this, "kCrashLog"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::Label kTerminateLabel{*this, "kTerminateLabel"};

private:
    void Form_Load();
    void set_crash_log_note(bool saved);
    bool write_crash_log();
    ui::Label* labels_[16];
};

} // namespace frame
