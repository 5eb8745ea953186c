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
// before they are loaded. The libraries it needs that are neither in the folder nor held
// go to `elsewhere` (the system's, or missing).
void check_whole(const std::string& folder, const std::string& file, std::set<std::string>& seen,
                 std::vector<std::string>& elsewhere) {
    if (!seen.insert(file).second) return;
    bool whole = false;
    std::vector<std::string> needed;
    WithElfFile(folder + "/" + file, [&](ElfFile& elf) {
        whole = elf.Whole();
        if (whole) needed = elf.Needed();
    });
    if (!whole) Raise(kErrorLoadingLibrary, file, "Error in loading DLL " + file);
    for (const std::string& name : needed) {
        if (name.find('/') != std::string::npos || HeldLibrary(name)) continue;
        if (present(folder + "/" + name))
            check_whole(folder, name, seen, elsewhere);
        else
            elsewhere.push_back(name);
    }
}

// After a failed load: the first of the libraries outside the folder that the system
// cannot give either, which is then missing from the folder.
const std::string* missing_library(const std::vector<std::string>& elsewhere) {
    for (const std::string& name : elsewhere) {
        void* handle = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!handle) return &name;
        ::dlclose(handle);
    }
    return nullptr;
}

} // namespace

void* HeldLibrary(const std::string& file) {
    return ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
}

void* OpenLibrary(const std::string& folder, const std::string& file) {
    const std::string path = folder + "/" + file;
    if (!present(path)) Raise(kFileNotFound, file, "File not found: " + file);
    std::set<std::string> seen;
    std::vector<std::string> elsewhere;
    check_whole(folder, file, seen, elsewhere);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        const std::string why = error ? error : "";
        if (const std::string* missing = missing_library(elsewhere))
            Raise(kFileNotFound, *missing, "File not found: " + *missing);
        Raise(kErrorLoadingLibrary, file,
              "Error in loading DLL " + file + (why.empty() ? "" : " (" + why + ")"));
    }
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
