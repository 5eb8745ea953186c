#include "pgn/pgnvariant.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pgn::pgntext {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool same_nocase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_space(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string variant_tag(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    while (i < n) {
        while (i < n && is_space(text[i]))
            ++i;
        if (i < n && text[i] == '%') {
            // An escape line.
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        if (i >= n || text[i] != '[') break;
        size_t name_end = ++i;
        while (name_end < n && !is_space(text[name_end]) && text[name_end] != '"' &&
               text[name_end] != ']')
            ++name_end;
        const std::string_view name = text.substr(i, name_end - i);
        i = name_end;
        while (i < n && is_space(text[i]))
            ++i;
        std::string value;
        if (i < n && text[i] == '"') {
            for (++i; i < n && text[i] != '"' && text[i] != '\n'; ++i) {
                if (text[i] == '\\' && i + 1 < n && (text[i + 1] == '"' || text[i + 1] == '\\'))
                    ++i;
                value += text[i];
            }
        }
        if (same_nocase(name, "Variant")) return value;
        // The rest of the pair.
        while (i < n && text[i] != ']' && text[i] != '\n')
            ++i;
        if (i < n) ++i;
    }
    return {};
}

bool is_standard_variant(std::string_view value) {
    static constexpr std::array<std::string_view, 6> kStandard = {
        "", "standard", "chess", "normal", "from position", "standard chess"};
    const std::string_view v = trimmed(value);
    return std::any_of(kStandard.begin(), kStandard.end(),
                       [v](std::string_view s) { return same_nocase(v, s); });
}

std::string unread_variant(std::string_view text) {
    const std::string value = variant_tag(text);
    if (is_standard_variant(value)) return {};
    return "PGN file format error (the game is " + std::string(trimmed(value)) +
           ", not standard chess)";
}

} // namespace pgn::pgntext
