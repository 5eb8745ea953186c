#include "frame/startprogram.h"

#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/screenprompts.h"

namespace BMain {

void StartWindowLayer(int argc, char** argv, const std::string& title) {
    ui::StartApp(argc, argv);
    ui::InstallScreenPrompts();
    kernel::SetDefaultTitle(title);
}

int RunWindowLayer() {
    return ui::Run();
}

} // namespace BMain
