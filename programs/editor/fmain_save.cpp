// The File menu's saving and new documents, and the Save buttons of the frames.
#include "programs/editor/fmain.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "frame/bmain.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "programs/editor/dialogs/frename.h"
#include "programs/editor/frames/cwffiles.h"
#include "programs/editor/frames/cwfgame.h"
#include "ui/app.h"

namespace editor {

// Saves the current document and starts new ones. kSaveButton_Click picks the frame by index and,
// for an open game, the destination by game_source_; game_text supplies the text that goes into a
// database or book. The mnuFN methods ask PromptForSave, unload the old game and then switch the
// mode. game_source_ links the two halves: mnuFNG_Click chooses it for a new game, and a
// successful save into a database or book turns it into gsDatabase or gsBook, so the next save
// replaces that game instead of adding another.
std::string fMain::game_text() {
    auto game = kPgn.Get_Game();
    std::string text;
    game->GetSaveBuffer(text, 0, 0, true, game->Get_PGNFileType());
    return text;
}

// True when the game has a title that is not blank. Otherwise a temporary title is offered; if the
// prompt comes back empty, the tag is not written, the result is false and kSaveButton_Click
// leaves the game unsaved with its source unchanged.
bool fMain::title_new_book_game() {
    auto game = kPgn.Get_Game();
    if (!BGenUtil::Trim(game->Get_TagValue("Title")).empty()) return true;
    std::string offered = BMain::TemporaryGameTitle();
    frename prompt;
    prompt.Let_TagRules(true);
    prompt.Let_FormCaption("Game Title");
    prompt.Let_PromptText("Enter title for this new game.");
    prompt.Let_RenameText(offered);
    std::string title = BGenUtil::Trim(prompt.Get_RenameText());
    if (!title.empty()) game->Let_TagValue("Title", title);
    return !BGenUtil::Trim(game->Get_TagValue("Title")).empty();
}

void fMain::kSaveButton_Click(int16_t index) {
    frame::Traced("fMain", "kSaveButton_Click", [&] {
        switch (index) {
        case wmGame:
            break;
        case wmDatabase:
            wf_database_->kSaveButton_Click();
            return;
        case wmBook:
            wf_book_->kSaveButton_Click();
            return;
        default:
            return;
        }
        switch (game_source_) {
        case gsNone:
        case gsPGNFile:
            wf_game_->kSaveButton_Click();
            // The save call is over by now, so a failure to take the focus is ignored.
            try {
                kPgn.SetFocus();
            } catch (...) {
            }
            break;
        case gsNewGame:
            wf_game_->mnuFA_Click();
            break;
        case gsDatabase: {
            // MaySaveCutGame can refuse the save; CutGameSaved follows once the text has been
            // handed over.
            if (!wf_game_->MaySaveCutGame()) break;
            std::string text = game_text();
            game_source_ = gsDatabase;
            wf_database_->ReplaceSelectedGame(text);
            wf_game_->CutGameSaved();
            break;
        }
        case gsNewDatabaseGame:
            if (wf_database_->AddNewGame(game_text())) game_source_ = gsDatabase;
            break;
        case gsBook:
            if (!wf_game_->MaySaveCutGame()) break;
            wf_book_->ReplaceSelectedGame(game_text());
            wf_game_->CutGameSaved();
            game_source_ = gsBook;
            break;
        case gsNewBookGame:
            if (!title_new_book_game()) break;
            {
                // The text is taken first, and game_source_ is already gsBook while AddNewGame
                // runs. If that fails, gsNewBookGame is put back, so the next save tries to add
                // the game again.
                std::string text = game_text();
                game_source_ = gsBook;
                if (!wf_book_->AddNewGame(text)) game_source_ = gsNewBookGame;
            }
            break;
        default:
            break;
        }
    });
}

void fMain::mnuFA_Click() {
    if (window_mode_ == wmGame) wf_game_->mnuFA_Click();
    in_list_modes([](iwfgamelist& f) { f.mnuFA_Click(); });
}

void fMain::mnuFNG_Click() {
    frame::Traced("fMain", "mnuFNG_Click", [&] {
        if (!PromptForSave()) return;
        // In the New mode the source stays as it was, so a second New Game keeps its destination.
        int32_t source = game_source_;
        switch (window_mode_) {
        case wmFiles:
            source = gsNewGame;
            break;
        case wmGame:
            // Only a listed database or book takes the new game; a one-game file does not.
            if (!wf_database_->Get_FileName().empty())
                source = gsNewDatabaseGame;
            else if (!wf_book_->Get_BookFile().empty())
                source = gsNewBookGame;
            else
                source = gsNewGame;
            break;
        case wmDatabase:
            source = gsNewDatabaseGame;
            break;
        case wmBook:
            source = gsNewBookGame;
            break;
        default:
            break;
        }
        if (source == gsNewBookGame && !wf_book_->AnyChapterSelected()) {
            // A new game of the book goes into the listed chapter: without one it would be lost.
            kernel::MsgBox("Please select a chapter of the book for the new game first.",
                           kernel::vbExclamation, kProgramTitle);
            return;
        }
        // Set after the questions above, so that stopping at one of them leaves the open game with
        // its source.
        game_source_ = source;
        wf_game_->UnloadPgn();
        // A new game is in the encoding of the document it joins; UTF-8 when it joins none.
        kPgn.kComment.SetEncoding(source == gsNewDatabaseGame ? Get_GameFile().Get_Encoding()
                                  : source == gsNewBookGame   ? wf_book_->Get_Encoding()
                                                              : kernel::Encoding::Utf8);
        Let_WindowMode(wmNew);
        ui::DoEvents();
        auto game = kPgn.Get_Game();
        game->Let_GameMode(chess::pqxgmSetup);
        game->NewGame();
        // An untouched starting position is nothing to save.
        if (game->Get_BoardImage() == kStartBoard) Let_Changed(false);
        kCancelButton[2].SetVisible(false);
        kSaveButton[2].SetEnabled(true);
        wf_game_->LockGame(false);
        mnuFA.SetEnabled(true);
        // If the control is still in setup mode, the user goes on until Setup Complete; otherwise
        // the setup is completed here and the Game frame shown.
        if (kPgn.Get_GameMode() == chess::pqxgmSetup) {
            set_menu_enables();
        } else {
            kPgn.SetupComplete();
            Let_WindowMode(wmGame);
        }
    });
}

void fMain::mnuFND_Click() {
    if (!PromptForSave()) return;
    wf_game_->UnloadPgn();
    Let_WindowMode(wmDatabase);
    wf_database_->NewDatabase();
    ui::DoEvents();
    mnuFA.SetEnabled(true);
}

void fMain::mnuFNB_Click() {
    if (!PromptForSave()) return;
    wf_game_->UnloadPgn();
    Let_WindowMode(wmBook);
    wf_book_->NewBook();
    ui::DoEvents();
    mnuFA.SetEnabled(true);
}

void fMain::mnuF_Click() {
    // With no file loaded but changes made, Save is off and Save as is on, since a first save
    // needs a name.
    mnuFS.SetEnabled(!loaded_file_.empty() && changed_);
    mnuFA.SetEnabled(!loaded_file_.empty() || changed_);
    if (window_mode_ == wmNew) {
        mnuFI.SetEnabled(false);
        mnuFE.SetEnabled(false);
        mnuFP.SetEnabled(false);
    } else if (iwframe* f = frame_of(window_mode_)) {
        // Called after the two lines at the top, so the frame has the last word on the items it
        // sets.
        f->EnableMenuItems();
    }
}

} // namespace editor
