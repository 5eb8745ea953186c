// Opening a library: the header, the password record and the indexes are checked against
// the file and each other before any of them is used.
#include "stores/gamestore/gamestore.h"
#include "stores/gamestore/prl_password.h"
#include "stores/gamestore/prl_state.h"
#include "stores/segstore/segstore.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>
#include <type_traits>

namespace gamestore {

namespace {

// Failed password checks of the process; three lock every library out.
int g_password_failures = 0;
// Set at the third failure and not cleared again in this file, so the lock lasts until the process
// ends.
bool g_password_locked = false;

} // namespace

// Tests that a region lies within [begin, end), with end exclusive: offset 100 and length 50 fit
// an end of 150 but not 149. The 64-bit parameters keep the sum of two 32-bit header values from
// wrapping. A length of zero passes, so callers that need content test for it themselves.
bool in_range(int64_t offset, int64_t length, int64_t begin, int64_t end) {
    return offset >= begin && length >= 0 && offset + length <= end;
}

// Adopts a stored index or password record and takes segment 1, checking its type name.
int32_t load_record(PrlState& lib, int32_t offset, int32_t size, const char* type, int32_t limit,
                    std::vector<uint8_t>& data) {
    int32_t h = 0;
    int32_t status = adopt_region(lib, offset, size, 0, h);
    // Failures are folded into two results: these three statuses become 80, the same code an
    // allocation failure gives, and the rest become 75 for a damaged file.
    if (status == 80 || status == 124 || status == -999) return 80;
    if (status != 0) return 75;
    MsrPfx pfx{};
    status = msr_GetMsrPfx(h, 0, &pfx);
    char name[8];
    // Type names are compared over all 8 bytes, so the expected one is filled with blanks first:
    // PRLPW is followed by three. The name passed in must not exceed 8 characters.
    std::memset(name, ' ', 8);
    std::memcpy(name, type, std::strlen(type));
    if (status == 0 && std::memcmp(pfx.Info.TypeName, name, 8) != 0) status = 75;
    if (status == 0) status = read_segment1(h, data, limit);
    // Reached on a wrong type or a failed read as well, so the adopted record is released on each
    // path.
    msr_ReleaseMsr(h);
    if (status == 124) return 80;
    return status == 0 ? 0 : 75;
}

namespace {

// Loads count entries of an index record into table.
template <class Entry>
int32_t load_index(PrlState& lib, int32_t offset, int32_t size, const char* type, int32_t count,
                   int32_t max_count, size_t width, std::vector<Entry>& table) {
    // Entries are filled by memcpy straight from the record, so width must equal sizeof(Entry).
    static_assert(std::is_trivially_copyable_v<Entry>);
    if (count == 0) return 0;
    std::vector<uint8_t> data;
    // A damaged prefix may claim any length: take no more than the largest table.
    int32_t status =
        load_record(lib, offset, size, type, static_cast<int32_t>(width) * max_count, data);
    if (status != 0) return status;
    // The record may hold more than count entries and the surplus is ignored; fewer means damage.
    if (data.size() < size_t(count) * width) return 75;
    table.resize(size_t(count));
    std::memcpy(table.data(), data.data(), size_t(count) * width);
    return 0;
}

} // namespace

// Reads count entries at the given file position into lib.free_list, leaving it in ascending order
// with no two regions touching. count must not be negative, as it sizes the buffer. With zero
// entries nothing is read, so the position does not matter then.
int32_t load_free_list(PrlState& lib, int64_t at, int16_t count) {
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * kFreeEntrySize);
    if (!bytes.empty() && !lib.file.read_at(at, bytes.data(), static_cast<int64_t>(bytes.size())))
        return 75;
    int32_t data_start = kHeaderSize + lib.password_size;
    lib.free_list.clear();
    lib.free_list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        FreeEntry e{get32(&bytes[size_t(i) * 8]), get32(&bytes[size_t(i) * 8 + 4])};
        if (e.length <= 0 || !in_range(e.offset, e.length, data_start, lib.end_of_data)) return 75;
        if (!lib.free_list.empty()) {
            FreeEntry& prev = lib.free_list.back();
            int64_t prev_end = int64_t(prev.offset) + prev.length;
            if (e.offset < prev_end) return 75;
            // Entries (5000, 100) and (5100, 50) become (5000, 150). An entry starting at 5099
            // would overlap and is refused above, as is one out of order.
            if (e.offset == prev_end) { // touching entries are one region
                prev.length += e.length;
                continue;
            }
        }
        lib.free_list.push_back(e);
    }
    // Space at the end belongs to the end of data, not to the list.
    if (!lib.free_list.empty() &&
        lib.free_list.back().offset + lib.free_list.back().length == lib.end_of_data) {
        // With an end of data of 5150, a last region (5000, 150) moves the end to 5000 and leaves
        // the list. Merging first means that one pop is enough. check_cells runs later against the
        // lowered end, so a cell image in that space is refused.
        lib.end_of_data = lib.free_list.back().offset;
        lib.free_list.pop_back();
    }
    return 0;
}

// Cell records: sorted, unique, naming existing columns, their images inside the data area
// and overlapping neither each other nor the free regions.
int32_t check_cells(const PrlState& lib) {
    int32_t data_start = kHeaderSize + lib.password_size;
    std::vector<FreeEntry> regions(lib.free_list);
    regions.reserve(regions.size() + lib.cells.size());
    for (size_t i = 0; i < lib.cells.size(); ++i) {
        const CellRecord& r = lib.cells[i];
        // A column number equal to the number of columns is still valid: with two columns, 0, 1
        // and 2 pass.
        if (cell_column(r) > lib.columns.size()) return 75;
        // Each record must compare strictly greater than the one before, which proves order and
        // uniqueness in one pass.
        if (i > 0 && compare_cell(lib.cells[i - 1].bytes, cell_column(lib.cells[i - 1]), r) >= 0)
            return 75;
        CellPlace p = cell_place(r);
        // A cell of length zero has no image, so its offset is not looked at.
        if (p.length == 0) continue;
        if (p.length < 64 || p.header_length < 64 || p.header_length > p.length ||
            !in_range(p.offset, p.length, data_start, lib.end_of_data))
            return 75;
        regions.push_back(FreeEntry{p.offset, p.length});
    }
    // Once sorted by offset, comparing neighbours is enough to find an overlap anywhere. Touching
    // regions pass: one of 100 bytes at 5000 allows the next at 5100 but not at 5099.
    std::sort(regions.begin(), regions.end(),
              [](const FreeEntry& a, const FreeEntry& b) { return a.offset < b.offset; });
    for (size_t i = 1; i < regions.size(); ++i)
        if (int64_t(regions[i - 1].offset) + regions[i - 1].length > regions[i].offset) return 75;
    return 0;
}

// Fills lib from the header, checks those fields, then loads the password record, free list and
// indexes. The signature is not checked here. lib is changed along the way, so after a failure the
// caller must drop it or, as salvage does, set its fields again.
int32_t load_library(PrlState& lib, std::string& stored_password) {
    int64_t size = lib.file.size();
    // Positions and sizes are kept as 32-bit values, which bounds the file size.
    if (size < kHeaderSize || size > INT32_MAX) return 75;
    uint8_t* h = lib.header.data();
    if (!lib.file.read_at(0, h, kHeaderSize)) return 75;
    lib.version = get16(h + hdr::kVersion);
    lib.compress_index = get16(h + hdr::kCompressIndex) ? -1 : 0;
    lib.password_size = get32(h + hdr::kPasswordSize);
    lib.row_offset = get32(h + hdr::kRowOffset);
    lib.row_size = get32(h + hdr::kRowSize);
    lib.col_offset = get32(h + hdr::kColOffset);
    lib.col_size = get32(h + hdr::kColSize);
    int32_t cell_count = get32(h + hdr::kCellCount);
    int16_t col_count = get16(h + hdr::kColCount);
    int16_t free_count = get16(h + hdr::kFreeCount);
    int32_t builder = get32(h + hdr::kBuilderLength);
    lib.end_of_data = get32(h + hdr::kEndOfData);
    lib.file_size = static_cast<int32_t>(size);
    lib.growth_step = 100;
    lib.changed = 0;
    lib.synch_index = -1;

    if (get16(h + hdr::kKeyWidth) != kKeyWidth || get16(h + hdr::kTitleWidth) != kTitleWidth ||
        builder < 0 || builder >= kBuilderArea || cell_count < 0 || cell_count > kMaxCells ||
        col_count < 0 || free_count < 0 || lib.password_size < 64)
        return 75;
    int64_t data_start = int64_t(kHeaderSize) + lib.password_size;
    if (lib.end_of_data < data_start || lib.end_of_data > size) return 75;
    if (cell_count > 0 &&
        (lib.row_size < 64 || !in_range(lib.row_offset, lib.row_size, lib.end_of_data, size)))
        return 75;
    if (col_count > 0 &&
        (lib.col_size < 64 || !in_range(lib.col_offset, lib.col_size, lib.end_of_data, size)))
        return 75;
    if (free_count > 0 && cell_count == 0) return 75;
    // The row index, column index and free list follow the data in that order: an end of data of
    // 10000 with indexes of 500 and 200 bytes puts the list at 10700. This must be worked out
    // before load_free_list, which may lower end_of_data.
    int64_t free_at = int64_t(lib.end_of_data) + lib.row_size + lib.col_size;
    if (free_count > 0 && !in_range(free_at, int64_t(free_count) * kFreeEntrySize, 0, size))
        return 75;

    std::vector<uint8_t> text;
    int32_t status = load_record(lib, kHeaderSize, lib.password_size, "PRLPW", kPasswordArea, text);
    if (status != 0) return status;
    stored_password.assign(reinterpret_cast<const char*>(text.data()),
                           std::find(text.begin(), text.end(), 0) - text.begin());
    // Even a library without a password stores a text saying so, hence an empty one is damage.
    if (stored_password.empty()) return 75;
    lib.password_needed = is_no_password(stored_password) ? 0 : -1;

    // Leaves room for 100 more cells, up to kMaxCells: 250 cells reserve 350 if the limit allows.
    lib.capacity = std::min(cell_count + lib.growth_step, kMaxCells);
    status = load_free_list(lib, free_at, free_count);
    if (status != 0) return status;
    try {
        lib.cells.reserve(static_cast<size_t>(lib.capacity));
        status = load_index(lib, lib.row_offset, lib.row_size, "ROWIDX", cell_count, kMaxCells,
                            kCellRecordSize, lib.cells);
        if (status == 0)
            status = load_index(lib, lib.col_offset, lib.col_size, "COLIDX", col_count, INT16_MAX,
                                kTitleWidth, lib.columns);
        if (status != 0) return status;
    } catch (const std::bad_alloc&) {
        return 80;
    }
    if (!lib.cells.empty() || !lib.free_list.empty()) {
        status = check_cells(lib);
        if (status != 0) return status;
    }
    lib.cache.number = 0;
    recompute_free_total(lib);
    return 0;
}

// Clears password_needed on a match and otherwise leaves it set; the caller gets no status. A null
// password counts as an empty one. Once locked, even the right password is not tried, and a match
// does not reset the failure count.
void check_password(PrlState& lib, const std::string& stored, const char* given) {
    if (g_password_locked) return;
    if (password_matches(stored, given ? given : "")) {
        lib.password_needed = 0;
        return;
    }
    if (++g_password_failures >= 3) g_password_locked = true;
}

} // namespace gamestore

using namespace gamestore;

// Nothing is installed until all checks have passed; an earlier return frees the state through its
// unique_ptr and leaves *id at 0. A wrong password is no error here: the library opens, returns 0
// and keeps password_needed at -1.
extern "C" int32_t cgla_OpenPrl(const char* path, const char* password, int16_t mode, int16_t* id) {
    if (id) *id = 0;
    int slot = 0;
    std::unique_ptr<PrlState> lib;
    off_t size = 0;
    if (int32_t status = start_open(path, slot, lib, size)) return status;
    if (size < 10) return 75;
    if (mode < 0 || mode > 2 || !lib->file.open(lib->path, mode)) return 73;
    let_go_of_new_file(lib->path);
    uint8_t start[10];
    if (!lib->file.read_at(0, start, 10) || std::memcmp(start, kSignature, 8) != 0 ||
        get16(start + 8) != 1)
        return 75;

    std::string stored;
    int32_t status;
    try {
        status = load_library(*lib, stored);
    } catch (const std::bad_alloc&) {
        status = 80;
    }
    if (status != 0) return status;
    if (lib->password_needed) check_password(*lib, stored, password);
    lib->open_mode = mode;
    lib->growth_step = 1000;
    install_library(slot, std::move(lib));
    if (id) *id = static_cast<int16_t>(slot);
    return 0;
}
