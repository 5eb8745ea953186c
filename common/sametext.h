// Equality of two short texts (square names, castling letters, line keys) without a library
// call.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace common {

inline bool SameText(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

// The same for a line's key ("MAIN", "0002"): four characters compared as one word.
inline bool SameKey(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (n != 4) return a == b;
    uint32_t x, y;
    std::memcpy(&x, a.data(), 4);
    std::memcpy(&y, b.data(), 4);
    return x == y;
}

} // namespace common
