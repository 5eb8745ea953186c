// Trimming of blanks as the runtime's Trim does it: spaces only, both sides.
#pragma once

#include <string>
#include <string_view>

namespace common {

inline std::string TrimBlanks(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

} // namespace common
