#include "programs/hoardex/start.h"

#include "frame/bmain.h"
#include "frame/startprogram.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/fmain.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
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

int Start(int argc, char** argv) {
    BMain::StartWindowLayer(argc, argv, kProgramTitle);
    // The library's books live in the native stores: without them it ends before any window.
    if (!BMain::NativeStoresReady()) return BMain::kStoresMissing;
    fMain window;
    Main(window);
    return BMain::RunWindowLayer();
}

} // namespace hoardex
