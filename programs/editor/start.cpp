#include "programs/editor/start.h"

#include "dialogs/screenprompts.h"
#include "frame/bmain.h"
#include "kernel/prompt.h"
#include "programs/editor/fmain.h"
#include "ui/app.h"

namespace editor {

int Start(int argc, char** argv) {
    ui::StartApp(argc, argv);
    dialogs::InstallScreenPrompts();
    kernel::SetDefaultTitle(kProgramTitle);
    fMain window;
    BMain::Main(window);
    return ui::Run();
}

} // namespace editor
