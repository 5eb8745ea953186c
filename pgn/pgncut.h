// The cut of pass 1 with its sink known where it is called: the pieces go to the sink without
// a call through a pointer. Cut (pgnlexer.h) is this cut with a sink that copies each piece.
#pragma once

#include "chess/textglyphs.h"
#include "pgn/pgnlexer.h"
#include "pgn/pgntext.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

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
    if (!has_marks(t, plain)) return t;
    if (plain) {
        // Checks at the end only (most marked moves: "Nf3+"): the front of the text, no copy.
        const auto check = [](char c) { return c == '+' || c == '#'; };
        size_t e = t.size();
        while (e > 0 && check(t[e - 1]))
            --e;
        if (std::none_of(t.begin(), t.begin() + e, check)) return t.substr(0, e);
    }
    const std::string_view m = marks_taken_out(t, plain, scratch);
    // Marks at the end only (most marked moves: "Nf3+"): the move is the front of the text.
    return starts_with(t, m) ? t.substr(0, m.size()) : m;
}

// The characters a word holds that a mark may begin with: "+", "#", "E" and "e".
struct mark_chars {
    constexpr mark_chars() {
        for (char c : std::string_view("+#Ee"))
            at[static_cast<unsigned char>(c)] = true;
    }
    bool at[256] = {};
};
inline constexpr mark_chars kMarkChar;

// The first blank of s (its size when there is none); marked is false when the word before
// it is seen at once to hold no mark: no "+" or "#", and no "E" or "e" that a "P" or a "."
// follows (else no character a mark begins with). Sixteen characters at a time where the
// text has them; readable: how many characters from s on may be read (at least s.size()).
inline size_t word_end(std::string_view s, size_t readable, bool& marked) {
    size_t i = 0;
#if defined(__SSE2__)
    if (readable >= 16) {
        __m128i block;
        std::memcpy(&block, s.data(), sizeof block);
        // What stands after s ends the word as a blank would.
        const unsigned past = s.size() >= 16 ? 0u : ~((1u << s.size()) - 1) & 0xFFFFu;
        const unsigned blanks =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')))) |
            past;
        if (blanks != 0) {
            i = static_cast<size_t>(std::countr_zero(blanks));
            const __m128i lower = _mm_or_si128(block, _mm_set1_epi8(0x20));
            const auto mask = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
            const unsigned checks = mask(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('+')),
                                                      _mm_cmpeq_epi8(block, _mm_set1_epi8('#'))));
            const unsigned es = mask(_mm_cmpeq_epi8(lower, _mm_set1_epi8('e')));
            // "." is its own lower case.
            const unsigned ps = mask(_mm_or_si128(_mm_cmpeq_epi8(lower, _mm_set1_epi8('p')),
                                                  _mm_cmpeq_epi8(lower, _mm_set1_epi8('.'))));
            const unsigned before = (1u << i) - 1;
            marked = ((checks | (es & (ps >> 1))) & before) != 0;
            return i;
        }
        i = 16;
    }
#endif
    // A word that began in a block read above may hold marks there.
    bool seen = i != 0;
    const char* const p = s.data();
    const size_t n = s.size();
    while (i < n && p[i] != ' ') {
        seen |= kMarkChar.at[static_cast<unsigned char>(p[i])];
        ++i;
    }
    marked = seen;
    return i;
}

// The text of every null move the cut hands on.
inline constexpr std::string_view kNullMoveText = "nul";

// What the first character of a piece tells the cut.
enum char_class : uint8_t {
    kOther = 0,
    kBlank,     // " "
    kLetterE,   // "E" or "e": "EP" or "E.P.", or a move
    kTag,       // "["
    kDollar,    // "$"
    kBrace,     // "{"
    kStar,      // "*"
    kTextGlyph, // no character's: a glyph written as text was found
    // Those that may begin a glyph written as text, from here on.
    kMark,  // "+", "#", "!", "?", "=": a detached mark
    kGlyph, // "-", "i", "~", or the first byte of "∞" or "±": perhaps a glyph written as text
};
struct class_table {
    constexpr class_table() {
        at[static_cast<unsigned char>(' ')] = kBlank;
        for (char c : std::string_view("+#!?="))
            at[static_cast<unsigned char>(c)] = kMark;
        at[static_cast<unsigned char>('E')] = at[static_cast<unsigned char>('e')] = kLetterE;
        at[static_cast<unsigned char>('[')] = kTag;
        at[static_cast<unsigned char>('$')] = kDollar;
        at[static_cast<unsigned char>('{')] = kBrace;
        at[static_cast<unsigned char>('*')] = kStar;
        for (char c : std::string_view("-i~\xE2\xC2"))
            at[static_cast<unsigned char>(c)] = kGlyph;
    }
    uint8_t at[256] = {};
};
inline constexpr class_table kClass;

using text_glyph = chess::TextGlyph;
using chess::kTextGlyphs;
// The glyphs a move may have glued to its end ("Nf3=+", "Nc6+-"), the longer of two that end
// alike first.
inline constexpr text_glyph kGluedGlyphs[] = {
    {"+/-", "$16"},
    {"-/+", "$17"},
    {"+/=", "$14"},
    {"=/+", "$15"},
    {"\xE2\x88\x9E", "$13"},
    {"\xE2\x88\x93", "$17"},
    {"\xE2\xA9\xB2", "$14"},
    {"\xE2\xA9\xB1", "$15"},
    {"+-", "$18"},
    {"-+", "$19"},
    {"+=", "$14"},
    {"=+", "$15"},
    {"\xC2\xB1", "$16"},
    {"=", "$10"},
    {"~", "$13"},
};

inline bool is_result_start(std::string_view s) {
    return starts_with(s, "1-0") || starts_with(s, "0-1") || starts_with(s, "1/2-1/2");
}

// The glyph written as text that s begins with as a word of its own (a blank, a comment, the
// end, or a result glued to a move after it), none when it begins with none; length: its
// characters. Marks run on ("!!!", "?!?") as glyphs one after another.
[[gnu::noinline]] inline std::string_view text_glyph_at(std::string_view s, size_t& length) {
    for (const text_glyph& g : kTextGlyphs) {
        const size_t n = g.text.size();
        if (s.size() < n || s[0] != g.text[0] || s.compare(0, n, g.text) != 0) continue;
        const bool mark = s[0] == '!' || s[0] == '?';
        if (s.size() == n || s[n] == ' ' || s[n] == '{' || s[n] == '*' ||
            is_result_start(s.substr(n)) || (mark && (s[n] == '!' || s[n] == '?'))) {
            length = n;
            return g.nag;
        }
    }
    return {};
}

// Whether a move may end with c: a rank, a promoted man, a castling's last letter, a check or
// an opinion.
inline bool ends_a_move(char c) {
    return (c >= '1' && c <= '8') ||
           std::string_view("QRBNKqrbnOo0+#!?").find(c) != std::string_view::npos;
}

// The glyph glued to the end of a move ("Nf3=+" is Nf3 and $15), none when it has none;
// length: its characters. A "=" that a pawn's move to the last rank ends with is its
// promotion.
inline std::string_view glued_glyph(std::string_view move, size_t& length) {
    const char last = move.empty() ? '\0' : move.back();
    if (last != '-' && last != '+' && last != '=' && last != '~' &&
        static_cast<unsigned char>(last) < 0x80)
        return {};
    for (const text_glyph& g : kGluedGlyphs) {
        const size_t n = g.text.size();
        if (move.size() <= n || move.compare(move.size() - n, n, g.text) != 0) continue;
        const std::string_view before = move.substr(0, move.size() - n);
        if (!ends_a_move(before.back())) continue;
        if (g.text[0] == '=' && before[0] >= 'a' && before[0] <= 'h') {
            size_t e = before.size();
            while (e > 0 && (before[e - 1] == '+' || before[e - 1] == '#'))
                --e;
            if (e > 0 && (before[e - 1] == '1' || before[e - 1] == '8')) continue;
        }
        length = n;
        return g.nag;
    }
    return {};
}

// The length of a result glued to the end of a move ("Qxf71-0", "Nc61/2-1/2"), 0 when none.
inline size_t glued_result(std::string_view word) {
    const size_t n = word.size();
    if (n < 4) return 0;
    const char last = word.back();
    size_t length = 0;
    if (last == '2' && n > 7 && word.compare(n - 7, 7, "1/2-1/2") == 0)
        length = 7;
    else if ((last == '0' || last == '1') && word[n - 2] == '-' &&
             (word.compare(n - 3, 3, "1-0") == 0 || word.compare(n - 3, 3, "0-1") == 0))
        length = 3;
    if (length == 0) return 0;
    // Digits alone before it are no move.
    const std::string_view before = word.substr(0, n - length);
    for (char c : before)
        if (!is_digit(c) && c != '.') return length;
    return 0;
}

// What a glued result or glyph asks of a word's last two characters, told without a branch:
// the last one's wants (a bit each for what may stand before it: "-", "/", "=", any other
// character) and the one before's bit. Most moves end with a rank or a check after one.
struct glue_ends {
    constexpr glue_ends() {
        for (int c = 0; c < 256; ++c)
            before[c] = 8;
        before[static_cast<unsigned char>('-')] = 1;
        before[static_cast<unsigned char>('/')] = 2;
        before[static_cast<unsigned char>('=')] = 4;
        wants[static_cast<unsigned char>('0')] = wants[static_cast<unsigned char>('1')] = 1;
        wants[static_cast<unsigned char>('2')] = 2;
        wants[static_cast<unsigned char>('+')] = 1 | 2 | 4;
        for (char c : std::string_view("*-=~"))
            wants[static_cast<unsigned char>(c)] = 15;
        for (int c = 0x80; c < 0x100; ++c)
            wants[c] = 15;
    }
    uint8_t wants[256] = {}, before[256] = {};
};
inline constexpr glue_ends kGlueEnd;

// glued_suffix of a word whose last two characters may end a glued result or glyph; out of
// line, so that the cut's loop keeps its registers.
[[gnu::noinline]] inline size_t glued_tail(std::string_view word) {
    const size_t n = word.size();
    const char last = word.back();
    size_t glued = 0;
    if (last == '*')
        glued = 1;
    else if (last <= '2' && last >= '0')
        glued = glued_result(word);
    const std::string_view move = word.substr(0, n - glued);
    const char end = move.back();
    if (end >= '0' && end <= '9') return glued;
    // A check ("Nf3+") is no glyph's end unless a "-", "=" or "/" stands before it.
    if (end == '+' && (move.size() < 2 || std::string_view("-=/").find(move[move.size() - 2]) ==
                                              std::string_view::npos))
        return glued;
    size_t glyph = 0;
    if (!glued_glyph(move, glyph).empty()) glued += glyph;
    return glued;
}

// The length of what is glued to the end of a move, a result and a glyph before it ("Nc6*",
// "Qxf71-0", "Nf3=+"), 0 when nothing is; word is not empty.
inline size_t glued_suffix(std::string_view word) {
    const size_t n = word.size();
    // Most moves end with a rank from 3 to 8 or a letter, which want nothing: one look.
    const uint8_t wants = kGlueEnd.wants[static_cast<unsigned char>(word[n - 1])];
    if (wants == 0 || n < 2 ||
        (wants & kGlueEnd.before[static_cast<unsigned char>(word[n - 2])]) == 0) [[likely]]
        return 0;
    return glued_tail(word);
}

// Whether a run of digits stands for a number beyond the 32-bit range (only ten digits or
// more can).
inline bool beyond_int32(std::string_view digits) {
    if (digits.size() < 10) return false;
    int64_t v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        if (v > INT32_MAX) return true;
    }
    return false;
}

// s without the blanks at its ends.
inline std::string_view blanks_trimmed(std::string_view s) {
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && *b == ' ')
        ++b;
    while (e > b && e[-1] == ' ')
        --e;
    return std::string_view(b, static_cast<size_t>(e - b));
}

// The four digits of each line number, one after another.
struct line_digits {
    constexpr line_digits() {
        for (int n = 0; n < 10000; ++n) {
            at[4 * n] = static_cast<char>('0' + n / 1000);
            at[4 * n + 1] = static_cast<char>('0' + n / 100 % 10);
            at[4 * n + 2] = static_cast<char>('0' + n / 10 % 10);
            at[4 * n + 3] = static_cast<char>('0' + n % 10);
        }
    }
    char at[40000] = {};
};
inline constexpr line_digits kLineDigits;
} // namespace cut_detail

// The parts of a text a line is made of, as the variations were cut (pgntext::LineShape): the
// reference to its parent (head, 0 none), the text before each cut with the cut's reference
// after it, then the text [rest, end). A whole text is one part without a head.
struct LineParts {
    int32_t head = 0;
    std::span<const pgntext::VariationCut> cuts;
    size_t rest = 0, end = 0;
};

// Cuts the line the parts of text make as Cut cuts the line's text written out, handing each
// piece to sink(kind, text, lasting) as it is found; the text of a piece is a part of text or
// a constant (lasting), or else a scratch copy that lasts only for the call. The
// pieces of a part end at its end, where the written text has a blank: out.reached_past tells
// that a comment, a tag pair or a line head did not end in its part (the written text may end
// it later, so this cut is not that of the written text). out.rest and out.end are places
// in text.
template <class Sink>
void CutWith(std::string_view text, const LineParts& parts, bool main_line, bool first_cycle_only,
             Pieces& out, Sink& sink) {
    using namespace cut_detail;
    out = Pieces{};
    const char* const p = text.data();
    // The pieces handed on so far, and the kind of the last.
    size_t count = 0;
    int32_t last_kind = Ignore;
    // The piece a cycle found (at most one), handed on as the cycle ends: the sink is called
    // from one place.
    int32_t kind = Ignore;
    std::string_view piece;
    bool lasting = true;
    const auto emit = [&](int32_t k, std::string_view t, bool lasts = true) {
        kind = k;
        piece = t;
        lasting = lasts;
    };
    // A piece without the blanks at its ends, none when that leaves nothing.
    const auto add = [&kind, &piece, &lasting](int32_t k, std::string_view t) {
        t = blanks_trimmed(t);
        if (t.empty()) return;
        kind = k;
        piece = t;
        lasting = true;
    };
    // A move whose marks were taken out.
    std::string scratch;
    // The part being cut, [rest, end): the one before cuts[cut], or the last one.
    size_t cut = 0;
    const size_t cuts = parts.cuts.size();
    size_t rest = 0, end = 0;
    // The bounds of a part, its end trimmed once as it is entered (after that only the front
    // moves): the one before cuts[part], or the last one.
    const auto bounds = [&parts, p, cuts](size_t part) {
        const bool before_cut = part < cuts;
        size_t b = before_cut ? parts.cuts[part].from : parts.rest;
        size_t e = before_cut ? parts.cuts[part].open : parts.end;
        while (b < e && p[b] == ' ')
            ++b;
        while (e > b && p[e - 1] == ' ')
            --e;
        return std::pair<size_t, size_t>(b, e);
    };
    std::tie(rest, end) = bounds(0);
    bool tags_done = false;
    const char* error = nullptr;
    int32_t move_count = 0;
    // A reference to hand on as the next piece, "$[pgnline:NNNN]$" cut to its four digits: the
    // head, then each cut's after its part.
    int32_t reference = parts.head;
    do {
        if (reference != 0) {
            emit(LineId, std::string_view(
                             kLineDigits.at + 4 * (static_cast<uint32_t>(reference) % 10000), 4));
            tags_done = true;
            reference = 0;
        } else {
            // Blanks and detached marks before a piece: "EP", "E.P.", "+", "#", "!", "?", "=";
            // a glyph written as text, at the start of a word, is the piece.
            uint8_t cls = kOther;
            std::string_view text_glyph;
            const size_t from = rest;
            while (rest < end) {
                cls = kClass.at[static_cast<unsigned char>(p[rest])];
                if (cls == kBlank) {
                    ++rest;
                    continue;
                }
                // Most pieces are moves and move numbers.
                if (cls == kOther) [[likely]]
                    break;
                if (cls >= kMark) [[unlikely]] {
                    const bool word_start = rest == from || p[rest - 1] == ' ';
                    if (word_start) {
                        size_t length = 0;
                        text_glyph = text_glyph_at(std::string_view(p + rest, end - rest), length);
                        if (!text_glyph.empty()) {
                            rest += length;
                            cls = kTextGlyph;
                            break;
                        }
                    }
                    if (cls == kGlyph) break;
                    ++rest; // a detached mark
                    continue;
                }
                if (cls != kLetterE) break;
                // "EP" or "E.P.", in any case; an "e" that begins a move stays.
                const size_t left = end - rest;
                if (left >= 2 && (p[rest + 1] | 0x20) == 'p')
                    rest += 2;
                else if (left >= 4 && p[rest + 1] == '.' && (p[rest + 2] | 0x20) == 'p' &&
                         p[rest + 3] == '.')
                    rest += 4;
                else
                    break;
            }
            const std::string_view s(p + rest, end - rest);
            if (s.empty() && cls != kTextGlyph) cls = kOther;
            const char first = s.empty() ? '\0' : s[0];
            switch (cls) {
            case kTextGlyph:
                emit(Glyph, text_glyph);
                tags_done = true;
                break;
            case kTag: {
                const size_t at = matching_tag_bracket(s);
                if (at == 0) {
                    error = kOpenTag;
                } else {
                    const std::string_view tag(s.data(), at);
                    rest += at;
                    if (!tags_done && main_line) {
                        if (tag.size() >= 4 && starts_with(tag, "[FEN"))
                            emit(FENBoard, tag); // from its "[" to its "]"
                        else if (tag.size() >= 15 && starts_with(tag, "[pgnline:"))
                            add(LineId, std::string_view(tag.data() + tag.size() - 5, 4));
                        else
                            emit(TagPair, tag);
                    }
                }
                break;
            }
            case kDollar: {
                const bool head = starts_with(s, "$[pgnline:");
                const size_t at = head ? s.find("]$") : std::string_view::npos;
                if (head && at == std::string_view::npos) out.reached_past = true;
                if (at != std::string_view::npos) {
                    rest += at + 2;
                    // The head "$[pgnline:" ... "]$": its last four characters before "]$".
                    if (at + 2 >= 15) add(LineId, std::string_view(s.data() + at - 4, 4));
                } else {
                    // A numeric annotation glyph ("$1"); a stray "$" is consumed, not kept.
                    size_t i = 1;
                    while (i < s.size() && is_digit(s[i]))
                        ++i;
                    if (i > 1) emit(Glyph, std::string_view(s.data(), i));
                    rest += i;
                }
                tags_done = true;
                break;
            }
            case kBrace: {
                const size_t at = s.find('}');
                if (at == std::string_view::npos) {
                    error = kOpenVariation;
                } else {
                    // A comment before or between the tag pairs leaves them the game's.
                    add(Comment, std::string_view(s.data() + 1, at - 1));
                    rest += at + 1;
                }
                break;
            }
            case kStar:
                // A threat mark only right after the parent reference that heads a variation.
                if (!main_line && count == 1 && last_kind == LineId)
                    out.is_threat = true;
                else if (main_line)
                    emit(Result, "*");
                rest += 1;
                break;
            default:
                // Nothing left but blanks and marks: the end of a part (or of the text), where
                // the written text goes on after a blank.
                if (s.empty()) break;
                tags_done = true;
                if ((first == '1' || first == '0') && s.size() >= 3 &&
                    (s[1] == '-' || s[1] == '/') &&
                    (starts_with(s, "1-0") || starts_with(s, "0-1") || starts_with(s, "1/2-1/2"))) {
                    const size_t blank = s.find(' ');
                    if (blank == std::string_view::npos) {
                        add(Result, s);
                        rest = end;
                    } else {
                        add(Result, std::string_view(s.data(), blank));
                        rest += blank;
                    }
                    break;
                }
                std::string_view word;
                bool number = false;
                if (is_digit(first)) {
                    size_t i = 1;
                    while (i < s.size() && is_digit(s[i]))
                        ++i;
                    // p1_is_number of the buffer: the digits end at a "." or the end.
                    if (i == s.size() || s[i] == '.') {
                        word = std::string_view(s.data(), i);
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
                            // p1_split_null_move: the dots are a word of their own, passed
                            // over.
                            rest += i;
                            break;
                        }
                    }
                    // The piece begins at no blank and ends before one; marked: whether it may
                    // hold marks for strip_suffix to take out.
                    bool marked = true;
                    const size_t blank = word_end(s, s.size(), marked);
                    word = std::string_view(s.data(), blank);
                    // The blank that ends it is passed over with it; a result or a glyph glued
                    // to a move ("Nc6*", "Qxf71-0", "Nf3=+") is the next piece.
                    const size_t glued = glued_suffix(word);
                    if (glued != 0) [[unlikely]] {
                        word.remove_suffix(glued);
                        rest += word.size();
                    } else {
                        rest = blank == s.size() ? end : rest + blank + 1;
                    }
                    if (is_digit(first) && is_number(word)) {
                        number = true;
                    } else if (word.size() <= 2 && (word == "N" || word == "RR")) {
                        // The glyphs "N" and "RR" as words of their own.
                        emit(Glyph, word.size() == 1 ? "$146" : "$145");
                    } else if (!word.empty() && first != '.') {
                        const std::string_view m = marked ? strip_suffix(word, scratch) : word;
                        if (!m.empty()) {
                            // Other programs write a null move as "--": read as "nul" is.
                            if (m == "nul" || m == "--")
                                emit(NullMove, kNullMoveText);
                            else
                                emit(Move, m, m.data() == word.data());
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
            ++count;
            last_kind = kind;
            sink(kind, piece, lasting);
            kind = Ignore;
        }
        // The end of a part: then the cut's reference (a blank for a variation without
        // text).
        while (rest >= end && cut < cuts && reference == 0 && !error && !first_cycle_only)
            [[unlikely]] {
                reference = parts.cuts[cut].child;
                std::tie(rest, end) = bounds(++cut);
            }
    } while (!((rest >= end && reference == 0) || error || first_cycle_only));
    // What is left begins at no blank.
    while (rest < end && p[rest] == ' ')
        ++rest;
    // An open comment or tag pair reaches past its part when one follows.
    if (error && error != kBadMoveNumber) out.reached_past = true;
    out.error = error;
    out.move_count = move_count;
    out.rest = rest;
    out.end = end;
}

} // namespace pgn::pass1
