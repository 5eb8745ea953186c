#include "library_open.h"

#include "elf_file.h"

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

// Whether the folder holds anything of that name (a link too, wherever it leads).
bool in_folder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

LibraryFault fault_of(int32_t number, const std::string& file, const std::string& description) {
    return LibraryFault{number, file, description};
}

// A file cut short would be mapped past its end, and touching that page kills the process:
// the library and every library of the folder that loading it would load are refused
// before they are loaded, as is a library it needs whose name in the folder is no file. The
// libraries it needs that are neither in the folder nor held go to `elsewhere` (the
// system's, or missing).
bool check_whole(const std::string& folder, const std::string& file, std::set<std::string>& seen,
                 std::vector<std::string>& elsewhere, LibraryFault& fault) {
    if (!seen.insert(file).second) return true;
    bool whole = false;
    std::vector<std::string> needed;
    WithElfFile(folder + "/" + file, [&](ElfFile& elf) {
        whole = elf.Whole();
        if (whole) needed = elf.Needed();
    });
    if (!whole) {
        fault = fault_of(kErrorLoadingLibrary, file, "Error in loading DLL " + file);
        return false;
    }
    for (const std::string& name : needed) {
        if (name.find('/') != std::string::npos || HeldLibrary(name)) continue;
        if (present(folder + "/" + name)) {
            if (!check_whole(folder, name, seen, elsewhere, fault)) return false;
        } else if (in_folder(folder + "/" + name)) {
            // A folder or a link to nowhere in its place: the loader would stop at it.
            fault = fault_of(kFileNotFound, name, "File not found: " + name);
            return false;
        } else {
            elsewhere.push_back(name);
        }
    }
    return true;
}

// After a failed load: the library outside the folder that the loader could not find
// either, which is then missing from the folder. The loader's error begins with the name of
// a library it could not find (with the path of one it found, for other faults). Nothing is
// loaded to find out: a library loaded and let go again would leave its allocations behind.
const std::string* missing_library(const std::vector<std::string>& elsewhere,
                                   const std::string& why) {
    for (const std::string& name : elsewhere)
        if (why.rfind(name + ": ", 0) == 0) return &name;
    return nullptr;
}

} // namespace

void* HeldLibrary(const std::string& file) {
    return ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
}

void* TryOpenLibrary(const std::string& folder, const std::string& file, LibraryFault& fault,
                     bool global) {
    const std::string path = folder + "/" + file;
    if (!present(path)) {
        fault = fault_of(kFileNotFound, file, "File not found: " + file);
        return nullptr;
    }
    std::set<std::string> seen;
    std::vector<std::string> elsewhere;
    if (!check_whole(folder, file, seen, elsewhere, fault)) return nullptr;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
    if (handle) return handle;
    const char* error = ::dlerror();
    const std::string why = error ? error : "";
    if (const std::string* missing = missing_library(elsewhere, why))
        fault = fault_of(kFileNotFound, *missing, "File not found: " + *missing);
    else
        fault = fault_of(kErrorLoadingLibrary, file,
                         "Error in loading DLL " + file + (why.empty() ? "" : " (" + why + ")"));
    return nullptr;
}

} // namespace kernel
