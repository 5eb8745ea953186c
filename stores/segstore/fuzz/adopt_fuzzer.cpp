// Adopts the input as a record image (the first byte picks the load mode).
#include "exercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    int32_t mode = data[0] % 3;
    msr_memvar v = vmuAllocMemVar(int32_t(size - 1), 0);
    if (!v) return 0;
    if (size > 1) std::memcpy(vmuMemVarPtr(v), data + 1, size - 1);
    MsrPfx pfx;
    msr_GetHMSRPfx(v, 0, &pfx);
    int32_t h = 0;
    if (msr_HMSRToMsr(v, 0, mode, &h) != 0) {
        if (vmuIsValidMemVar(v) != -1) std::abort(); // a refused block stays the caller's
        vmuFreeMemVar(v);
        return 0;
    }
    exercise_record(h);
    msr_ReleaseMsr(h);
    return 0;
}
