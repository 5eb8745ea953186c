/*
 * Keeps open records in one process-wide table and manages the memory block that holds each
 * record's image. A call finds its record by handle, passes the password and segment checks, then
 * reads through segment_bytes or swaps in a rebuilt block through store_anew and replace_stored.
 * Between those steps the unscrambled working prefix in the record is the authority on sizes and
 * offsets. The copy inside the image lags behind until msr_scramble_header writes it, so that call
 * must come before the image leaves the library.
 */
#include "record.h"

#include "stores/segstore/storebase/storecommon.h"

#include <cstring>
#include <memory>
#include <new>

namespace segstore {

using storecommon::mv_alloc;
using storecommon::mv_free;
using storecommon::mv_ptr;
using storecommon::mv_size;

// Deliberately not deleted, so the table can still be used by code that runs while the process or
// library shuts down.
Library& library() {
    static Library* lib = new Library; // lives as long as the process
    return *lib;
}

MsrRecord* find_msr(int32_t handle) {
    if (handle == 0) return nullptr;
    Library& lib = library();
    for (int i = 1; i <= MSR_MAX_RECORDS; ++i)
        if (lib.slots[i] && lib.slots[i]->handle == handle) return lib.slots[i];
    return nullptr;
}

// A full table is detected before anything is allocated, and the record enters the table only once
// its handle is set. With serial at MSR_MAX_HANDLE the next candidate is 1; if 1 is still open, 2
// is tried.
int take_msr_slot(MsrRecord*& record) {
    Library& lib = library();
    int slot = 0;
    for (int i = 1; i <= MSR_MAX_RECORDS && slot == 0; ++i)
        if (!lib.slots[i]) slot = i;
    if (slot == 0) return MSR_E_TABLE_FULL;
    record = new (std::nothrow) MsrRecord;
    if (!record) return MSR_E_NO_MEMORY;
    // After the counter wraps, skip handles that open records still hold.
    int32_t handle = lib.serial;
    do {
        handle = handle < MSR_MAX_HANDLE ? handle + 1 : 1;
    } while (find_msr(handle));
    lib.serial = handle;
    record->handle = handle;
    // Records share one workspace, so its buffers hold nothing that lasts from one coding call to
    // the next.
    record->workspace = lib.have_workspace ? &lib.workspace : nullptr;
    lib.slots[slot] = record;
    return 0;
}

int begin_new_record(int32_t* out_handle, MsrRecord*& record) {
    int st = take_msr_slot(record);
    if (st && st != MSR_E_TABLE_FULL) *out_handle = 0;
    return st;
}

// Needed when an image ends right after its data. With base 4 and 100 stored bytes the block may
// hold 172 bytes, 168 of them from the magic, while the logical size is 68 + 100 + 4 = 172. On
// failure block and base keep their values.
int give_trailer_room(uint32_t& block, int& base, const MsrPfx& pfx) {
    int64_t logical = msr_image_size(pfx);
    if (mv_size(block) - base >= logical) return 0;
    uint32_t whole = mv_alloc(logical, true);
    if (!whole) return MSR_E_NO_MEMORY;
    auto* dst = static_cast<uint8_t*>(mv_ptr(whole));
    std::memcpy(dst, static_cast<uint8_t*>(mv_ptr(block)) + base, size_t(logical - kTrailerSize));
    std::memcpy(dst + logical - kTrailerSize, dst + 8, kTrailerSize);
    mv_free(block);
    block = whole;
    // The copy began at the magic, so the old offset no longer applies.
    base = 0;
    return 0;
}

static void free_slot_of(int32_t handle, bool free_image) {
    Library& lib = library();
    for (int i = 1; i <= MSR_MAX_RECORDS; ++i) {
        MsrRecord* r = lib.slots[i];
        if (r && r->handle == handle) {
            if (free_image && r->image) mv_free(r->image);
            delete r;
            lib.slots[i] = nullptr;
            return;
        }
    }
}

void release_msr(int32_t handle) {
    free_slot_of(handle, true);
}
void release_msr_keep_image(int32_t handle) {
    free_slot_of(handle, false);
}

void release_all() {
    Library& lib = library();
    for (int i = 1; i <= MSR_MAX_RECORDS; ++i) {
        if (MsrRecord* r = lib.slots[i]) {
            if (r->image) mv_free(r->image);
            delete r;
            lib.slots[i] = nullptr;
        }
    }
}

// The counter is tested before the password, so after three wrong tries even the right one is
// refused. A correct password does not reset the count: wrong, right, wrong, wrong also locks the
// record until it is released.
int check_msr_password(MsrRecord& record, int32_t pw) {
    int32_t stored = record.pfx.Info.Password;
    if (stored == 0) return 0;
    if (record.wrong_passwords >= 3) return MSR_E_PASSWORD;
    if (pw == stored) return 0;
    ++record.wrong_passwords;
    return MSR_E_PASSWORD;
}

// A segment may exist in the prefix without being in memory: load mode 1 holds segment 0 alone,
// load mode 2 just the prefix.
int check_segment(const MsrRecord& record, int32_t seg) {
    if (seg < 0 || seg >= record.pfx.Info.SegCount || seg > 1) return MSR_E_NO_SEGMENT;
    if (record.load_mode == 2 || (record.load_mode == 1 && seg != 0)) return MSR_E_NOT_LOADED;
    return 0;
}

// On a password failure record is already set, so callers must go by the status and not by the
// pointer.
int open_record(int32_t handle, int32_t pw, MsrRecord*& record) {
    record = find_msr(handle);
    if (!record) return MSR_E_INVALID;
    return check_msr_password(*record, pw);
}

int open_segment(int32_t handle, int32_t pw, int32_t seg, MsrRecord*& record) {
    if (int st = open_record(handle, pw, record)) return st;
    return check_segment(*record, seg);
}

// The pointer goes stale when replace_stored swaps the block; fetch it again afterwards.
uint8_t* image_bytes(const MsrRecord& record) {
    auto* p = static_cast<uint8_t*>(mv_ptr(record.image));
    return p ? p + record.base : nullptr;
}

int64_t image_held(const MsrRecord& record) {
    int64_t size = mv_size(record.image) - record.base;
    return size < 0 ? 0 : size;
}

// Segment 1 follows all stored bytes of segment 0: with 100 of them it starts at 68 + 100 = 168
// from the magic.
uint8_t* segment_bytes(const MsrRecord& record, int seg) {
    uint8_t* image = image_bytes(record);
    if (!image) return nullptr;
    return image + kPrefixSize + (seg == 1 ? stored_size(record.pfx, 0) : 0);
}

void msr_scramble_header(MsrRecord& record) {
    fix_offsets(record.pfx);
    uint8_t* image = image_bytes(record);
    int64_t held = image_held(record);
    if (!image || held < kPrefixSize) return;
    write_prefix(record.pfx, image);
    int64_t trailer = msr_image_size(record.pfx) - kTrailerSize;
    // The trailer repeats image bytes 8 to 11 as scrambled, so it has to be copied after
    // write_prefix.
    if (trailer + kTrailerSize <= held) std::memcpy(image + trailer, image + 8, kTrailerSize);
}

int64_t visible_size(const MsrRecord& record) {
    int64_t logical = msr_image_size(record.pfx), held = image_held(record);
    return logical < held ? logical : held;
}

int replace_stored(MsrRecord& record, int seg, const std::vector<uint8_t>& stored,
                   int32_t data_length) {
    uint8_t* old = image_bytes(record);
    int64_t held = image_held(record);
    int64_t s0 = stored_size(record.pfx, 0), s1 = stored_size(record.pfx, 1);
    // What the old block holds of segment 1 (all of it in load mode 0).
    int64_t held1 = held - kPrefixSize - s0;
    // In load mode 1 with s0 = 100 and s1 = 500 the block ends at 168, so held1 is 0 and the new
    // image gets no trailer. A fully loaded block also holds the trailer, and the cap at s1 keeps
    // that out of the segment data.
    held1 = held1 < 0 ? 0 : held1 > s1 ? s1 : held1;
    int64_t n0 = seg == 0 ? int64_t(stored.size()) : s0;
    int64_t n1 = seg == 1 ? int64_t(stored.size()) : held1;
    bool complete = seg == 1 || held1 == s1;
    int64_t total = kPrefixSize + n0 + n1 + (complete ? kTrailerSize : 0);
    if (total > INT32_MAX || !old) return MSR_E_NO_MEMORY;
    uint32_t block = mv_alloc(total, false);
    if (!block) return MSR_E_NO_MEMORY;
    auto* image = static_cast<uint8_t*>(mv_ptr(block));
    std::memcpy(image, old, kPrefixSize);
    const uint8_t* src0 = seg == 0 ? stored.data() : old + kPrefixSize;
    const uint8_t* src1 = seg == 1 ? stored.data() : old + kPrefixSize + s0;
    if (n0) std::memcpy(image + kPrefixSize, src0, size_t(n0));
    if (n1) std::memcpy(image + kPrefixSize + n0, src1, size_t(n1));
    if (complete) std::memcpy(image + kPrefixSize + n0 + n1, image + 8, kTrailerSize);
    // The old block is a copy source up to here, so it can be freed only now.
    mv_free(record.image);
    record.image = block;
    record.base = 0;
    record.pfx.Seg[seg].StoredSize = int32_t(stored.size());
    record.pfx.Seg[seg].DataLength = data_length;
    fix_offsets(record.pfx);
    return 0;
}

// The sign of BlockSize marks compression and its magnitude is the block size: 4096 is plain,
// -4096 compressed. The stored form is built in its own vector before the old block goes, so data
// may point into the current image.
int store_anew(MsrRecord& record, int seg, const uint8_t* data, int32_t length, bool compress,
               bool stamp) {
    SegInfo& info = record.pfx.Seg[seg];
    int block = info.BlockSize < 0 ? -int(info.BlockSize) : info.BlockSize;
    if (seg == 0) compress = false;
    std::vector<uint8_t> stored;
    if (int st = build_stored(seg, data, length, block, compress, record.workspace, stored))
        return st;
    if (int st = replace_stored(record, seg, stored, length)) return st;
    info.BlockSize = int16_t(compress ? -block : block);
    if (stamp) stamp_now(record.pfx);
    return 0;
}

int read_range(const MsrRecord& record, int32_t offset, int32_t count, uint8_t* target) {
    const SegInfo& info = record.pfx.Seg[1];
    // The sum is widened because offset 2147483647 plus count 1 would overflow int32. An empty
    // range right at the end of the data is valid.
    if (offset < 0 || count < 0 || int64_t(offset) + count > info.DataLength) return MSR_E_RANGE;
    if (count == 0) return 0;
    return read_seg1(info, segment_bytes(record, 1), offset, count, target, record.workspace);
}

// Decoding can fail after part of the output is written, so anything but a plain segment goes
// through a temporary buffer.
int read_range_safely(const MsrRecord& record, int32_t offset, int32_t count, uint8_t* target) {
    if (record.pfx.Seg[1].BlockSize > 0 || count <= 0)
        return read_range(record, offset, count, target);
    std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[size_t(count)]);
    if (!copy) return MSR_E_NO_MEMORY;
    if (int st = read_range(record, offset, count, copy.get())) return st;
    std::memcpy(target, copy.get(), size_t(count));
    return 0;
}

int plain_copy(const MsrRecord& record, int32_t length, std::vector<uint8_t>& copy) {
    try {
        copy.assign(size_t(length), 0);
    } catch (const std::bad_alloc&) {
        return MSR_E_NO_MEMORY;
    }
    int32_t old = record.pfx.Seg[1].DataLength;
    // Growing 100 bytes to 150 reads 100 and leaves 50 zeros; shrinking 150 to 100 reads just the
    // first 100.
    return read_range(record, 0, old < length ? old : length, copy.data());
}

} // namespace segstore
