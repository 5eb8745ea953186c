// The main window's state: the window mode and its frames, the divider and the layout it
// drives, the unsaved-changes flag and the save commands, the prompt before changes are
// lost, and the window and game titles.
#include "programs/editor/fmain.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "programs/editor/frames/cwffiles.h"
#include "programs/editor/frames/cwfgame.h"
#include "programs/editor/frames/cwfnewgame.h"
#include "programs/editor/mainsteps.h"
#include "ui/app.h"

namespace editor {

// The spaces are the empty squares of the middle ranks, so each character's position in the string
// is its square; trimming or collapsing them would shift the lower-case pieces.
const char* const kStartBoard = "RNBQKBNRPPPPPPPP                                pppppppprnbqkbnr";
const char* const kProgramTitle = "Orvanta Game and Book Editor";

// The pointer is borrowed, since the unique_ptr members keep ownership. Let_WindowMode calls
// through the result without a null test, so each mode from 0 to 4 needs its own case here.
iwframe* fMain::frame_of(int32_t mode) {
    switch (mode) {
    case wmFiles:
        return wf_files_.get();
    case wmNew:
        return wf_newgame_.get();
    case wmGame:
        return wf_game_.get();
    case wmDatabase:
        return wf_database_.get();
    case wmBook:
        return wf_book_.get();
    default:
        return nullptr;
    }
}

// Null in the files, new game and game modes, which have no game list, so a caller has to test the
// result.
iwfgamelist* fMain::list_frame() {
    if (window_mode_ == wmDatabase) return wf_database_.get();
    if (window_mode_ == wmBook) return wf_book_.get();
    return nullptr;
}

void fMain::Let_WindowMode(int32_t mode) {
    frame::Traced("fMain", "Let_WindowMode", [&] {
        // A mode outside the five is dropped before anything is hidden, so the current frame stays
        // as it is.
        if (mode < wmFiles || mode > wmBook) return;
        for (int16_t i = 0; i < 5; ++i)
            kLeftFrame[i].SetVisible(false);
        // Keep needs the mode being left, so it runs before window_mode_ is assigned; MoveDivider
        // then works with the new mode.
        layout_.Keep(window_mode_);
        kGameTitle.SetCaption("");
        window_mode_ = mode;
        layout_.MoveDivider();
        mnuOC.SetEnabled(mode == wmBook);
        // The other frames are hidden before the chosen one is shown, so the chosen frame has the
        // last word on controls and menus they share.
        for (int32_t m = 0; m < 5; ++m)
            if (m != mode) frame_of(m)->Let_Visible(false);
        frame_of(mode)->Let_Visible(true);
        if (mode == wmFiles) {
            kLoadButton[0].SetDefault(true);
            // ListIndex is -1 when no file is selected, which leaves the Load button off.
            kLoadButton[0].SetEnabled(kFileList.ListIndex() >= 0);
        }
        frame_of(mode)->ShowFrame();
    });
}

void fMain::Redraw() {
    layout_.Resized();
}

void fMain::ResizeTable() {
    FitControl(kPgn);
}

// Sets the flag, then brings the Save menu item and the Save button of the current mode into line
// with it; the buttons of the other modes are not touched.
void fMain::Let_Changed(bool changed) {
    changed_ = changed;
    mnuFS.SetEnabled(changed);
    switch (window_mode_) {
    case wmGame:
        switch (game_source_) {
        case gsNone:
        case gsPGNFile:
            if (wf_game_->Get_GameFileLoaded()) kSaveButton[2].SetEnabled(changed);
            break;
        // A new game can be saved even before it is edited, so its button stays on after
        // Let_Changed(false) too. The menu item set above is switched off again, whatever the
        // flag.
        case gsNewGame:
            kSaveButton[2].SetEnabled(true);
            mnuFS.SetEnabled(false);
            break;
        case gsDatabase:
        case gsBook:
            kSaveButton[2].SetEnabled(changed);
            break;
        default:
            break;
        }
        break;
    case wmDatabase:
        kSaveButton[3].SetEnabled(changed);
        break;
    case wmBook:
        kSaveButton[4].SetEnabled(changed);
        break;
    default:
        break;
    }
}

void fMain::set_menu_enables() {
    mnuFNG.SetEnabled(true);
    switch (window_mode_) {
    case wmFiles:
        mnuF.SetEnabled(true);
        mnuE.SetEnabled(false);
        break;
    case wmGame:
        wf_game_->SetMenuEnables();
        break;
    default:
        mnuF.SetEnabled(true);
        mnuE.SetEnabled(true);
        break;
    }
}

// True means the caller may go on. Agreeing to lose the changes clears the flag, so a second call
// straight after returns true without asking again.
bool fMain::PromptForSave() {
    if (!changed_) return true;
    if (!AgreeToLoseChanges("Game and Book Editor")) return false;
    Let_Changed(false);
    return true;
}

void fMain::WindowTitle(const std::string& title) {
    SetCaption(WindowCaption(title, "Game and Book Editor"));
}

void fMain::GameTitle(const std::string& title) {
    ShowGameTitle(kGameTitle, title);
}

} // namespace editor
