/*
 * Brings up the window layer, checks that the native stores open, and hands control to the event
 * loop.
 */
#include "frame/startprogram.h"

#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "stores/bound.h"
#include "ui/app.h"
#include "ui/screenprompts.h"

namespace BMain {

void StartWindowLayer(int argc, char** argv, const std::string& title) {
    ui::StartApp(argc, argv);
    ui::InstallScreenPrompts();
    kernel::SetDefaultTitle(title);
}

// Segstore is bound first, and an error there skips the gamestore binding, so one call reports at
// most one store.
bool NativeStoresReady() {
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

int RunWindowLayer() {
    return ui::Run();
}

} // namespace BMain
