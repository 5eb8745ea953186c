#include "pgn/pgnlexer.h"

#include "common/blanks.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pgn::pass1 {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool starts_with(std::string_view s, std::string_view head) {
    return s.size() >= head.size() && s.compare(0, head.size(), head) == 0;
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

size_t matching_tag_bracket(std::string_view text) {
    // An escaped quote (\") inside a value does not end the tag pair. From quote to quote,
    // unless a backslash before the next one escapes the character after it.
    const char* const p = text.data();
    const size_t n = text.size();
    size_t i = 0;
    while (i + 1 < n) {
        const void* quote = std::memchr(p + i, '"', n - 1 - i);
        if (!quote) return 0;
        const size_t k = static_cast<size_t>(static_cast<const char*>(quote) - p);
        if (const void* escape = std::memchr(p + i, '\\', k - i)) {
            i = static_cast<size_t>(static_cast<const char*>(escape) - p) + 2;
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

namespace {
// Whether the move (without blanks at its ends) has marks: "+" and "#", and "EP" and "E.P."
// in any case, also where taking out a "+" or "#" makes one. plain: no "E" that a "P" or a
// "." follows once those are out.
bool has_marks(std::string_view t, bool& plain) {
    bool checks = false;
    plain = true;
    const size_t n = t.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = t[i];
        if (c == '+' || c == '#') {
            checks = true;
            continue;
        }
        if ((c | 0x20) != 'e') continue;
        size_t j = i + 1;
        while (j < n && (t[j] == '+' || t[j] == '#'))
            ++j;
        if (j < n && ((t[j] | 0x20) == 'p' || t[j] == '.')) plain = false;
    }
    return checks || !plain;
}

// The move with its marks taken out of a copy in scratch.
[[gnu::noinline]] std::string_view marks_taken_out(std::string_view t, bool plain,
                                                   std::string& scratch) {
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

// The move (without blanks at its ends) without its marks: the text itself when it has none
// (most moves), else the marks taken out of a copy in scratch.
inline std::string_view strip_suffix(std::string_view t, std::string& scratch) {
    bool plain = true;
    return has_marks(t, plain) ? marks_taken_out(t, plain, scratch) : t;
}

// The first blank of s (its size when there is none); marked is false when the word before
// it holds no character a mark begins with ("+", "#", "E" or "e"), as far as that is seen at
// once. Sixteen characters at a time where the text has them.
size_t word_end(std::string_view s, bool& marked) {
    size_t i = 0;
#if defined(__SSE2__)
    if (s.size() >= 16) {
        __m128i block;
        std::memcpy(&block, s.data(), sizeof block);
        const unsigned blanks =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(' '))));
        if (blanks != 0) {
            i = static_cast<size_t>(std::countr_zero(blanks));
            const __m128i lower = _mm_or_si128(block, _mm_set1_epi8(0x20));
            const __m128i marks =
                _mm_or_si128(_mm_cmpeq_epi8(lower, _mm_set1_epi8('e')),
                             _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('+')),
                                          _mm_cmpeq_epi8(block, _mm_set1_epi8('#'))));
            const unsigned before = (1u << i) - 1;
            marked = (static_cast<unsigned>(_mm_movemask_epi8(marks)) & before) != 0;
            return i;
        }
        i = 16;
    }
#endif
    while (i < s.size() && s[i] != ' ')
        ++i;
    return i;
}

// Whether a run of digits stands for a number beyond the 32-bit range.
bool beyond_int32(std::string_view digits) {
    int64_t v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        if (v > INT32_MAX) return true;
    }
    return false;
}
} // namespace

std::string strip_move_suffix(const std::string& text) {
    std::string scratch;
    return std::string(strip_suffix(trim_view(text), scratch));
}

Pieces Cut(std::string_view text, bool main_line, bool first_cycle_only) {
    Pieces out;
    std::vector<Piece>& chunks = out.chunks;
    auto keep = [&chunks](int32_t kind, std::string_view piece) {
        chunks.push_back({kind, std::string(piece)});
    };
    CutInto(text, main_line, first_cycle_only, out, keep);
    return out;
}

void CutInto(std::string_view text, bool main_line, bool first_cycle_only, Pieces& out,
             PieceSink sink) {
    out = Pieces{};
    // The pieces handed on so far, and the kind of the first.
    size_t count = 0;
    int32_t first_kind = Ignore;
    const auto emit = [&](int32_t kind, std::string_view piece) {
        if (count++ == 0) first_kind = kind;
        sink(kind, piece);
    };
    // A move whose marks were taken out.
    std::string scratch;
    size_t rest = 0, end = text.size();
    // The end is trimmed once, at the start; after that only the front moves.
    const auto trim = [&] {
        while (rest < end && text[rest] == ' ')
            ++rest;
    };
    trim();
    while (end > rest && text[end - 1] == ' ')
        --end;
    // Detached marks before a piece: "EP", "E.P.", "+", "#", "!", "?", "=".
    const auto skip_marks = [&] {
        while (true) {
            trim();
            if (rest >= end) break;
            const char c = text[rest];
            if (c == '+' || c == '#' || c == '!' || c == '?' || c == '=') {
                rest += 1;
            } else if ((c | 0x20) == 'e') {
                // "EP" or "E.P.", in any case; an "e" that begins a move stays.
                const size_t left = end - rest;
                if (left >= 2 && (text[rest + 1] | 0x20) == 'p')
                    rest += 2;
                else if (left >= 4 && text[rest + 1] == '.' && (text[rest + 2] | 0x20) == 'p' &&
                         text[rest + 3] == '.')
                    rest += 4;
                else
                    break;
            } else {
                break;
            }
        }
    };
    // A piece's text: a part of the text, or a move made of one.
    const auto add = [&](int32_t kind, std::string_view piece) {
        piece = trim_view(piece);
        if (!piece.empty()) emit(kind, piece);
    };
    bool tags_done = false;
    do {
        skip_marks();
        std::string_view s(text.data() + rest, end - rest);
        char first = s.empty() ? '\0' : s[0];
        if (first == '[') {
            size_t p = matching_tag_bracket(s);
            if (p == 0) {
                out.error = kOpenTag;
            } else {
                std::string_view piece = s.substr(0, p);
                rest += p;
                if (!tags_done && main_line) {
                    if (piece.size() >= 4 && starts_with(piece, "[FEN"))
                        emit(FENBoard, piece); // from its "[" to its "]"
                    else if (piece.size() >= 15 && starts_with(piece, "[pgnline:"))
                        add(LineId, piece.substr(piece.size() - 5, 4));
                    else
                        emit(TagPair, piece);
                }
            }
        } else if (first == '$') {
            size_t p = starts_with(s, "$[pgnline:") ? s.find("]$") : std::string_view::npos;
            if (p != std::string_view::npos) {
                std::string_view piece = s.substr(0, p + 2);
                rest += p + 2;
                if (piece.size() >= 15) add(LineId, piece.substr(piece.size() - 6, 4));
            } else {
                // A numeric annotation glyph ("$1") or a stray "$": consumed, not kept.
                size_t i = 1;
                while (i < s.size() && is_digit(s[i]))
                    ++i;
                rest += i;
            }
            tags_done = true;
        } else if (first == '{') {
            size_t p = s.find('}');
            if (p == std::string_view::npos) {
                out.error = kOpenVariation;
            } else {
                add(Comment, s.substr(1, p - 1));
                rest += p + 1;
                tags_done = true;
            }
        } else if (first == '*') {
            // A threat mark only right after the parent reference that heads a variation.
            if (!main_line && count == 1 && first_kind == LineId)
                out.is_threat = true;
            else if (main_line)
                add(Result, "*");
            rest += 1;
        } else {
            tags_done = true;
            if ((first == '1' || first == '0') && s.size() >= 3 && (s[1] == '-' || s[1] == '/') &&
                (starts_with(s, "1-0") || starts_with(s, "0-1") || starts_with(s, "1/2-1/2"))) {
                size_t blank = s.find(' ');
                if (blank == std::string_view::npos) {
                    add(Result, s);
                    rest = end;
                } else {
                    add(Result, s.substr(0, blank));
                    rest += blank;
                }
            } else {
                std::string_view word;
                bool number = false;
                if (is_digit(first)) {
                    size_t i = 0;
                    while (i < s.size() && is_digit(s[i]))
                        ++i;
                    // p1_is_number of the buffer: the digits end at a "." or the end.
                    if (i == s.size() || s[i] == '.') {
                        word = s.substr(0, i);
                        rest += (i < s.size()) ? i + 1 : i;
                        number = true;
                    }
                }
                if (!number) {
                    if (first == '.') {
                        size_t i = 1;
                        while (i < s.size() && s[i] == '.')
                            ++i;
                        if (i < s.size()) {
                            // p1_split_null_move: the dots are a word of their own.
                            word = s.substr(0, i);
                            rest += i;
                        }
                    }
                    // Whether the word may hold marks for strip_suffix to take out.
                    bool marked = true;
                    if (word.empty()) {
                        // The piece begins at no blank and ends before one.
                        const size_t blank = word_end(s, marked);
                        word = s.substr(0, blank);
                        rest = blank == s.size() ? end : rest + blank;
                    }
                    if (is_digit(word.empty() ? '\0' : word[0]) && is_number(word)) {
                        number = true;
                    } else if (!word.empty() && word[0] != '.') {
                        const std::string_view m = marked ? strip_suffix(word, scratch) : word;
                        if (!m.empty()) {
                            emit(m == "nul" ? NullMove : Move, m);
                            ++out.move_count;
                        }
                    }
                }
                if (number) {
                    // The word is all digits.
                    if (beyond_int32(word))
                        out.error = kBadMoveNumber;
                    else
                        emit(MoveNumber, word);
                }
            }
        }
        trim();
    } while (!(rest >= end || out.error || first_cycle_only));
    out.rest = rest;
    out.end = end;
}

} // namespace pgn::pass1
