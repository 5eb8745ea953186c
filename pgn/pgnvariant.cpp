/*
 * Trims a Variant value and compares it, ignoring case, with a fixed list of names; a value not on
 * the list, even a misspelling, yields an error text quoting it.
 */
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
    // Sizes are compared first because std::equal reads as many characters from b as a holds; the
    // casts keep tolower from getting a negative value, which is undefined.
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

bool is_standard_variant(std::string_view value) {
    // The empty entry accepts a value of blanks only; inner blanks must match exactly.
    static constexpr std::array<std::string_view, 7> kStandard = {
        "", "standard", "chess", "normal", "regular", "from position", "standard chess"};
    const std::string_view v = trimmed(value);
    return std::any_of(kStandard.begin(), kStandard.end(),
                       [v](std::string_view s) { return same_nocase(v, s); });
}

std::string unread_variant(std::string_view value) {
    if (is_standard_variant(value)) return {};
    return "PGN file format error (the game is " + std::string(trimmed(value)) +
           ", not standard chess)";
}

} // namespace pgn::pgntext
