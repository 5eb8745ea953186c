// What the read-only game frame and the variation windows ask of the main window that
// carries them (the library's and the viewer program's).
#pragma once

#include <cstdint>
#include <string>

namespace quillview {
class quillview;
}
namespace ui {
class Form;
class Frame;
class Label;
class Menu;
} // namespace ui

namespace gameframe {

// Which program's frame: the two differ in a few steps only.
enum class Variant { Library, Viewer };

class igamehost {
public:
    virtual ~igamehost() = default;
    virtual ui::Form& HostForm() = 0;
    virtual ui::Label& HostDivider() = 0;
    // The "[Game]" frame, element 1 of the left frames.
    virtual ui::Frame& HostGameFrame() = 0;
    virtual quillview::quillview& HostViewer() = 0;
    virtual ui::Label& HostGameTitle() = 0;
    virtual ui::Menu& HostFileMenu() = 0;
    virtual ui::Menu& HostBoardMenu() = 0;
    // "&Game appearance ..." in the library, the Options menu in the viewer program.
    virtual ui::Menu& HostOptionsMenu() = 0;
    // "&Change folder ..." (library only; nullptr elsewhere).
    virtual ui::Menu* HostChangeFolderItem() = 0;

    virtual int32_t Get_GameMode() const = 0;
    virtual void Let_Changed(bool changed) = 0;
    virtual void Let_WindowMode(int32_t mode) = 0;
    virtual int32_t Get_GameSource() const = 0;
    virtual void Let_GameSource(int32_t source) = 0;
    virtual const std::string& Get_LoadedFile() const = 0;
    virtual void Let_LoadedFile(const std::string& file) = 0;
    virtual void Let_LoadedType(int32_t type) = 0;
    virtual void WindowTitle(const std::string& title) = 0;
    virtual void GameTitle(const std::string& title) = 0;
    // True when the caller may go on (the viewer program asks before it closes a game).
    virtual bool PromptForSave() { return true; }
};

// What the library's and the viewer's main windows (Main) share as hosts: the state they keep
// for their frames (the window and game modes, where the game came from, the loaded file and
// its type, whether it changed) and the controls of theirs the frames reach. Each window sets
// its own window mode and names its own options and change-folder menus.
template <class Main> class hoststate : public igamehost {
public:
    ui::Form& HostForm() override { return self(); }
    ui::Label& HostDivider() override { return self().kDivider; }
    ui::Frame& HostGameFrame() override { return self().kLeftFrame[1]; }
    quillview::quillview& HostViewer() override { return self().kPgn; }
    ui::Label& HostGameTitle() override { return self().kGameTitle; }
    ui::Menu& HostFileMenu() override { return self().mnuF; }
    ui::Menu& HostBoardMenu() override { return self().mnuB; }

    int32_t Get_WindowMode() const { return window_mode_; }
    int32_t Get_GameMode() const override { return game_mode_; }
    int32_t Get_GameSource() const override { return game_source_; }
    void Let_GameSource(int32_t source) override { game_source_ = source; }
    const std::string& Get_LoadedFile() const override { return loaded_file_; }
    void Let_LoadedFile(const std::string& file) override { loaded_file_ = file; }
    int32_t Get_LoadedType() const { return loaded_type_; }
    void Let_LoadedType(int32_t type) override { loaded_type_ = type; }
    bool Get_Changed() const { return changed_; }
    void Let_Changed(bool changed) override { changed_ = changed; }
    // The game is never locked against changes here.
    bool Get_GameLocked() const { return false; }

protected:
    int32_t window_mode_ = -1;
    int32_t game_mode_ = 0;
    int32_t game_source_ = 0;
    std::string loaded_file_;
    int32_t loaded_type_ = -1;
    bool changed_ = false;

private:
    Main& self() { return static_cast<Main&>(*this); }
};

} // namespace gameframe
