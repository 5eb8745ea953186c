/*
 * Runs the window through which a user loads, converts and saves one file at a time. Form_Load
 * builds the converter with callbacks into this window, so it must have run before LoadFile;
 * Form_QueryUnload destroys the converter again. The changed flag decides whether the save entries
 * work and whether the Load entry asks first, and the busy flag keeps loads and saves from
 * overlapping. The window's bounds come from the settings at load and go back there at unload.
 */
#include "programs/annotrim/fmain.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/scopedvalue.h"
#include "common/window/bgenutil_window.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/fabout.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"

#include <cmath>

namespace annotrim {
namespace {

constexpr const char* kObject = "fMain";
constexpr const char* kFilter = "PGN Files (*.pgn)|*.pgn|All Files (*.*)|*.*";

} // namespace

fMain::fMain() : ui::Form("fMain") {
    SetDesignSize(366 * 15, 174 * 15);
    mnuF.SetCaption("&File");
    mnuFL.SetCaption("&Load");
    mnuFS.SetCaption("&Save");
    mnuFA.SetCaption("Save &as ...");
    mnuFL1.SetCaption("-");
    mnuFX.SetCaption("E&xit");
    mnuH.SetCaption("&Help");
    mnuHC.SetCaption("&Contents");
    mnuHA.SetCaption("&About");
    // Every handler set here runs inside frame::Traced under kObject and its own procedure name; a
    // new one needs the same wrapping to be traced.
    OnLoad = [this] { frame::Traced(kObject, "Form_Load", [&] { Form_Load(); }); };
    OnResize = [this] { frame::Traced(kObject, "Form_Resize", [&] { Form_Resize(); }); };
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced(kObject, "Form_QueryUnload", [&] { Form_QueryUnload(); });
    };
    mnuFL.OnClick = [this] { frame::Traced(kObject, "mnuFL_Click", [&] { mnuFL_Click(); }); };
    mnuFS.OnClick = [this] { frame::Traced(kObject, "mnuFS_Click", [&] { mnuFS_Click(); }); };
    mnuFA.OnClick = [this] { frame::Traced(kObject, "mnuFA_Click", [&] { mnuFA_Click(); }); };
    mnuFX.OnClick = [this] { frame::Traced(kObject, "mnuFX_Click", [&] { Unload(); }); };
    mnuHC.OnClick = [] {
        frame::Traced(kObject, "mnuHC_Click", [] { frame::HelpObject().ShowAppContents(); });
    };
    mnuHA.OnClick = [] {
        frame::Traced(kObject, "mnuHA_Click", [] {
            frame::fabout about(false);
            about.Load();
            about.Show(ui::vbModal);
            // The modal Show comes back once the box is closed; it may have unloaded itself by
            // then, hence the test.
            if (about.Loaded()) about.Unload();
        });
    };
}

void fMain::AddLogLine(const std::string& text) {
    kLog.AddItem(text);
    kLog.SetListIndex(kLog.ListCount() - 1);
}

void fMain::Let_Changed(bool changed) {
    // Nothing else assigns this flag, so it and the two save entries cannot drift apart.
    changed_ = changed;
    mnuFS.SetEnabled(changed);
    mnuFA.SetEnabled(changed);
}

bool fMain::PromptForSave() {
    if (!changed_) return true;
    std::string text =
        std::string("You have made changes and not saved them. If you continue, these") +
        " changes WILL BE LOST." + "\r\n\r\n" + "Continue anyway?";
    if (kernel::MsgBox(text, kernel::vbYesNo + kernel::vbCritical, "PGN Editor") != kernel::vbYes)
        return false;
    Let_Changed(false);
    return true;
}

void fMain::Form_Load() {
    SetCaption("Orvanta\x99 CM10 Post-Analysis Program");
    // The callbacks hold this window; Form_QueryUnload drops them with the converter while the
    // window still exists.
    RunHost host;
    host.AddLogLine = [this](const std::string& line) { AddLogLine(line); };
    host.SetChanged = [this] { Let_Changed(true); };
    host.ProceedAgain = [] {
        return kernel::MsgBox(RerunWarning(), kernel::vbYesNo + kernel::vbCritical,
                              kProgramTitle) == kernel::vbYes;
    };
    converter_ = std::make_unique<ccm10pgn>(host);
    int16_t state = ui::vbNormal;
    float left = 0, top = 0, width = Width(), height = Height();
    bool restored =
        !BGenUtil::IniRead("WindowStates", "fMain", "").empty() &&
        BGenUtil::RestoreWindowStateOf("fMain", ui::Screen().Width(), ui::Screen().Height(), state,
                                       left, top, width, height);
    if (!restored) {
        // All five values are set again, so nothing a failed restore left in them is used. The
        // design size is centred: on a screen 15360 wide, left is (15360 - 5490) / 2 = 4935.
        state = ui::vbNormal;
        width = 366 * 15;
        height = 174 * 15;
        left = (ui::Screen().Width() - width) / 2;
        top = (ui::Screen().Height() - height) / 2;
    }
    left_ = left, top_ = top, width_ = width, height_ = height;
    Move(left, top, width, height);
    SetWindowState(state);
    Let_Changed(false);
}

void fMain::Form_Resize() {
    // Three pixels in the form's units; the log gives up this margin on both sides, hence 2 * m.
    const float m = 3 * ui::Screen().TwipsPerPixelX();
    // A window smaller than the margins gives the log no negative size.
    kLog.Move(m, m, std::max(ScaleWidth() - 2 * m, 0.0f), std::max(ScaleHeight() - 2 * m, 0.0f));
    // Only the normal state counts: the bounds of a minimised or maximised window must not replace
    // those to be restored.
    if (WindowState() == ui::vbNormal)
        left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
}

void fMain::Form_QueryUnload() {
    converter_.reset();
    frame::HelpObject().HelpQuit();
    if (WindowState() == ui::vbNormal)
        left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
    // For a window closed while maximised these are still its last normal bounds, stored next to
    // the state.
    BGenUtil::SaveWindowState(*this, WindowState(), int32_t(std::lround(left_)),
                              int32_t(std::lround(top_)), int32_t(std::lround(width_)),
                              int32_t(std::lround(height_)));
}

std::string fMain::choose_file(bool save) {
    const char* key = save ? "PGNSave" : "PGNLoad";
    std::string folder = BGenUtil::IniRead("Paths", key, Globals::AppFolder + "/");
    try {
        kDlg->SetDialogTitle(save ? "Save PGN File" : "Load PGN File");
        kDlg->SetInitDir(folder);
        kDlg->SetDefaultExt("pgn");
        kDlg->SetFilter(kFilter);
        // Makes a cancelled dialog throw, which the catch below turns into an empty path.
        kDlg->SetCancelError(true);
        if (save)
            kDlg->ShowSave();
        else
            kDlg->ShowOpen();
    } catch (const kernel::RuntimeError&) {
        return {};
    }
    std::string path = kDlg->FileName();
    if (path.empty()) return {};
    std::string chosenFolder, name;
    BGenUtil::SplitFileName(path, chosenFolder, name);
    // Written only once a file is chosen, so cancelling keeps the remembered folder. Loading and
    // saving each have their own.
    BGenUtil::IniWrite("Paths", key, chosenFolder);
    return path;
}

void fMain::mnuFL_Click() {
    if (busy_ || !PromptForSave()) return;
    std::string path = choose_file(false);
    if (!path.empty()) LoadFile(path);
}

void fMain::LoadFile(const std::string& path) {
    if (busy_) return; // a second load while one runs is refused
    common::ScopedValue<bool> busy(busy_, true);
    // Cleared before the run, which sets it again through SetChanged; the test at the end then
    // speaks of this file alone.
    Let_Changed(false);
    converter_->RunThisFile(path);
    // Does not set the changed flag, so the tag by itself does not enable the save entries.
    converter_->AddCM10Tag();
    if (!changed_) AddLogLine("No changes made");
}

void fMain::mnuFS_Click() {
    if (busy_ || !changed_) return;
    common::ScopedValue<bool> busy(busy_, true);
    // An empty path means the converter's current one. After a failure the flag stays set, so the
    // user can try again.
    if (converter_->SaveThisFile("") == 0) Let_Changed(false);
}

void fMain::mnuFA_Click() {
    if (busy_ || !changed_) return;
    std::string path = choose_file(true);
    if (path.empty()) return;
    common::ScopedValue<bool> busy(busy_, true);
    // After a success the chosen path is the converter's current one, so a later plain save goes
    // there too.
    if (converter_->SaveThisFile(path) == 0) Let_Changed(false);
}

} // namespace annotrim
