#include "frame/start/startbody.h"

#include "frame/start/programbody.h"
#include "kernel/module.h"
#include "kernel/native_library.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/screenprompts.h"

namespace frame {

int StartBody(int argc, char** argv, const std::string& body) {
    using Entry = decltype(&orvanta_program_body);
    Entry entry = nullptr;
    try {
        void* library = kernel::OpenLibrary(kernel::ProgramFolder(), body);
        entry = reinterpret_cast<Entry>(kernel::LibraryExport(library, body, kProgramBodyEntry));
    } catch (const kernel::RuntimeError& e) {
        ui::StartApp(argc, argv);
        ui::InstallScreenPrompts();
        ui::ShowRuntimeError(e.Number, e.Description);
        return kBodyNotStarted;
    }
    return entry(argc, argv);
}

} // namespace frame
