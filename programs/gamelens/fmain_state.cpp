// The main window's state: the window mode and its frames, the divider and the layout it
// drives, the menus of each mode, the question before changes are lost, and the window
// and game titles.
#include "programs/gamelens/fmain.h"

#include "common/bgenutil.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "programs/editor/mainsteps.h"
#include "programs/gamelens/frames/cwfdatabase.h"
#include "programs/gamelens/frames/cwffiles.h"
#include "programs/hoardex/gameframe/cwfgame.h"

namespace gamelens {

// Switches the window to another mode. Needs all three frame objects, so it must not be called
// before Form_Load has made them.
void fMain::Let_WindowMode(int32_t mode) {
    frame::Traced("fMain", "Let_WindowMode", [&] {
        for (int16_t i = 0; i < 3; ++i)
            kLeftFrame[i].SetVisible(false);
        // Runs while window_mode_ still names the mode being left. Going from Files to Game keeps
        // the place under 0; after the assignment below it would be filed under 1.
        layout_.Keep(window_mode_);
        kGameTitle.SetCaption("");
        // Set before MoveDivider, because the layout reads the mode through its callback and
        // frame_divider_move picks the frame by it.
        window_mode_ = mode;
        if (mode >= wmFiles && mode <= wmDatabase) layout_.MoveDivider();
        mnuHB.SetVisible(false);
        // In each mode the other frames are hidden first, so the menu settings of the arriving
        // frame come last and hold. ShowFrame follows Let_Visible because a hidden control cannot
        // take the focus.
        switch (mode) {
        case wmFiles:
            wf_game_->Let_Visible(false);
            wf_database_->Let_Visible(false);
            wf_files_->Let_Visible(true);
            kLoadButton[0].SetDefault(true);
            wf_files_->ShowFrame();
            break;
        case wmGame:
            wf_files_->Let_Visible(false);
            wf_database_->Let_Visible(false);
            wf_game_->Let_Visible(true);
            wf_game_->ShowFrame();
            break;
        case wmDatabase:
            wf_files_->Let_Visible(false);
            wf_game_->Let_Visible(false);
            wf_database_->Let_Visible(true);
            wf_database_->ShowFrame();
            break;
        // A mode outside 0 to 2 leaves the window without a frame and hides the Board and Options
        // menus.
        default:
            mnuB.SetVisible(false);
            mnuO.SetVisible(false);
            wf_files_->Let_Visible(false);
            wf_game_->Let_Visible(false);
            wf_database_->Let_Visible(false);
            break;
        }
    });
}

// Called by layout_ when the divider has moved; only the current mode's frame is laid out, and the
// others catch up when their mode is entered.
void fMain::frame_divider_move() {
    switch (window_mode_) {
    case wmFiles:
        wf_files_->DividerMove();
        break;
    case wmGame:
        wf_game_->DividerMove();
        break;
    case wmDatabase:
        wf_database_->DividerMove();
        break;
    default:
        break;
    }
}

void fMain::Redraw() {
    layout_.Resized();
}

void fMain::ResizeTable() {
    editor::FitControl(kPgn);
}

// Files and Database need just the File menu enabled; in Game mode the game frame decides.
void fMain::set_menu_enables() {
    switch (window_mode_) {
    case wmFiles:
    case wmDatabase:
        mnuF.SetEnabled(true);
        break;
    case wmGame:
        wf_game_->SetMenuEnables();
        break;
    default:
        break;
    }
}

// Agreeing also clears the change mark, so further calls in the same chain, such as those made
// while closing, return true without asking. A refusal leaves the mark set, and the caller must
// stop.
bool fMain::PromptForSave() {
    if (!changed_) return true;
    if (!editor::AgreeToLoseChanges("PGN Editor")) return false;
    Let_Changed(false);
    return true;
}

void fMain::WindowTitle(const std::string& title) {
    SetCaption(editor::WindowCaption(title, "PGN Viewer"));
}

void fMain::GameTitle(const std::string& title) {
    editor::ShowGameTitle(kGameTitle, title);
}

} // namespace gamelens
