/*
 * Runs the frame window of a drill program: it builds the drill menus, starts one drill at a time
 * and takes the program down. Loading restores the window's placement and fills drills_, where a
 * drill's position equals the index of its menu item. start_drill makes a drill current and locks
 * the Drill menu until ExitDrill frees it. Closing goes through MDIForm_QueryUnload, which may
 * refuse while a drill runs; otherwise it releases the drills, saves the settings and ends the
 * program.
 */
#include "drills/framework/fmdi.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/drillsettings.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/fabout.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "ui/app.h"

#include <algorithm>
#include <cmath>

namespace drills {
namespace {
constexpr const char* kObject = "fMDI";
}

DrillFrame::DrillFrame(std::string name) : MDIForm(std::move(name)) {
    SetBackColor(0x00C0C0C0);
    OnLoad = [this] { MDIForm_Load(); };
    OnQueryUnload = [this](int16_t& cancel, int16_t mode) { MDIForm_QueryUnload(cancel, mode); };
}

DrillFrame::~DrillFrame() {
    // The global pointer is cleared only if it still refers to this frame, so destroying an old
    // frame does not disconnect a newer one.
    if (MainFrame() == this) SetMainFrame(nullptr);
}

// For the welcome text, one id serves both as the settings section holding ShowIntro and as the
// name of the text file.
std::string DrillFrame::DrillId() {
    return Program().AppIntroId;
}

std::string DrillFrame::IntroFile() {
    return Program().AppIntroId;
}

DrillDescriptor* DrillFrame::Drill(int32_t index) const {
    // Drills are numbered from 1 because slot 0 is an empty placeholder. With three drills the
    // vector has four entries, and 0 or 4 gives null.
    if (index < 1 || index >= int32_t(drills_.size())) return nullptr;
    return drills_[size_t(index)].get();
}

// Each menu bound here may be null if a program does without it. Call this before the frame loads,
// because MDIForm_Load ends with CheckMenuEnable, which reads the locked submenus from menus_.
void DrillFrame::BindMenus(const FrameMenus& menus) {
    menus_ = menus;
    if (menus_.Exit) menus_.Exit->OnClick = [this] { mnuDX_Click(); };
    if (menus_.Help) menus_.Help->OnClick = [this] { mnuH_Click(); };
    if (menus_.HelpContents)
        menus_.HelpContents->OnClick = [] {
            frame::Traced(kObject, "mnuHC_Click", [] { frame::HelpObject().ShowAppContents(); });
        };
    if (menus_.HelpFonts)
        menus_.HelpFonts->OnClick = [] {
            frame::Traced(kObject, "mnuHF_Click",
                          [] { frame::HelpObject().ShowOVFontsContents(); });
        };
    if (menus_.HelpDrill)
        menus_.HelpDrill->OnClick = [this] {
            frame::Traced(kObject, "mnuHD_Click", [this] {
                if (current_) frame::HelpObject().ShowAppContext(current_->HelpContext());
            });
        };
    if (menus_.HelpAbout)
        menus_.HelpAbout->OnClick = [] {
            frame::Traced(kObject, "mnuHA_Click", [] {
                frame::fabout about;
                about.Show(ui::vbModal);
                if (about.Loaded()) about.Unload();
            });
        };
}

void DrillFrame::MDIForm_Load() {
    frame::Traced(kObject, "MDIForm_Load", [&] {
        SetCaption(std::string("Orvanta") + char(153) + Program().FrameTitle);
        int16_t state = ui::vbNormal;
        bool restored =
            !BGenUtil::IniRead("WindowStates", Name(), "").empty() &&
            BGenUtil::RestoreWindowStateOf(Name(), ui::Screen().Width(), ui::Screen().Height(),
                                           state, left_, top_, width_, height_);
        if (!restored) {
            // Without a usable saved placement the window takes 80% of the screen, centred: on a
            // width of 20000 it is 16000 wide and starts at 2000. It is saved at once, so an entry
            // exists even before the first close.
            width_ = 0.8f * ui::Screen().Width();
            height_ = 0.8f * ui::Screen().Height();
            left_ = (ui::Screen().Width() - width_) / 2;
            top_ = (ui::Screen().Height() - height_) / 2;
            BGenUtil::SaveWindowState(*this, WindowState(), std::lround(left_), std::lround(top_),
                                      std::lround(width_), std::lround(height_));
        }
        Move(left_, top_, width_, height_);
        // The placeholder in slot 0 makes the first drill number 1. Both lists are reset so that
        // loading again does not add to old entries.
        drills_.assign(1, nullptr);
        counts_.clear();
        load_drill_arrays();
        // This must follow the loading of the drills, because it reads the tick of drill 1 and
        // enables the items of the others.
        CheckMenuEnable();
    });
}

void DrillFrame::add_drill(ui::ControlArray<ui::Menu>& group,
                           std::shared_ptr<DrillDescriptor> drill, const std::string& number) {
    // Taken before the push, so it is the position the drill is about to get, and it becomes the
    // menu item's index as well.
    auto index = int16_t(drills_.size());
    // The id has to be final before the "Checked" setting is read below, since it names the
    // settings section.
    if (!number.empty()) drill->SetDrillId(number);
    drills_.push_back(drill);
    // One handler serves a whole group, and wired_ remembers which groups have it. Numbering runs
    // on across groups, so the index alone identifies the drill.
    if (std::find(wired_.begin(), wired_.end(), &group) == wired_.end()) {
        group[group.LBound()].OnClick = [this](int16_t i) { start_drill(i); };
        wired_.push_back(&group);
    }
    ui::Menu& item = group.Load(index);
    drill->SetMenuItem(&item);
    item.SetCaption(drill->MenuCaption());
    item.SetChecked(ReadBool(drill->DrillId(), "Checked", false));
    item.SetVisible(true);
}

int32_t DrillFrame::read_drill_count(const std::string& key) {
    int32_t n = ReadLong("App", key, 3);
    // A count below 1 becomes 3, one above 9 becomes the program's own substitute, and 5 stays 5.
    // The corrected number goes into counts_ and is written back when the frame closes.
    if (n < 1) n = 3;
    if (n > 9) n = Program().CountAboveNine;
    counts_.emplace_back(key, n);
    return n;
}

void DrillFrame::CheckMenuEnable() {
    frame::Traced(kObject, "CheckMenuEnable", [&] {
        DrillDescriptor* setup = Drill(1);
        // The tick on drill 1 unlocks the rest; if that drill or its menu item is missing,
        // everything lockable stays disabled.
        bool enabled = setup && setup->MenuItem() && setup->MenuItem()->Checked();
        for (ui::Menu* submenu : menus_.LockedSubmenus)
            submenu->SetEnabled(enabled);
        // The loop starts at 2 so that drill 1, which holds the key, is never locked by its own
        // state. Only the first three characters of an id are compared: "ABC7" is locked by "ABC".
        for (int32_t i = 2; i <= DrillCount(); ++i) {
            std::string prefix = Drill(i)->DrillId().substr(0, 3);
            const auto& locked = Program().LockedPrefixes;
            if (std::find(locked.begin(), locked.end(), prefix) != locked.end() &&
                Drill(i)->MenuItem())
                Drill(i)->MenuItem()->SetEnabled(enabled);
        }
    });
}

void DrillFrame::start_drill(int16_t index) {
    frame::Traced(kObject, "mnuDN_Click", [&] {
        DrillDescriptor* drill = Drill(index);
        if (!drill) return;
        if (menus_.Drill) menus_.Drill->SetEnabled(false);
        // Set before LoadDrill, so that Help and a close request already find the drill while it
        // is loading.
        current_ = drill;
        drill->LoadDrill();
    });
}

void DrillFrame::ExitDrill() {
    frame::Traced(kObject, "ExitDrill", [&] {
        // The drill frees its objects while it is still current; only then is the pointer cleared
        // and the menu opened for the next drill.
        if (current_) current_->FreeObjects();
        current_ = nullptr;
        if (menus_.Drill) menus_.Drill->SetEnabled(true);
    });
}

void DrillFrame::mnuH_Click() {
    frame::Traced(kObject, "mnuH_Click", [&] {
        // The state is refreshed as the Help menu opens, so starting or leaving a drill need not
        // update it.
        if (menus_.HelpDrill) menus_.HelpDrill->SetEnabled(current_ != nullptr);
    });
}

void DrillFrame::mnuDX_Click() {
    frame::Traced(kObject, "mnuDX_Click", [&] {
        if (current_ &&
            kernel::MsgBox("", kernel::vbQuestion + kernel::vbYesNo, kDrillsTitle) != kernel::vbYes)
            return;
        // This leads to MDIForm_QueryUnload, which can still refuse the close even after a Yes
        // here.
        Unload();
    });
}

void DrillFrame::MDIForm_QueryUnload(int16_t& cancel, int16_t mode) {
    frame::Traced(kObject, "MDIForm_QueryUnload", [&] {
        bool refused = false;
        // This early refusal applies only to the window's own close box, and it comes before the
        // help window is closed. Other ways of closing reach the second check, which refuses
        // without a message.
        if (Program().CloseWaitsForDrill && mode == ui::vbFormControlMenu && current_ &&
            !current_->CanExit()) {
            kernel::MsgBox("Quit drill first.", kernel::vbCritical, kDrillsTitle);
            refused = true;
        }
        if (!refused) {
            frame::HelpObject().HelpQuit();
            if (current_) {
                if (!current_->CanExit())
                    refused = true;
                else
                    current_->QuitNow();
            }
        }
        // A session end or the task manager closes the program all the same.
        if (refused && (mode == ui::vbAppWindows || mode == ui::vbAppTaskManager)) refused = false;
        if (refused) {
            cancel = 1;
            return;
        }
        close_program_objects();
        // Cleared before the descriptors are released, so it never points to a destroyed drill.
        // The slots stay in place but empty, and Drill() then returns null for them.
        current_ = nullptr;
        for (auto& d : drills_)
            d.reset();
        if (Program().CloseObjects) Program().CloseObjects();
        for (const auto& [key, n] : counts_)
            BGenUtil::IniWrite("App", key, n);
        int16_t state = WindowState();
        // A minimised or maximised window keeps the last normal rectangle the frame has stored, so
        // the next start does not open at a distorted size.
        if (state == ui::vbNormal)
            left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
        BGenUtil::SaveWindowState(*this, state, std::lround(left_), std::lround(top_),
                                  std::lround(width_), std::lround(height_));
        // This comes last, once the counts and the window placement are written.
        frame::EndProgram();
    });
}

} // namespace drills
