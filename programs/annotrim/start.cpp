/*
 * Runs the start-up steps in a fixed order around the main window and leaves the program frame to
 * BMain.
 */
#include "programs/annotrim/start.h"

#include "frame/bmain.h"
#include "frame/startprogram.h"
#include "programs/annotrim/fmain.h"
#include "ui/app.h"

namespace annotrim {

void Main(fMain& window) {
    BMain::RunStartup([&](int32_t& location) {
        ui::App().SetCommand("");
        BMain::InitGlobals("annotrim");
        // The number of the step under way, kept where RunStartup can see it when a step fails.
        location = 2;
        BMain::ShowSplash("Chessmaster 10 Post-Analysis");
        location = 3;
        BMain::InitTrace("extr", false);
        location = 5;
        window.Load();
        window.Show();
        // Lets the window handle its waiting events before start-up goes on.
        ui::DoEvents();
        location = 6;
        ui::DoEvents();
        location = 7;
        BMain::ShowVersionNotice();
    });
}

int Start(int argc, char** argv) {
    return BMain::StartProgram<fMain>(argc, argv, kProgramTitle,
                                      [](fMain& window) { Main(window); });
}

} // namespace annotrim
