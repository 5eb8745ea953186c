#include "programs/hoardex/start.h"

#include "frame/bmain.h"
#include "frame/startprogram.h"
#include "kernel/runtime_error.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/fmain.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "stores/bound.h"
#include "ui/app.h"

namespace hoardex {

void Main(fMain& window) {
    BMain::RunStartup([&](int32_t& location) {
        BMain::InitGlobals("hoardex");
        gameframe::VaryWindows().Initialize("HOARDEX");
        location = 2;
        BMain::ShowSplash("Personal Game Library", "Varnhollow Software");
        location = 3;
        // Its own trace name: the programs share the program folder.
        BMain::InitTrace("hoardex");
        location = 6;
        window.Show();
        ui::DoEvents();
        BMain::ShowVersionNotice();
        location = 7;
        BMain::check_font();
        ui::DoEvents();
        window.Get_WfBook().ProgramStarted();
        location = 8;
    });
}

namespace {

// The library's books live in the native stores: a store missing from the folder or damaged
// is named in the run time's box before any window is built, and the program ends, as the
// box of a missing body does.
bool stores_ready() {
    try {
        // Binding an export opens the library (gamestore opens segstore before it).
        (void)SEGSTORE(msr_ReleaseMsr);
        (void)GAMESTORE(cgla_ClosePrl);
        return true;
    } catch (const kernel::RuntimeError& e) {
        ui::ShowRuntimeError(e.Number, e.Description);
        return false;
    }
}

} // namespace

int Start(int argc, char** argv) {
    BMain::StartWindowLayer(argc, argv, kProgramTitle);
    if (!stores_ready()) return kStoresMissing;
    fMain window;
    Main(window);
    return BMain::RunWindowLayer();
}

} // namespace hoardex
