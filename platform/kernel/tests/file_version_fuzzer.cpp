/*
 * Feeds arbitrary bytes to the version parser; the result is ignored, only crashes count.
 */
#include "kernel/file_version.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)kernel::ParseFileVersion(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
