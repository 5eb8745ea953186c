/*
 * Brings up the diagram program: Start prepares the application, prompts and title before the
 * window exists, Main runs the start-up steps, and ui::Run then handles events.
 */
#include "programs/diagram/start.h"

#include "frame/bmain.h"
#include "kernel/prompt.h"
#include "programs/diagram/window/fdiagram.h"
#include "ui/app.h"
#include "ui/screenprompts.h"

namespace diagram {

void Main(fDiagram& window) {
    // Each number is set before its step, so a failure in window.Load() leaves location at 5.
    BMain::RunStartup([&](int32_t& location) {
        // The program takes no command line.
        ui::App().SetCommand("");
        BMain::InitGlobals("diagram");
        location = 2;
        BMain::ShowSplash("Diagram Utility");
        location = 3;
        BMain::InitTrace("diag");
        location = 5;
        window.Load();
        location = 6;
        window.Show();
        ui::DoEvents();
        BMain::ShowVersionNotice();
        location = 7;
        ui::DoEvents();
        BMain::check_font();
        location = 8;
    });
}

int Start(int argc, char** argv) {
    ui::StartApp(argc, argv);
    ui::InstallScreenPrompts();
    kernel::SetDefaultTitle(ui::App().Title());
    fDiagram window(Variant::Diagram);
    Main(window);
    return ui::Run();
}

} // namespace diagram
