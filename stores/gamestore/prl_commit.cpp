// Writing the indexes back, placing images in the data area, and reading stored images.
#include "stores/gamestore/prl_state.h"
#include "stores/segstore/segstore.h"

#include <algorithm>
#include <climits>

namespace gamestore {

CellPlace place_of(const PrlState& lib, const CellRecord& r) {
    if (lib.password_needed) return CellPlace{};
    return cell_place(r);
}

int32_t allocate_region(PrlState& lib, int32_t length) {
    auto& fl = lib.free_list;
    for (size_t i = 0; i < fl.size(); ++i) {
        if (fl[i].length < length) continue;
        int32_t at = fl[i].offset;
        if (fl[i].length == length) {
            fl.erase(fl.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            fl[i].offset += length;
            fl[i].length -= length;
        }
        return at;
    }
    if (static_cast<int64_t>(lib.end_of_data) + length > INT32_MAX) return -1;
    int32_t at = lib.end_of_data;
    lib.end_of_data += length;
    return at;
}

void release_region(PrlState& lib, int32_t offset, int32_t length) {
    if (length <= 0) return;
    auto& fl = lib.free_list;
    auto it = std::upper_bound(fl.begin(), fl.end(), offset,
                               [](int32_t off, const FreeEntry& e) { return off < e.offset; });
    it = fl.insert(it, FreeEntry{offset, length});
    // The list held no touching entries before, so only the neighbours can merge.
    auto next = it + 1;
    if (next != fl.end() && it->offset + it->length == next->offset) {
        it->length += next->length;
        fl.erase(next);
    }
    if (it != fl.begin()) {
        auto prev = it - 1;
        if (prev->offset + prev->length == it->offset) {
            prev->length += it->length;
            fl.erase(it);
        }
    }
    if (!fl.empty() && fl.back().offset + fl.back().length == lib.end_of_data) {
        lib.end_of_data = fl.back().offset;
        fl.pop_back();
    }
}

void recompute_free_total(PrlState& lib) {
    int64_t total = 0;
    for (const FreeEntry& e : lib.free_list)
        total += e.length;
    lib.free_total = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

int32_t adopt_region(PrlState& lib, int32_t offset, int32_t stored_length, int32_t load_mode,
                     int32_t& handle) {
    handle = 0;
    if (stored_length < 0 || stored_length > INT32_MAX - 4) return 75;
    msr_memvar block = vmuAllocMemVar(stored_length + 4, 1);
    if (block == 0) return 80;
    auto* p = static_cast<uint8_t*>(vmuMemVarPtr(block));
    std::memcpy(p, "MSRA", 4);
    if (!lib.file.read_at(offset, p + 4, stored_length)) {
        vmuFreeMemVar(block);
        return 75;
    }
    int32_t status = msr_HMSRToMsr(block, 0, load_mode, &handle);
    if (status != 0) {
        // A refused block stays ours.
        vmuFreeMemVar(block);
        handle = 0;
    }
    return status;
}

int32_t read_segment1(int32_t handle, std::vector<uint8_t>& data, int32_t limit) {
    SegInfo si{};
    int32_t status = msr_VBGetSegInfo(handle, 0, 1, &si);
    if (status != 0) return status;
    if (si.DataLength < 0 || si.DataLength > limit) return 75;
    data.resize(static_cast<size_t>(si.DataLength));
    if (data.empty()) return 0;
    return msr_ReadData(handle, 0, 1, 0, si.DataLength, data.data(), 0);
}

namespace {

// Writes one index record at p when it holds anything, records its place and moves p on.
int32_t write_index(PrlState& lib, const char* type, const void* bytes, int32_t length, int64_t& p,
                    int32_t& offset, int32_t& size) {
    if (length == 0) return 0;
    int32_t h = 0;
    int32_t status = msr_CreateMsr(type, 0, 0, 2, &h);
    if (status != 0) return status;
    status = msr_SetDataCprs(h, 0, 1, 0);
    if (status == 0) status = msr_InsertData(h, 0, bytes, 0, length, 1, 0);
    if (status == 0) status = msr_SetDataCprs(h, 0, 1, lib.compress_index);
    const void* image = nullptr;
    int32_t image_size = 0;
    if (status == 0) status = msr_MsrPtrAndSize(h, 0, &image, &image_size);
    if (status == 0 && (image == nullptr || image_size <= 4)) status = 122;
    if (status == 0 &&
        !lib.file.write_at(p, static_cast<const uint8_t*>(image) + 4, image_size - 4))
        status = 73;
    msr_ReleaseMsr(h);
    if (status == 0) {
        offset = static_cast<int32_t>(p);
        size = image_size - 4;
        p += size;
    }
    return status;
}

} // namespace

int32_t commit(PrlState& lib) {
    lib.changed = -1;
    lib.cache.number = 0;
    if (lib.synch_index == 0) {
        recompute_free_total(lib);
        return 0;
    }
    int64_t p = lib.end_of_data;
    int32_t status = write_index(lib, "ROWIDX", lib.cells.data(),
                                 static_cast<int32_t>(lib.cells.size()) * kCellRecordSize, p,
                                 lib.row_offset, lib.row_size);
    if (status == 0)
        status = write_index(lib, "COLIDX", lib.columns.data(),
                             static_cast<int32_t>(lib.columns.size()) * kTitleWidth, p,
                             lib.col_offset, lib.col_size);
    if (status != 0) return status;
    if (lib.columns.empty()) lib.col_offset = lib.col_size = 0;
    if (!lib.free_list.empty()) {
        std::vector<uint8_t> bytes(lib.free_list.size() * kFreeEntrySize);
        for (size_t i = 0; i < lib.free_list.size(); ++i) {
            put32(&bytes[i * 8], lib.free_list[i].offset);
            put32(&bytes[i * 8 + 4], lib.free_list[i].length);
        }
        if (!lib.file.write_at(p, bytes.data(), static_cast<int64_t>(bytes.size()))) return 73;
        p += static_cast<int64_t>(bytes.size());
    }
    if (p > INT32_MAX || !lib.file.truncate(p)) return 73;

    uint8_t* h = lib.header.data();
    put16(h + hdr::kFreeCount, static_cast<int16_t>(lib.free_list.size()));
    put32(h + hdr::kCellCount, static_cast<int32_t>(lib.cells.size()));
    put16(h + hdr::kColCount, static_cast<int16_t>(lib.columns.size()));
    put32(h + hdr::kRowOffset, lib.row_offset);
    put32(h + hdr::kRowSize, lib.row_size);
    put32(h + hdr::kColOffset, lib.col_offset);
    put32(h + hdr::kColSize, lib.col_size);
    put32(h + hdr::kEndOfData, lib.end_of_data);
    put16(h + hdr::kCompressIndex, lib.compress_index);
    if (!lib.file.write_at(0, h, kHeaderSize) || !lib.file.publish()) return 73;

    lib.file_size = static_cast<int32_t>(p);
    lib.changed = 0;
    recompute_free_total(lib);
    return 0;
}

} // namespace gamestore
