// Opening files: load_file_disk behind File > Load, the [Files] frame, the recent-files list
// and the command line; the Load, Cancel Load and Close buttons of the left-hand frames.
#include "programs/gamelens/fmain.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/alwaysontop.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "library/cgamefile.h"
#include "programs/editor/frames/filespanel.h"
#include "programs/editor/loadend.h"
#include "programs/editor/mainsteps.h"
#include "programs/gamelens/frames/cwfdatabase.h"
#include "programs/gamelens/frames/cwffiles.h"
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

int32_t fMain::load_file_disk(const std::string& path) {
    int32_t result = chess::lrSuccess;
    frame::Traced("fMain", "load_file_disk", [&] {
        std::string file = BGenUtil::Trim(path);
        set_menu_enables();
        ui::DoEvents();
        wf_game_->kCloseButton_Click();
        wf_database_->kCloseButton_Click();
        kCancelButton[1].SetVisible(true);
        kCloseButton[1].SetEnabled(false);
        kPgn.Get_Game()->Let_AllowLoadRetry(true);
        ui::Screen().SetMousePointer(ui::vbHourglass);
        ui::DoEvents();
        result = game_file_->LoadGDB(file, false);
        ui::Screen().SetMousePointer(ui::vbDefault);
        // Each failure names the reason of this load: the control's error text belongs to
        // its own last load, which may be another file's.
        std::string reason;
        if (result == library::cgamefile::kFileNotFound) {
            reason = "The file does not exist or is empty.";
            result = chess::lrFileNotFound;
        } else if (result != library::cgamefile::kLoaded) {
            reason = game_file_->Get_ErrorText().empty() ? "The file holds no game."
                                                         : game_file_->Get_ErrorText();
            result = chess::lrNotPGNFile;
        } else if (game_file_->Get_Games() == 1) {
            Let_WindowMode(wmGame);
            result = wf_game_->LoadFile(file);
            reason = kPgn.Get_Game()->Get_PGNErrorText();
        } else {
            result = wf_database_->LoadBook(file);
            if (result == chess::lrSuccess)
                Let_WindowMode(wmDatabase);
            else
                reason = "The games of the file could not be listed.";
        }
        editor::EndLoad(*this, kProgramTitle, result, reason, file, wmFiles,
                        window_mode_ == wmDatabase);
        set_menu_enables();
        kCancelButton[1].SetVisible(false);
        kCloseButton[1].SetEnabled(true);
    });
    return result;
}

void fMain::DoCommand() {
    frame::Traced("fMain", "DoCommand", [&] {
        Let_WindowMode(wmFiles);
        const std::string file = editor::CommandLineFile(kProgramTitle);
        if (file.empty()) return;
        load_file_disk(file);
        ui::DoEvents();
        if (window_mode_ != wmGame && window_mode_ != wmDatabase)
            message("File " + Globals::CommandFile + " is not a recognized chess file.");
    });
}

void fMain::set_load_folder(const std::string& folder) {
    load_folder_ = folder;
    editor::OpenFolder(editor::FilesPanelOf(*this), folder);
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
        frame::SetAlwaysOnTop(*this, 0);
        const std::string file = editor::AskLoadFile(kDlg, load_folder_,
                                                     std::string("Game files (*.pgn)|*.pgn") + "|" +
                                                         "All files (*.*)|*.*");
        frame::SetAlwaysOnTop(*this, 0);
        if (file.empty()) return;
        set_load_folder(editor::KeepLoadFolder(file));
        kLoadButton[0].SetEnabled(false);
        load_file_disk(file);
    });
}

void fMain::mnuMF_Click(int16_t index) {
    if (!PromptForSave()) return;
    ui::DoEvents();
    if (std::string path = recent_.File(index); !path.empty()) load_file_disk(path);
}

void fMain::kLoadButton_Click(int16_t) {
    frame::Traced("fMain", "kLoadButton_Click", [&] {
        if (!PromptForSave()) return;
        game_source_ = gsNone;
        switch (window_mode_) {
        case wmFiles:
            if (std::string file = editor::SelectedFile(editor::FilesPanelOf(*this), load_folder_);
                !file.empty())
                load_file_disk(file);
            break;
        case wmDatabase:
            wf_database_->kLoadButton_Click();
            break;
        default:
            break;
        }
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
