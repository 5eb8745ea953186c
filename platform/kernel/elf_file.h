// Reading an ELF file's headers without loading it: the header fields, the program and
// section header tables, and whether every table, segment and section lies within the file
// (a file cut short is damaged, and mapping it would fault past its end).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kernel {

class ElfFile {
public:
    // Reads n bytes at an offset; false when they are not all there.
    using ReadAt = std::function<bool(uint64_t offset, size_t n, void* out)>;

    // An entry of the program or the section header table.
    struct Area {
        uint32_t Type = 0;
        uint64_t Offset = 0, Size = 0, Align = 0;
    };

    ElfFile(ReadAt read, uint64_t size) : read_(std::move(read)), size_(size) {}

    // Reads the header; false for a file that is not ELF.
    bool Open();
    // Every entry of the program header table (segments) or of the section header table,
    // in order, until the first that cannot be read; f returns false to stop.
    void Segments(const std::function<bool(const Area&)>& f);
    void Sections(const std::function<bool(const Area&)>& f);
    // Whether the tables and the file bytes of every segment and section lie within the
    // file. Only after Open.
    bool Whole();

    // The names of the libraries the file needs (its dynamic section's entries), in order;
    // none for a file without a dynamic section or whose section cannot be read.
    std::vector<std::string> Needed();

    // Bytes and numbers of the file's byte order; false past its end.
    bool Bytes(uint64_t off, size_t n, void* out);
    uint16_t Get16(const unsigned char* p) const;
    uint32_t Get32(const unsigned char* p) const;

private:
    struct Fields {
        uint32_t entry, type, offset, size, align;
    };
    struct Table {
        uint64_t At = 0;
        uint32_t EntrySize = 0, Count = 0;
    };
    struct Segment {
        uint64_t Offset = 0, Address = 0, FileSize = 0;
    };
    // The file offset of a virtual address within a loaded segment; false for none.
    bool fileOffset(const std::vector<Segment>& loads, uint64_t address, uint64_t& offset) const;
    void scan(const Table& table, const Fields& f, const std::function<bool(const Area&)>& each);
    bool tableWithin(const Table& table) const;
    bool word(uint64_t off, uint64_t& v);
    bool u16(uint64_t off, uint32_t& v);
    bool u32(uint64_t off, uint32_t& v);
    bool u64(uint64_t off, uint64_t& v);

    ReadAt read_;
    uint64_t size_;
    bool wide_ = false;
    bool big_ = false;
    Table segments_, sections_;
};

// Whether the file at path is an ELF file that is whole (ElfFile::Whole); false for a
// missing file, one that is not ELF, or one cut short.
bool ElfFileIsWhole(const std::string& path);

// Runs f on the ELF file at path, its header read; false, without calling f, for a missing
// file or one that is not a regular file or not ELF.
bool WithElfFile(const std::string& path, const std::function<void(ElfFile&)>& f);

} // namespace kernel
