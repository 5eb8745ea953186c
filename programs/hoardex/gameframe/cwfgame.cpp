/*
 * Drives the host window's viewer control to load, show, lock and clear one game, while the host
 * owns the controls and the titles. LoadFromBuffer and LoadFile first close the variation windows,
 * then run the load with loading_ set, which lets the cancel button reach it and keeps the File
 * menu off. The variant decides the few steps that differ between the two programs. Initialize
 * must supply the host before any method that touches the window is called.
 */
#include "programs/hoardex/gameframe/cwfgame.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "controls/quillview/quillview.h"
#include "controls/table/ctblgrid.h"
#include "frame/program.h"
#include "programs/editor/settings.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "programs/hoardex/gameframe/tutorials.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/menu.h"

#include <cmath>

namespace gameframe {
namespace {

constexpr const char* kObject = "cwfgame";

} // namespace

// Only the library reads the tutorial setting; in the viewer program the flag stays false and
// LoadFromBuffer shows no hint.
cwfgame::cwfgame(Variant variant) : variant_(variant) {
    if (variant_ == Variant::Library)
        show_tutorial_ = editor::ReadBool("ShowTutorial", "GameWindow", true);
}

// Keeps a plain pointer that the other methods use without a check; the host is not owned and must
// outlive this object.
void cwfgame::Initialize(igamehost& host) {
    host_ = &host;
}

void cwfgame::kCloseButton_Click() {
    frame::Traced(kObject, "kCloseButton_Click", [&] {
        if (variant_ == Variant::Viewer) host_->PromptForSave();
    });
}

void cwfgame::ShowFrame() {
    frame::Traced(kObject, "ShowFrame", [&] { update_window_title(); });
}

// Sets titles for the viewer program only, by where the game came from. Source 1 shows the file's
// name without its folder, sources 2 and 4 show a new game, and other values leave the titles as
// they are.
void cwfgame::update_window_title() {
    if (variant_ == Variant::Library) return;
    switch (host_->Get_GameSource()) {
    case 1: {
        std::string folder, name;
        BGenUtil::SplitFileName(host_->Get_LoadedFile(), folder, name);
        host_->WindowTitle("Game file: " + name);
        host_->GameTitle("");
        break;
    }
    case 2:
        host_->WindowTitle("[New game]");
        host_->GameTitle("");
        break;
    case 4:
        host_->GameTitle("[New game]");
        break;
    default:
        break;
    }
}

// The frame fills the space left of the divider; the title and, below it, the viewer share the
// right. With the divider at 3000 and 60 wide in a client area of 9000 by 6000, both start at 3060
// and are 5940 wide; a title 300 high leaves the viewer 5700.
void cwfgame::DividerMove() {
    frame::Traced(kObject, "DividerMove", [&] {
        ui::Form& w = host_->HostForm();
        ui::Label& divider = host_->HostDivider();
        ui::Label& title = host_->HostGameTitle();
        host_->HostGameFrame().Move(0, 0, divider.Left(), w.ScaleHeight());
        float x = divider.Left() + divider.Width();
        float width = w.ScaleWidth() - x, height = w.ScaleHeight();
        // With no room to the right, the title and viewer keep their last place instead of getting
        // a negative size.
        if (width > 0 && height > 0) {
            title.Move(x, 0, width, title.Height());
            float below = height - title.Height();
            host_->HostViewer().Move(x, title.Height(), width, below > 0 ? below : 0);
        }
        ui::DoEvents();
    });
}

void cwfgame::kPgn_GameChanged() {
    frame::Traced(kObject, "kPgn_GameChanged", [&] { host_->Let_Changed(true); });
}

void cwfgame::kCancelButton_Click() {
    frame::Traced(kObject, "kCancelButton_Click", [&] {
        if (loading_) host_->HostViewer().Get_Game()->CancelPGNLoad();
    });
}

void cwfgame::close_variations() {
    VaryWindows().CloseAll();
}

int32_t cwfgame::LoadFromBuffer(const std::string& text) {
    return frame::TracedValue(Globals::TraceOn, kObject, "LoadFromBuffer", [&] {
        close_variations();
        loaded_file_.clear();
        // Set only around the call, because kCancelButton_Click ignores a click unless a load is
        // running.
        loading_ = true;
        int32_t result = host_->HostViewer().Get_Game()->LoadPGNFromBuffer(text);
        loading_ = false;
        game_loaded_ = true;
        // Comes after both flags are set, since the menu state is worked out from them.
        SetMenuEnables();
        if (variant_ == Variant::Library && show_tutorial_) {
            // Cleared before the hint appears, so it shows once per run of this object, even if
            // another load starts while it is open.
            show_tutorial_ = false;
            ftutrgame hint;
            hint.ShowTutorial();
        }
        // The arrow keys walk a loaded game at once, as the hint says.
        if (result == chess::lrSuccess || result == chess::lrMoveError) focus_viewer();
        return result;
    });
}

int32_t cwfgame::LoadFile(const std::string& path) {
    return frame::TracedValue(Globals::TraceOn, kObject, "LoadFile", [&] {
        close_variations();
        host_->Let_WindowMode(1);
        game_loaded_ = false;
        loading_ = true;
        loaded_file_.clear();
        int32_t result = host_->HostViewer().Get_Game()->LoadPGNFile(path);
        // Only a result of 0 counts as loaded here. Any other, a move error (3) included, leaves
        // the file name empty, the type at -1 and game_loaded_ false.
        if (result == 0) {
            loaded_file_ = path;
            host_->Let_LoadedFile(path);
            host_->Let_LoadedType(1);
            game_loaded_ = true;
            SetMenuEnables();
            // The source and the host's file name must be set before update_window_title, which
            // reads both back from the host.
            if (variant_ == Variant::Viewer) host_->Let_GameSource(1);
            update_window_title();
        } else {
            host_->Let_LoadedFile("");
            host_->Let_LoadedType(-1);
            host_->WindowTitle("");
        }
        LockGame(true);
        loading_ = false;
        return result;
    });
}

void cwfgame::focus_viewer() {
    try {
        host_->HostViewer().SetFocus();
    } catch (...) {
        // A viewer that cannot take the focus (hidden) leaves it where it is.
    }
}

// A running load always turns the File menu off; otherwise a loaded game turns it on. With
// neither, it is off only in game mode 1.
void cwfgame::SetMenuEnables() {
    frame::Traced(kObject, "SetMenuEnables", [&] {
        bool enabled;
        if (loading_)
            enabled = false;
        else if (game_loaded_)
            enabled = true;
        else
            enabled = host_->Get_GameMode() != 1;
        host_->HostFileMenu().SetEnabled(enabled);
    });
}

// Returns to the starting state: no file, no game, and the loaded type back at -1, the value
// hoststate begins with.
void cwfgame::UnloadPgn() {
    frame::Traced(kObject, "UnloadPgn", [&] {
        close_variations();
        host_->HostViewer().Get_Game()->ClearGame();
        loaded_file_.clear();
        loading_ = false;
        game_loaded_ = false;
        host_->Let_LoadedFile("");
        host_->Let_LoadedType(-1);
    });
}

void cwfgame::LockGame(bool lock) {
    frame::Traced(kObject, "LockGame", [&] {
        host_->HostViewer().Get_Game()->Let_Locked(lock);
        SetMenuEnables();
    });
}

// Remembers the move list's divider while the frame is hidden and puts it back at the next
// showing. The position starts at -1, which marks it as not yet read from the settings.
void cwfgame::Let_Visible(bool visible) {
    frame::Traced(kObject, "Let_Visible", [&] {
        visible_ = visible;
        quillview::quillview& viewer = host_->HostViewer();
        host_->HostGameFrame().SetVisible(visible);
        viewer.SetVisible(visible);
        // The library's book frame takes the title's place: the label would cover its caption.
        if (variant_ == Variant::Library) host_->HostGameTitle().SetVisible(visible);
        table::CTblGrid* grid = viewer.Get_MoveList();
        if (visible) {
            host_->HostBoardMenu().SetVisible(true);
            if (variant_ == Variant::Library)
                host_->HostOptionsMenu().SetEnabled(true);
            else
                host_->HostOptionsMenu().SetVisible(true);
            // The first showing takes the stored position, even when the frame was hidden
            // before it was ever shown.
            if (divider_left_ <= 0) {
                divider_left_ = editor::ReadTwips("Grid", "DividerLeft", 5300);
                kpgn_loaded_ = true;
            }
            grid->Let_DividerLeft(divider_left_);
        } else if (kpgn_loaded_) {
            // Reached only after a first showing. Without that condition, hiding the frame at the
            // start would take the grid's own position, and the stored one would not be read.
            divider_left_ = grid->Get_DividerLeft();
        }
    });
}

// Turns the change-folder item off; a host without one returns nullptr and nothing happens.
void cwfgame::EnableMenuItems() {
    frame::Traced(kObject, "EnableMenuItems", [&] {
        if (ui::Menu* item = host_->HostChangeFolderItem()) item->SetEnabled(false);
    });
}

} // namespace gameframe
