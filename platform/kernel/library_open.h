// Opening a library of the program folder without the loader's faults: the library and
// every library of the folder that loading it would load are read (never mapped) and
// refused when missing or damaged, before the loader maps them. It needs the C library
// alone, so the start program, which links nothing of the suite, opens the kernel with it.
#pragma once

#include <cstdint>
#include <string>

namespace kernel {

// The errors of a failed library call.
inline constexpr int32_t kErrorLoadingLibrary = 48; // damaged, or cannot be loaded
inline constexpr int32_t kFileNotFound = 53;        // not in the program folder
inline constexpr int32_t kEntryPointNotFound = 453; // the library lacks the export

// Why a library could not be opened: the error, the file it names and the error's text.
struct LibraryFault {
    int32_t Number = 0;
    std::string File;
    std::string Description;
};

// The library that the process holds already under that file name (one that a library of
// the folder linked, or that a program built outside the folder links: a test); nullptr
// for none.
void* HeldLibrary(const std::string& file);

// Opens the library folder/file, which must be there and whole, as must every library of
// the folder that loading it loads. nullptr and the fault when it cannot: kFileNotFound
// (for the file, or for a library it needs that neither the folder nor the system holds)
// or kErrorLoadingLibrary. `global`: its symbols serve every library loaded after it, as
// those of a library the program links do.
void* TryOpenLibrary(const std::string& folder, const std::string& file, LibraryFault& fault,
                     bool global = false);

} // namespace kernel
