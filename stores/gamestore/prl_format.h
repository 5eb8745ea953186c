// Bytes of a game-library file: header fields, cell records, free entries, keys and titles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace gamestore {

inline constexpr char kSignature[8] = {'Q', 'V', '3', 'C', 'G', 'L', 'A', ' '};
inline constexpr int32_t kHeaderSize = 2104;
inline constexpr int32_t kBuilderOffset = 56;
inline constexpr int32_t kBuilderArea = 2048;
inline constexpr int32_t kKeyWidth = 40;
inline constexpr int32_t kTitleWidth = 80;
inline constexpr int32_t kCellRecordSize = 56;
inline constexpr int32_t kFreeEntrySize = 8;
inline constexpr int32_t kMaxCells = 32000;
inline constexpr int32_t kMaxColumns = 255;
inline constexpr int32_t kMaxPath = 128;
inline constexpr int32_t kPasswordArea = 999;
inline constexpr const char* kNoPassword = "$ skulker fox qrt zx na void zilch nix $";

// Header field offsets.
namespace hdr {
inline constexpr int kVersion = 8;
inline constexpr int kCompressIndex = 10;
inline constexpr int kPasswordSize = 12;
inline constexpr int kRowOffset = 16;
inline constexpr int kRowSize = 20;
inline constexpr int kColOffset = 24;
inline constexpr int kColSize = 28;
inline constexpr int kCellCount = 32;
inline constexpr int kColCount = 36;
inline constexpr int kReserved1 = 38;
inline constexpr int kReserved2 = 40;
inline constexpr int kFreeCount = 42;
inline constexpr int kKeyWidth = 44;
inline constexpr int kTitleWidth = 46;
inline constexpr int kBuilderLength = 48;
inline constexpr int kEndOfData = 52;
} // namespace hdr

inline int16_t get16(const uint8_t* p) {
    int16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline int32_t get32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void put16(uint8_t* p, int16_t v) {
    std::memcpy(p, &v, 2);
}
inline void put32(uint8_t* p, int32_t v) {
    std::memcpy(p, &v, 4);
}

// A cell record as stored: key, column byte, scrambled offset and length, header length.
struct CellRecord {
    uint8_t bytes[kCellRecordSize];
};
static_assert(sizeof(CellRecord) == kCellRecordSize);

// The unscrambled location of a cell's image.
struct CellPlace {
    int32_t offset = 0;
    int32_t length = 0;        // stored length (image length - 4); 0 = no image
    int32_t header_length = 0; // 64 + stored size of segment 0
};

struct FreeEntry {
    int32_t offset;
    int32_t length;
};

inline uint8_t cell_column(const CellRecord& r) {
    return r.bytes[41];
}

// Builds a record of a padded key and column, holding no image.
CellRecord make_cell_record(const char* padded_key, uint8_t column);
// Reads and writes the scrambled offset and length and the plain header length.
CellPlace cell_place(const CellRecord& r);
void set_cell_place(CellRecord& r, const CellPlace& place);

// Trims blanks and reduces runs of blanks inside to one.
std::string normalise_text(std::string_view text);
// Normalised text padded with blanks to width; false when empty (and empty_ok is false) or too
// long.
bool pad_text(std::string_view text, size_t width, char* out);

// Byte-wise comparison with A-Z folded to a-z.
int compare_folded(const uint8_t* a, const uint8_t* b, size_t width);
// Order of cell records: key, then column byte.
int compare_cell(const uint8_t* key40, uint8_t column, const CellRecord& r);

} // namespace gamestore
