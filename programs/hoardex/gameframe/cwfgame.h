// The "[Game]" frame of the library and viewer programs: one game shown read-only in the
// main window's viewer control, loaded from PGN text or a PGN file, laid out beside the
// divider, with "Cancel Load" while a load runs.
#pragma once

#include "programs/hoardex/gameframe/igamehost.h"

#include <cstdint>
#include <string>

namespace gameframe {

class cwfgame {
public:
    explicit cwfgame(Variant variant);

    void Initialize(igamehost& host);
    const std::string& Get_LoadedFile() const { return loaded_file_; }
    void kCloseButton_Click();
    void ShowFrame();
    void DividerMove();
    bool Get_KPGNLoaded() const { return kpgn_loaded_; }
    bool GameFileLoaded() const { return !loaded_file_.empty(); }
    void kPgn_GameChanged();
    void kCancelButton_Click();
    // The viewer's load result (0 loaded, 1 no file, 2 no PGN, 3 move error, 4 cancelled).
    int32_t LoadFromBuffer(const std::string& text);
    int32_t LoadFile(const std::string& path);
    void SetMenuEnables();
    void UnloadPgn();
    void LockGame(bool lock);
    void BookLockGame(bool lock) { LockGame(lock); }
    bool Get_Visible() const { return visible_; }
    void Let_Visible(bool visible);
    void EnableMenuItems();
    bool Get_Loading() const { return loading_; }
    bool Get_GameLoaded() const { return game_loaded_; }
    std::string Get_Module() const { return "cwfgame"; }

private:
    void update_window_title();
    // The windows of the game on show no longer fit the game about to load.
    void close_variations();
    void focus_viewer();

    Variant variant_;
    igamehost* host_ = nullptr;
    bool visible_ = false;
    bool kpgn_loaded_ = false;
    std::string loaded_file_;
    bool loading_ = false;
    bool game_loaded_ = false;
    int32_t divider_left_ = -1;
    bool show_tutorial_ = false;
};

} // namespace gameframe
