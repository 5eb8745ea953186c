// Record files, data files, stamp and version texts, and the library's load and unload.
#include "record.h"

#include "safe_file.h"
#include "stores/segstore/storebase/storecommon.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

using namespace segstore;
using storecommon::mv_alloc;
using storecommon::mv_free;
using storecommon::mv_ptr;

namespace {

// Values keep the struct tm conventions: March 2024 gives Month 2 and Year 124. A null target is
// skipped, so a caller may ask for one of the two times.
void fill_broken_time(const std::tm& t, MsrBrokenTime* out) {
    if (!out) return;
    out->Second = t.tm_sec;
    out->Minute = t.tm_min;
    out->Hour = t.tm_hour;
    out->Day = t.tm_mday;
    out->Month = t.tm_mon;
    out->Year = t.tm_year;
    out->Weekday = t.tm_wday;
    out->YearDay = t.tm_yday;
    out->Dst = t.tm_isdst;
}

// Reads a record file into a new block in the load mode; fills the record on success.
int load_record_file(const char* file_name, int load_mode, int64_t file_size, MsrRecord& rec) {
    ReadFile file(file_name, /*shared_lock=*/true);
    if (!file.ok()) return MSR_E_OPEN;
    // The prefix first: the magic may stand at offset 0 or 4.
    uint8_t head[kPrefixSize + 4];
    // 72 bytes cover a prefix at either offset. A shorter file is read as far as it goes, and
    // msr_read_header rejects it if the prefix is incomplete.
    int64_t head_size = file_size < int64_t(sizeof head) ? file_size : int64_t(sizeof head);
    if (!file.read_at(0, head, head_size)) return MSR_E_READ;
    MsrPfx pfx;
    int base = msr_read_header(head, size_t(head_size), pfx);
    if (base < 0) return MSR_E_INVALID;
    if (pfx.Info.Version != 1) return MSR_E_INVALID;
    // Counts from the start of the file, so it includes the bytes before the magic. With base 4
    // and 100 stored bytes in segment 0, load mode 1 wants 4 + 68 + 100 = 172 bytes and load mode
    // 2 wants 72.
    int64_t want = file_size;
    if (load_mode == 1)
        want = base + kPrefixSize + (pfx.Seg[0].StoredSize > 0 ? pfx.Seg[0].StoredSize : 0);
    if (load_mode == 2) want = base + kPrefixSize;
    if (want > INT32_MAX - 8) return MSR_E_NO_MEMORY;
    // A descriptor may claim more data than the file has; this stops before a block is allocated
    // for it.
    if (want > file_size) return MSR_E_READ;
    uint32_t block = mv_alloc(want, true);
    if (!block) return MSR_E_NO_MEMORY;
    auto* bytes = static_cast<uint8_t*>(mv_ptr(block));
    if (!file.read_at(0, bytes, want)) {
        mv_free(block);
        return MSR_E_READ;
    }
    // The descriptors are checked against the bytes really read before give_trailer_room relies on
    // them for its copy. Partial loads skip that step because their blocks end before the trailer.
    int st = check_image(pfx, bytes + base, size_t(want - base), load_mode);
    if (!st && load_mode == 0) st = give_trailer_room(block, base, pfx);
    if (st) {
        mv_free(block);
        return st;
    }
    // The record is filled only after the last check. Until then its image is 0, so the caller's
    // release_msr does not free the block a second time.
    rec.image = block;
    rec.base = base;
    rec.pfx = pfx;
    rec.load_mode = int16_t(load_mode);
    rec.reserved = 0;
    // The offsets in the file are not relied on; they are derived again from the stored sizes.
    fix_offsets(rec.pfx);
    return 0;
}

} // namespace

extern "C" {

// The slot is taken before the file is looked at, so each later failure has to release it. A full
// table leaves *out_handle as it was.
int32_t msr_LoadMsrFile(int32_t* out_handle, int32_t /*pw: tested by later calls*/,
                        const char* file_name, int32_t load_mode) {
    if (!out_handle) return MSR_E_BUFFER;
    MsrRecord* rec = nullptr;
    if (int st = begin_new_record(out_handle, rec)) return st;
    int32_t handle = rec->handle;
    struct stat info {};
    bool present =
        file_name && ::stat(file_name, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    // A missing, empty or non-regular file, like a load mode outside 0 to 2, returns status 0 with
    // handle 0. Callers must therefore test the handle as well as the status.
    if (!present || load_mode < 0 || load_mode > 2) {
        release_msr(handle);
        *out_handle = 0;
        return 0;
    }
    if (int st = load_record_file(file_name, load_mode, int64_t(info.st_size), *rec)) {
        release_msr(handle);
        *out_handle = 0;
        return st;
    }
    *out_handle = handle;
    return 0;
}

int32_t msr_SaveMsrFile(int32_t handle, int32_t pw, const char* file_name) {
    if (!file_name) return MSR_E_OPEN;
    // Handle 0 needs no record or password: it commits a writer that has been given no data.
    if (handle == 0) {
        SafeWriter writer(file_name, false);
        if (!writer.ok()) return MSR_E_OPEN;
        return writer.commit() ? 0 : MSR_E_READ;
    }
    MsrRecord* rec;
    if (int st = open_record(handle, pw, rec)) return st;
    // A record loaded in part would write a truncated file over the whole one.
    if (rec->load_mode != 0) return MSR_E_NOT_LOADED;
    int64_t size = visible_size(*rec);
    if (size <= 0) return MSR_E_EMPTY_IMAGE;
    // Changes made since the load may exist only in the working prefix, so it has to be written
    // into the image before the bytes go to the file.
    msr_scramble_header(*rec);
    SafeWriter writer(file_name, false);
    if (!writer.ok()) return MSR_E_OPEN;
    if (!writer.write_at(0, image_bytes(*rec), size)) return MSR_E_READ;
    // Write and commit failures are both reported with the read error code.
    return writer.commit() ? 0 : MSR_E_READ;
}

// Replaces the whole of segment 1 with bytes from the file, so its length becomes the number of
// bytes read. Segment 0 passes the checks but is then left alone with status 0.
int32_t msr_LoadDataFile(int32_t handle, int32_t pw, const char* file_name, int32_t seg,
                         int32_t file_offset, int32_t count, int32_t /*target_offset*/,
                         int32_t compress) {
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg != 1) return 0;
    struct stat info {};
    if (!file_name || ::stat(file_name, &info) != 0) return MSR_E_NO_FILE;
    int64_t size = int64_t(info.st_size);
    if (file_offset < 0 || file_offset > size) return MSR_E_RANGE;
    // A negative count means the rest of the file: size 1000 and offset 200 give 800 bytes. The
    // 64-bit type keeps the range test below from overflowing.
    int64_t n = count < 0 ? size - file_offset : count;
    if (file_offset + n > size) return MSR_E_RANGE;
    // An empty range, such as an offset at the very end of the file, leaves the segment's present
    // data in place instead of emptying it.
    if (n == 0) return 0;
    if (n > INT32_MAX) return MSR_E_NO_MEMORY;
    ReadFile file(file_name, /*shared_lock=*/false);
    if (!file.ok()) return MSR_E_OPEN;
    std::vector<uint8_t> data;
    try {
        data.resize(size_t(n));
    } catch (const std::bad_alloc&) {
        return MSR_E_NO_MEMORY;
    }
    // The file is read completely before store_anew touches the record, so a read error leaves the
    // old segment intact.
    if (!file.read_at(file_offset, data.data(), n)) return MSR_E_READ;
    return store_anew(*rec, 1, data.data(), int32_t(n), compress != 0);
}

// Writes from the start of segment 1 into the file at file_offset. Bytes already in the file are
// meant to stay, which is why the writer keeps its contents here, unlike in msr_SaveMsrFile.
int32_t msr_SaveDataFile(int32_t handle, int32_t pw, int32_t seg, int32_t /*source_offset*/,
                         const char* file_name, int32_t file_offset, int32_t count) {
    if (handle == 0) {
        if (file_name) {
            SafeWriter writer(file_name, false);
            if (writer.ok()) writer.commit();
        }
        return 0;
    }
    MsrRecord* rec;
    if (int st = open_segment(handle, pw, seg, rec)) return st;
    if (seg != 1) return 0;
    if (count < -1 || file_offset < 0) return MSR_E_BUFFER;
    int32_t length = rec->pfx.Seg[1].DataLength;
    // A count of -1 means all data, and a larger count than the segment has is cut to its length:
    // 500 asked of 300 gives 300.
    int32_t n = count == -1 || count >= length ? length : count;
    std::vector<uint8_t> data;
    try {
        data.resize(size_t(n));
    } catch (const std::bad_alloc&) {
        return MSR_E_NO_MEMORY;
    }
    // The data is read before the writer is opened, so a damaged segment cannot disturb the target
    // file.
    if (int st = read_range(*rec, 0, n, data.data())) return st;
    if (!file_name) return MSR_E_OPEN;
    SafeWriter writer(file_name, /*keep_contents=*/true);
    if (!writer.ok()) return MSR_E_OPEN;
    if (n > 0 && !writer.write_at(file_offset, data.data(), n)) return MSR_E_READ;
    return writer.commit() ? 0 : MSR_E_READ;
}

int32_t msr_PfxStampString(int32_t handle, int32_t pw, char* out_text) {
    MsrRecord* rec;
    if (int st = open_record(handle, pw, rec)) return st;
    if (!out_text) return MSR_E_BUFFER;
    const PfxInfo& p = rec->pfx.Info;
    // Each field is cut to its width, so the text is always 20 characters.
    char text[64];
    // The remainders keep large values from widening the text: year 12024 prints as 2024. The year
    // goes through uint16_t so that a negative value prints no minus sign.
    std::snprintf(text, sizeof text, "%02u/%02u/%04u %02u:%02u:%02uL", p.StampMonth % 100u,
                  p.StampDay % 100u, unsigned(uint16_t(p.StampYear)) % 10000u, p.StampHour % 100u,
                  p.StampMinute % 100u, p.StampSecond % 100u);
    std::memcpy(out_text, text, MSR_STAMP_TEXT_SIZE);
    out_text[MSR_STAMP_TEXT_SIZE - 1] = '\0';
    return 0;
}

// The value is taken once at load, so a later change of time zone or daylight saving does not show
// here.
int16_t msr_ZuluDif(void) {
    return library().zulu;
}

// Both results come from one clock reading, so they describe the same instant.
int32_t msr_LocalAndZulu(MsrBrokenTime* out_local, MsrBrokenTime* out_utc) {
    std::time_t now = std::time(nullptr);
    std::tm local{}, utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    fill_broken_time(local, out_local);
    fill_broken_time(utc, out_utc);
    return 0;
}

// No size is passed, so the caller's buffer must have room for the version text and its
// terminating null.
int32_t msr_GetDllVersion(char* out_text) {
    if (!out_text) return 0;
    const std::string& text = library().version_text;
    std::memcpy(out_text, text.c_str(), text.size() + 1);
    return 0;
}

int32_t exeGetFileVersion(const char* file_name, char* buffer) {
    // A null file name is handled as an empty version text, and fit_text supplies the return
    // value.
    return storecommon::fit_text(
        file_name ? storecommon::file_version_text(file_name) : std::string(), buffer);
}

int32_t msr_B36String(int32_t value, char* out_text) {
    if (out_text) storecommon::b36_string(value, out_text);
    return 0;
}

int32_t msr_B36Value(const char* text) {
    return storecommon::b36_value(text);
}

int32_t msr_GetOSVersionInfo(int32_t* out_platform, int32_t* out_major, int32_t* out_minor,
                             int32_t* out_build) {
    storecommon::os_version().fill(out_platform, out_major, out_minor, out_build);
    return 0;
}

int16_t msr_OsType(void) {
    return library().os_kind;
}

} // extern "C"

namespace {

// Runs when the library is loaded. Its own address tells module_version_text which module to look
// up.
__attribute__((constructor)) void segstore_load() {
    Library& lib = library();
    lib.version_text =
        storecommon::module_version_text(reinterpret_cast<const void*>(&segstore_load));
    lib.os_kind = storecommon::os_type(storecommon::os_version());
    lib.zulu = storecommon::zulu_hours();
    for (auto*& slot : lib.slots)
        slot = nullptr;
    lib.serial = 0;
    const int sizes[3] = {kCodedBufferSize, kDictionarySize, kRawBufferSize};
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        // The loop goes on after a failed allocation, so each entry ends up as a block or 0 and
        // the cleanup below can free what was obtained.
        lib.workspace_blocks[i] = mv_alloc(sizes[i], true);
        all = all && lib.workspace_blocks[i] != 0;
    }
    // The workspace is all or nothing. Without all three buffers have_workspace stays false, new
    // records get a null workspace, and reads that need decoding report MSR_E_NO_MEMORY.
    if (all) {
        lib.workspace.coded = static_cast<uint8_t*>(mv_ptr(lib.workspace_blocks[0]));
        lib.workspace.dictionary = static_cast<uint8_t*>(mv_ptr(lib.workspace_blocks[1]));
        lib.workspace.raw = static_cast<uint8_t*>(mv_ptr(lib.workspace_blocks[2]));
        lib.have_workspace = true;
    } else {
        for (uint32_t& b : lib.workspace_blocks) {
            if (b) mv_free(b);
            b = 0;
        }
    }
}

// Records go first because they point to the shared workspace. Its blocks are freed next and its
// pointers cleared, while the Library object itself stays allocated.
__attribute__((destructor)) void segstore_unload() {
    Library& lib = library();
    release_all();
    for (uint32_t& b : lib.workspace_blocks) {
        if (b) mv_free(b);
        b = 0;
    }
    lib.have_workspace = false;
    lib.workspace = LzwWorkspace{};
    lib.version_text.clear();
}

} // namespace
