// Version texts: the library's own, read from its file when it is loaded, and any file's.
#include "stores/gamestore/gamestore.h"

#include "kernel/file_version.h"
#include "kernel/module.h"

#include <cstring>
#include <string>

namespace {

std::string version_text(const std::string& file) {
    auto version = kernel::ReadFileVersion(file);
    return version ? version->FileVersionText() : std::string();
}

// The static is built on the first call, so the constructor function below can fill it whatever
// the order in which other static objects start.
std::string& own_version() {
    static std::string text;
    return text;
}

__attribute__((constructor)) void read_own_version() {
    std::string text =
        version_text(kernel::ModuleFileName(reinterpret_cast<const void*>(&cgla_GetDllVersion)));
    // At most 199 characters and the terminator, so a caller of cgla_GetDllVersion, which passes
    // no length, needs 200 bytes.
    if (text.size() > 199) text.resize(199);
    own_version() = text;
}

} // namespace

extern "C" {

void cgla_GetDllVersion(char* buffer) {
    if (!buffer) return;
    const std::string& text = own_version();
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

int32_t exeGetFileVersion(const char* file, char* buffer) {
    if (!buffer) return 0;
    std::string text = file ? version_text(file) : std::string();
    size_t capacity = std::strlen(buffer);
    if (text.size() <= capacity) {
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return 0;
    }
    std::memcpy(buffer, text.data(), capacity);
    return static_cast<int32_t>(text.size() - capacity);
}

} // extern "C"
