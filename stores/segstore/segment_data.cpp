// Exports that read and change the data of a record's segments.
#include "record.h"

#include "stores/segstore/storebase/storecommon.h"

#include <cstring>
#include <new>

using namespace segstore;
using storecommon::buffer_writable;
using storecommon::mv_alloc;
using storecommon::mv_free;
using storecommon::mv_ptr;

namespace {

bool compressed(const MsrRecord& rec) {
    return rec.pfx.Seg[1].BlockSize < 0;
}

const uint8_t* at(const void* base, int32_t offset) {
    return static_cast<const uint8_t*>(base) + offset;
}

// A plain segment 1 shrunk in place: the index is rewritten behind the shorter data
// when it fits in the stored bytes (it may not, in an image whose index was left as it
// stood), else the segment is stored anew. The time stamp stays.
int shrink_plain(MsrRecord& rec, int32_t length) {
    SegInfo& info = rec.pfx.Seg[1];
    if (plain_stored_size(length, info.BlockSize) > info.StoredSize)
        return store_anew(rec, 1, segment_bytes(rec, 1), length, false, false);
    info.StoredSize = write_plain_index(segment_bytes(rec, 1), length, info.BlockSize);
    info.DataLength = length;
    fix_offsets(rec.pfx);
    return 0;
}

} // namespace

extern "C" {

int32_t msr_ReadData(int32_t handle, int32_t pw, int32_t seg, int32_t source_offset, int32_t count,
                     void* target, int32_t target_offset) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg == 0) {
        int32_t length = rec->pfx.Seg[0].DataLength;
        int32_t n = count < length ? count : length;
        if (n <= 0) return 0;
        if (!buffer_writable(target, n)) return MSR_E_BUFFER;
        std::memcpy(target, segment_bytes(*rec, 0), size_t(n));
        return 0;
    }
    if (count > 0) {
        if (target_offset < 0 || !buffer_writable(at(target, target_offset), count))
            return MSR_E_BUFFER;
    }
    if (source_offset < 0 || count < 0 ||
        int64_t(source_offset) + count > rec->pfx.Seg[1].DataLength)
        return MSR_E_RANGE;
    if (count == 0) return 0;
    return read_range_safely(*rec, source_offset, count,
                             static_cast<uint8_t*>(target) + target_offset);
}

int32_t msr_WriteData(int32_t handle, int32_t pw, int32_t seg, const void* source,
                      int32_t source_offset, int32_t count, int32_t target_offset) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg == 0) {
        if (source_offset < 0 || count < 0) return 0;
        if (count > 0 && !source) return MSR_E_BUFFER;
        return store_anew(*rec, 0, count > 0 ? at(source, source_offset) : nullptr, count, false);
    }
    if (count <= 0) {
        stamp_now(rec->pfx);
        return 0;
    }
    if (source_offset < 0 || target_offset < 0) return 0;
    if (!source) return MSR_E_BUFFER;
    const uint8_t* src = at(source, source_offset);
    int32_t old = rec->pfx.Seg[1].DataLength;
    int64_t wanted = int64_t(target_offset) + count;
    if (wanted > INT32_MAX) return MSR_E_NO_MEMORY;
    int32_t length = wanted > old ? int32_t(wanted) : old;
    if (!compressed(*rec) && length == old) {
        std::memmove(segment_bytes(*rec, 1) + target_offset, src, size_t(count));
        stamp_now(rec->pfx);
        return 0;
    }
    std::vector<uint8_t> copy;
    if (int st = plain_copy(*rec, length, copy)) return st;
    std::memcpy(copy.data() + target_offset, src, size_t(count));
    return store_anew(*rec, 1, copy.data(), length, compressed(*rec));
}

int32_t msr_InsertData(int32_t handle, int32_t pw, const void* source, int32_t source_offset,
                       int32_t count, int32_t seg, int32_t target_offset) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg != 1) return 0;
    if (source_offset < 0 || target_offset < 0 || count <= 0) return 0;
    if (!source) return MSR_E_BUFFER;
    int32_t old = rec->pfx.Seg[1].DataLength;
    int32_t split = target_offset < old ? target_offset : old;
    int64_t wanted = int64_t(target_offset > old ? target_offset : old) + count;
    if (wanted > INT32_MAX) return MSR_E_NO_MEMORY;
    int32_t length = int32_t(wanted);
    std::vector<uint8_t> copy;
    try {
        copy.assign(size_t(length), 0);
    } catch (const std::bad_alloc&) {
        return MSR_E_NO_MEMORY;
    }
    if (int st = read_range(*rec, 0, split, copy.data())) return st;
    if (int st = read_range(*rec, split, old - split, copy.data() + length - (old - split)))
        return st;
    std::memcpy(copy.data() + (target_offset > old ? target_offset : split),
                at(source, source_offset), size_t(count));
    return store_anew(*rec, 1, copy.data(), length, compressed(*rec));
}

int32_t msr_DeleteData(int32_t handle, int32_t pw, int32_t seg, int32_t offset, int32_t count) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg != 1) return 0;
    int32_t old = rec->pfx.Seg[1].DataLength;
    if (count <= 0 || offset < 0 || offset >= old) return 0;
    if (count > old - offset) count = old - offset;
    int32_t length = old - count;
    if (!compressed(*rec)) {
        uint8_t* data = segment_bytes(*rec, 1);
        std::memmove(data + offset, data + offset + count, size_t(old - offset - count));
        return shrink_plain(*rec, length);
    }
    std::vector<uint8_t> copy;
    try {
        copy.resize(size_t(length));
    } catch (const std::bad_alloc&) {
        return MSR_E_NO_MEMORY;
    }
    if (int st = read_range(*rec, 0, offset, copy.data())) return st;
    if (int st = read_range(*rec, offset + count, old - offset - count, copy.data() + offset))
        return st;
    return store_anew(*rec, 1, copy.data(), length, true);
}

int32_t msr_ReplaceData(int32_t handle, int32_t pw, const void* source, int32_t length, int32_t seg,
                        int32_t compress) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (length < 0) return MSR_E_NEGATIVE_SIZE;
    if (length > 0 && !source) return MSR_E_BUFFER;
    return store_anew(*rec, seg, static_cast<const uint8_t*>(source), length,
                      seg == 1 && compress != 0);
}

int32_t msr_SetDataSize(int32_t handle, int32_t pw, int32_t seg, int32_t new_length) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg != 1) return 0;
    if (new_length < 0) return MSR_E_NEGATIVE_SIZE;
    int32_t old = rec->pfx.Seg[1].DataLength;
    if (!compressed(*rec) && new_length <= old) {
        return shrink_plain(*rec, new_length);
    }
    std::vector<uint8_t> copy;
    if (int st = plain_copy(*rec, new_length, copy)) return st;
    // A plain segment keeps its time stamp; a compressed one is stored anew.
    return store_anew(*rec, 1, copy.data(), new_length, compressed(*rec), compressed(*rec));
}

int32_t msr_SetDataCprs(int32_t handle, int32_t pw, int32_t seg, int32_t compress) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg != 1) return 0;
    bool on = compress != 0;
    int32_t length = rec->pfx.Seg[1].DataLength;
    if (on == compressed(*rec) || (on && length == 0)) return 0;
    std::vector<uint8_t> copy;
    if (int st = plain_copy(*rec, length, copy)) return st;
    return store_anew(*rec, 1, copy.data(), length, on);
}

int32_t msr_SetDataCprs2(int32_t handle, int32_t pw, int32_t seg, int32_t compress) {
    return msr_SetDataCprs(handle, pw, seg, compress);
}

int32_t msr_SetSegParms(int32_t handle, int32_t pw, int32_t seg, int16_t record_size,
                        int16_t block_size) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    SegInfo& info = rec->pfx.Seg[seg];
    bool empty = info.DataLength == 0;
    if (empty && block_size <= 0) return MSR_E_NEGATIVE_SIZE;
    info.RecordSize = record_size;
    if (empty) info.BlockSize = int16_t(info.BlockSize < 0 ? -block_size : block_size);
    return 0;
}

int32_t msr_ReadDataHandle(int32_t handle, int32_t pw, int32_t seg, int32_t offset, int32_t count,
                           msr_memvar* out_memvar) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg != 1) return 0;
    if (!out_memvar) return MSR_E_BUFFER;
    int32_t length = rec->pfx.Seg[1].DataLength;
    if (offset < 0) return MSR_E_RANGE;
    if (offset > length) return MSR_E_NO_MEMORY;
    if (count < 1) count = length;
    if (count > length - offset) count = length - offset;
    uint32_t block = mv_alloc(count, true);
    if (!block) return MSR_E_NO_MEMORY;
    if (int st = read_range(*rec, offset, count, static_cast<uint8_t*>(mv_ptr(block)))) {
        mv_free(block);
        *out_memvar = 0;
        return st;
    }
    *out_memvar = msr_memvar(block);
    return 0;
}

int32_t msr_ReadSegBStr(int32_t handle, int32_t pw, int32_t seg, int32_t /*offset*/,
                        int32_t /*count*/, void* /*out_string*/) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    return seg == 1 ? MSR_E_NO_MEMORY : 0;
}

} // extern "C"
