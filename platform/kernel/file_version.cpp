#include "file_version.h"

#include "ansi.h"
#include "module.h"

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kernel {
namespace {

constexpr uint32_t kNoteType = 1;
constexpr char kNoteName[] = "Orvanta";
constexpr uint64_t kMaxNoteBytes = 1u << 20;
constexpr uint32_t SHT_NOTE_ = 7;
constexpr uint32_t PT_NOTE_ = 4;

// Reads n bytes at an offset; false when they are not all there.
using ReadAt = std::function<bool(uint64_t offset, size_t n, void* out)>;

class Elf {
public:
    Elf(ReadAt read, uint64_t size) : read_(std::move(read)), size_(size) {}

    std::optional<FileVersion> Find() {
        unsigned char ident[16];
        if (!bytes(0, 16, ident) || std::memcmp(ident,
                                                "\x7F"
                                                "ELF",
                                                4) != 0)
            return std::nullopt;
        if ((ident[4] != 1 && ident[4] != 2) || (ident[5] != 1 && ident[5] != 2))
            return std::nullopt;
        wide_ = ident[4] == 2;
        big_ = ident[5] == 2;
        uint64_t shoff, phoff;
        uint32_t shentsize, shnum, phentsize, phnum;
        if (wide_) {
            if (!u64(0x28, shoff) || !u64(0x20, phoff)) return std::nullopt;
            if (!u16(0x36, phentsize) || !u16(0x38, phnum) || !u16(0x3A, shentsize) ||
                !u16(0x3C, shnum))
                return std::nullopt;
        } else {
            uint32_t s, p;
            if (!u32(0x20, s) || !u32(0x1C, p)) return std::nullopt;
            shoff = s;
            phoff = p;
            if (!u16(0x2A, phentsize) || !u16(0x2C, phnum) || !u16(0x2E, shentsize) ||
                !u16(0x30, shnum))
                return std::nullopt;
        }
        // Note sections first; a file stripped of its section table still has its note
        // segments. Field offsets: entry size, type, file offset, size, alignment.
        static constexpr Fields kSection32{0x28, 4, 0x10, 0x14, 0x20},
            kSection64{0x40, 4, 0x18, 0x20, 0x30};
        static constexpr Fields kSegment32{0x20, 0, 0x04, 0x10, 0x1C},
            kSegment64{0x38, 0, 0x08, 0x20, 0x30};
        if (auto v = Scan(shoff, shentsize, shnum, SHT_NOTE_, wide_ ? kSection64 : kSection32))
            return v;
        if (auto v = Scan(phoff, phentsize, phnum, PT_NOTE_, wide_ ? kSegment64 : kSegment32))
            return v;
        return std::nullopt;
    }

private:
    struct Fields {
        uint32_t entry, type, offset, size, align;
    };

    // Looks through a section or program header table for note areas.
    std::optional<FileVersion> Scan(uint64_t table, uint32_t entsize, uint32_t count,
                                    uint32_t noteType, const Fields& f) {
        if (!table || entsize < f.entry) return std::nullopt;
        for (uint32_t i = 0; i < count; ++i) {
            uint64_t at = table + static_cast<uint64_t>(i) * entsize;
            uint32_t type;
            uint64_t off, len, align;
            if (!u32(at + f.type, type)) break;
            if (type != noteType) continue;
            if (!word(at + f.offset, off) || !word(at + f.size, len) || !word(at + f.align, align))
                break;
            if (auto v = Notes(off, len, align)) return v;
        }
        return std::nullopt;
    }
    // An address-sized field.
    bool word(uint64_t off, uint64_t& v) {
        if (wide_) return u64(off, v);
        uint32_t w;
        if (!u32(off, w)) return false;
        v = w;
        return true;
    }
    bool bytes(uint64_t off, size_t n, void* out) {
        if (off > size_ || n > size_ - off) return false;
        return read_(off, n, out);
    }
    bool u16(uint64_t off, uint32_t& v) {
        unsigned char b[2];
        if (!bytes(off, 2, b)) return false;
        v = big_ ? (b[0] << 8 | b[1]) : (b[1] << 8 | b[0]);
        return true;
    }
    bool u32(uint64_t off, uint32_t& v) {
        unsigned char b[4];
        if (!bytes(off, 4, b)) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | b[big_ ? i : 3 - i];
        return true;
    }
    bool u64(uint64_t off, uint64_t& v) {
        unsigned char b[8];
        if (!bytes(off, 8, b)) return false;
        v = 0;
        for (int i = 0; i < 8; ++i)
            v = v << 8 | b[big_ ? i : 7 - i];
        return true;
    }
    uint16_t get16(const unsigned char* p) const {
        return static_cast<uint16_t>(big_ ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]));
    }
    uint32_t get32(const unsigned char* p) const {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | p[big_ ? i : 3 - i];
        return v;
    }

    // Walks the notes of one note area.
    std::optional<FileVersion> Notes(uint64_t off, uint64_t len, uint64_t align) {
        if (len < 12 || len > kMaxNoteBytes) return std::nullopt;
        std::vector<unsigned char> area(static_cast<size_t>(len));
        if (!bytes(off, area.size(), area.data())) return std::nullopt;
        const uint64_t pad = align == 8 ? 8 : 4;
        auto up = [pad](uint64_t n) { return (n + pad - 1) / pad * pad; };
        uint64_t at = 0;
        while (at + 12 <= len) {
            uint64_t namesz = get32(&area[at]), descsz = get32(&area[at + 4]);
            uint32_t type = get32(&area[at + 8]);
            uint64_t name = at + 12;
            if (namesz > len - name) break;
            uint64_t desc = name + up(namesz);
            if (desc > len || descsz > len - desc) break;
            if (type == kNoteType && namesz == sizeof kNoteName &&
                std::memcmp(&area[name], kNoteName, sizeof kNoteName) == 0)
                return Record(&area[desc], static_cast<size_t>(descsz));
            at = desc + up(descsz);
        }
        return std::nullopt;
    }

    std::optional<FileVersion> Record(const unsigned char* p, size_t n) {
        if (n < 8) return std::nullopt;
        FileVersion v;
        v.Major = get16(p);
        v.Minor = get16(p + 2);
        v.Build = get16(p + 4);
        v.Revision = get16(p + 6);
        std::string* texts[] = {&v.Title, &v.Description, &v.Company, &v.Copyright};
        size_t at = 8;
        for (std::string* t : texts) {
            size_t end = at;
            while (end < n && p[end] != 0)
                ++end;
            *t = Utf8ToAnsi(std::string_view(reinterpret_cast<const char*>(p) + at, end - at));
            at = end < n ? end + 1 : n;
        }
        return v;
    }

    ReadAt read_;
    uint64_t size_;
    bool wide_ = false;
    bool big_ = false;
};

std::string four_parts(const FileVersion& v) {
    return std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." + std::to_string(v.Build) +
           "." + std::to_string(v.Revision);
}

} // namespace

std::string FileVersion::FileVersionText() const {
    return four_parts(*this);
}
std::string FileVersion::ProductVersionText() const {
    return four_parts(*this);
}

std::string ControlVersionText(const std::optional<FileVersion>& v) {
    std::string r = "0000" + std::to_string(v ? v->Revision : 0);
    return std::to_string(v ? v->Major : 0) + "." + std::to_string(v ? v->Minor : 0) + ".0." +
           r.substr(r.size() - 4);
}

std::optional<FileVersion> ReadFileVersion(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<FileVersion> result;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        Elf elf(
            [fd](uint64_t off, size_t n, void* out) {
                size_t done = 0;
                while (done < n) {
                    ssize_t r = pread(fd, static_cast<char*>(out) + done, n - done,
                                      static_cast<off_t>(off + done));
                    if (r <= 0) return false;
                    done += static_cast<size_t>(r);
                }
                return true;
            },
            static_cast<uint64_t>(st.st_size));
        result = elf.Find();
    }
    ::close(fd);
    return result;
}

std::optional<FileVersion> ParseFileVersion(std::string_view image) {
    Elf elf(
        [image](uint64_t off, size_t n, void* out) {
            std::memcpy(out, image.data() + off, n);
            return true;
        },
        image.size());
    return elf.Find();
}

std::optional<FileVersion> ProgramVersion() {
    return ReadFileVersion(ExePath());
}

} // namespace kernel
