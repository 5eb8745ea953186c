/*
 * Builds the program's windows step by step inside the shared start-up runner, which sees the
 * current step through location, and passes that procedure to the program frame.
 */
#include "programs/gamesieve/start.h"

#include "frame/bmain.h"
#include "frame/startprogram.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/gamesieve/ffilter.h"
#include "programs/gamesieve/fmain.h"
#include "programs/gamesieve/fpgn.h"
#include "ui/app.h"

namespace gamesieve {

// Defined here, where the window types are complete: the header only declares them, and unique_ptr
// needs the full type to delete its object.
Windows::Windows() = default;
Windows::~Windows() = default;

void Main(Windows& w) {
    BMain::RunStartup([&](int32_t& location) {
        // The program takes no command line.
        ui::App().SetCommand("");
        BMain::InitGlobals("gamesieve");
        location = 2;
        BMain::ShowSplash("PGN Scan Utility");
        location = 3;
        BMain::InitTrace("diag");
        location = 5;
        w.Pgn = std::make_unique<fPgn>();
        w.Pgn->Load();
        w.Diagram = std::make_unique<diagram::fDiagram>(diagram::Variant::BoardPosition);
        w.Diagram->Load();
        w.Filter = std::make_unique<ffilter>();
        location = 6;
        // The main window receives references to the other three, so they must exist first. As the
        // last member of Windows, it is also destroyed before them.
        w.Main = std::make_unique<fMain>(*w.Pgn, *w.Diagram, *w.Filter);
        w.Main->Load();
        location = 7;
        w.Main->Show();
        ui::DoEvents();
        BMain::ShowVersionNotice();
        ui::DoEvents();
        location = 8;
    });
}

int Start(int argc, char** argv) {
    return BMain::StartProgram<Windows>(argc, argv, kProgramTitle,
                                        [](Windows& windows) { Main(windows); });
}

} // namespace gamesieve
