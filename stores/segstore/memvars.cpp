// Memory-variable exports of segstore (the vmu family).
#include "stores/segstore/segstore.h"

#include "stores/segstore/storebase/storecommon.h"

#include <cstdint>

using namespace storecommon;

extern "C" {

// Only the low 16 bits of flag count: 0 passes true to mv_alloc, and so does 65536.
msr_memvar vmuAllocMemVar(int32_t size, int32_t flag) {
    return msr_memvar(mv_alloc(size, int16_t(flag) == 0));
}

// Returns 0 on success and the handle itself when mv_free fails; handle 0 counts as already freed.
int32_t vmuFreeMemVar(msr_memvar memvar) {
    if (memvar == 0) return 0;
    return mv_free(uint32_t(memvar)) ? 0 : memvar;
}

int32_t vmuIsValidMemVar(msr_memvar memvar) {
    return mv_valid(uint32_t(memvar)) ? -1 : 0;
}

int32_t vmuIsValidBuffer(const void* address, int32_t count) {
    return buffer_writable(address, count) ? -1 : 0;
}

void* vmuMemVarPtr(msr_memvar memvar) {
    return mv_ptr(uint32_t(memvar));
}

int32_t vmuMemVarSize(msr_memvar memvar) {
    return mv_size(uint32_t(memvar));
}

// Offsets are in bytes. A zero or negative count copies nothing but is still returned as given.
int32_t vmuMemCopy(void* target, int32_t target_offset, const void* source, int32_t source_offset,
                   int32_t count) {
    if (count > 0)
        copy_bytes(static_cast<char*>(target) + target_offset,
                   static_cast<const char*>(source) + source_offset, count);
    return count;
}

int32_t vmuCopyVar(void* target, const void* source, int32_t count) {
    copy_bytes(target, source, count);
    return count;
}

int16_t vmuCompareMemVars(const void* a, const void* b, int16_t count) {
    return int16_t(compare_bytes(a, b, count));
}

void* vmuVarPtr(void* address) {
    return address;
}

// Returns the address 4 bytes before the string and clears the caller's variable, which then no
// longer refers to it. A null argument or null string gives nullptr and changes nothing.
void* vmuBStrHandle(void** string_var) {
    if (!string_var || !*string_var) return nullptr;
    void* start = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(*string_var) - 4);
    *string_var = nullptr;
    return start;
}

int32_t vmuMemVarToBstr(int32_t, int32_t) {
    return 0;
}

int32_t vmuMemFreeSpace(void) {
    return 1048576;
}

} // extern "C"
