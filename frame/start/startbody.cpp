#include "frame/start/startbody.h"

#include "frame/start/programbody.h"
#include "kernel/library_open.h"
#include "kernel/module.h"
#include "ui/startbox.h"

#include <dlfcn.h>

#include <cstdio>

namespace frame {

namespace {

using ShowError = decltype(&orvanta_start_error);

// A library of the core: the one the process holds already (a test that links it), else the
// folder's, whose symbols serve the body as a linked library's would.
void* open_core(const std::string& folder, const std::string& file, kernel::LibraryFault& fault) {
    if (void* held = kernel::HeldLibrary(file)) return held;
    return kernel::TryOpenLibrary(folder, file, fault, true);
}

// Without the window core there is no box: the file goes to standard error.
int no_window_core(const std::string& folder, const std::string& description) {
    std::fprintf(stderr, "%s: %s (program folder %s)\n", kernel::ExeName().c_str(),
                 description.c_str(), folder.c_str());
    return kBodyNotStarted;
}

} // namespace

int StartBody(int argc, char** argv, const std::string& body) {
    const std::string folder = kernel::ProgramFolder();
    kernel::LibraryFault fault;
    // The kernel first, so that a kernel missing or damaged is named as itself.
    void* core = nullptr;
    for (const char* file : {ORVANTA_KERNEL_FILE, ORVANTA_WINDOW_CORE_FILE})
        if (!(core = open_core(folder, file, fault)))
            return no_window_core(folder, fault.Description);
    auto show = reinterpret_cast<ShowError>(::dlsym(core, ui::kStartErrorEntry));
    if (!show)
        return no_window_core(folder, std::string("Can't find DLL entry point ") +
                                          ui::kStartErrorEntry + " in " + ORVANTA_WINDOW_CORE_FILE);
    using Entry = decltype(&orvanta_program_body);
    Entry entry = nullptr;
    if (void* library = kernel::TryOpenLibrary(folder, body, fault)) {
        entry = reinterpret_cast<Entry>(::dlsym(library, kProgramBodyEntry));
        if (!entry)
            fault = {kernel::kEntryPointNotFound, body,
                     std::string("Can't find DLL entry point ") + kProgramBodyEntry + " in " +
                         body};
    }
    if (!entry) {
        show(argc, argv, fault.Number, fault.Description.c_str());
        return kBodyNotStarted;
    }
    return entry(argc, argv);
}

} // namespace frame
