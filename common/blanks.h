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

// The same in place; a text without blanks at its ends is left as it is.
inline void TrimBlanksInPlace(std::string& s) {
    if (s.empty() || (s.front() != ' ' && s.back() != ' ')) return;
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ')
        --e;
    size_t b = 0;
    while (b < e && s[b] == ' ')
        ++b;
    s.erase(e);
    s.erase(0, b);
}

} // namespace common
