/*
 * Shows an unrecoverable error in a modal box and records it in the crash log. ShowReport copies a
 * report into the fields of a new box and calls ShowCrash, which loads the form, fills the labels,
 * writes the log and then shows the box. The fields must be set before ShowCrash, as it reads them
 * once. A click on OK goes to EndProgram.
 */
#include "frame/fcrashbox.h"

#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "frame/endprogram.h"
#include "ui/app.h"

namespace frame {

// labels_ lists the 16 labels whose borders are switched together; kTerminateLabel is not among
// them and gets its own calls. A label added to the list needs a larger array in the class.
fcrashbox::fcrashbox()
    : ui::Form("fcrashbox"), labels_{
                                 &kTitle,       &kComponentLabel, &kComponent, &kVersionLabel,
                                 &kVersion,     &kErrModuleLabel, &kErrModule, &kRoutineLabel,
                                 &kRoutine,     &kLocationLabel,  &kLocation,  &kErrorNumberLabel,
                                 &kErrorNumber, &kErrorTextLabel, &kErrorText, &kCrashLog} {
    SetCaption("Crash Box");
    SetBorderStyle(ui::vbFixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetDesignSize(7335, 4635);
    kTitle.Move(120, 120, 7095, 255);
    kErrorFrame.SetCaption("Error Details");
    kErrorFrame.Move(120, 480, 7095, 2295);
    struct Row {
        ui::Label* caption;
        ui::Label* value;
        const char* text;
    } rows[] = {
        {&kComponentLabel, &kComponent, "Component:"},
        {&kVersionLabel, &kVersion, "Version:"},
        {&kErrModuleLabel, &kErrModule, "Module:"},
        {&kRoutineLabel, &kRoutine, "Routine:"},
        {&kLocationLabel, &kLocation, "Location:"},
        {&kErrorNumberLabel, &kErrorNumber, "Error Number:"},
        {&kErrorTextLabel, &kErrorText, "Error Text:"},
    };
    // Seven rows, 240 apart, inside the frame: the first stands at 240, the last at 240 + 6 * 240
    // = 1680.
    float top = 240;
    for (const Row& r : rows) {
        r.caption->SetCaption(r.text);
        r.caption->SetFontBold(true);
        r.caption->SetAlignment(ui::vbRightJustify);
        r.caption->Move(120, top, 1335, 255);
        r.value->Move(1560, top, 5415, 255);
        top += 240;
    }
    // The last row holds longer text, so it gets more height and wraps. It ends at 1680 + 495 =
    // 2175, still inside the frame's height of 2295.
    kErrorText.SetHeight(495);
    kErrorText.SetWordWrap(true);
    kCrashLog.Move(120, 2880, 7095, 1215);
    kCrashLog.SetWordWrap(true);
    kOKButton.SetCaption("OK");
    kOKButton.Move(120, 4200, 1575, 375);
    kTerminateLabel.Move(1800, 4200, 3495, 255);
    for (ui::Label* l : labels_)
        l->SetBorderStyle(1);
    kTerminateLabel.SetBorderStyle(1);
    OnLoad = [this] { Form_Load(); };
    kOKButton.OnClick = [] {
        // Lets waiting events run before the program ends.
        ui::DoEvents();
        EndProgram();
    };
}

void fcrashbox::Form_Load() {
    HonourAlwaysOnTop(*this);
    // Takes off the borders the constructor put on.
    for (ui::Label* l : labels_)
        l->SetBorderStyle(0);
    kTerminateLabel.SetBorderStyle(0);
    kTitle.SetCaption("Unrecoverable Error");
    for (ui::Label* l : {&kComponent, &kVersion, &kErrModule, &kRoutine, &kLocation, &kErrorNumber,
                         &kErrorText, &kCrashLog})
        l->SetCaption("");
}

void fcrashbox::set_crash_log_note(bool saved) {
    if (saved)
        kCrashLog.SetCaption(std::string("Details of this error have been saved in the") +
                             " 'crashlog.txt' file in your Orvanta folder." +
                             " Please forward this file to:" + "\r\n" + SupportAddress());
    else
        kCrashLog.SetCaption(std::string("The details of this error could not be saved in the") +
                             " 'crashlog.txt' file of your Orvanta folder." +
                             " Please note them and forward them to:" + "\r\n" + SupportAddress());
}

bool fcrashbox::write_crash_log() {
    // The values go by position, so their order must match what WriteCrashLog takes.
    return WriteCrashLog({Component, Version, ErrModule, Routine, Location, ErrorNumber, ErrorText},
                         Globals::AppFolder);
}

void fcrashbox::ShowCrash() {
    // Loading comes first because Form_Load blanks the value labels; texts set earlier would be
    // lost.
    Load();
    HonourAlwaysOnTop(*this);
    kTitle.SetCaption("An unrecoverable program error has occured.");
    kComponent.SetCaption(Component);
    kVersion.SetCaption(Version);
    kErrModule.SetCaption(ErrModule);
    kRoutine.SetCaption(Routine);
    kLocation.SetCaption(std::to_string(Location));
    kErrorNumber.SetCaption(std::to_string(ErrorNumber));
    kErrorText.SetCaption(ErrorText);
    kTerminateLabel.SetCaption("This program must terminate. Click 'OK'.");
    // The log is written before the box is shown, since OK ends the program. The result picks the
    // note, so the user learns whether the error must be copied by hand.
    set_crash_log_note(write_crash_log());
    BGenUtil::CenterForm(*this);
    Show(ui::vbModal);
    // The form may already be gone when the modal call returns, hence the test.
    if (Loaded()) Unload();
}

void fcrashbox::ShowReport(const CrashReport& report) {
    fcrashbox box;
    box.Component = report.Component;
    box.Version = report.Version;
    box.ErrModule = report.ErrModule;
    box.Routine = report.Routine;
    box.Location = report.Location;
    box.ErrorNumber = report.ErrorNumber;
    box.ErrorText = report.ErrorText;
    box.ShowCrash();
}

} // namespace frame
