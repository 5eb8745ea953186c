// Opening files, the viewer's part of FileWindow's steps: the command line's file checked,
// File > Load's filter, the File menu's items; the Load, Cancel Load and Close buttons of the
// left-hand frames.
#include "programs/gamelens/fmain.h"

#include "common/globals.h"
#include "frame/alwaysontop.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "programs/editor/loadend.h"
#include "programs/editor/mainsteps.h"
#include "programs/gamelens/frames/cwfdatabase.h"
#include "programs/gamelens/frames/cwffiles.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "programs/hoardex/gameframe/cwfgame.h"
#include "ui/app.h"

namespace gamelens {
namespace {

int32_t message(const std::string& text, int32_t buttons = kernel::vbOKOnly, int32_t context = 0) {
    return editor::ProgramMessage(kProgramTitle, text, buttons, context);
}

// CloseGame knows the game's sources by these numbers.
static_assert(gsNone == 0 && gsPGNFile == 1 && gsDatabase == 3);

} // namespace

void fMain::DoCommand() {
    frame::Traced("fMain", "DoCommand", [&] {
        if (!LoadCommandLineFile()) return;
        if (window_mode_ != wmGame && window_mode_ != wmDatabase)
            message("File " + Globals::CommandFile + " is not a recognized chess file.");
    });
}

void fMain::empty_own_frames() {
    // The variation windows show lines of a game no longer there; the work boards are the
    // user's own, and stay until the user closes them.
    gameframe::VaryWindows().CloseAll();
}

void fMain::mnuF_Click() {
    switch (window_mode_) {
    case wmFiles:
        wf_files_->EnableMenuItems();
        break;
    case wmGame:
        wf_game_->EnableMenuItems();
        break;
    case wmDatabase:
        wf_database_->EnableMenuItems();
        break;
    default:
        break;
    }
}

void fMain::mnuFL_Click() {
    frame::Traced("fMain", "mnuFL_Click", [&] {
        if (!PromptForSave()) return;
        const std::string file =
            ChooseLoadFile(std::string("Game files (*.pgn)|*.pgn") + "|" + "All files (*.*)|*.*");
        frame::SetAlwaysOnTop(*this, 0);
        if (!file.empty()) LoadChosenFile(file);
    });
}

void fMain::kLoadButton_Click(int16_t) {
    frame::Traced("fMain", "kLoadButton_Click", [&] {
        if (LoadFromFilesFrame() && window_mode_ == wmDatabase) wf_database_->kLoadButton_Click();
    });
}

void fMain::kCancelButton_Click(int16_t index) {
    if (index == 1) wf_game_->kCancelButton_Click();
}

void fMain::kCloseButton_Click(int16_t index) {
    frame::Traced("fMain", "kCloseButton_Click", [&] {
        if (!PromptForSave()) return;
        if (index == 1) close_game();
        if (index == 2) {
            wf_database_->kCloseButton_Click();
            game_mode_ = 0;
            Let_WindowMode(wmFiles);
            WindowTitle("");
        }
        set_menu_enables();
    });
}

void fMain::close_game() {
    game_mode_ = 0;
    editor::CloseGame(*this, wmFiles, wmDatabase);
}

} // namespace gamelens
