// The [Game] frame: one game in the editor control, loaded from a one-game PGN file or
// handed over as text by the database or book frame; its saving, locking, layout, menus
// and clipboard.
#pragma once

#include "kernel/textcode.h"
#include "programs/editor/frames/iwframe.h"

#include <cstdint>
#include <string>

namespace editor {

class cwfgame : public iwframe {
public:
    cwfgame();

    void ShowFrame() override;
    void Let_Visible(bool show) override;
    void DividerMove() override;
    void EnableMenuItems() override;
    std::string Get_Module() const override { return "cwfgame"; }

    // Loading, locking and closing (cwfgame.cpp).
    int32_t LoadFile(const std::string& path);
    // A game of a database or book: text typed into it is in the document's encoding.
    int32_t LoadFromBuffer(const std::string& text, kernel::Encoding encoding);
    void UnloadPgn();
    void LockGame(bool lock);
    void BookLockGame(bool lock);
    void kCancelButton_Click();
    void kCloseButton_Click();
    void kPgn_GameChanged();
    const std::string& Get_LoadedFile() const { return loaded_file_; }
    bool Get_GameFileLoaded() const { return !loaded_file_.empty(); }
    bool Get_KPGNLoaded() const { return kpgn_loaded_; }
    bool Get_Editable() const { return editable_; }
    bool Get_Loading() const { return loading_; }

    // Saving (cwfgame_save.cpp).
    void kSaveButton_Click();
    void mnuFA_Click();
    // Whether a save may write the game shown: a game read only up to a move its load could
    // not play is written without that move and the rest, so the user is asked first, No
    // (the default) keeping the file as it is.
    bool MaySaveCutGame();
    // The game shown is now what its file holds.
    void CutGameSaved() { cut_at_.clear(); }
    // The load's message when the game shown was read only up to a move; empty otherwise.
    const std::string& Get_CutAt() const { return cut_at_; }

    // Menus and clipboard (cwfgame_menus.cpp).
    void SetMenuEnables();
    void mnuEC_Click();
    void mnuEP_Click();

private:
    void update_window_title();
    void set_edits_visible();
    void set_lock(bool lock, bool byBook);
    bool ok_to_save();
    void save_as();
    void select_in_file_list(const std::string& path);
    // The game shown is the one a load of the control just read, with that result.
    void take_load_result(int32_t result);

    bool kpgn_loaded_ = false;
    std::string loaded_file_;
    bool editable_ = false;
    bool book_locked_ = false;
    bool loading_ = false;
    bool game_loaded_ = false;
    int32_t divider_position_ = -1;
    bool shown_once_ = false;
    bool warn_before_save_ = true;
    std::string cut_at_;
};

} // namespace editor
