/*
 * Reads the headers of ELF files of either word size and byte order through a caller's read
 * function, checking each range against the file size first. Open has to come first: it sets the
 * width and byte order that the number readers depend on and records where the two header tables
 * lie, which the other queries then walk. WithElfFile connects this to a file on disk; its
 * descriptor is closed after the callback, so the ElfFile must not be used beyond it.
 */
#include "elf_file.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernel {
namespace {

constexpr uint32_t SHT_NULL_ = 0;
constexpr uint32_t SHT_NOBITS_ = 8;
constexpr uint32_t PT_LOAD_ = 1;
constexpr uint32_t PT_DYNAMIC_ = 2;
constexpr uint64_t DT_NULL_ = 0;
constexpr uint64_t DT_NEEDED_ = 1;
constexpr uint64_t DT_STRTAB_ = 5;
constexpr uint64_t DT_STRSZ_ = 10;
// Bounds a library name, so that a string table without a terminator cannot make one grow on and
// on.
constexpr size_t kMaxName = 4096;

} // namespace

bool ElfFile::Open() {
    unsigned char ident[16];
    if (!Bytes(0, 16, ident) || std::memcmp(ident,
                                            "\x7F"
                                            "ELF",
                                            4) != 0)
        return false;
    // Byte 4 tells 32-bit (1) from 64-bit (2), byte 5 little-endian (1) from big-endian (2); other
    // values are refused.
    if ((ident[4] != 1 && ident[4] != 2) || (ident[5] != 1 && ident[5] != 2)) return false;
    // Both flags must be set before the reads below, which decode by them.
    wide_ = ident[4] == 2;
    big_ = ident[5] == 2;
    uint64_t shoff, phoff;
    uint32_t phentsize, phnum, shentsize, shnum;
    if (wide_) {
        if (!u64(0x28, shoff) || !u64(0x20, phoff)) return false;
        if (!u16(0x36, phentsize) || !u16(0x38, phnum) || !u16(0x3A, shentsize) ||
            !u16(0x3C, shnum))
            return false;
    } else {
        uint32_t s, p;
        if (!u32(0x20, s) || !u32(0x1C, p)) return false;
        shoff = s;
        phoff = p;
        if (!u16(0x2A, phentsize) || !u16(0x2C, phnum) || !u16(0x2E, shentsize) ||
            !u16(0x30, shnum))
            return false;
    }
    segments_ = {phoff, phentsize, phnum};
    sections_ = {shoff, shentsize, shnum};
    return true;
}

// Field offsets: entry size, type, file offset, size, alignment.
void ElfFile::Segments(const std::function<bool(const Area&)>& f) {
    static constexpr Fields k32{0x20, 0, 0x04, 0x10, 0x1C}, k64{0x38, 0, 0x08, 0x20, 0x30};
    scan(segments_, wide_ ? k64 : k32, f);
}

void ElfFile::Sections(const std::function<bool(const Area&)>& f) {
    // Unlike a segment, a section entry starts with its name index, so the type sits at offset 4.
    static constexpr Fields k32{0x28, 4, 0x10, 0x14, 0x20}, k64{0x40, 4, 0x18, 0x20, 0x30};
    scan(sections_, wide_ ? k64 : k32, f);
}

void ElfFile::scan(const Table& table, const Fields& f,
                   const std::function<bool(const Area&)>& each) {
    // Offset 0 means the file has no such table. An entry shorter than the known layout is
    // refused, as its fields would run into the next; a longer one is fine, since the walk steps
    // by the file's own EntrySize.
    if (!table.At || table.EntrySize < f.entry) return;
    for (uint32_t i = 0; i < table.Count; ++i) {
        const uint64_t at = table.At + static_cast<uint64_t>(i) * table.EntrySize;
        Area a;
        if (!u32(at + f.type, a.Type) || !word(at + f.offset, a.Offset) ||
            !word(at + f.size, a.Size) || !word(at + f.align, a.Align))
            return;
        if (!each(a)) return;
    }
}

bool ElfFile::tableWithin(const Table& table) const {
    if (!table.At || !table.Count) return true;
    const uint64_t bytes = static_cast<uint64_t>(table.EntrySize) * table.Count;
    // Compares with the space left instead of adding, so that a huge offset cannot wrap round. In
    // a file of 1000 bytes, a table of 128 at 900 fails, as only 100 are left.
    return table.At <= size_ && bytes <= size_ - table.At;
}

bool ElfFile::Whole() {
    // The tables are checked first because scan stops silently at an entry it cannot read, and the
    // areas after it would go unchecked.
    if (!tableWithin(segments_) || !tableWithin(sections_)) return false;
    bool whole = true;
    auto within = [&](const Area& a) {
        // Returning whole also ends the walk at the first area that does not fit.
        if (a.Offset > size_ || a.Size > size_ - a.Offset) whole = false;
        return whole;
    };
    // A segment's Size here is its bytes in the file; a section without file bytes
    // (uninitialised data) has a size but takes none.
    Segments(within);
    Sections(
        [&](const Area& a) { return a.Type == SHT_NULL_ || a.Type == SHT_NOBITS_ || within(a); });
    return whole;
}

std::vector<std::string> ElfFile::Needed() {
    // The segments' virtual addresses (fields beside those that Segments reads).
    std::vector<Segment> loads;
    uint64_t dynamic = 0, dynamicSize = 0;
    const uint32_t addressField = wide_ ? 0x10 : 0x08;
    for (uint32_t i = 0; i < segments_.Count && segments_.At; ++i) {
        const uint64_t at = segments_.At + static_cast<uint64_t>(i) * segments_.EntrySize;
        uint32_t type;
        Segment seg;
        if (!u32(at, type) || !word(at + (wide_ ? 0x08 : 0x04), seg.Offset) ||
            !word(at + addressField, seg.Address) ||
            !word(at + (wide_ ? 0x20 : 0x10), seg.FileSize))
            break;
        if (type == PT_LOAD_) loads.push_back(seg);
        if (type == PT_DYNAMIC_) dynamic = seg.Offset, dynamicSize = seg.FileSize;
    }
    std::vector<uint64_t> needed;
    uint64_t strtab = 0, strsz = 0;
    const uint64_t entry = wide_ ? 16 : 8;
    // Each entry is a tag and a value of equal width, 8 bytes each in a 64-bit file and 4 in a
    // 32-bit one. Without a dynamic segment the offset is still 0 and the loop does not run.
    for (uint64_t at = dynamic; dynamic && at + entry <= dynamic + dynamicSize; at += entry) {
        uint64_t tag, value;
        if (!word(at, tag) || !word(at + entry / 2, value) || tag == DT_NULL_) break;
        // Only the name's offset in the string table is kept here, since the entry that locates
        // that table may come later.
        if (tag == DT_NEEDED_) needed.push_back(value);
        if (tag == DT_STRTAB_) strtab = value;
        if (tag == DT_STRSZ_) strsz = value;
    }
    std::vector<std::string> names;
    uint64_t table;
    // The dynamic section gives the string table as a virtual address, which has to be translated
    // before the file can be read there.
    if (needed.empty() || !fileOffset(loads, strtab, table)) return names;
    for (uint64_t name : needed) {
        std::string text;
        char c;
        // A name offset at or past the table's size reads nothing, and the empty text is left out
        // of the result.
        for (uint64_t at = table + name; name < strsz && text.size() < kMaxName; ++at) {
            if (!Bytes(at, 1, &c) || c == '\0') break;
            text += c;
        }
        if (!text.empty()) names.push_back(text);
    }
    return names;
}

// With a segment at address 0x400000 and file offset 0x1000, address 0x400200 gives 0x1200,
// provided the segment has more than 0x200 bytes in the file. Addresses past FileSize have no
// bytes there and are not matched.
bool ElfFile::fileOffset(const std::vector<Segment>& loads, uint64_t address,
                         uint64_t& offset) const {
    for (const Segment& seg : loads)
        if (address >= seg.Address && address - seg.Address < seg.FileSize) {
            offset = seg.Offset + (address - seg.Address);
            return true;
        }
    return false;
}

// The number readers all come through here, so this one test keeps them within the file; n is
// compared with the rest of the file so that off + n cannot overflow.
bool ElfFile::Bytes(uint64_t off, size_t n, void* out) {
    if (off > size_ || n > size_ - off) return false;
    return read_(off, n, out);
}

uint16_t ElfFile::Get16(const unsigned char* p) const {
    return static_cast<uint16_t>(big_ ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]));
}

uint32_t ElfFile::Get32(const unsigned char* p) const {
    uint32_t v = 0;
    // Takes the most significant byte first, wherever it lies: the little-endian bytes 78 56 34 12
    // give 0x12345678.
    for (int i = 0; i < 4; ++i)
        v = v << 8 | p[big_ ? i : 3 - i];
    return v;
}

// Reads a field that is 8 bytes wide in a 64-bit file and 4 in a 32-bit one, widened so that
// callers treat both alike.
bool ElfFile::word(uint64_t off, uint64_t& v) {
    if (wide_) return u64(off, v);
    uint32_t w;
    if (!u32(off, w)) return false;
    v = w;
    return true;
}

bool ElfFile::u16(uint64_t off, uint32_t& v) {
    unsigned char b[2];
    if (!Bytes(off, 2, b)) return false;
    v = Get16(b);
    return true;
}

bool ElfFile::u32(uint64_t off, uint32_t& v) {
    unsigned char b[4];
    if (!Bytes(off, 4, b)) return false;
    v = Get32(b);
    return true;
}

bool ElfFile::u64(uint64_t off, uint64_t& v) {
    unsigned char b[8];
    if (!Bytes(off, 8, b)) return false;
    v = 0;
    for (int i = 0; i < 8; ++i)
        v = v << 8 | b[big_ ? i : 7 - i];
    return true;
}

bool WithElfFile(const std::string& path, const std::function<void(ElfFile&)>& f) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool opened = false;
    // A folder can be opened for reading too, and st_size is the byte count wanted here only for a
    // regular file.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        ElfFile elf(
            [fd](uint64_t off, size_t n, void* out) {
                size_t done = 0;
                // pread may deliver less than asked for, so it is repeated from where it stopped;
                // 0 means the file ended early, for instance because it shrank after fstat.
                while (done < n) {
                    ssize_t r = pread(fd, static_cast<char*>(out) + done, n - done,
                                      static_cast<off_t>(off + done));
                    if (r <= 0) return false;
                    done += static_cast<size_t>(r);
                }
                return true;
            },
            static_cast<uint64_t>(st.st_size));
        opened = elf.Open();
        if (opened) f(elf);
    }
    ::close(fd);
    return opened;
}

bool ElfFileIsWhole(const std::string& path) {
    // Stays false when the file cannot be opened or is not ELF, as the callback is then not run.
    bool whole = false;
    WithElfFile(path, [&](ElfFile& elf) { whole = elf.Whole(); });
    return whole;
}

} // namespace kernel
