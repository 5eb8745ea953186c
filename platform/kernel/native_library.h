// The native libraries as the programs call them: bound by name at the first call. A
// library is opened from the program folder, and nowhere else, at the first call of one of
// its exports, and each export is looked up by its name; so a program starts without its
// native libraries and learns at the call that one is missing. A library that is missing,
// damaged or without the export raises the runtime error of a failed library call.
#pragma once

#include "library_open.h"

#include <mutex>
#include <string>

namespace kernel {

// Opens the library folder/file, which must be there and whole, as must every library of
// the folder that loading it loads. Raises kFileNotFound (for the file, or for a library it
// needs that neither the folder nor the system holds) or kErrorLoadingLibrary.
void* OpenLibrary(const std::string& folder, const std::string& file);

// The address of the export of an opened library (file: its name in messages); raises
// kEntryPointNotFound.
void* LibraryExport(void* handle, const std::string& file, const char* name);

class NativeLibrary {
public:
    // file: the library's file name in the program folder. needs: a library of the folder
    // that this one links, opened first so that the loader finds it loaded.
    explicit NativeLibrary(std::string file, NativeLibrary* needs = nullptr)
        : file_(std::move(file)), needs_(needs) {}
    NativeLibrary(const NativeLibrary&) = delete;
    NativeLibrary& operator=(const NativeLibrary&) = delete;

    // The address of the export; opens the library at the first need: the one the process
    // holds already (HeldLibrary), else the program folder's. Raises
    // kFileNotFound, kErrorLoadingLibrary or kEntryPointNotFound. A library that could not
    // be opened is tried again at the next call.
    void* Export(const char* name);

private:
    void* handle();

    std::string file_;
    NativeLibrary* needs_;
    std::mutex lock_;
    void* handle_ = nullptr;
};

// The export as a pointer of its declared type.
template <typename Fn> Fn BoundExport(NativeLibrary& library, const char* name) {
    return reinterpret_cast<Fn>(library.Export(name));
}

} // namespace kernel

// The export fn of a library, as declared in the library's header, bound at its first use
// here and kept: ORVANTA_BOUND(Segstore(), msr_MsrCount)(). The header's declaration gives
// only the type, so the program does not link the library.
#define ORVANTA_BOUND(library, fn)                                                                 \
    ([]() -> decltype(&fn) {                                                                       \
        static const auto entry = ::kernel::BoundExport<decltype(&fn)>(library, #fn);              \
        return entry;                                                                              \
    }())
