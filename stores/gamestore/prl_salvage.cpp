// Opening a damaged library read-only with what still reads of it. The header and the index
// are taken when they read; else the file is searched for the records it holds, each one
// checked whole by segstore before it is taken, so that no damage is read as a record.
#include "stores/gamestore/gamestore.h"
#include "stores/gamestore/prl_password.h"
#include "stores/gamestore/prl_state.h"
#include "stores/segstore/segstore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <new>

namespace gamestore {

namespace {

struct FoundRecord {
    int32_t offset = 0;
    int32_t length = 0; // stored length, without the magic
    int32_t header_length = 0;
    char type[8] = {};
};

bool same_type(const char* type, const char* name) {
    char padded[8];
    std::memset(padded, ' ', 8);
    std::memcpy(padded, name, std::strlen(name));
    return std::memcmp(type, padded, 8) == 0;
}

// A type name as records are made: upper-case letters, digits and a few marks, blank-filled.
bool plausible_type(const char* type) {
    if (type[0] == ' ') return false;
    bool blank = false;
    for (int i = 0; i < 8; ++i) {
        auto c = static_cast<unsigned char>(type[i]);
        if (c == ' ') {
            blank = true;
            continue;
        }
        if (blank || c < 0x21 || c > 0x7E || (c >= 'a' && c <= 'z')) return false;
    }
    return true;
}

// Adopts n bytes (the magic put in front) in a load mode; the prefix, or false.
bool adopt_copy(const uint8_t* bytes, int64_t n, int32_t load_mode, MsrPfx& pfx) {
    if (n < 0 || n > INT32_MAX - 4) return false;
    msr_memvar block = vmuAllocMemVar(static_cast<int32_t>(n) + 4, 1);
    if (block == 0) return false;
    auto* p = static_cast<uint8_t*>(vmuMemVarPtr(block));
    std::memcpy(p, "MSRA", 4);
    std::memcpy(p + 4, bytes, size_t(n));
    int32_t h = 0;
    if (msr_HMSRToMsr(block, 0, load_mode, &h) != 0) {
        vmuFreeMemVar(block);
        return false;
    }
    bool read = msr_GetMsrPfx(h, 0, &pfx) == 0;
    msr_ReleaseMsr(h);
    return read;
}

// The record stored at `at` (its magic left off) that reads whole within [at, end).
bool record_at(const std::vector<uint8_t>& bytes, int64_t at, int64_t end, FoundRecord& found) {
    constexpr int64_t kStoredPrefix = MSR_PREFIX_SIZE - 4;
    if (at < 0 || at + kStoredPrefix > end) return false;
    MsrPfx pfx{};
    if (!adopt_copy(bytes.data() + at, kStoredPrefix, MSR_LOAD_PREFIX, pfx)) return false;
    if (!plausible_type(pfx.Info.TypeName)) return false;
    int64_t length = kStoredPrefix + int64_t(pfx.Seg[0].StoredSize) +
                     (pfx.Info.SegCount > 1 ? int64_t(pfx.Seg[1].StoredSize) : 0);
    if (length > end - at || length > INT32_MAX - MSR_TRAILER_SIZE) return false;
    // The trailer follows the segments; a file cut inside it keeps the record.
    length = std::min<int64_t>(length + MSR_TRAILER_SIZE, end - at);
    if (!adopt_copy(bytes.data() + at, length, MSR_LOAD_ALL, pfx)) return false;
    found.offset = static_cast<int32_t>(at);
    found.length = static_cast<int32_t>(length);
    found.header_length = 64 + pfx.Seg[0].StoredSize;
    std::memcpy(found.type, pfx.Info.TypeName, 8);
    return true;
}

// The records of [from, end) one after the other; a stretch that holds none is passed byte
// by byte until a record reads again. The bytes passed are counted in unread.
std::vector<FoundRecord> find_records(const std::vector<uint8_t>& bytes, int64_t from, int64_t end,
                                      int32_t& unread) {
    std::vector<FoundRecord> found;
    unread = 0;
    int64_t at = from;
    while (at < end) {
        FoundRecord r;
        if (record_at(bytes, at, end, r)) {
            found.push_back(r);
            at += r.length;
        } else {
            ++at;
            ++unread;
        }
    }
    return found;
}

// The header's fields as a save leaves them (a file cut short may end before its end of data).
bool header_reads(const PrlState& lib, int64_t size) {
    const uint8_t* h = lib.header.data();
    if (size < kHeaderSize || std::memcmp(h, kSignature, 8) != 0 || get16(h + hdr::kVersion) != 1)
        return false;
    int32_t password_size = get32(h + hdr::kPasswordSize);
    int32_t end_of_data = get32(h + hdr::kEndOfData);
    int32_t cells = get32(h + hdr::kCellCount);
    int32_t builder = get32(h + hdr::kBuilderLength);
    return get16(h + hdr::kKeyWidth) == kKeyWidth && get16(h + hdr::kTitleWidth) == kTitleWidth &&
           password_size >= 64 && password_size <= size - kHeaderSize && builder >= 0 &&
           builder < kBuilderArea && cells >= 0 && cells <= kMaxCells &&
           end_of_data >= int64_t(kHeaderSize) + password_size;
}

// The last row index found, with the column index after it, when its cells check out
// against the data before it.
bool found_index_reads(PrlState& lib, const std::vector<FoundRecord>& found) {
    for (size_t i = found.size(); i-- > 0;) {
        if (!same_type(found[i].type, "ROWIDX")) continue;
        std::vector<uint8_t> rows, cols;
        if (load_record(lib, found[i].offset, found[i].length, "ROWIDX",
                        kCellRecordSize * kMaxCells, rows) != 0 ||
            rows.size() % kCellRecordSize != 0)
            continue;
        if (i + 1 < found.size() && same_type(found[i + 1].type, "COLIDX") &&
            (load_record(lib, found[i + 1].offset, found[i + 1].length, "COLIDX",
                         kTitleWidth * INT16_MAX, cols) != 0 ||
             cols.size() % kTitleWidth != 0))
            continue;
        PrlState probe;
        probe.password_size = lib.password_size;
        probe.end_of_data = found[i].offset;
        probe.cells.resize(rows.size() / kCellRecordSize);
        if (!rows.empty()) std::memcpy(probe.cells.data(), rows.data(), rows.size());
        probe.columns.resize(cols.size() / kTitleWidth);
        if (!cols.empty()) std::memcpy(probe.columns.data(), cols.data(), cols.size());
        if (check_cells(probe) != 0) continue;
        lib.cells = std::move(probe.cells);
        lib.columns = std::move(probe.columns);
        lib.free_list.clear();
        lib.end_of_data = probe.end_of_data;
        return true;
    }
    return false;
}

// The builder record of the header's area, when one reads there; its length, else 0.
int32_t builder_found(const PrlState& lib) {
    const uint8_t* area = lib.header.data() + kBuilderOffset;
    for (int base : {0, 4}) {
        if (std::memcmp(area + base, "MSRA", 4) != 0) continue;
        MsrPfx pfx{};
        int64_t held = kBuilderArea - base - 4;
        if (!adopt_copy(area + base + 4, held, MSR_LOAD_PREFIX, pfx)) continue;
        int64_t length = base + MSR_PREFIX_SIZE + int64_t(pfx.Seg[0].StoredSize) +
                         (pfx.Info.SegCount > 1 ? int64_t(pfx.Seg[1].StoredSize) : 0);
        if (length >= kBuilderArea || !adopt_copy(area + base + 4, length - base - 4, 0, pfx))
            continue;
        return static_cast<int32_t>(length);
    }
    return 0;
}

// The bytes a file's start needs to show a library: the header and a password record.
constexpr int64_t kStartBytes = kHeaderSize + MSR_PREFIX_SIZE + kPasswordArea + 64;

// Whether a file's first bytes start as a library does: the signature, or the password record
// after the header (a header overwritten).
bool starts_as_library(const std::vector<uint8_t>& head) {
    if (head.size() >= 8 && std::memcmp(head.data(), kSignature, 8) == 0) return true;
    FoundRecord r;
    return record_at(head, kHeaderSize, int64_t(head.size()), r) && same_type(r.type, "PRLPW");
}

int32_t salvage(PrlState& lib, const char* password, PrlSalvage& report) {
    int64_t size = lib.file.size();
    if (size <= 0 || size > INT32_MAX) return 75;
    std::vector<uint8_t> bytes(static_cast<size_t>(std::min(size, kStartBytes)));
    if (!lib.file.read_at(0, bytes.data(), int64_t(bytes.size())) || !starts_as_library(bytes))
        return 75;
    bytes.resize(static_cast<size_t>(size));
    if (!lib.file.read_at(0, bytes.data(), size)) return 75;
    std::memcpy(lib.header.data(), bytes.data(), size_t(std::min<int64_t>(size, kHeaderSize)));
    uint8_t* h = lib.header.data();
    lib.file_size = static_cast<int32_t>(size);
    // An undamaged header, password record and index are taken as an open takes them.
    std::string stored;
    if (load_library(lib, stored) == 0) {
        if (lib.password_needed) check_password(lib, stored, password);
        report.stated_cells = static_cast<int32_t>(lib.cells.size());
        report.found_cells = report.stated_cells;
        if (get32(lib.header.data() + hdr::kBuilderLength) == 0) report.lost |= CGLA_LOST_BUILDER;
        return 0;
    }
    lib.header.fill(0);
    std::memcpy(lib.header.data(), bytes.data(), size_t(std::min<int64_t>(size, kHeaderSize)));
    lib.synch_index = -1;
    lib.changed = 0;

    const bool header = header_reads(lib, size);
    report.stated_cells = header ? get32(h + hdr::kCellCount) : -1;
    if (!header) report.lost |= CGLA_LOST_HEADER;
    // The password record follows the header.
    FoundRecord password_record;
    bool password_read = record_at(bytes, kHeaderSize, size, password_record) &&
                         same_type(password_record.type, "PRLPW");
    std::vector<uint8_t> text;
    if (password_read &&
        load_record(lib, kHeaderSize, password_record.length, "PRLPW", kPasswordArea, text) != 0)
        password_read = false;
    stored.clear();
    if (password_read)
        stored.assign(reinterpret_cast<const char*>(text.data()),
                      std::find(text.begin(), text.end(), 0) - text.begin());
    if (stored.empty()) {
        // Nothing is known of a password then: the library is read as one without.
        report.lost |= CGLA_LOST_PASSWORD;
        password_read = false;
    }
    lib.password_size = password_read ? password_record.length
                        : header      ? get32(h + hdr::kPasswordSize)
                                      : 0;
    lib.password_needed = password_read && !is_no_password(stored) ? -1 : 0;
    if (lib.password_needed) check_password(lib, stored, password);

    int32_t builder = header ? get32(h + hdr::kBuilderLength) : 0;
    if (!header) {
        builder = builder_found(lib);
        put32(h + hdr::kBuilderLength, builder);
    }
    if (builder == 0) report.lost |= CGLA_LOST_BUILDER;

    const int64_t data_start = int64_t(kHeaderSize) + lib.password_size;
    int32_t unread = 0;
    std::vector<FoundRecord> found = find_records(bytes, data_start, size, unread);
    if (found_index_reads(lib, found)) {
        report.found_cells = static_cast<int32_t>(lib.cells.size());
        return 0;
    }
    report.lost |= CGLA_LOST_INDEX;
    report.unread_bytes = unread;
    if (unread > 0) report.lost |= CGLA_LOST_STRETCH;
    lib.columns.clear();
    lib.free_list.clear();
    lib.cells.clear();
    lib.end_of_data = static_cast<int32_t>(size);
    for (const FoundRecord& r : found) {
        if (same_type(r.type, "PRLPW") || same_type(r.type, "ROWIDX") ||
            same_type(r.type, "COLIDX"))
            continue;
        char key[kKeyWidth + 1];
        std::snprintf(key, sizeof key, "@%010d", r.offset);
        char padded[kKeyWidth];
        pad_text(key, kKeyWidth, padded);
        CellRecord cell = make_cell_record(padded, 0);
        set_cell_place(cell, CellPlace{r.offset, r.length, r.header_length});
        lib.cells.push_back(cell);
        if (lib.cells.size() >= size_t(kMaxCells)) break;
    }
    report.found_cells = static_cast<int32_t>(lib.cells.size());
    return 0;
}

} // namespace

} // namespace gamestore

using namespace gamestore;

extern "C" int32_t cgla_SalvagePrl(const char* path, const char* password, int16_t* id,
                                   PrlSalvage* report) {
    if (id) *id = 0;
    PrlSalvage found{0, -1, 0, 0};
    if (report) *report = found;
    int slot = 0;
    std::unique_ptr<PrlState> lib;
    off_t size = 0;
    if (int32_t status = start_open(path, slot, lib, size)) return status;
    if (!lib->file.open(lib->path, 1)) return 73;
    int32_t status;
    try {
        status = salvage(*lib, password, found);
    } catch (const std::bad_alloc&) {
        status = 80;
    }
    if (status != 0) return status;
    lib->open_mode = 1;
    lib->cache.number = 0;
    recompute_free_total(*lib);
    install_library(slot, std::move(lib));
    if (id) *id = static_cast<int16_t>(slot);
    if (report) *report = found;
    return 0;
}

extern "C" int32_t cgla_IsPrlFile(const char* path) {
    if (!path || !*path) return 72;
    std::string file = path;
    std::replace(file.begin(), file.end(), '\\', '/');
    // A plain read: no lock file is made beside a file that may be no library.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 72;
    struct stat st {};
    std::vector<uint8_t> head;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        head.resize(size_t(std::min<int64_t>(st.st_size, kStartBytes)));
        ssize_t n = ::pread(fd, head.data(), head.size(), 0);
        head.resize(n > 0 ? size_t(n) : 0);
    }
    ::close(fd);
    if (head.empty()) return 72;
    return starts_as_library(head) ? 0 : 75;
}
