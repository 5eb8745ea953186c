#include "native_library.h"

#include "elf_file.h"
#include "module.h"
#include "runtime_error.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <set>
#include <vector>

namespace kernel {

namespace {

bool present(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A file cut short would be mapped past its end, and touching that page kills the process:
// the library and every library of the folder that loading it would load are refused
// before they are loaded.
void check_whole(const std::string& folder, const std::string& file, std::set<std::string>& seen) {
    if (!seen.insert(file).second) return;
    bool whole = false;
    std::vector<std::string> needed;
    WithElfFile(folder + "/" + file, [&](ElfFile& elf) {
        whole = elf.Whole();
        if (whole) needed = elf.Needed();
    });
    if (!whole) Raise(kErrorLoadingLibrary, file, "Error in loading DLL " + file);
    for (const std::string& name : needed) {
        if (name.find('/') != std::string::npos || HeldLibrary(name) ||
            !present(folder + "/" + name))
            continue;
        check_whole(folder, name, seen);
    }
}

} // namespace

void* HeldLibrary(const std::string& file) {
    return ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
}

void* OpenLibrary(const std::string& folder, const std::string& file) {
    const std::string path = folder + "/" + file;
    if (!present(path)) Raise(kFileNotFound, file, "File not found: " + file);
    std::set<std::string> seen;
    check_whole(folder, file, seen);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        Raise(kErrorLoadingLibrary, file,
              "Error in loading DLL " + file + (why ? std::string(" (") + why + ")" : ""));
    }
    return handle;
}

void* NativeLibrary::handle() {
    std::lock_guard g(lock_);
    if (!handle_) {
        if (needs_) needs_->handle();
        handle_ = HeldLibrary(file_);
        if (!handle_) handle_ = OpenLibrary(ProgramFolder(), file_);
    }
    return handle_;
}

void* NativeLibrary::Export(const char* name) {
    void* library = handle();
    void* entry = ::dlsym(library, name);
    if (!entry)
        Raise(kEntryPointNotFound, file_,
              std::string("Can't find DLL entry point ") + name + " in " + file_);
    return entry;
}

} // namespace kernel
