/*
 * Gives handle-based memory, raw byte ranges, fixed-width texts and system facts one calling
 * style, in which failure comes back as 0, false, a null pointer or an empty string. The memory
 * functions filter out handle 0 and pass other handles to the kernel layer. buffer_writable probes
 * a range through system calls and falls back to the process's mapping list once those are
 * refused, which a static flag remembers. The version functions chain: a module address gives a
 * path, the path a version record, the record a text.
 */
#include "stores/segstore/storebase/storecommon.h"

#include "kernel/clock.h"
#include "kernel/file_version.h"
#include "kernel/global_memory.h"
#include "kernel/module.h"

#include <sys/uio.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace storecommon {

uint32_t mv_alloc(int64_t size, bool zero_fill) {
    // The upper bound keeps every size within what mv_size can report exactly; size 0 goes on to
    // GlobalAlloc.
    if (size < 0 || size > INT32_MAX) return 0;
    return kernel::GlobalAlloc(zero_fill ? kernel::GPTR : kernel::GMEM_FIXED, size_t(size));
}

void* mv_ptr(uint32_t handle) {
    if (handle == 0) return nullptr;
    void* p = kernel::GlobalLock(handle);
    // The lock serves to get the address and is given back at once, so the caller owes no unlock.
    if (p) kernel::GlobalUnlock(handle);
    return p;
}

int32_t mv_size(uint32_t handle) {
    if (handle == 0) return 0;
    size_t size = kernel::GlobalSize(handle);
    return size > size_t(INT32_MAX) ? INT32_MAX : int32_t(size);
}

bool mv_valid(uint32_t handle) {
    return handle != 0 && kernel::GlobalIsValid(handle);
}

bool mv_free(uint32_t handle) {
    // GlobalFree answers 0 on success.
    return handle != 0 && kernel::GlobalFree(handle) == 0;
}

namespace {

// The mappings of the process cover [start, last] readable and writable.
bool writable_by_maps(uintptr_t start, uintptr_t last) {
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return true; // nothing to tell by: trust the caller
    uintptr_t at = start;
    char line[512];
    while (at <= last && std::fgets(line, sizeof line, maps)) {
        unsigned long lo = 0, hi = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%lx-%lx %7s", &lo, &hi, perms) != 3) continue;
        // Here at is the first address not yet covered. The mappings are listed by rising address,
        // so after a gap no later line contains it and the result is false.
        if (at < lo || at >= hi) continue;
        if (perms[0] != 'r' || perms[1] != 'w') break;
        if (hi - 1 >= last) {
            at = last + 1;
            break;
        }
        at = hi;
    }
    std::fclose(maps);
    return at > last;
}

} // namespace

bool buffer_writable(const void* address, int64_t count) {
    if (address == nullptr || count < 0) return false;
    if (count == 0) return true;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    uintptr_t start = uintptr_t(address);
    // Comparing with the room above start avoids a wrapped sum: with 9 addresses above start, 10
    // bytes pass and 11 are refused.
    if (uint64_t(count) - 1 > UINTPTR_MAX - start) return false;
    uintptr_t last = start + uintptr_t(count) - 1;
    // Reads one byte of every page the range touches through the kernel and writes it
    // back: both fail with EFAULT on a page that is not mapped readable and writable.
    // Where those calls are not allowed (some sandboxes), the mappings tell.
    static bool vm_calls = true;
    if (!vm_calls) return writable_by_maps(start, last);
    constexpr int kBatch = 256;
    unsigned char bytes[kBatch];
    iovec local[kBatch], remote[kBatch];
    uintptr_t at = start;
    pid_t self = getpid();
    bool more = true;
    while (more) {
        int k = 0;
        while (k < kBatch && more) {
            local[k] = {&bytes[k], 1};
            remote[k] = {reinterpret_cast<void*>(at), 1};
            ++k;
            // With 4096-byte pages, 5000 bytes at address 5000 end at 9999: the probes touch 5000
            // and 8192, then stop because 8192 and 9999 share page 2.
            if (at / page == last / page)
                more = false;
            else
                at = (at / page + 1) * page;
        }
        ssize_t got = process_vm_readv(self, local, k, remote, k, 0);
        if (got == k) got = process_vm_writev(self, local, k, remote, k, 0);
        if (got == k) continue;
        // A short count means the transfer stopped at a bad page; errno has a meaning only when
        // the result is negative.
        if (got >= 0 || errno == EFAULT) return false; // a page that is not writable
        vm_calls = false;
        return writable_by_maps(start, last);
    }
    return true;
}

void copy_bytes(void* target, const void* source, int64_t count) {
    if (count <= 0) return;
    auto* t = static_cast<unsigned char*>(target);
    auto* s = static_cast<const unsigned char*>(source);
    if (t + count <= s || s + count <= t) {
        std::memcpy(t, s, size_t(count));
        return;
    }
    // Bytes already written can be read again: in "abcd", copying 3 bytes from index 0 to index 1
    // gives "aaaa", where memmove would give "aabc".
    for (int64_t i = 0; i < count; ++i)
        t[i] = s[i]; // overlap: first to last, as documented
}

int compare_bytes(const void* a, const void* b, int64_t count) {
    if (count <= 0) return 0;
    int r = std::memcmp(a, b, size_t(count));
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

static const char kDigits36[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

void b36_string(int32_t value, char* out) {
    // Negative values become "000000". Six digits hold any int32_t, since 36^6 is 2176782336; 1295
    // gives "0000ZZ".
    uint32_t v = value < 0 ? 0u : uint32_t(value);
    for (int i = 5; i >= 0; --i) {
        out[i] = kDigits36[v % 36];
        v /= 36;
    }
    out[6] = '\0';
}

int32_t b36_value(const char* text) {
    if (text == nullptr) return 0;
    size_t len = std::strlen(text);
    // Only the last six characters count. Unsigned arithmetic lets values above INT32_MAX, such as
    // "ZZZZZZ", wrap to a negative result.
    const char* tail = len > 6 ? text + len - 6 : text;
    uint32_t value = 0;
    for (const char* p = tail; *p; ++p) {
        char c = *p;
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        uint32_t digit = c >= '0' && c <= '9'   ? uint32_t(c - '0')
                         : c >= 'A' && c <= 'Z' ? uint32_t(c - 'A' + 10)
                                                : 0;
        value = value * 36 + digit; // leading "0" padding adds nothing
    }
    return int32_t(value);
}

int32_t fit_text(const std::string& text, char* buffer) {
    if (buffer == nullptr) return int32_t(text.size());
    // With "....." in the buffer, "abcdefg" leaves "abcde" and returns 2, the old NUL staying in
    // place. A shorter text also shrinks the capacity that a later call finds.
    size_t capacity = std::strlen(buffer);
    if (text.size() <= capacity) {
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return 0;
    }
    std::memcpy(buffer, text.data(), capacity);
    return int32_t(text.size() - capacity);
}

std::string file_version_text(const std::string& path) {
    auto v = kernel::ReadFileVersion(path);
    return v ? v->FileVersionText() : std::string();
}

std::string file_copyright_text(const std::string& path) {
    auto v = kernel::ReadFileVersion(path);
    return v && !v->Company.empty() ? v->Copyright : std::string();
}

std::string module_version_text(const void* address_in_module) {
    std::string path = kernel::ModuleFileName(address_in_module);
    if (path.size() > 799) path.resize(799);
    std::string text = file_version_text(path);
    if (text.size() > 199) text.resize(199);
    return text;
}

OsVersion os_version() {
    OsVersion v;
    utsname u{};
    if (uname(&u) == 0) {
        int major = 0, minor = 0, patch = 0;
        // Parsing stops at the first mismatch and leaves the remaining numbers 0;
        // "6.8.0-45-generic" gives 6, 8 and 0.
        std::sscanf(u.release, "%d.%d.%d", &major, &minor, &patch);
        v.major = major;
        v.minor = minor;
        v.build = patch;
    }
    return v;
}

void OsVersion::fill(int32_t* out_platform, int32_t* out_major, int32_t* out_minor,
                     int32_t* out_build) const {
    if (out_platform) *out_platform = platform;
    if (out_major) *out_major = major;
    if (out_minor) *out_minor = minor;
    if (out_build) *out_build = build;
}

int16_t os_type(const OsVersion& v) {
    if (v.platform == 2) return v.major <= 4 ? 1 : v.minor == 0 ? 3 : 5;
    return v.minor == 0 ? 0 : v.minor == 10 ? 2 : 4;
}

int16_t zulu_hours() {
    // The sign is turned to get UTC minus local: 330 minutes ahead of UTC gives -19800 seconds
    // and, truncated, -5 hours.
    int32_t seconds = -kernel::LocalStandardMinusUtcMinutes() * 60;
    return int16_t(seconds / 3600);
}

} // namespace storecommon
