/*
 * Turns failed library opens and export lookups into runtime errors, and opens each NativeLibrary
 * on demand. Export goes through handle(), which keeps the first handle it gets for later calls.
 */
#include "native_library.h"

#include "module.h"
#include "runtime_error.h"

#include <dlfcn.h>

namespace kernel {

void* OpenLibrary(const std::string& folder, const std::string& file) {
    LibraryFault fault;
    void* handle = TryOpenLibrary(folder, file, fault);
    if (!handle) Raise(fault.Number, fault.File, fault.Description);
    return handle;
}

void* LibraryExport(void* handle, const std::string& file, const char* name) {
    void* entry = ::dlsym(handle, name);
    if (!entry)
        Raise(kEntryPointNotFound, file,
              std::string("Can't find DLL entry point ") + name + " in " + file);
    return entry;
}

void* NativeLibrary::handle() {
    std::lock_guard g(lock_);
    if (!handle_) {
        // The needed library takes its own lock while this one is held, so needs must not form a
        // cycle.
        if (needs_) needs_->handle();
        handle_ = HeldLibrary(file_);
        if (!handle_) handle_ = OpenLibrary(ProgramFolder(), file_);
    }
    return handle_;
}

void* NativeLibrary::Export(const char* name) {
    return LibraryExport(handle(), file_, name);
}

} // namespace kernel
