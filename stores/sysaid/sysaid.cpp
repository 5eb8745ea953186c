// Memory variables, version texts, library paths, system facts, base-36 texts, disk
// space and byte rotation.
#include "stores/sysaid/sysaid.h"

#include "stores/segstore/storebase/storecommon.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/statvfs.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace storecommon;

namespace {

// Facts worked out once in sysaid_load and only read by the exports afterwards, so a later change
// of time zone does not show.
struct SysaidState {
    std::string version_text;
    int16_t os_kind = 0;
    int16_t zulu = 0;
};

// Built on first use, so it is ready for sysaid_load whatever order static objects are set up in.
// It is never deleted, so sysaid_unload can still reach it.
SysaidState& state() {
    static SysaidState* s = new SysaidState; // lives as long as the process
    return *s;
}

uint8_t rotate_left(uint8_t value, int32_t n) {
    // The sum is taken in 64 bits so that n INT32_MAX does not overflow, and the second % 8 brings
    // negative counts into 0 to 7: n -2 gives -1, then 7. For value 129 and n 0, one bit moves
    // round and the result is 3.
    int bits = int(((int64_t(n) + 1) % 8 + 8) % 8);
    return bits == 0 ? value : uint8_t((value << bits) | (value >> (8 - bits)));
}

int64_t disk_free_bytes(const char* drive) {
    if (os_type(os_version()) == 0) return -1;
    const char* path = drive && *drive ? drive : "/";
    struct statvfs info {};
    if (::statvfs(path, &info) != 0) return -1;
    // f_bavail is counted in units of f_frsize, so these two belong together; f_bsize may differ.
    return int64_t(info.f_bavail) * int64_t(info.f_frsize);
}

// Only the upper end is limited. Callers sort out the negative failure value first.
int32_t clamp32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : int32_t(v);
}

} // namespace

extern "C" {

int32_t utla_AllocateMemVar(int32_t size, int32_t flags) {
    // The flag is turned round here: 0 from the caller becomes true, the request for zero filling.
    return int32_t(mv_alloc(size, flags == 0));
}

// Takes the variable's address so that the caller's handle is cleared along with the block. A
// second call then finds 0 and frees nothing.
int32_t utla_FreeMemVar(int32_t* var) {
    if (!var) return 0;
    if (*var != 0) mv_free(uint32_t(*var));
    *var = 0;
    return 0;
}

int32_t utla_MemVarIsValid(int32_t memvar) {
    return mv_valid(uint32_t(memvar)) ? -1 : 0;
}

void* utla_MemVarPtr(int32_t memvar) {
    return mv_ptr(uint32_t(memvar));
}

int32_t utla_MemVarSize(int32_t memvar) {
    return mv_size(uint32_t(memvar));
}

int32_t utla_BufferIsValid(const void* address, int32_t count) {
    return buffer_writable(address, count) ? -1 : 0;
}

int32_t utla_VarCopy(void* target, int32_t target_offset, const void* source, int32_t source_offset,
                     int32_t count) {
    // The offsets are applied only when there is something to copy, so with a count of 0 or less
    // the pointers are not touched.
    if (count > 0)
        copy_bytes(static_cast<char*>(target) + target_offset,
                   static_cast<const char*>(source) + source_offset, count);
    return 0;
}

void* utla_VarPtr(void* address) {
    return address;
}

int32_t utla_VarCompare(const void* a, const void* b, int32_t count) {
    return compare_bytes(a, b, count);
}

int32_t vmuCopyVar(void* target, const void* source, int32_t count) {
    copy_bytes(target, source, count);
    return 0;
}

int32_t vmuMemFreeSpace(void) {
    return 1048576;
}

int16_t utla_GetFileVersion(const char* file_name, char* buffer) {
    // A null name takes the same path as a file without a version: the empty text is still written
    // to the buffer, so old contents do not pass for an answer.
    return int16_t(fit_text(file_name ? file_version_text(file_name) : std::string(), buffer));
}

int16_t utla_GetFileCopyright(const char* file_name, char* buffer) {
    return int16_t(fit_text(file_name ? file_copyright_text(file_name) : std::string(), buffer));
}

int32_t utla_GetDllPath(const char* library_name, char* buffer) {
    if (!library_name || !*library_name) return 1;
    // For a library that is already loaded this only adds a reference, which the dlclose below
    // gives back.
    void* module = ::dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
    if (!module) return 1;
    std::string path;
    link_map* map = nullptr;
    if (::dlinfo(module, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) {
        // Copied before dlclose, because the name belongs to the loader's entry and may go with
        // it. If realpath fails, this name stands as it is.
        path = map->l_name;
        if (char* real = ::realpath(map->l_name, nullptr)) {
            path = real;
            std::free(real);
        }
    }
    ::dlclose(module);
    if (buffer) fit_text(path, buffer);
    return 0;
}

int32_t utla_GetDllVersion(char* buffer) {
    if (!buffer) return 0;
    const std::string& text = state().version_text;
    // The buffer's present contents are not measured here, unlike in the file version exports; the
    // caller must have room for the text and its NUL.
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 0;
}

int32_t utla_GetOSVersionInfo(int32_t* out_platform, int32_t* out_major, int32_t* out_minor,
                              int32_t* out_build) {
    os_version().fill(out_platform, out_major, out_minor, out_build);
    return 0;
}

int16_t utla_OSType(void) {
    return state().os_kind;
}

int16_t utla_ZuluHourDifference(void) {
    return state().zulu;
}

int32_t utla_B36String(int32_t value, char* out_text) {
    if (out_text) b36_string(value, out_text);
    return 0;
}

int32_t utla_B36Value(const char* text) {
    return b36_value(text);
}

int32_t utla_DiskFreeKB(const char* drive) {
    int64_t bytes = disk_free_bytes(drive);
    // The failure value is tested before dividing, since -1 / 1024 would give 0 and read as a full
    // disk. The KB figure reaches its limit at 2 TiB.
    return bytes < 0 ? -1 : clamp32(bytes / 1024);
}

int32_t utla_DiskFreeMB(const char* drive) {
    int64_t bytes = disk_free_bytes(drive);
    return bytes < 0 ? -1 : clamp32(bytes / 1048576);
}

int32_t utla_ShellGame(int32_t value, int32_t n) {
    return rotate_left(uint8_t(value), n);
}

int32_t utla_ShellGame2(uint8_t* buffer, int32_t length, int32_t n, int32_t start_index) {
    if (buffer)
        for (int32_t i = start_index < 0 ? 0 : start_index; i < length; ++i)
            buffer[i] = rotate_left(buffer[i], n);
    return length;
}

} // extern "C"

namespace {

__attribute__((constructor)) void sysaid_load() {
    SysaidState& s = state();
    // An address inside this library tells the lookup which module is meant, whatever program
    // loaded it.
    s.version_text = module_version_text(reinterpret_cast<const void*>(&sysaid_load));
    s.os_kind = os_type(os_version());
    s.zulu = zulu_hours();
}

__attribute__((destructor)) void sysaid_unload() {
    state().version_text.clear();
}

} // namespace
