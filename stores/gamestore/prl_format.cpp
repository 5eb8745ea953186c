#include "stores/gamestore/prl_format.h"

namespace gamestore {

namespace {

// The three low bytes of a field rotate and two of them are inverted. Stored files depend on
// this exact arrangement: never change it.
void scramble_field(uint8_t* p, int32_t value) {
    uint8_t b[4];
    std::memcpy(b, &value, 4);
    p[0] = static_cast<uint8_t>(~b[2]);
    p[1] = b[0];
    p[2] = static_cast<uint8_t>(~b[1]);
    p[3] = b[3];
}

int32_t unscramble_field(const uint8_t* p) {
    uint8_t b[4];
    b[0] = p[1];
    b[1] = static_cast<uint8_t>(~p[2]);
    b[2] = static_cast<uint8_t>(~p[0]);
    b[3] = p[3];
    int32_t v;
    std::memcpy(&v, b, 4);
    return v;
}

inline uint8_t fold(uint8_t c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c + 32) : c;
}

} // namespace

CellRecord make_cell_record(const char* padded_key, uint8_t column) {
    CellRecord r{};
    std::memcpy(r.bytes, padded_key, kKeyWidth);
    r.bytes[41] = column;
    set_cell_place(r, CellPlace{});
    return r;
}

CellPlace cell_place(const CellRecord& r) {
    return CellPlace{unscramble_field(r.bytes + 44), unscramble_field(r.bytes + 48),
                     get32(r.bytes + 52)};
}

void set_cell_place(CellRecord& r, const CellPlace& place) {
    scramble_field(r.bytes + 44, place.offset);
    scramble_field(r.bytes + 48, place.length);
    put32(r.bytes + 52, place.header_length);
}

std::string normalise_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (char c : text) {
        if (c == ' ') {
            blank = !out.empty();
            continue;
        }
        if (blank) out.push_back(' ');
        blank = false;
        out.push_back(c);
    }
    return out;
}

bool pad_text(std::string_view text, size_t width, char* out) {
    std::string n = normalise_text(text);
    if (n.empty() || n.size() > width) return false;
    std::memset(out, ' ', width);
    std::memcpy(out, n.data(), n.size());
    return true;
}

int compare_folded(const uint8_t* a, const uint8_t* b, size_t width) {
    for (size_t i = 0; i < width; ++i) {
        uint8_t x = fold(a[i]), y = fold(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int compare_cell(const uint8_t* key40, uint8_t column, const CellRecord& r) {
    int c = compare_folded(key40, r.bytes, kKeyWidth);
    if (c != 0) return c;
    uint8_t rc = cell_column(r);
    return column == rc ? 0 : (column < rc ? -1 : 1);
}

} // namespace gamestore
