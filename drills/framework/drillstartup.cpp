/*
 * Takes a drill program from launch to exit. Run starts the user interface, calls Main, stays in
 * the event loop and then destroys the frame. Main works in two guarded steps that raise a
 * location number as they go, so an error box shows the last stage reached. frame_holder owns the
 * frame, while MainFrame lends out a bare pointer to it; the two have to change together.
 */
#include "drills/framework/drillstartup.h"

#include "drills/framework/fintro.h"
#include "drills/framework/fmdi.h"
#include "frame/bmain.h"
#include "frame/endprogram.h"
#include "frame/fsplash.h"
#include "frame/startprogram.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/screenprompts.h"

#include <memory>

namespace drills {
namespace {

// Never destroyed at exit: the frame ends with the program (ui::End), not after the statics
// its drills use are gone.
std::unique_ptr<DrillFrame>& frame_holder() {
    // Only the holder outlives the statics; CloseMainFrame still destroys the frame inside it.
    static auto& frame = *new std::unique_ptr<DrillFrame>;
    return frame;
}

void startup_error(int32_t number, const std::string& description, int32_t location) {
    kernel::MsgBox(BMain::StartupErrorText(number, description, location),
                   kernel::vbCritical + kernel::vbOKOnly, "Startup Error");
    frame::EndProgram();
}

// Runs the steps from `location` on; an error shows the box with the location in force.
template <class F> bool step(int32_t& location, F&& body) {
    // The body changes location through the caller's variable, so a failure in the splash window
    // reports 400, not the 300 the step began with.
    try {
        body();
        return true;
    } catch (const kernel::RuntimeError& e) {
        startup_error(e.Number, e.Description, location);
    } catch (const std::exception& e) {
        // A standard exception carries no error number, so 0 is shown.
        startup_error(0, e.what(), location);
    }
    // Reached when startup_error returns; false tells Main to go no further.
    return false;
}

} // namespace

void ShowSplash() {
    if (DevelopmentBuild()) return;
    frame::fsplash splash;
    splash.Let_AppName(Program().SplashCaption);
    splash.Load();
    splash.Show(ui::vbModal);
    // The splash may already have unloaded itself while it was shown.
    if (splash.Loaded()) splash.Unload();
}

void CloseMainFrame() {
    auto& holder = frame_holder();
    if (!holder) return;
    // Cleared before the reset, so code run by the frame's destructor finds null instead of a
    // half-destroyed frame.
    SetMainFrame(nullptr);
    holder.reset();
}

void Main(const DrillProgram& program) {
    SetProgram(program);
    const DrillProgram& p = Program();
    kernel::SetDefaultTitle(ui::App().Title());
    int32_t location = 101;
    bool ok = step(location, [&] {
        BMain::InitGlobals(p.Name);
        location = 103;
        if (p.InitObjects) p.InitObjects();
    });
    if (!ok) return;
    location = 300;
    ok = step(location, [&] {
        if (p.InitStatics) p.InitStatics();
        location = 400;
        ShowSplash();
        BMain::InitTrace(p.TraceName);
        location = 600;
        // An earlier frame is closed before the new one is made, so two never exist together.
        CloseMainFrame();
        frame_holder() = p.MakeFrame();
        // Set before Show, because code that runs during Show may ask for MainFrame.
        SetMainFrame(frame_holder().get());
        MainFrame()->Show();
        ui::DoEvents();
        BMain::ShowVersionNotice();
        location = 700;
        ui::DoEvents();
        if (p.FontTest) BMain::check_font();
        location = 800;
        ui::DoEvents();
        // Handling events can run code that closes the frame, so the pointer is tested again.
        if (MainFrame()) {
            fintro intro;
            intro.ShowIntro(*MainFrame());
        }
    });
}

int Run(int argc, char** argv, const DrillProgram& program) {
    ui::StartApp(argc, argv);
    ui::InstallScreenPrompts();
    // Leaves before Main and the event loop, so no frame exists yet to be closed.
    if (program.NeedsStores && !BMain::NativeStoresReady()) return BMain::kStoresMissing;
    Main(program);
    const int result = ui::Run();
    CloseMainFrame();
    return result;
}

} // namespace drills
