// Opening files, the editor's part of FileWindow's steps: a book file into the Book frame,
// the game, chapter, line and move the command line names, File > Load's filter; the
// buttons of the left-hand frames that load, close, cancel and delete.
#include "programs/editor/fmain.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "controls/table/cmovelist.h"
#include "frame/alwaysontop.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "library/covb1.h"
#include "programs/editor/frames/cwfgame.h"
#include "programs/editor/loadend.h"
#include "programs/editor/mainsteps.h"
#include "ui/app.h"

#include <sys/stat.h>

namespace editor {
namespace {

// Gets files and games into the window and out again. load_into_frames sends a book to the Book
// frame and anything else to LoadGames, DoCommand follows the command line from the file down to
// the move, and the button handlers load, close, cancel and delete. window_mode_ says which frame
// is active; game_source_ says where the game came from and so which frame comes back when a game
// is closed or a setup cancelled. mnuFL_Click and kCloseButton_Click ask PromptForSave first and
// stop when it returns false.
int32_t message(const std::string& text, int32_t buttons = kernel::vbOKOnly, int32_t context = 0) {
    return ProgramMessage(kProgramTitle, text, buttons, context);
}

// CloseGame knows the game's sources by these numbers.
static_assert(gsNone == 0 && gsPGNFile == 1 && gsDatabase == 3);

} // namespace

// False for a path that stat cannot find, that is no regular file or that holds 8 bytes or less: a
// file of exactly 8 bytes is turned away before is_library_file looks at it. load_into_frames then
// treats the file as games.
bool fMain::is_cgl_file(const std::string& file) {
    std::string name = BGenUtil::Trim(file);
    struct stat st;
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 8) return false;
    // Also a book whose header is overwritten: it opens with what still reads.
    return library::covb1::is_library_file(name);
}

void fMain::empty_own_frames() {
    wf_book_->kCloseButton_Click();
}

// Returns a load result and, when a book fails, fills reason, with a general sentence if the frame
// gives none. The mode changes to wmBook after a successful load alone, so a failed one does not
// switch frames here.
int32_t fMain::load_into_frames(const std::string& file, std::string& reason) {
    if (!is_cgl_file(file)) return LoadGames(file, reason);
    // A damaged book names what is wrong with it.
    if (!wf_book_->IsBookFile(file)) {
        reason = wf_book_->LoadErrorText();
        if (reason.empty()) reason = "The file is a game library that holds no book.";
        return chess::lrNotPGNFile;
    }
    const int32_t result = wf_book_->LoadFile(file);
    if (result == chess::lrSuccess) {
        Let_WindowMode(wmBook);
        return result;
    }
    reason = wf_book_->LoadErrorText();
    if (reason.empty()) reason = "The book could not be opened.";
    return result;
}

void fMain::DoCommand() {
    frame::Traced("fMain", "DoCommand", [&] {
        std::string move = kernel::vb::UCase(BGenUtil::Trim(Globals::CommandMove));
        if (!LoadCommandLineFile()) return;
        // Game 0 means none was named. Otherwise the member is selected and then checked: a
        // selected member below 1 means there is nothing to load, and DoCommand stops before the
        // line and the move.
        auto load_member = [&](iwfgamelist& list) {
            if (Globals::CommandGame == 0) return false;
            list.SelectRow(0);
            list.SelectMemberRow(Globals::CommandGame);
            if (list.Get_SelectedMember() < 1) return false;
            // As the Load button does: the member's frame names the game's source.
            game_source_ = gsNone;
            list.kLoadButton_Click();
            ui::DoEvents();
            return true;
        };
        // The mode tells what the file turned out to be. A single game is open already, a database
        // needs the game number, and a book first needs a chapter from 1 to Get_Chapters.
        switch (window_mode_) {
        case wmGame:
            break;
        case wmDatabase:
            if (!load_member(*wf_database_)) return;
            break;
        case wmBook:
            if (Globals::CommandChapter < 1 || Globals::CommandChapter > wf_book_->Get_Chapters())
                return;
            wf_book_->SelectChapter(Globals::CommandChapter);
            if (!load_member(*wf_book_)) return;
            break;
        default:
            message("File " + Globals::CommandFile + " is not a recognized chess file.");
            return;
        }
        auto game = kPgn.Get_Game();
        // A line number outside 1 to Get_GameLines is passed over, but the move is still looked
        // for.
        if (Globals::CommandGameLine > 0 && Globals::CommandGameLine <= game->Get_GameLines())
            game->SelectGameLine(Globals::CommandGameLine);
        if (!move.empty())
            if (auto list = std::dynamic_pointer_cast<table::CMovelist>(game->Get_MoveList()))
                list->SelectMove(move);
    });
}

void fMain::mnuFL_Click() {
    frame::Traced("fMain", "mnuFL_Click", [&] {
        if (!PromptForSave()) return;
        const std::string file = ChooseLoadFile(
            std::string("Game Files (*.pgn;*.ovb)|*.pgn;*.ovb|") + "All Files (*.*)|*.*");
        if (!file.empty()) LoadChosenFile(file);
        // Also runs when no file was chosen, to put the window's on-top state back after the
        // dialog.
        frame::SetAlwaysOnTop(*this, Globals::AlwaysOnTop ? 1 : 0);
    });
}

void fMain::kLoadButton_Click(int16_t) {
    frame::Traced("fMain", "kLoadButton_Click", [&] {
        auto game = kPgn.Get_Game();
        if (window_mode_ == wmNew) {
            // The position is kept across NewGame, so the setup starts from the board as it
            // stands.
            std::string board = game->Get_BoardImage();
            game->Let_GameMode(chess::pqxgmSetup);
            game->NewGame();
            game->Let_BoardImage(board);
            Let_Changed(false);
            return;
        }
        if (LoadFromFilesFrame())
            in_list_modes([](iwfgamelist& list) { list.kLoadButton_Click(); });
    });
}

void fMain::kCancelButton_Click(int16_t index) {
    frame::Traced("fMain", "kCancelButton_Click", [&] {
        if (index == 2) {
            wf_game_->kCancelButton_Click();
            return;
        }
        if (index != 1) return;
        game_mode_ = 0;
        auto game = kPgn.Get_Game();
        game->Let_GameMode(chess::pqxgmPlay);
        game->ClearGame();
        Let_Changed(false);
        // Goes back to where the new game was started: gsNewDatabaseGame, for example, returns to
        // wmDatabase.
        if (game_source_ == gsNewGame) Let_WindowMode(wmFiles);
        if (game_source_ == gsNewDatabaseGame) Let_WindowMode(wmDatabase);
        if (game_source_ == gsNewBookGame) Let_WindowMode(wmBook);
        set_menu_enables();
    });
}

void fMain::kCloseButton_Click(int16_t index) {
    frame::Traced("fMain", "kCloseButton_Click", [&] {
        if (!PromptForSave()) return;
        switch (index) {
        case 1:
            kPgn.SetupComplete();
            // A board still in the starting position counts as no change to save.
            Let_Changed(kPgn.Get_Game()->Get_BoardImage() != kStartBoard);
            Let_WindowMode(wmGame);
            break;
        case 2:
            close_game();
            break;
        case 3:
        case 4:
            if (index == 3)
                wf_database_->kCloseButton_Click();
            else
                wf_book_->kCloseButton_Click();
            game_mode_ = 0;
            Let_WindowMode(wmFiles);
            WindowTitle("");
            break;
        default:
            break;
        }
        set_menu_enables();
    });
}

void fMain::close_game() {
    game_mode_ = 0;
    // CloseGame deals with the sources it knows, by the numbers asserted above, and returns true
    // when it has done so; the editor's own sources follow here.
    if (CloseGame(*this, wmFiles, wmDatabase)) return;
    switch (game_source_) {
    case gsNewGame:
        game_file_->UnloadGameFile();
        Let_WindowMode(wmFiles);
        game_source_ = gsNone;
        break;
    case gsNewDatabaseGame:
        Let_WindowMode(wmDatabase);
        break;
    case gsBook:
        Let_WindowMode(wmBook);
        wf_book_->GameClosed();
        break;
    case gsNewBookGame:
        Let_WindowMode(wmBook);
        break;
    default:
        break;
    }
}

void fMain::kDeleteButton_Click(int16_t) {
    if (window_mode_ == wmDatabase) wf_database_->kDeleteButton_Click(true);
    if (window_mode_ == wmBook) wf_book_->kDeleteButton_Click(true);
}

} // namespace editor
