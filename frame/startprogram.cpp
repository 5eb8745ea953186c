#include "frame/startprogram.h"

#include "dialogs/screenprompts.h"
#include "kernel/prompt.h"
#include "ui/app.h"

namespace BMain {

void StartWindowLayer(int argc, char** argv, const std::string& title) {
    ui::StartApp(argc, argv);
    dialogs::InstallScreenPrompts();
    kernel::SetDefaultTitle(title);
}

int RunWindowLayer() {
    return ui::Run();
}

} // namespace BMain
