// What both fuzzers do with a record they opened: read its segments whole and in
// ranges, change it, and hand out its image.
#pragma once

#include "stores/segstore/segstore.h"

#include <cstdlib>
#include <cstring>
#include <vector>

inline void exercise_record(int32_t h) {
    PfxInfo info;
    msr_VBGetPfxInfo(h, 0, &info);
    const void* address = nullptr;
    int32_t size = 0;
    if (msr_MsrPtrAndSize(h, 0, &address, &size) == 0 && size > 0) {
        // Touch every byte handed out: it must lie inside the image.
        volatile unsigned char sum = 0;
        for (int32_t i = 0; i < size; ++i)
            sum = sum + static_cast<const unsigned char*>(address)[i];
    }
    for (int32_t seg = 0; seg < 2; ++seg) {
        SegInfo s;
        if (msr_VBGetSegInfo(h, 0, seg, &s) != 0) continue;
        if (s.DataLength <= 0 || s.DataLength > (64 << 20)) continue;
        std::vector<unsigned char> data(size_t(s.DataLength));
        msr_ReadData(h, 0, seg, 0, s.DataLength, data.data(), 0);
        if (seg == 1 && s.DataLength > 3) {
            msr_ReadData(h, 0, 1, s.DataLength / 2, s.DataLength / 3, data.data(), 0);
            msr_InsertData(h, 0, "xyz", 0, 3, 1, s.DataLength / 2);
            msr_DeleteData(h, 0, 1, 1, s.DataLength / 4);
            msr_SetDataCprs(h, 0, 1, s.BlockSize > 0 ? -1 : 0);
            msr_ReadData(h, 0, 1, 0, 1, data.data(), 0);
        }
    }
    msr_memvar v = 0;
    if (msr_ReadDataHandle(h, 0, 1, 0, 0, &v) == 0 && v) vmuFreeMemVar(v);
}
