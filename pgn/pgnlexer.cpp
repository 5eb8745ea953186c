#include "pgn/pgnlexer.h"

#include "pgn/pgncut.h"

#include "common/blanks.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pgn::pass1 {

using cut_detail::is_digit;

namespace {

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The first occurrence of what (upper case), without regard to case; npos when none.
size_t find_nocase(std::string_view s, std::string_view what) {
    if (what.empty() || what.size() > s.size()) return what.empty() ? 0 : std::string::npos;
    const size_t last = s.size() - what.size();
    for (size_t i = 0; i <= last; ++i) {
        if (upper(s[i]) != what[0]) continue;
        size_t k = 1;
        while (k < what.size() && upper(s[i + k]) == what[k])
            ++k;
        if (k == what.size()) return i;
    }
    return std::string::npos;
}

} // namespace

std::string_view trim_view(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

bool starts_with_nocase(std::string_view s, std::string_view head) {
    if (s.size() < head.size()) return false;
    for (size_t i = 0; i < head.size(); ++i)
        if (upper(s[i]) != upper(head[i])) return false;
    return true;
}

int64_t leading_number(std::string_view s) {
    s = trim_view(s);
    int64_t v = 0;
    for (char c : s) {
        if (!is_digit(c)) break;
        v = v * 10 + (c - '0');
        if (v > INT32_MAX) return INT64_MAX;
    }
    return v;
}

std::string strip_crap(std::string_view text) {
    std::string_view s = text;
    while (true) {
        s = trim_view(s);
        if (starts_with_nocase(s, "EP"))
            s.remove_prefix(2);
        else if (starts_with_nocase(s, "E.P."))
            s.remove_prefix(4);
        else if (!s.empty() &&
                 (s[0] == '+' || s[0] == '#' || s[0] == '!' || s[0] == '?' || s[0] == '='))
            s.remove_prefix(1);
        else
            break;
    }
    return std::string(trim_view(s));
}

namespace {
// The first position from i on, before n, that holds a quote or a backslash; n when none does.
// Sixteen characters at a time where the text has them.
size_t next_quote_or_escape(const char* p, size_t i, size_t n) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), escape = _mm_set1_epi8('\\');
    for (; i + 16 <= n; i += 16) {
        __m128i block;
        std::memcpy(&block, p + i, sizeof block);
        const __m128i hit =
            _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, escape));
        if (const int mask = _mm_movemask_epi8(hit))
            return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(mask)));
    }
#endif
    while (i < n && p[i] != '"' && p[i] != '\\')
        ++i;
    return i;
}
} // namespace

size_t matching_tag_bracket(std::string_view text) {
    // An escaped quote (\") inside a value does not end the tag pair. From quote to quote,
    // unless a backslash before the next one escapes the character after it.
    const char* const p = text.data();
    const size_t n = text.size();
    size_t i = 0;
    while (i + 1 < n) {
        // A quote or a backslash that a character follows.
        const size_t k = next_quote_or_escape(p, i, n - 1);
        if (k >= n - 1) return 0;
        if (p[k] == '\\') {
            i = k + 2;
            continue;
        }
        if (p[k + 1] == ']') return k + 2;
        i = k + 1;
    }
    return 0;
}

bool is_number(std::string_view text) {
    std::string_view s = trim_view(text);
    if (s.empty() || !is_digit(s[0])) return false;
    for (char c : s) {
        if (c == '.') return true;
        if (!is_digit(c)) return false;
    }
    return true;
}

// All leading digits are taken, however many there are.
std::string split_number_move(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && is_digit(text[i]))
        ++i;
    std::string digits = text.substr(0, i);
    size_t from = (i < text.size() && (text[i] == ' ' || text[i] == '.')) ? i + 1 : i;
    return digits + " " +
           std::string(trim_view(std::string_view(text).substr(std::min(from, text.size()))));
}

std::string split_null_move(const std::string& text) {
    size_t i = 1;
    while (i < text.size() && text[i] == '.')
        ++i;
    if (i >= text.size()) return text;
    return text.substr(0, i) + " " + text.substr(i);
}

namespace cut_detail {

// The move with its marks taken out of a copy in scratch.
std::string_view marks_taken_out(std::string_view t, bool plain, std::string& scratch) {
    if (plain) {
        // Only "+" and "#" to take out.
        scratch.clear();
        for (char c : t)
            if (c != '+' && c != '#') scratch += c;
        common::TrimBlanksInPlace(scratch);
        return scratch;
    }
    std::string& s = scratch;
    s.assign(t);
    while (true) {
        size_t at;
        if ((at = find_nocase(s, "EP")) != std::string::npos)
            s.erase(at, 2);
        else if ((at = find_nocase(s, "E.P.")) != std::string::npos)
            s.erase(at, 4);
        else if ((at = s.find('+')) != std::string::npos)
            s.erase(at, 1);
        else if ((at = s.find('#')) != std::string::npos)
            s.erase(at, 1);
        else
            break;
        common::TrimBlanksInPlace(s);
    }
    return s;
}

} // namespace cut_detail

std::string strip_move_suffix(const std::string& text) {
    std::string scratch;
    return std::string(cut_detail::strip_suffix(trim_view(text), scratch));
}

Pieces Cut(std::string_view text, bool main_line, bool first_cycle_only) {
    Pieces out;
    std::vector<Piece> chunks;
    auto keep = [&chunks](int32_t kind, std::string_view piece, bool) {
        chunks.push_back({kind, std::string(piece)});
    };
    CutWith(text, LineParts{0, {}, 0, text.size()}, main_line, first_cycle_only, out, keep);
    out.chunks = std::move(chunks);
    return out;
}

} // namespace pgn::pass1
