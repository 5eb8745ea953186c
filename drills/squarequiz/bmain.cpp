/*
 * Starts the program and owns its one frame: Run prepares the app, lets Main go through the
 * numbered start-up steps, handles events until the loop ends and then releases the frame. The
 * frame lives in a single holder that OpenFrame fills and CloseFrame empties, and the drill
 * framework is told of both changes.
 */
#include "drills/squarequiz/bmain.h"

#include "drills/framework/drillstartup.h"
#include "drills/framework/fintro.h"
#include "drills/squarequiz/bstatic.h"
#include "drills/squarequiz/drillwindows.h"
#include "drills/squarequiz/fbcs01.h"
#include "drills/squarequiz/fmdi.h"
#include "frame/bmain.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/screenprompts.h"

#include <memory>

namespace squarequiz {
namespace {

// Never destroyed at exit: the frame ends with the program (ui::End), not after the statics
// its drills use are gone.
std::unique_ptr<fMDI>& frame_holder() {
    static auto& frame = *new std::unique_ptr<fMDI>;
    return frame;
}

} // namespace

drills::DrillProgram Program() {
    drills::DrillProgram p;
    p.Name = "squarequiz";
    p.FrameTitle = " Zivir Avizividir Edarur";
    p.SplashCaption = "Zivir Avizividir Edarur";
    p.TraceName = "bc";
    p.AppIntroId = "bcapp";
    p.CountAboveNine = 9;
    p.FontTest = false;
    return p;
}

DrillWindows Windows() {
    DrillWindows w;
    w.Setup = [] { return std::make_shared<fbcs01>(); };
    w.Drill = MakeDrillWindow;
    return w;
}

// Null before OpenFrame and after CloseFrame.
fMDI* Frame() {
    return frame_holder().get();
}

void OpenFrame() {
    // An earlier frame is released first, so the holder never replaces one the framework still
    // points to.
    CloseFrame();
    frame_holder() = std::make_unique<fMDI>(Windows());
    drills::SetMainFrame(frame_holder().get());
}

void CloseFrame() {
    if (!frame_holder()) return;
    // The framework drops its pointer before the frame is destroyed.
    drills::SetMainFrame(nullptr);
    frame_holder().reset();
}

void Main() {
    // The program's description is set before the start-up steps that use the framework, such as
    // the splash.
    drills::SetProgram(Program());
    kernel::SetDefaultTitle(ui::App().Title());
    BMain::RunStartup([](int32_t& location) {
        BMain::InitGlobals("squarequiz");
        location = 1;
        location = 2;
        BStatic::InitGlobals();
        location = 3;
        drills::ShowSplash();
        BMain::InitTrace("bc");
        location = 4;
        location = 5;
        OpenFrame();
        Frame()->Show();
        location = 6;
        ui::DoEvents();
        BMain::ShowVersionNotice();
        location = 7;
        ui::DoEvents();
        location = 7;
        // Handlers run by DoEvents may have released the frame, and the intro needs a live one.
        if (Frame()) {
            drills::fintro intro;
            intro.ShowIntro(*Frame());
        }
        location = 8;
    });
}

int Run(int argc, char** argv) {
    ui::StartApp(argc, argv);
    ui::InstallScreenPrompts();
    Main();
    int result = ui::Run();
    // The holder is never destroyed, so the frame must be released here.
    CloseFrame();
    return result;
}

} // namespace squarequiz
