// Columns and cells of an open library.
#include "stores/gamestore/gamestore.h"
#include "stores/gamestore/prl_state.h"
#include "stores/segstore/segstore.h"

#include <algorithm>
#include <new>

namespace gamestore {

namespace {

// Column number of a title: 0 for an empty title; 84 when it is no column or too long.
int32_t find_column(const PrlState& lib, const char* title, int& column) {
    // Column 0 stands for "no title", so real columns count from 1 and sit at index number - 1. A
    // null title counts as empty.
    column = 0;
    std::string n = normalise_text(title ? title : "");
    if (n.empty()) return 0;
    if (n.size() > size_t(kTitleWidth)) return 84;
    Title padded;
    padded.fill(' ');
    std::memcpy(padded.data(), n.data(), n.size());
    for (size_t i = 0; i < lib.columns.size(); ++i) {
        if (compare_folded(reinterpret_cast<const uint8_t*>(padded.data()),
                           reinterpret_cast<const uint8_t*>(lib.columns[i].data()),
                           kTitleWidth) == 0) {
            column = static_cast<int>(i) + 1;
            return 0;
        }
    }
    return 84;
}

// Table index of the cell (key, title): 0 and the index, or 86 and the insertion index.
int32_t find_cell(const PrlState& lib, const char* key, const char* title, int32_t& index) {
    index = 0;
    // This answer comes before the title is looked at, so in an empty library an unknown title
    // gives 86 and not 84. A key that cannot be padded also gives 86, with index 0; store_cell
    // tests both for itself.
    if (lib.cells.empty()) return 86;
    char padded[kKeyWidth];
    if (!pad_text(key ? key : "", kKeyWidth, padded)) return 86;
    int column = 0;
    if (find_column(lib, title, column) != 0) return 84;
    const auto* k = reinterpret_cast<const uint8_t*>(padded);
    auto c = static_cast<uint8_t>(column);
    // The search relies on the cells being sorted by compare_cell; the 0 is a dummy value the
    // predicate ignores. With cells A, C and D, a search for B stops at index 1, where B would
    // have to be inserted.
    auto it = std::lower_bound(lib.cells.begin(), lib.cells.end(), 0,
                               [&](const CellRecord& r, int) { return compare_cell(k, c, r) > 0; });
    index = static_cast<int32_t>(it - lib.cells.begin());
    if (it != lib.cells.end() && compare_cell(k, c, *it) == 0) return 0;
    return 86;
}

// Loads cell n, counted from 1, into the library's one-cell cache, which serves the info calls and
// read_cell. Number 0 marks the cache empty, since no cell has it.
int32_t fill_cache(PrlState& lib, int32_t n) {
    if (n < 1 || n > static_cast<int32_t>(lib.cells.size())) return 85;
    if (lib.cache.number == n) return 0;
    const CellRecord& r = lib.cells[size_t(n - 1)];
    std::memcpy(lib.cache.key, r.bytes, kKeyWidth);
    uint8_t c = cell_column(r);
    // A column number beyond the known columns is shown with a blank title, like column 0, instead
    // of reading past the vector.
    if (c == 0 || c > lib.columns.size())
        std::memset(lib.cache.title, ' ', kTitleWidth);
    else
        std::memcpy(lib.cache.title, lib.columns[c - 1u].data(), kTitleWidth);
    lib.cache.place = place_of(lib, r);
    lib.cache.number = n;
    return 0;
}

int32_t read_cell(PrlState& lib, int32_t n, int32_t load_mode, int32_t& handle) {
    handle = 0;
    int32_t status = fill_cache(lib, n);
    if (status != 0) return status;
    if (load_mode < 0 || load_mode > 2) return 122;
    const CellPlace& p = lib.cache.place;
    if (p.length <= 0) return 122; // a cell without an image
    // The mode sets how much is read: for an image of 5,000 bytes with a header length of 300,
    // mode 0 takes 5,000, mode 1 takes 300 and mode 2 takes 64.
    int32_t stored = load_mode == 0 ? p.length : load_mode == 1 ? p.header_length : 64;
    return adopt_region(lib, p.offset, stored, load_mode, handle);
}

// Reads cell n as a new record for the caller, who owns it.
int32_t hand_out_cell(PrlState& lib, int32_t n, int32_t load_mode, int32_t* msr) {
    int32_t handle = 0;
    int32_t status = read_cell(lib, n, load_mode, handle);
    if (msr)
        *msr = handle;
    else
        msr_ReleaseMsr(handle);
    return status;
}

int32_t delete_cell(PrlState& lib, int32_t n) {
    if (n < 1 || n > static_cast<int32_t>(lib.cells.size())) return 85;
    // The place is copied out first because the erase below destroys the record. Cells after n
    // then move down by one number.
    CellPlace p = cell_place(lib.cells[size_t(n - 1)]);
    if (p.length > 0) release_region(lib, p.offset, p.length);
    lib.cells.erase(lib.cells.begin() + (n - 1));
    return commit(lib);
}

// Writes the image of an MSR into cell index i. A failure leaves the cell, its old image
// and the free list as they were.
int32_t store_image(PrlState& lib, size_t i, const uint8_t* image, int32_t length,
                    int32_t header_length) {
    CellRecord& r = lib.cells[i];
    const CellRecord old = r;
    const CellPlace old_place = cell_place(r);
    const bool replacing = old_place.length > 0;
    // Releasing the old region changes the free list, so a replacement needs a full copy to return
    // to; a new cell avoids that cost.
    std::vector<FreeEntry> old_free;
    if (replacing) old_free = lib.free_list;
    const int32_t old_end = lib.end_of_data;
    int32_t at = -1;
    // A new image's region alone goes back; a replaced image's free list is restored whole.
    auto restore = [&] {
        lib.cells[i] = old;
        if (replacing) {
            lib.free_list = std::move(old_free);
            lib.end_of_data = old_end;
        } else if (at >= 0) {
            release_region(lib, at, length);
        }
    };
    // The old region is freed before the new one is sought, so the new image may reuse its space.
    // This is why the two can overlap.
    if (replacing) release_region(lib, old_place.offset, old_place.length);
    at = allocate_region(lib, length);
    if (at < 0) {
        restore();
        return 73;
    }
    // When the new image lands on the old one, keep the old bytes to put back on failure.
    std::vector<uint8_t> saved;
    // Both ranges exclude their end: old 100 to 200 and new 150 to 250 overlap, but a new image
    // starting at 200 does not.
    bool overlaps =
        replacing && at < old_place.offset + old_place.length && old_place.offset < at + length;
    if (overlaps) {
        saved.resize(size_t(old_place.length));
        if (!lib.file.read_at(old_place.offset, saved.data(), old_place.length)) {
            restore();
            return 75;
        }
    }
    if (!lib.file.write_at(at, image, length)) {
        // A failed write may already have overwritten part of the old image, so its bytes go back
        // before the record and free list again point to them.
        if (overlaps) lib.file.write_at(old_place.offset, saved.data(), old_place.length);
        restore();
        return 73;
    }
    // The record is pointed at the new region only once the bytes are written.
    set_cell_place(r, CellPlace{at, length, header_length});
    return 0;
}

// Adds or replaces one cell: the title, key and record are checked, a new cell gets its table
// entry, store_image writes the bytes, and commit ends the change. Failures up to the image write
// leave the cells as they were.
int32_t store_cell(PrlState& lib, const char* key, const char* title, int32_t msr) {
    int column = 0;
    int32_t status = find_column(lib, title, column);
    if (status != 0) return status;
    int32_t index = 0;
    status = find_cell(lib, key, title, index);
    if (status != 0 && status != 86) return status;
    bool absent = status == 86;
    char padded[kKeyWidth];
    // The limit and the key check concern new cells only, so a full library still accepts
    // replacements.
    if (absent) {
        if (lib.cells.size() >= size_t(kMaxCells)) return 88;
        if (!pad_text(key ? key : "", kKeyWidth, padded)) return 83;
    }
    // The record is checked before anything of the library changes.
    MsrPfx pfx{};
    status = msr_GetMsrPfx(msr, 0, &pfx);
    const void* address = nullptr;
    int32_t size = 0;
    if (status == 0) status = msr_MsrPtrAndSize(msr, 0, &address, &size);
    if (status != 0) return status;
    int32_t header_length = 64 + pfx.Seg[0].StoredSize;
    // The image is stored without its first four bytes, hence size - 4. With a size of 1,004 and a
    // first segment of 200, the image is 1,000 bytes and its header 264; a header longer than the
    // image is refused.
    if (!address || size <= 4 || pfx.Seg[0].StoredSize < 0 || header_length > size - 4) return 122;

    if (absent) {
        try {
            if (lib.cells.size() >= size_t(lib.capacity)) {
                // Capacity grows by the library's step, or by 1 if none is set: 100 with a step of
                // 50 becomes 150, capped at kMaxCells.
                int32_t step = lib.growth_step > 0 ? lib.growth_step : 1;
                lib.capacity = std::min(lib.capacity + step, kMaxCells);
                lib.cells.reserve(size_t(lib.capacity));
            }
            // Inserting at the index from find_cell keeps the table sorted, which later searches
            // depend on. Cells from there on move up by one number.
            lib.cells.insert(lib.cells.begin() + index,
                             make_cell_record(padded, static_cast<uint8_t>(column)));
        } catch (const std::bad_alloc&) {
            return 80;
        }
    }
    // The cached cell may have moved or be about to change, so the next fill_cache has to read it
    // afresh.
    lib.cache.number = 0;
    status = store_image(lib, size_t(index), static_cast<const uint8_t*>(address) + 4, size - 4,
                         header_length);
    if (status != 0) {
        // An entry inserted above is taken out again; a replaced cell was already restored by
        // store_image.
        if (absent) lib.cells.erase(lib.cells.begin() + index);
        return status;
    }
    return commit(lib);
}

} // namespace

} // namespace gamestore

using namespace gamestore;

extern "C" {

int32_t cgla_AddColumn(int16_t id, const char* title, int16_t* column) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Write, lib);
    if (status != 0) return status;
    std::string n = normalise_text(title ? title : "");
    if (n.size() > size_t(kTitleWidth)) return 84;
    int number = 0;
    // Adding an existing title succeeds and returns its number, so callers may repeat the call. An
    // empty title succeeds with 0.
    if (n.empty() || find_column(*lib, n.c_str(), number) == 0) {
        if (column) *column = static_cast<int16_t>(number);
        return 0;
    }
    // Cell records keep the column number in one byte.
    if (lib->columns.size() >= size_t(kMaxColumns)) return 84;
    Title t;
    t.fill(' ');
    std::memcpy(t.data(), n.data(), n.size());
    lib->columns.push_back(t);
    // The library is only marked as changed; unlike store_cell, this does not call commit.
    lib->changed = -1;
    if (column) *column = static_cast<int16_t>(lib->columns.size());
    return 0;
}

int32_t cgla_ColCount(int16_t id, int16_t* count) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Lookup, lib);
    if (status == 0 && count) *count = static_cast<int16_t>(lib->columns.size());
    return status;
}

int32_t cgla_ColIndexTitle(int16_t id, int16_t index, char* title80) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Lookup, lib);
    if (status != 0) return status;
    // The index counts from 0, while cgla_AddColumn's numbers count from 1: index 0 is column 1.
    // The 80 bytes copied are blank-padded and carry no NUL.
    if (index < 0 || size_t(index) >= lib->columns.size()) return 84;
    if (title80) std::memcpy(title80, lib->columns[size_t(index)].data(), kTitleWidth);
    return 0;
}

int32_t cgla_CheckColName(int16_t id, const char* title) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Password, lib);
    if (status != 0) return status;
    int column;
    return find_column(*lib, title, column);
}

int32_t cgla_CellCount(int16_t id, int32_t* count) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Lookup, lib);
    if (status == 0 && count) *count = static_cast<int32_t>(lib->cells.size());
    return status;
}

int32_t cgla_CellToNumber(int16_t id, const char* key, const char* title, int32_t* number) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Password, lib);
    if (status != 0) return status;
    int32_t index = 0;
    status = find_cell(*lib, key, title, index);
    // For a missing cell the number is that of the cell it would follow: with A, C and D, C gives
    // 2, while B gives 1 and status 86. Before the first cell it is 0.
    if (number) *number = status == 0 ? index + 1 : status == 86 ? index : 0;
    return status;
}

int32_t cgla_CheckCellNumber(int16_t id, int32_t number) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Password, lib);
    if (status != 0) return status;
    return number >= 1 && number <= static_cast<int32_t>(lib->cells.size()) ? 0 : 85;
}

int32_t cgla_PccrToPrl(int16_t id, const char* key, const char* title, int32_t msr) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Write, lib);
    if (status != 0) return status;
    if (msr != 0) return store_cell(*lib, key, title, msr);
    int32_t index = 0;
    status = find_cell(*lib, key, title, index);
    if (status == 0) return delete_cell(*lib, index + 1);
    // Deleting a cell that is not there counts as success.
    return status == 86 ? 0 : status;
}

int32_t cgla_PrlToPccr(int16_t id, const char* key, const char* title, int16_t load_mode,
                       int32_t* msr) {
    // Cleared first, so an early return leaves the caller with 0 and not a stale handle.
    if (msr) *msr = 0;
    PrlState* lib;
    int32_t status = check_library(id, Check::Password, lib);
    if (status != 0) return status;
    int32_t index = 0;
    status = find_cell(*lib, key, title, index);
    if (status != 0) return status;
    return hand_out_cell(*lib, index + 1, load_mode, msr);
}

int32_t cgla_LoadPccr(int16_t id, int32_t number, int16_t load_mode, int32_t* msr) {
    if (msr) *msr = 0;
    PrlState* lib;
    int32_t status = check_library(id, Check::Password, lib);
    if (status != 0) return status;
    return hand_out_cell(*lib, number, load_mode, msr);
}

int32_t cgla_DeleteCell(int16_t id, int32_t number) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Write, lib);
    if (status != 0) return status;
    // Later cells are renumbered, so a caller deleting several by number should work from the
    // highest down.
    return delete_cell(*lib, number);
}

int32_t cgla_GetCellShortInfo(int16_t id, int32_t number, CellShortInfo* info) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Password, lib);
    if (status == 0) status = fill_cache(*lib, number);
    // With a null info the call still reports whether the number is valid.
    if (status != 0 || !info) return status;
    std::memcpy(info->key, lib->cache.key, kKeyWidth);
    std::memcpy(info->title, lib->cache.title, kTitleWidth);
    info->number = lib->cache.number;
    info->image_length = lib->cache.place.length;
    info->header_length = lib->cache.place.header_length;
    return 0;
}

int32_t cgla_GetCellLongInfo(int16_t id, int32_t number, CellLongInfo* info) {
    int32_t status = cgla_GetCellShortInfo(id, number, info ? &info->info : nullptr);
    // A cell without an image succeeds here, with msr_header left as the caller had it.
    if (status != 0 || !info || info->info.image_length <= 0) return status;
    // The call above has already checked the id, so the lookup is not tested again.
    PrlState* lib = find_library(id);
    int32_t handle = 0;
    status = read_cell(*lib, number, 2, handle);
    if (status != 0) return status;
    MsrPfx pfx{};
    status = msr_GetMsrPfx(handle, 0, &pfx);
    if (status == 0) std::memcpy(info->msr_header, &pfx, sizeof pfx);
    // The record was read just for its prefix and is released whether or not the prefix could be
    // had.
    msr_ReleaseMsr(handle);
    return status;
}

} // extern "C"
