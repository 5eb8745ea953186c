// Helpers shared by segstore and sysaid: memory variables over the kernel's global
// memory, byte copies and comparisons, base-36 texts, version texts fitted into a
// caller's buffer, and the system facts both libraries report.
#pragma once

#include <cstdint>
#include <string>

namespace storecommon {

// Memory variables: 32-bit handles of global memory blocks.
uint32_t mv_alloc(int64_t size, bool zero_fill); // 0 for a negative size or no memory
void* mv_ptr(uint32_t handle);                   // nullptr for an invalid handle
int32_t mv_size(uint32_t handle);                // 0 for an invalid handle
bool mv_valid(uint32_t handle);
bool mv_free(uint32_t handle); // false when the handle names no block

// True when every byte of the range can be read and written (count 0: any address but null).
bool buffer_writable(const void* address, int64_t count);
// Copies first to last.
void copy_bytes(void* target, const void* source, int64_t count);
// 0 when equal, else -1 / 1 by the first differing byte, unsigned.
int compare_bytes(const void* a, const void* b, int64_t count);

// Six base-36 digits and a NUL.
void b36_string(int32_t value, char* out);
int32_t b36_value(const char* text);

// Copies text into buffer, whose capacity is the length of the text it holds now: the
// whole text with its NUL when it fits (result 0), else exactly capacity characters and
// the number of characters left out.
int32_t fit_text(const std::string& text, char* buffer);

// "Major.Minor.Build.Revision" of the file's version record; empty without one.
std::string file_version_text(const std::string& path);
// The file's legal copyright, only when its record names a company; else empty.
std::string file_copyright_text(const std::string& path);
// Version text of the module holding the address, at most 199 characters.
std::string module_version_text(const void* address_in_module);

// System facts. The platform is reported as the NT family (id 2) with the running
// kernel's release as major.minor and its patch level as build.
struct OsVersion {
    int32_t platform = 2;
    int32_t major = 0;
    int32_t minor = 0;
    int32_t build = 0;
    // Writes each field whose pointer is not null.
    void fill(int32_t* out_platform, int32_t* out_major, int32_t* out_minor,
              int32_t* out_build) const;
};
OsVersion os_version();
// 1: NT major 4 or below; 3: major 5 or above with minor 0; 5: any other minor.
int16_t os_type(const OsVersion& v);
// UTC minus local standard time in whole hours, truncated toward zero.
int16_t zulu_hours();

} // namespace storecommon
