// The cut of pass 1 with its sink known where it is called: the pieces go to the sink without
// a call through a pointer. Cut (pgnlexer.h) is this cut with a sink that copies each piece.
#pragma once

#include "pgn/pgnlexer.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pgn::pass1 {

namespace cut_detail {

inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

inline bool starts_with(std::string_view s, std::string_view head) {
    return s.size() >= head.size() && s.compare(0, head.size(), head) == 0;
}

// Whether the move (without blanks at its ends) has marks: "+" and "#", and "EP" and "E.P."
// in any case, also where taking out a "+" or "#" makes one. plain: no "E" that a "P" or a
// "." follows once those are out.
inline bool has_marks(std::string_view t, bool& plain) {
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
std::string_view marks_taken_out(std::string_view t, bool plain, std::string& scratch);

// The move (without blanks at its ends) without its marks: the text itself when it has none
// (most moves), else the marks taken out of a copy in scratch.
inline std::string_view strip_suffix(std::string_view t, std::string& scratch) {
    bool plain = true;
    return has_marks(t, plain) ? marks_taken_out(t, plain, scratch) : t;
}

// The first blank of s (its size when there is none); marked is false when the word before
// it holds no character a mark begins with ("+", "#", "E" or "e"), as far as that is seen at
// once. Sixteen characters at a time where the text has them.
inline size_t word_end(std::string_view s, bool& marked) {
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

// The text of every null move the cut hands on.
inline constexpr std::string_view kNullMoveText = "nul";

// A table of characters: at[c] is what c stands for (0 for most).
struct char_table {
    constexpr char_table(std::string_view chars, bool self) {
        for (char c : chars)
            at[static_cast<unsigned char>(c)] = self ? c : '\1';
    }
    char at[256] = {};
};
// The characters the blanks and detached marks before a piece begin with.
inline constexpr char_table kMarkStart(" +#!?=eE", false);
// The characters that open a piece other than a word, as themselves.
inline constexpr char_table kOpener("[${*", true);

// Whether a run of digits stands for a number beyond the 32-bit range.
inline bool beyond_int32(std::string_view digits) {
    int64_t v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        if (v > INT32_MAX) return true;
    }
    return false;
}
} // namespace cut_detail

// Cuts text as Cut does, handing each piece to sink(kind, text) as it is found; the text of a
// piece is a part of text, or of a scratch copy that lasts only for the call.
template <class Sink>
void CutWith(std::string_view text, bool main_line, bool first_cycle_only, Pieces& out,
             Sink& sink) {
    using namespace cut_detail;
    out = Pieces{};
    // The pieces handed on so far, and the kind of the first.
    size_t count = 0;
    int32_t first_kind = Ignore;
    // The piece a cycle found (at most one), handed on as the cycle ends.
    int32_t kind = Ignore;
    std::string_view piece;
    const auto emit = [&](int32_t k, std::string_view p) {
        kind = k;
        piece = p;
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
    // Blanks and detached marks before a piece: "EP", "E.P.", "+", "#", "!", "?", "=".
    const auto skip_marks = [&] {
        while (rest < end) {
            const char c = text[rest];
            if (!kMarkStart.at[static_cast<unsigned char>(c)]) break;
            if ((c | 0x20) == 'e') {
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
                rest += 1;
            }
        }
    };
    // A piece's text: a part of the text, or a move made of one.
    const auto add = [&](int32_t k, std::string_view p) {
        p = trim_view(p);
        if (!p.empty()) emit(k, p);
    };
    bool tags_done = false;
    const char* error = nullptr;
    int32_t move_count = 0;
    do {
        skip_marks();
        std::string_view s(text.data() + rest, end - rest);
        const char first = s.empty() ? '\0' : s[0];
        switch (kOpener.at[static_cast<unsigned char>(first)]) {
        case '[': {
            size_t p = matching_tag_bracket(s);
            if (p == 0) {
                error = kOpenTag;
            } else {
                const std::string_view tag = s.substr(0, p);
                rest += p;
                if (!tags_done && main_line) {
                    if (tag.size() >= 4 && starts_with(tag, "[FEN"))
                        emit(FENBoard, tag); // from its "[" to its "]"
                    else if (tag.size() >= 15 && starts_with(tag, "[pgnline:"))
                        add(LineId, tag.substr(tag.size() - 5, 4));
                    else
                        emit(TagPair, tag);
                }
            }
            break;
        }
        case '$': {
            size_t p = starts_with(s, "$[pgnline:") ? s.find("]$") : std::string_view::npos;
            if (p != std::string_view::npos) {
                const std::string_view head = s.substr(0, p + 2);
                rest += p + 2;
                if (head.size() >= 15) add(LineId, head.substr(head.size() - 6, 4));
            } else {
                // A numeric annotation glyph ("$1"); a stray "$" is consumed, not kept.
                size_t i = 1;
                while (i < s.size() && is_digit(s[i]))
                    ++i;
                if (i > 1) emit(Glyph, s.substr(0, i));
                rest += i;
            }
            tags_done = true;
            break;
        }
        case '{': {
            size_t p = s.find('}');
            if (p == std::string_view::npos) {
                error = kOpenVariation;
            } else {
                add(Comment, s.substr(1, p - 1));
                rest += p + 1;
                tags_done = true;
            }
            break;
        }
        case '*':
            // A threat mark only right after the parent reference that heads a variation.
            if (!main_line && count == 1 && first_kind == LineId)
                out.is_threat = true;
            else if (main_line)
                add(Result, "*");
            rest += 1;
            break;
        default:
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
                            // Other programs write a null move as "--": read as "nul" is.
                            if (m == "nul" || m == "--")
                                emit(NullMove, kNullMoveText);
                            else
                                emit(Move, m);
                            ++move_count;
                        }
                    }
                }
                if (number) {
                    // The word is all digits.
                    if (beyond_int32(word))
                        error = kBadMoveNumber;
                    else
                        emit(MoveNumber, word);
                }
            }
        }
        if (kind != Ignore) {
            if (count++ == 0) first_kind = kind;
            sink(kind, piece);
            kind = Ignore;
        }
    } while (!(rest >= end || error || first_cycle_only));
    // What is left begins at no blank.
    trim();
    out.error = error;
    out.move_count = move_count;
    out.rest = rest;
    out.end = end;
}

} // namespace pgn::pass1
