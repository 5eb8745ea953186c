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

} // namespace gameframe
