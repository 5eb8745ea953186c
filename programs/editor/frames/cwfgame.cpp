// The game frame: loading a file or a text into the control, clearing it, locking, the
// titles, Cancel Load and the change notice.
#include "programs/editor/frames/cwfgame.h"

#include "chess/cgame.h"
#include "chess/ipgnfile.h"
#include "common/bgenutil.h"
#include "kernel/file_replace.h"
#include "programs/editor/fmain.h"
#include "programs/editor/settings.h"

namespace editor {

cwfgame::cwfgame() : warn_before_save_(ReadBool("Options", "SaveWarning", true)) {}

int32_t cwfgame::LoadFile(const std::string& path) {
    fMain& m = *host_;
    m.Let_WindowMode(wmGame);
    game_loaded_ = false;
    loading_ = true;
    loaded_file_.clear();
    // As a save sees it: a file without a write bit, or one the user may not write, is
    // not saved back.
    bool readOnly = kernel::IsWriteProtected(path);
    book_locked_ = false;
    editable_ = !readOnly;
    // The editor plays the games it loads: moves can be made on the board at once.
    m.kPgn.Get_Game()->Let_GameMode(chess::pqxgmPlay);
    int32_t result = m.kPgn.Get_Game()->LoadPGNFile(path);
    take_load_result(result);
    // A comment typed goes into the file's encoding.
    if (auto file = m.kPgn.Get_Game()->Get_PGNFile())
        m.kPgn.kComment.SetEncoding(file->Get_Encoding());
    if (result == chess::lrSuccess) {
        loaded_file_ = path;
        m.Let_LoadedFile(path);
        m.Let_LoadedType(2);
        game_loaded_ = true;
        set_edits_visible();
        SetMenuEnables();
        m.Let_GameSource(gsPGNFile);
        update_window_title();
        m.kSaveButton[2].SetVisible(editable_);
        LockGame(!editable_);
    } else {
        m.Let_LoadedFile("");
        m.Let_LoadedType(-1);
        m.WindowTitle("");
        LockGame(true);
    }
    loading_ = false;
    return result;
}

int32_t cwfgame::LoadFromBuffer(const std::string& text, kernel::Encoding encoding) {
    fMain& m = *host_;
    m.kPgn.kComment.SetEncoding(encoding);
    loaded_file_.clear();
    loading_ = true;
    book_locked_ = false;
    m.kPgn.Get_Game()->Let_GameMode(chess::pqxgmPlay);
    int32_t result = m.kPgn.Get_Game()->LoadPGNFromBuffer(text);
    take_load_result(result);
    m.kSaveButton[2].SetEnabled(false);
    loading_ = false;
    game_loaded_ = true;
    set_edits_visible();
    SetMenuEnables();
    return result;
}

void cwfgame::take_load_result(int32_t result) {
    cut_at_ = result == chess::lrMoveError ? host_->kPgn.Get_Game()->Get_PGNErrorText() : "";
}

void cwfgame::UnloadPgn() {
    fMain& m = *host_;
    m.kPgn.Get_Game()->ClearGame();
    // No game, nothing to save: also after a load that was refused.
    m.kSaveButton[2].SetEnabled(false);
    cut_at_.clear();
    loaded_file_.clear();
    loading_ = false;
    game_loaded_ = false;
    m.Let_LoadedFile("");
    m.Let_LoadedType(-1);
}

void cwfgame::set_lock(bool lock, bool byBook) {
    fMain& m = *host_;
    m.kGameLockedLabel.SetVisible(lock);
    m.kPgn.Get_Game()->Let_Locked(lock);
    editable_ = !lock;
    if (byBook) book_locked_ = lock;
    set_edits_visible();
    SetMenuEnables();
}

void cwfgame::LockGame(bool lock) {
    set_lock(lock, false);
}

void cwfgame::BookLockGame(bool lock) {
    set_lock(lock, true);
}

void cwfgame::update_window_title() {
    fMain& m = *host_;
    switch (m.Get_GameSource()) {
    case gsPGNFile: {
        std::string folder, name;
        BGenUtil::SplitFileName(m.Get_LoadedFile(), folder, name);
        m.WindowTitle("Game file: " + name);
        m.GameTitle("");
        break;
    }
    case gsNewGame:
        m.WindowTitle("[New game]");
        m.GameTitle("");
        break;
    case gsNewDatabaseGame:
    case gsNewBookGame:
        m.GameTitle("[New game]");
        break;
    default:
        break;
    }
}

void cwfgame::ShowFrame() {
    update_window_title();
    set_edits_visible();
    try {
        host_->kPgn.SetFocus();
    } catch (...) {
    }
}

void cwfgame::kCancelButton_Click() {
    if (loading_) host_->kPgn.Get_Game()->CancelPGNLoad();
}

void cwfgame::kCloseButton_Click() {
    host_->PromptForSave();
}

void cwfgame::kPgn_GameChanged() {
    host_->Let_Changed(true);
}

} // namespace editor
