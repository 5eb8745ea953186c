// The basic drill descriptor: a drill whose identity is fixed (its constants), which
// creates its own kind of drill window. The setup drill is one too, with a fixed caption,
// no score history and no configuration step.
#pragma once

#include "drills/framework/drilldescriptor.h"
#include "drills/framework/drillwindow.h"

#include <functional>
#include <memory>

namespace drills {

struct DrillConstants {
    std::string Module; // object name ("cgnb1")
    std::string DrillId;
    std::string IntroFile;
    std::string IntroCaption;
    std::string MenuCaption; // the default title (the fixed caption of a setup drill)
    std::string FrameCaption;
    int32_t HelpContext = 0;
    // How LoadDrill calls the window's ConfigureDrill.
    enum class Configure { None, NoArgument, Starting } ConfigureCall = Configure::NoArgument;
    // LoadDrill asks the window's LoadPoints first.
    bool AsksPoints = true;
    // The menu caption is fixed: never read from or written to the settings.
    bool FixedCaption = false;
};

using WindowFactory = std::function<std::shared_ptr<DrillWindow>()>;

class cbasicdrill : public DrillDescriptor {
public:
    cbasicdrill(DrillConstants constants, WindowFactory makeWindow);

    ui::Menu* MenuItem() override;
    void SetMenuItem(ui::Menu* item) override;
    void QuitNow() override;
    std::string IntroFile() override;
    std::string IntroCaption() override;
    int32_t HelpContext() override;
    std::string MenuCaption() override;
    void SetMenuCaption(const std::string& title) override;
    std::string FrameCaption() override;
    void ExitDrill() override;
    void LoadDrill() override;
    std::string Module() override;
    std::string DrillId() override;
    void SetDrillId(const std::string&) override {}
    void FreeObjects() override;
    // Whether the frame may close under the running drill; the window sets it as its
    // phases change, and every start of the drill sets it again.
    bool CanExit() override { return can_exit_; }
    void SetCanExit(bool v) { can_exit_ = v; }

    const DrillConstants& Constants() const { return c_; }
    // The running drill's window, or none.
    DrillWindow* Window() const { return window_.get(); }

protected:
    // The settings section and the default title (configurable descriptors derive them).
    virtual std::string section() const { return c_.DrillId; }
    virtual std::string default_caption() const { return c_.MenuCaption; }
    const char* object() const { return c_.Module.c_str(); }
    // The window has been loaded (and pending events have run): a descriptor that keeps
    // some of the window's objects takes them here and drops them in FreeObjects.
    virtual void window_loaded(DrillWindow& window) { (void)window; }

    DrillConstants c_;

private:
    // Unloads the window and lets it go once its handlers have returned.
    void close_window();
    // Gives the focus to the window's Begin button once the drill is set up.
    static void focus_start(DrillWindow& window);

    WindowFactory make_window_;
    ui::Menu* item_ = nullptr;
    std::shared_ptr<DrillWindow> window_;
    bool can_exit_ = true;
};

} // namespace drills
