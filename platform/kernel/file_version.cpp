/*
 * Finds the version note in an ELF file or in-memory image and decodes it. Both readers hand an
 * ElfFile to VersionNotes, which tries note sections, then note segments, walks the notes in each
 * area and decodes the first whose type and name match. The formatting functions turn the
 * resulting numbers into text.
 */
#include "file_version.h"

#include "ansi.h"
#include "elf_file.h"
#include "module.h"

#include <cstring>
#include <vector>

namespace kernel {
namespace {

constexpr uint32_t kNoteType = 1;
constexpr char kNoteName[] = "Orvanta";
// Caps the buffer that Notes allocates, since the area's length comes from the file itself.
constexpr uint64_t kMaxNoteBytes = 1u << 20;
constexpr uint32_t SHT_NOTE_ = 7;
constexpr uint32_t PT_NOTE_ = 4;

// The version note of an ELF file that is whole: through its note sections first, since a
// file stripped of its section table still has its note segments.
class VersionNotes {
public:
    // Keeps only a reference, so elf must outlive this object.
    explicit VersionNotes(ElfFile& elf) : elf_(elf) {}

    std::optional<FileVersion> Find() {
        if (!elf_.Whole()) return std::nullopt;
        std::optional<FileVersion> found;
        auto look = [&](uint32_t noteType) {
            // Answers false once a record is found; visiting another note area after that would
            // overwrite it, perhaps with nullopt.
            return [&, noteType](const ElfFile::Area& a) {
                if (a.Type == noteType) found = Notes(a.Offset, a.Size, a.Align);
                return !found;
            };
        };
        elf_.Sections(look(SHT_NOTE_));
        if (!found) elf_.Segments(look(PT_NOTE_));
        return found;
    }

private:
    // Walks the notes of one note area.
    std::optional<FileVersion> Notes(uint64_t off, uint64_t len, uint64_t align) {
        if (len < 12 || len > kMaxNoteBytes) return std::nullopt;
        std::vector<unsigned char> area(static_cast<size_t>(len));
        if (!elf_.Bytes(off, area.size(), area.data())) return std::nullopt;
        const uint64_t pad = align == 8 ? 8 : 4;
        // Rounds up to the padding: with pad 4, an 8-byte name at 12 puts the descriptor at 20,
        // and a 21-byte descriptor takes 24, so the next note starts at 44.
        auto up = [pad](uint64_t n) { return (n + pad - 1) / pad * pad; };
        uint64_t at = 0;
        while (at + 12 <= len) {
            uint64_t namesz = elf_.Get32(&area[at]), descsz = elf_.Get32(&area[at + 4]);
            uint32_t type = elf_.Get32(&area[at + 8]);
            uint64_t name = at + 12;
            if (namesz > len - name) break;
            uint64_t desc = name + up(namesz);
            // desc is tested first because len - desc is unsigned and would wrap if padding had
            // carried desc past the end.
            if (desc > len || descsz > len - desc) break;
            // The name's size counts its terminating NUL, so "Orvanta" must be stored as 8 bytes.
            if (type == kNoteType && namesz == sizeof kNoteName &&
                std::memcmp(&area[name], kNoteName, sizeof kNoteName) == 0)
                return Record(&area[desc], static_cast<size_t>(descsz));
            at = desc + up(descsz);
        }
        return std::nullopt;
    }

    // The descriptor holds four 16-bit numbers, with Build before Revision, unlike the order of
    // the struct's fields, then four NUL-terminated texts. Fewer than 8 bytes gives no record.
    std::optional<FileVersion> Record(const unsigned char* p, size_t n) {
        if (n < 8) return std::nullopt;
        FileVersion v;
        v.Major = elf_.Get16(p);
        v.Minor = elf_.Get16(p + 2);
        v.Build = elf_.Get16(p + 4);
        v.Revision = elf_.Get16(p + 6);
        std::string* texts[] = {&v.Title, &v.Description, &v.Company, &v.Copyright};
        size_t at = 8;
        // Missing texts stay empty and the last may lack its NUL: if "A", NUL, "B" follow the
        // numbers, n is 11, Title is "A", Description is "B" and the other two are empty.
        for (std::string* t : texts) {
            size_t end = at;
            while (end < n && p[end] != 0)
                ++end;
            *t = Utf8ToAnsi(std::string_view(reinterpret_cast<const char*>(p) + at, end - at));
            at = end < n ? end + 1 : n;
        }
        return v;
    }

    ElfFile& elf_;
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
    // Four zeros in front guarantee enough digits for the cut below: 37 becomes "000037", then
    // "0037". Of a five-digit revision only the last four digits remain.
    std::string r = "0000" + std::to_string(v ? v->Revision : 0);
    return std::to_string(v ? v->Major : 0) + "." + std::to_string(v ? v->Minor : 0) + ".0." +
           r.substr(r.size() - 4);
}

std::optional<FileVersion> ReadFileVersion(const std::string& path) {
    std::optional<FileVersion> result;
    WithElfFile(path, [&](ElfFile& elf) { result = VersionNotes(elf).Find(); });
    return result;
}

std::optional<FileVersion> ParseFileVersion(std::string_view image) {
    // The lambda copies the view, not the bytes, so the image must stay in memory until Find
    // returns.
    ElfFile elf(
        [image](uint64_t off, size_t n, void* out) {
            std::memcpy(out, image.data() + off, n);
            return true;
        },
        image.size());
    if (!elf.Open()) return std::nullopt;
    return VersionNotes(elf).Find();
}

std::optional<FileVersion> ProgramVersion() {
    return ReadFileVersion(ExePath());
}

} // namespace kernel
