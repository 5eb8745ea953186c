// Exports that create, adopt, hand out, release, count and describe records.
#include "record.h"

#include "stores/segstore/storebase/storecommon.h"

#include <cstring>
#include <string>

using namespace segstore;
using storecommon::mv_alloc;
using storecommon::mv_free;
using storecommon::mv_ptr;
using storecommon::mv_size;

namespace {

// Windows-1252 upper case.
char upper_1252(char ch) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') return char(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return char(c - 32);
    switch (c) {
    case 0x9A:
        return char(0x8A);
    case 0x9C:
        return char(0x8C);
    case 0x9E:
        return char(0x8E);
    case 0xFF:
        return char(0x9F);
    default:
        return ch;
    }
}

// Blanks trimmed at both ends, each inner run reduced to one.
std::string normalise_text(const char* text) {
    std::string out;
    bool blank = false;
    for (const char* p = text; p && *p; ++p) {
        if (*p == ' ') {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += *p;
    }
    return out;
}

int init_msr_header(MsrRecord& rec, const char* type_name, int32_t pw, int16_t seg_count) {
    std::string type = normalise_text(type_name);
    if (type.empty() || type.size() > 8) return MSR_E_TYPE_NAME;
    MsrPfx& p = rec.pfx;
    p = MsrPfx{};
    std::memcpy(p.Info.Magic, "MSRA", 4);
    p.Info.Version = 1;
    p.Info.SegCount = seg_count;
    std::memset(p.Info.TypeName, ' ', sizeof p.Info.TypeName);
    for (size_t i = 0; i < type.size(); ++i)
        p.Info.TypeName[i] = upper_1252(type[i]);
    for (int s = 0; s < seg_count; ++s)
        p.Seg[s].BlockSize = MSR_DEFAULT_BLOCK_SIZE;
    stamp_now(p);
    new_key_words(p.Info.Key1, p.Info.Key2);
    p.Info.Password = pw;
    return 0;
}

} // namespace

extern "C" {

int32_t msr_CreateMsr(const char* type_name, int32_t pw, int32_t reserved, int16_t seg_count,
                      int32_t* out_handle) {
    if (!out_handle) return MSR_E_BUFFER;
    MsrRecord* rec = nullptr;
    if (int st = begin_new_record(out_handle, rec)) return st;
    int32_t handle = rec->handle;
    // The prefix has room for two descriptors.
    int st = seg_count == 1 || seg_count == 2 ? init_msr_header(*rec, type_name, pw, seg_count)
                                              : MSR_E_NO_SEGMENT;
    if (!st) {
        rec->reserved = uint32_t(reserved);
        rec->load_mode = 0;
        int64_t size = kPrefixSize + 16 * seg_count;
        rec->image =
            mv_alloc(size < msr_image_size(rec->pfx) ? msr_image_size(rec->pfx) : size, true);
        if (!rec->image) st = MSR_E_NO_MEMORY;
    }
    if (st) {
        release_msr(handle);
        *out_handle = 0;
        return st;
    }
    msr_scramble_header(*rec);
    *out_handle = handle;
    return 0;
}

int32_t msr_HMSRToMsr(msr_memvar memvar, int32_t pw, int32_t load_mode, int32_t* out_handle) {
    if (!out_handle) return MSR_E_BUFFER;
    MsrRecord* rec = nullptr;
    if (int st = begin_new_record(out_handle, rec)) return st;
    int32_t handle = rec->handle;
    uint32_t block = uint32_t(memvar);
    auto* bytes = static_cast<uint8_t*>(mv_ptr(block));
    int64_t size = mv_size(block);
    int base = msr_read_header(bytes, size_t(size), rec->pfx);
    int st = MSR_E_INVALID;
    if (base >= 0 && load_mode >= 0 && load_mode <= 2)
        st = check_image(rec->pfx, bytes + base, size_t(size - base), load_mode);
    // The password is tested before the record takes the block, so that on every
    // failure the block stays the caller's.
    if (!st) st = check_msr_password(*rec, pw);
    if (!st && load_mode == 0) st = give_trailer_room(block, base, rec->pfx);
    if (st) {
        release_msr_keep_image(handle);
        *out_handle = 0;
        return st;
    }
    rec->image = block;
    rec->base = base;
    rec->load_mode = int16_t(load_mode);
    rec->wrong_passwords = 0;
    fix_offsets(rec->pfx);
    *out_handle = handle;
    return 0;
}

int32_t msr_ReleaseMsr(int32_t handle) {
    if (handle == 0) return 0;
    if (!find_msr(handle)) return MSR_E_INVALID;
    release_msr(handle);
    return 0;
}

int32_t msr_MsrToHMSR(int32_t handle, int32_t pw, msr_memvar* out_memvar) {
    MsrRecord* rec;
    if (int st = open_record(handle, pw, rec)) return st;
    if (!out_memvar) return MSR_E_BUFFER;
    msr_scramble_header(*rec);
    *out_memvar = msr_memvar(rec->image);
    return 0;
}

int32_t msr_MsrPtrAndSize(int32_t handle, int32_t pw, const void** out_address, int32_t* out_size) {
    MsrRecord* rec;
    if (int st = open_record(handle, pw, rec)) return st;
    msr_scramble_header(*rec);
    if (out_address) *out_address = image_bytes(*rec);
    if (out_size) *out_size = int32_t(visible_size(*rec));
    return 0;
}

int32_t msr_MsrToHDta(int32_t handle, int32_t pw, int32_t seg, msr_memvar* out_memvar,
                      int32_t* out_size) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg != 1) return 0;
    if (!out_memvar || !out_size) return MSR_E_BUFFER;
    int32_t length = rec->pfx.Seg[1].DataLength;
    uint32_t block = mv_alloc(length, true);
    if (!block) return MSR_E_NO_MEMORY;
    if (int st = read_range(*rec, 0, length, static_cast<uint8_t*>(mv_ptr(block)))) {
        mv_free(block);
        *out_memvar = 0;
        return st;
    }
    *out_memvar = msr_memvar(block);
    *out_size = length;
    return 0;
}

int32_t msr_MsrToPDta(int32_t handle, int32_t pw, int32_t seg, void* target) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg != 1) return 0;
    int32_t length = rec->pfx.Seg[1].DataLength;
    if (length > 0 && !storecommon::buffer_writable(target, length)) return MSR_E_BUFFER;
    return read_range_safely(*rec, 0, length, static_cast<uint8_t*>(target));
}

int32_t msr_MsrCount(void) {
    Library& lib = library();
    int32_t count = 0;
    for (int i = 1; i <= MSR_MAX_RECORDS; ++i)
        if (lib.slots[i]) ++count;
    return count;
}

int32_t msr_VBGetPfxInfo(int32_t handle, int32_t pw, PfxInfo* out_info) {
    MsrRecord* rec;
    if (int st = open_record(handle, pw, rec)) return st;
    if (!out_info) return MSR_E_BUFFER;
    *out_info = rec->pfx.Info;
    return 0;
}

int32_t msr_VBGetSegInfo(int32_t handle, int32_t pw, int32_t seg, SegInfo* out_info) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (!out_info) return MSR_E_BUFFER;
    fix_offsets(rec->pfx);
    *out_info = rec->pfx.Seg[seg];
    return 0;
}

int32_t msr_GetMsrPfx(int32_t handle, int32_t pw, MsrPfx* out_pfx) {
    MsrRecord* rec;
    if (int st = open_record(handle, pw, rec)) return st;
    if (!out_pfx) return MSR_E_BUFFER;
    fix_offsets(rec->pfx);
    *out_pfx = rec->pfx;
    return 0;
}

int32_t msr_GetHMSRPfx(msr_memvar memvar, int32_t /*unused*/, MsrPfx* out_pfx) {
    if (memvar == 0) return 0;
    auto* bytes = static_cast<uint8_t*>(mv_ptr(uint32_t(memvar)));
    MsrPfx pfx;
    if (msr_read_header(bytes, size_t(mv_size(uint32_t(memvar))), pfx) < 0) return MSR_E_INVALID;
    if (!out_pfx) return MSR_E_BUFFER;
    *out_pfx = pfx;
    return 0;
}

} // extern "C"
