// The drill descriptor: the object behind one entry of a drill program's Drill menu. The
// frame, the introduction window, the configure dialogs and the drill windows know a drill
// only through these members.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Menu;
}

namespace drills {

// What the introduction window reads of its source: a drill, or the frame's welcome text.
class IntroSource {
public:
    virtual ~IntroSource() = default;
    virtual std::string DrillId() = 0;
    virtual std::string IntroFile() = 0;
    virtual std::string IntroCaption() = 0;
    virtual int32_t HelpContext() = 0;
    // The text itself, for a source that holds it; empty: the text of IntroFile.
    virtual std::string IntroText() { return {}; }
    // The window's designed height (twips).
    virtual float IntroHeight() { return 3090; }
};

class DrillDescriptor : public IntroSource {
public:
    virtual ui::Menu* MenuItem() = 0;
    virtual void SetMenuItem(ui::Menu* item) = 0;
    // Closes a running drill without telling the frame: the program is closing.
    virtual void QuitNow() = 0;
    virtual std::string MenuCaption() = 0;
    // Stores the drill's title and renames its menu item (not every descriptor has a title
    // of its own: the setup drill keeps its fixed caption).
    virtual void SetMenuCaption(const std::string& title) = 0;
    virtual std::string FrameCaption() = 0;
    // The drill ends: closes its window and tells the frame.
    virtual void ExitDrill() = 0;
    virtual void LoadDrill() = 0;
    virtual std::string Module() = 0;
    // Configurable descriptors take their drill's number; the others ignore it.
    virtual void SetDrillId(const std::string& number) = 0;
    virtual void FreeObjects() = 0;
    // False while the drill must not be closed under its window (the frame then refuses
    // its close box).
    virtual bool CanExit() { return true; }
};

} // namespace drills
