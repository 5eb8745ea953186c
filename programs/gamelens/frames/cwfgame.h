// The read-only [Game] frame: one game in the viewer control, read from a one-game file
// or handed over as text by the database frame; Cancel Load, Close and the change notice.
#pragma once

#include <cstdint>
#include <string>

namespace gamelens {

class fMain;

class cwfgame {
public:
    void Initialize(fMain& host) { host_ = &host; }
    void ShowFrame();
    bool Get_Visible() const { return visible_; }
    void Let_Visible(bool show);
    void DividerMove();
    // The viewer's File menu has no item that depends on the game.
    void EnableMenuItems() {}
    void SetMenuEnables();

    int32_t LoadFile(const std::string& path);
    int32_t LoadFromBuffer(const std::string& text);
    void UnloadPgn();
    void LockGame(bool lock);
    void kCancelButton_Click();
    // The viewer saves nothing: the question is asked and its answer left alone.
    void kCloseButton_Click();
    void kPgn_GameChanged();
    bool Get_KPGNLoaded() const { return kpgn_loaded_; }
    bool Get_Loading() const { return loading_; }
    const std::string& Get_LoadedFile() const { return loaded_file_; }

private:
    void update_window_title();

    fMain* host_ = nullptr;
    bool visible_ = false;
    bool kpgn_loaded_ = false;
    bool loading_ = false;
    std::string loaded_file_;
};

} // namespace gamelens
