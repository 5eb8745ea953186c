#include "pgn/pgntext.h"

#include "common/bgenutil.h"
#include "common/blanks.h"
#include "pgn/doubledparens.h"
#include "pgn/pgnlexer.h"
#include "pgn/tagpair.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pgn::pgntext {

namespace {

bool is_line_end(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}
bool is_edge(char c) {
    return c == ' ' || is_line_end(c);
}

// A table of the characters a scan stops at (at most kMost); every other character is passed
// over.
struct stops {
    static constexpr size_t kMost = 8;
    constexpr explicit stops(std::string_view chars) {
        for (char c : chars) {
            at[static_cast<unsigned char>(c)] = true;
            if (count < kMost) list[count++] = c;
        }
    }
    bool operator()(char c) const { return at[static_cast<unsigned char>(c)]; }
    bool at[256] = {};
    char list[kMost] = {};
    size_t count = 0;
};

// A scan for the stops of a table (of at most N), set up once for the many steps of one scan.
template <size_t N> class stop_scan {
    static_assert(N >= 1 && N <= stops::kMost);

public:
    explicit stop_scan(const stops& s) : stops_(s) {
#if defined(__SSE2__)
        // Unused places repeat the first stop, so that every block compares all N.
        for (size_t k = 0; k < N; ++k)
            want_[k] = _mm_set1_epi8(s.list[k < s.count ? k : 0]);
#endif
    }
    // The first position from i on, before n, that holds a stop; n when there is none.
    size_t next(const char* p, size_t i, size_t n) const {
        if (stops_.count == 0) return n;
#if defined(__SSE2__)
        // Sixteen characters at a time, for a text with few stops.
        for (; i + 16 <= n; i += 16) {
            __m128i block;
            std::memcpy(&block, p + i, sizeof block);
            __m128i hit = _mm_cmpeq_epi8(block, want_[0]);
            for (size_t k = 1; k < N; ++k)
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(block, want_[k]));
            if (const int mask = _mm_movemask_epi8(hit))
                return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(mask)));
        }
#endif
        while (i < n && !stops_(p[i]))
            ++i;
        return i;
    }
    // at(k) for each position k from i on, before n, that holds a stop, in order: each block of
    // sixteen characters is read once, however many stops it holds.
    template <class At> void each(const char* p, size_t i, size_t n, At&& at) const {
        if (stops_.count == 0) return;
        for (; i < n; i += 16) {
            // The stops of the block as bits (the last block may be short).
            unsigned mask = 0;
#if defined(__SSE2__)
            if (i + 16 <= n) {
                __m128i block;
                std::memcpy(&block, p + i, sizeof block);
                __m128i hit = _mm_cmpeq_epi8(block, want_[0]);
                for (size_t k = 1; k < N; ++k)
                    hit = _mm_or_si128(hit, _mm_cmpeq_epi8(block, want_[k]));
                mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
            } else
#endif
                for (size_t k = 0; k < 16 && i + k < n; ++k)
                    mask |= stops_(p[i + k]) ? 1u << k : 0u;
            for (; mask != 0; mask &= mask - 1)
                at(i + static_cast<size_t>(std::countr_zero(mask)));
        }
    }

private:
    const stops& stops_;
#if defined(__SSE2__)
    __m128i want_[N];
#endif
};

// Whether c is a brace, which opens or closes a brace comment.
bool switches_comment(char c, bool& comment) {
    if (c != '{' && c != '}') return false;
    comment = c == '{';
    return true;
}

std::string_view edges_trimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && is_edge(text[b]))
        ++b;
    while (e > b && is_edge(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

} // namespace

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
} // namespace

std::string trimmed_pgn_buffer(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return std::string(edges_trimmed(text));
}

std::string trimmed_pgn_buffer(std::string&& text) {
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    trim_front_and_back(text);
    return std::move(text);
}

void trim_front_and_back(std::string& text) {
    const std::string_view kept = edges_trimmed(text);
    const size_t b = static_cast<size_t>(kept.data() - text.data());
    text.erase(b + kept.size());
    text.erase(0, b);
}

int32_t file_type(const std::string& text, bool viewer) {
    std::string_view s = edges_trimmed(text);
    // The last quote-bracket pair: each "]" from the back until one follows a quote.
    for (size_t k = s.size(); k >= 2;) {
        const void* hit = ::memrchr(s.data() + 1, ']', k - 1);
        if (!hit) break;
        k = static_cast<size_t>(static_cast<const char*>(hit) - s.data());
        if (s[k - 1] == '"') {
            s.remove_prefix(k + 1);
            break;
        }
    }
    s = edges_trimmed(s);
    if (s.empty()) return 0;
    if (!viewer) {
        char c = s[0];
        if ((c >= '0' && c <= '9') || c == ' ' || c == '\b') return 100;
    }
    for (char c : s)
        if (is_line_end(c)) return 100;
    return 200;
}

void comments_semicolon(std::string& text) {
    if (text.find(';') == std::string::npos) return;
    std::string out;
    out.reserve(text.size() + 16);
    // Inside a brace comment, which the first "}" ends (a "{" in it is text), as readers take it.
    bool comment = false;
    bool quote_on_line = false; // a double quote or "[" outside comments since the last line end
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        char c = text[i];
        if (c == ';' && !comment && !quote_on_line) {
            // The rest of the line is comment text: a brace in it is no comment's edge.
            out += '{';
            ++i;
            while (i < n && !is_line_end(text[i])) {
                char d = text[i++];
                if (d == '}') d = ' ';
                out += d;
            }
            out += '}';
            continue; // the line end, if any, is copied next
        }
        if (c == '{')
            comment = true;
        else if (c == '}')
            comment = false;
        if (is_line_end(c))
            quote_on_line = false;
        else if (!comment && (c == '"' || c == '['))
            quote_on_line = true;
        out += c;
        ++i;
    }
    text = std::move(out);
}

namespace {

// CR, LF and NUL (and with tabs also tabs) become one blank each, a CR LF inside a brace
// comment one blank in all, in place: the text can only get shorter.
void blank_breaks(std::string& text, bool tabs) {
    // Inside a brace comment a CR LF is one break, written where a long comment was broken
    // at a blank: it reads back as that one blank.
    static constexpr stops kBreaks(std::string_view("{}\r\n\0", 5));
    static constexpr stops kBreaksAndTabs(std::string_view("{}\r\n\0\t", 6));
    const stops& stop = tabs ? kBreaksAndTabs : kBreaks;
    char* const p = text.data();
    const size_t n = text.size();
    bool comment = false;
    // The text is read at i and written at out (out <= i once a CR LF has been joined).
    size_t i = 0, out = 0;
    // One character: a stop is written as a blank (a brace as itself) and toggles the comment.
    const auto one = [&] {
        const char c = p[i];
        if (!stop(c)) {
            p[out++] = c;
            ++i;
            return;
        }
        if (c == '{')
            comment = true;
        else if (c == '}')
            comment = false;
        if (comment && c == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
        p[out++] = c == '{' || c == '}' ? c : ' ';
        ++i;
    };
#if defined(__SSE2__)
    // Sixteen characters at a time while a block holds no brace (and, inside a comment, no
    // CR LF): its breaks become blanks at once. Any other block goes one character at a time.
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    const __m128i tab = _mm_set1_epi8(tabs ? '\t' : '\n');
    const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
    while (i + 16 <= n) {
        __m128i block;
        std::memcpy(&block, p + i, sizeof block);
        const __m128i braces =
            _mm_or_si128(_mm_cmpeq_epi8(block, open), _mm_cmpeq_epi8(block, close));
        const unsigned brace_mask = static_cast<unsigned>(_mm_movemask_epi8(braces));
        const __m128i crs = _mm_cmpeq_epi8(block, cr), lfs = _mm_cmpeq_epi8(block, lf);
        const unsigned crm = static_cast<unsigned>(_mm_movemask_epi8(crs));
        // Whether a CR LF of the block (or a CR at its end that an LF follows) stands inside a
        // comment: the last brace before it tells, else the comment the block began in.
        bool joined = false;
        if (crm != 0 && (comment || brace_mask != 0)) {
            const unsigned lfm = static_cast<unsigned>(_mm_movemask_epi8(lfs));
            unsigned cr_lf = crm & (lfm >> 1);
            if ((crm & 0x8000u) != 0 && i + 16 < n && p[i + 16] == '\n') cr_lf |= 0x8000u;
            for (; cr_lf != 0 && !joined; cr_lf &= cr_lf - 1) {
                const unsigned before = brace_mask & ((cr_lf & -cr_lf) - 1);
                joined = before != 0
                             ? p[i + static_cast<size_t>(31 - std::countl_zero(before))] == '{'
                             : comment;
            }
        }
        // Without a CR LF to join the braces only switch the comment: the block's last one
        // tells how.
        if (joined) {
            for (const size_t block_end = i + 16; i < block_end;)
                one();
            continue;
        }
        if (brace_mask != 0)
            comment = p[i + static_cast<size_t>(31 - std::countl_zero(brace_mask))] == '{';
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(crs, lfs),
                         _mm_or_si128(_mm_cmpeq_epi8(block, nul), _mm_cmpeq_epi8(block, tab)));
        block = _mm_or_si128(_mm_and_si128(hit, blank), _mm_andnot_si128(hit, block));
        std::memcpy(p + out, &block, sizeof block);
        i += 16;
        out += 16;
    }
#endif
    while (i < n)
        one();
    text.resize(out);
}

} // namespace

void blank_newlines(std::string& text) {
    blank_breaks(text, false);
    common::TrimBlanksInPlace(text);
}

void tabs_to_blanks(std::string& text) {
    for (char& c : text)
        if (c == '\t') c = ' ';
}

namespace {
// The end of a whole pair at i ("[", its name, blanks, its quoted value without a backslash or
// a line end, and "]" at once), which needs no mending; 0 when the pair is not of that form.
size_t whole_pair_end(std::string_view s, size_t i) {
    // A name ends at a blank, a line end, a tab, a quote or a bracket.
    static constexpr stops kNameEnds(std::string_view(" \r\n\0\t\"[]", 8));
    size_t k = i + 1;
    while (k < s.size() && !kNameEnds(s[k]))
        ++k;
    if (k == i + 1) return 0;
    while (k < s.size() && (s[k] == ' ' || s[k] == '\t'))
        ++k;
    if (k >= s.size() || s[k] != '"') return 0;
    static constexpr stops kValueStops("\"\\\r\n");
    const stop_scan<4> scan(kValueStops);
    const size_t close = scan.next(s.data(), k + 1, s.size());
    if (close + 1 >= s.size() || s[close] != '"' || s[close + 1] != ']') return 0;
    return close + 2;
}
} // namespace

bool mend_damaged_tag_pairs(std::string& text) {
    bool damaged = false;
    const std::string_view s(text);
    tagpair::Reader reader(s);
    // The mended text, made only once a pair needs mending: s up to copied, then what was
    // written for the pairs mended.
    std::string out;
    size_t copied = 0;
    size_t i = 0;
    while (true) {
        while (i < s.size() && (is_edge(s[i]) || s[i] == '\t'))
            ++i;
        // A comment before or between the pairs leaves them the tag section.
        if (i < s.size() && (s[i] == '{' || s[i] == ';')) {
            const size_t close = s[i] == '{' ? s.find('}', i) : s.find_first_of("\r\n", i);
            if (close == std::string_view::npos) break;
            i = close + 1;
            continue;
        }
        if (i >= s.size() || s[i] != '[') break;
        if (const size_t end = whole_pair_end(s, i)) {
            i = end;
            continue;
        }
        const tagpair::Pair pair = reader.At(i);
        if (pair.form != tagpair::Form::Closed) damaged = true;
        if (pair.form == tagpair::Form::Closed && pair.as_written) {
            i = pair.end;
            continue;
        }
        if (out.empty()) out.reserve(s.size() + 16);
        out.append(s, copied, i - copied);
        if (pair.form != tagpair::Form::NoValue) {
            // The pair up to its opening quote as it stands, then its value as PGN writes it.
            out.append(s, i, pair.quote + 1 - i);
            out += tagpair::Escaped(s.substr(pair.value_begin, pair.value_end - pair.value_begin));
            out += "\"]";
        }
        copied = i = pair.end;
    }
    if (copied > 0) {
        out.append(s, copied);
        text = std::move(out);
    }
    return damaged;
}

namespace {
// Two ASCII characters in UTF-16 of that byte order: each a character byte and a zero byte.
bool ascii_utf16_start(std::string_view text, bool littleEndian) {
    if (text.size() < 4) return false;
    const auto ascii = [](char c) { return c != '\0' && static_cast<unsigned char>(c) < 0x80; };
    const size_t low = littleEndian ? 0 : 1;
    return ascii(text[low]) && text[1 - low] == '\0' && ascii(text[low + 2]) &&
           text[3 - low] == '\0';
}
} // namespace

std::string unread_encoding(std::string_view text) {
    // A PGN text holds no zero byte: a file without its mark is told by its first characters.
    if ((text.size() >= 2 && text[0] == '\xFF' && text[1] == '\xFE') ||
        ascii_utf16_start(text, true))
        return "The file is in UTF-16 (little-endian), which is not read: save it as UTF-8.";
    if ((text.size() >= 2 && text[0] == '\xFE' && text[1] == '\xFF') ||
        ascii_utf16_start(text, false))
        return "The file is in UTF-16 (big-endian), which is not read: save it as UTF-8.";
    return {};
}

void drop_escape_lines(std::string& text) {
    // Most texts have none (most have no "%" at all): nothing is changed then.
    if (text.empty() || text.find('%') == std::string::npos ||
        (text[0] != '%' && text.find("\n%") == std::string::npos &&
         text.find("\r%") == std::string::npos))
        return;
    std::string out;
    out.reserve(text.size());
    bool comment = false; // inside a brace comment, where a "%" line is comment text
    bool quoted = false;  // inside a quoted text, which ends with its line
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        if (!comment && text[i] == '%') {
            // The line goes, its line end stays.
            while (i < n && text[i] != '\r' && text[i] != '\n')
                ++i;
        }
        // The rest of the line.
        while (i < n) {
            const char c = text[i];
            out += c;
            ++i;
            if (c == '\r' || c == '\n') {
                quoted = false;
                if (c == '\r' && i < n && text[i] == '\n') out += text[i++];
                break;
            }
            if (comment) {
                if (c == '}') comment = false;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (quoted) {
                if (c == '\\' && i < n && text[i] != '\r' && text[i] != '\n') out += text[i++];
            } else if (c == '{') {
                comment = true;
            } else if (c == ';') {
                // A line comment: the rest of its line.
                while (i < n && text[i] != '\r' && text[i] != '\n')
                    out += text[i++];
            }
        }
    }
    text = std::move(out);
}

int32_t prepare_pgn_buffer(std::string& text, int32_t& fileType, bool viewer) {
    if (text.empty()) return 2;
    fileType = file_type(text, viewer);
    // A ";" comment ends at the end of the text as at a line end.
    comments_semicolon(text);
    // The line ends and the tabs in one pass: both become blanks.
    blank_breaks(text, true);
    mend_variation_shapes(text);
    common::TrimBlanksInPlace(text);
    return text.empty() ? 2 : 0;
}

std::string LineNumber(int32_t n) {
    std::string s = "0000" + std::to_string(n);
    return s.substr(s.size() - 4);
}

size_t find_left_paren(std::string_view text, size_t from) {
    static constexpr stops kStops("{}[(");
    bool comment = false;
    // Set once a "[" found no quote-bracket pair after it: none follows any later one.
    bool no_pair_after = false;
    const char* const p = text.data();
    const size_t n = text.size();
    size_t i = from;
    // Moves i to the next character that stops, false at the end.
    const stop_scan<4> scan(kStops);
    const auto next = [&]() {
        i = scan.next(p, i, n);
        return i < n;
    };
    while (next()) {
        const char c = p[i++];
        if (switches_comment(c, comment) || comment) {
            continue;
        } else if (c == '(') {
            return i;
        } else {
            // A tag pair, through its quote-bracket pair; a "[" without one is passed over.
            if (no_pair_after) continue;
            if (const size_t end = pass1::matching_tag_bracket(text.substr(i - 1)))
                i += end - 1;
            else
                no_pair_after = true;
        }
    }
    return 0;
}

namespace {

// Places in a text mapped to places, in one table (open addressing, at most half full).
class position_map {
public:
    static constexpr size_t kNone = SIZE_MAX;
    // The place key maps to; kNone for none.
    size_t find(size_t key) const {
        if (slots_.empty()) return kNone;
        for (size_t k = slot_of(key);; k = (k + 1) & (slots_.size() - 1)) {
            if (slots_[k].first == key) return slots_[k].second;
            if (slots_[k].first == kNone) return kNone;
        }
    }
    void set(size_t key, size_t value) {
        if (2 * (count_ + 1) > slots_.size()) grow();
        for (size_t k = slot_of(key);; k = (k + 1) & (slots_.size() - 1)) {
            if (slots_[k].first == kNone) ++count_;
            if (slots_[k].first == kNone || slots_[k].first == key) {
                slots_[k] = {key, value};
                return;
            }
        }
    }

private:
    size_t slot_of(size_t key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }
    void grow() {
        std::vector<std::pair<size_t, size_t>> old = std::move(slots_);
        bits_ = old.empty() ? 6 : bits_ + 1;
        slots_.assign(size_t{1} << bits_, {kNone, 0});
        count_ = 0;
        for (const auto& [key, value] : old)
            if (key != kNone) set(key, value);
    }
    std::vector<std::pair<size_t, size_t>> slots_;
    size_t count_ = 0;
    int bits_ = 0;
};

// The variation matching: one scan from a "(" finds its ")" and, on the way, the ")" of
// every "(" it counts. A scan that counts a "(" sees the text after it exactly as a scan
// started there would, so what it found is kept, and the text of nested variations is not
// scanned again for each level. Only nested ones are kept: the scan of the line that holds a
// "(" goes on after its ")" and never asks for it again.
class paren_matcher {
public:
    explicit paren_matcher(std::string_view text) : text_(text) {
        const void* last = text.empty() ? nullptr : ::memrchr(text.data(), '[', text.size());
        last_bracket_ = last ? static_cast<size_t>(static_cast<const char*>(last) - text.data())
                             : std::string_view::npos;
    }

    // The ")" before limit that closes the "(" at position p (0-based); npos when none does.
    // leaf: whether the text between them holds no "(" that find_left_paren finds (the scan
    // counted none inside, and no "[" that could hide a brace from find_left_paren follows
    // the "(").
    size_t match(size_t p, size_t limit, bool& leaf) {
        leaf = false;
        if (const size_t known = known_.find(p); known != position_map::kNone) {
            const size_t close = known & ~kLeaf;
            leaf = (known & kLeaf) != 0;
            return close < limit ? close : std::string_view::npos;
        }
        if (p >= limit) return std::string_view::npos;
        if (text_[p] != '(') return p;
        stack_.clear();
        bool comment = false;
        static constexpr stops kStops("{}()");
        const char* const data = text_.data();
        const stop_scan<4> scan(kStops);
        for (size_t i = p; (i = scan.next(data, i, limit)) < limit; ++i) {
            const char c = data[i];
            if (c == '{') {
                comment = true;
            } else if (c == '}') {
                comment = false;
            } else if (!comment && c == '(') {
                // The "(" the new one is inside holds one (kLeaf marks a place with one).
                if (!stack_.empty()) stack_.back() |= kLeaf;
                stack_.push_back(i);
            } else if (!comment && c == ')' && !stack_.empty()) {
                const size_t open = stack_.back() & ~kLeaf;
                const bool holds_none =
                    (stack_.back() & kLeaf) == 0 &&
                    (last_bracket_ == std::string_view::npos || open > last_bracket_);
                if (stack_.size() > 1) known_.set(open, i | (holds_none ? kLeaf : 0));
                stack_.pop_back();
                if (stack_.empty()) leaf = holds_none;
            }
            if (stack_.empty()) return i;
        }
        return std::string_view::npos;
    }

private:
    // The top bit of a place: in the stack, that the "(" holds one; in known_, that it holds
    // none (leaf).
    static constexpr size_t kLeaf = size_t{1} << 63;
    std::string_view text_;
    // The last "[" of the text (npos none).
    size_t last_bracket_ = std::string_view::npos;
    // The ")" of each nested "(" matched so far: as many entries as there are, not a place for
    // every character of the text.
    position_map known_;
    std::vector<size_t> stack_;
};

// The part [b, e) of text without the blanks at its ends, as bounds.
void trim_bounds(std::string_view text, size_t& b, size_t& e) {
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
}

constexpr std::string_view kHeadOpen = "$[pgnline:";
constexpr std::string_view kHeadClose = "]$ ";
constexpr size_t kHeadSize = kHeadOpen.size() + 4 + kHeadClose.size();

// The two digits of each number below 100.
struct two_digits {
    constexpr two_digits() {
        for (int n = 0; n < 100; ++n) {
            at[2 * n] = static_cast<char>('0' + n / 10);
            at[2 * n + 1] = static_cast<char>('0' + n % 10);
        }
    }
    char at[200] = {};
};
inline constexpr two_digits kTwoDigits;

// "$[pgnline:N]$ ", naming line N, written at w: a variation's text opens with its parent's,
// and its reference in the parent's text is a blank and its own. The end of what was written.
char* put_head(char* w, int32_t line) {
    // The line number in four digits (LineNumber).
    const auto n = static_cast<uint32_t>(line) % 10000;
    std::memcpy(w, kHeadOpen.data(), kHeadOpen.size());
    w += kHeadOpen.size();
    std::memcpy(w, kTwoDigits.at + 2 * (n / 100), 2);
    std::memcpy(w + 2, kTwoDigits.at + 2 * (n % 100), 2);
    std::memcpy(w + 4, kHeadClose.data(), kHeadClose.size());
    return w + 4 + kHeadClose.size();
}

void append_head(std::string& out, int32_t line) {
    char head[kHeadSize];
    put_head(head, line);
    out.append(head, kHeadSize);
}

// The most a variation cut out adds to its parent's text: its reference.
constexpr size_t kReferenceSize = 1 + kHeadSize;

// How a line's text is made once the variations of all lines are found.
enum class made_as : uint8_t { Block, Own, InSource };

// A line as its variations were found (its shape), how its text is made and the source it
// is a part of.
struct found_line : LineShape {
    made_as as = made_as::Block;
    size_t source = 0;
    // Whether its text holds no variation (known from the cut of its parent).
    bool leaf = false;
};

// Where the variations overflowed kMaxLineBuffers: in the text of line `line`, at the cut
// that would have made one more, before the "(" at open; the line's shape so far.
struct overflow_at {
    size_t line = 0;
    size_t open = 0, scanned_end = 0;
};

// A line's text written at w (room enough): its head (a variation's), its text up to each cut
// with the cut's reference after it (the text before each reference trimmed of blanks at
// both ends), then the text [rest, end). The end of what was written.
char* write_line(char* const start, std::string_view source, int32_t parent,
                 std::span<const VariationCut> cuts, size_t rest, size_t end) {
    char* w = start;
    if (parent) w = put_head(w, parent);
    for (const VariationCut& cut : cuts) {
        std::memcpy(w, source.data() + cut.from, cut.open - cut.from);
        w += cut.open - cut.from;
        while (w > start && w[-1] == ' ')
            --w;
        // Only a line without a head can begin with blanks.
        const char* b = start;
        while (b < w && *b == ' ')
            ++b;
        if (b > start) {
            std::memmove(start, b, static_cast<size_t>(w - b));
            w -= b - start;
        }
        *w++ = ' ';
        if (cut.child) w = put_head(w, cut.child);
    }
    std::memcpy(w, source.data() + rest, end - rest);
    return w + (end - rest);
}

// A line's text of its own, given the room it takes.
std::string own_line(std::string_view source, int32_t parent, std::span<const VariationCut> cuts,
                     size_t rest, size_t end, size_t room) {
    std::string out(room, '\0');
    out.resize(
        static_cast<size_t>(write_line(out.data(), source, parent, cuts, rest, end) - out.data()));
    // Room kept for the variations cut out would add up over deep nesting.
    if (out.capacity() > 2 * out.size() + 64) out.shrink_to_fit();
    return out;
}

// A line's buffer in the storage of the source it is a part of: its head and its text, the
// head written in place of what stands before the text (in the room the source has, when
// what stands around the text is as long as the head).
std::string in_source(std::string source, const LineShape& line) {
    source.erase(line.end);
    if (line.parent == 0) {
        source.erase(0, line.rest);
        return source;
    }
    std::string head;
    append_head(head, line.parent);
    source.replace(0, line.rest, head);
    return source;
}

std::span<const VariationCut> cuts_of(const std::vector<VariationCut>& cuts,
                                      const LineShape& line) {
    return std::span<const VariationCut>(cuts.data() + line.first_cut,
                                         line.cut_end - line.first_cut);
}

} // namespace

namespace {

// The variations of every line of sources found, breadth first: found[n] is line n + 1, the
// sources lines 1 to sources.size(). False when they overflow (at overflow: found holds the
// lines up to the one that overflowed, which is not finished).
bool find_lines(std::span<const std::string_view> sources, std::vector<found_line>& found,
                std::vector<VariationCut>& cuts, overflow_at& overflow) {
    // A variation's text is a part of its parent's source until it is cut itself, never a
    // copy.
    std::vector<paren_matcher> matchers;
    matchers.reserve(sources.size());
    // A line for each "(" at most (not all open a variation): room made once rather than
    // grown.
    size_t opens = 0;
    for (const std::string_view source : sources)
        for (const char *at = source.data(), *const stop = at + source.size();
             (at = static_cast<const char*>(std::memchr(at, '(', static_cast<size_t>(stop - at))));
             ++at)
            ++opens;
    const size_t most = static_cast<size_t>(kMaxLineBuffers);
    found.reserve(sources.size() + std::min(opens, most));
    cuts.reserve(cuts.size() + std::min(opens, most));
    // The lines of each source still to cut.
    std::vector<size_t> pending(sources.size(), 1);
    for (size_t i = 0; i < sources.size(); ++i) {
        matchers.emplace_back(sources[i]);
        found_line& f = found.emplace_back();
        f.source = i;
        f.end = sources[i].size();
    }
    for (size_t current = 0; current < found.size(); ++current) {
        // [rest, end): the part still to scan (the line's text, until it is cut); the scan
        // resumes after each cut with both switches off, where the cut left them.
        found_line line = found[current];
        const std::string_view source = sources[line.source];
        paren_matcher& matcher = matchers[line.source];
        line.first_cut = cuts.size();
        size_t rest = line.rest, end = line.end;
        size_t l = line.leaf ? 0 : find_left_paren(source.substr(rest, end - rest));
        --pending[line.source];
        size_t room = (line.parent ? kHeadSize : 0) + 1;
        if (l == 0 && pending[line.source] == 0 && end - rest >= source.size() / 8 * 7) {
            // The last line cut from a source, without variations and most of it (a whole
            // source, or a variation that is one long comment), can be made in its source's
            // storage rather than copied out of it.
            line.as = made_as::InSource;
        }
        for (; l != 0; l = find_left_paren(source.substr(rest, end - rest))) {
            const size_t open = rest + l - 1;
            bool leaf = false;
            const size_t close = matcher.match(open, end, leaf);
            if (close == std::string_view::npos) break;
            size_t inner_begin = open + 1, inner_end = close;
            trim_bounds(source, inner_begin, inner_end);
            const size_t scanned_end = end;
            size_t after = close + 1;
            trim_bounds(source, after, end);
            int32_t child = 0;
            if (inner_begin < inner_end) {
                if (static_cast<int64_t>(found.size()) >= kMaxLineBuffers) {
                    line.cut_end = cuts.size();
                    line.rest = rest;
                    line.room = room;
                    found[current] = line;
                    overflow = {current, open, scanned_end};
                    return false;
                }
                child = static_cast<int32_t>(found.size()) + 1;
                found_line& v = found.emplace_back();
                v.parent = static_cast<int32_t>(current) + 1;
                v.source = line.source;
                v.rest = inner_begin;
                v.end = inner_end;
                v.leaf = leaf;
                ++pending[line.source];
            }
            cuts.push_back({rest, open, child});
            room += open - rest + kReferenceSize;
            rest = after;
        }
        line.cut_end = cuts.size();
        line.rest = rest;
        line.end = end;
        line.room = room + (end - rest);
        // A long line has storage of its own.
        if (line.as != made_as::InSource && line.room >= kOwnedLine) line.as = made_as::Own;
        found[current] = line;
    }
    return true;
}

} // namespace

std::span<const VariationCut> LineShapes::Cuts(const LineShape& line) const {
    return cuts_of(cuts, line);
}

namespace {

// The shapes of a text whose variations begin at open (the first "(" find_left_paren finds,
// 0-based; npos none) and which holds no "[" from there on: there the lines parse the text
// alike at every level (braces and parentheses only), so one scan finds every variation, each
// line's cuts and the line numbers at once. Breadth first is text order within each depth.
bool shape_in_one_scan(std::string_view text, size_t open, LineShapes& shapes) {
    // A "(" with its ")" (npos while open), the text between them without blanks at its ends
    // [begin, end), its depth (1 for a variation of line 1), the variation it is inside (-1
    // none) and its line (0 for a blank reference), in the order of the "(".
    struct paren {
        size_t open, close = std::string_view::npos, begin = 0, end = 0;
        uint32_t depth;
        int32_t inside, line = 0;
    };
    std::vector<paren> parens;
    // The variations with text at each depth.
    std::vector<int32_t> at_depth;
    if (open != std::string_view::npos) {
        std::vector<int32_t> stack;
        bool comment = false;
        static constexpr stops kStops("{}()");
        const stop_scan<4> scan(kStops);
        scan.each(text.data(), open, text.size(), [&](size_t i) {
            const char c = text[i];
            if (switches_comment(c, comment) || comment) {
                return;
            } else if (c == '(') {
                const auto depth = static_cast<uint32_t>(stack.size()) + 1;
                parens.push_back(
                    {i, std::string_view::npos, 0, 0, depth, stack.empty() ? -1 : stack.back()});
                stack.push_back(static_cast<int32_t>(parens.size()) - 1);
            } else if (!stack.empty()) {
                paren& v = parens[static_cast<size_t>(stack.back())];
                stack.pop_back();
                v.close = i;
                v.begin = v.open + 1;
                v.end = i;
                trim_bounds(text, v.begin, v.end);
                if (v.begin == v.end) return;
                if (at_depth.size() <= v.depth) at_depth.resize(v.depth + 1, 0);
                ++at_depth[v.depth];
            }
        });
        // A "(" of line 1 that nothing closes ends its cuts: what follows stays its text.
        if (!stack.empty()) {
            parens.resize(static_cast<size_t>(stack.front()));
            at_depth.assign(at_depth.size(), 0);
            for (const paren& v : parens)
                if (v.begin != v.end) ++at_depth[v.depth];
        }
    }
    // Line numbers breadth first: the next one of each depth.
    int32_t lines = 1;
    for (int32_t& next : at_depth) {
        const int32_t count = next;
        next = lines + 1;
        lines += count;
    }
    if (lines > kMaxLineBuffers) return false;
    // Each line's cuts in a range of their own, in line order: first counted in cut_end.
    shapes.lines.assign(static_cast<size_t>(lines), LineShape{});
    for (paren& v : parens) {
        if (v.begin != v.end) v.line = at_depth[v.depth]++;
        ++shapes.lines[static_cast<size_t>(v.inside < 0 ? 1 : parens[v.inside].line) - 1].cut_end;
    }
    size_t first = 0;
    for (LineShape& line : shapes.lines) {
        line.first_cut = first;
        first += line.cut_end;
        line.cut_end = line.first_cut;
    }
    shapes.cuts.resize(first);
    shapes.lines[0].end = text.size();
    shapes.lines[0].room = 1;
    for (const paren& v : parens) {
        const int32_t parent = v.inside < 0 ? 1 : parens[v.inside].line;
        if (v.line != 0) {
            LineShape& own = shapes.lines[static_cast<size_t>(v.line) - 1];
            own.parent = parent;
            own.rest = v.begin;
            own.end = v.end;
            own.room = kHeadSize + 1;
        }
        // The parent's text not cut yet is [rest, end).
        LineShape& line = shapes.lines[static_cast<size_t>(parent) - 1];
        shapes.cuts[line.cut_end++] = {line.rest, v.open, v.line};
        line.room += v.open - line.rest + kReferenceSize;
        size_t after = v.close + 1;
        trim_bounds(text, after, line.end);
        line.rest = after;
    }
    for (LineShape& line : shapes.lines)
        line.room += line.end - line.rest;
    return true;
}

} // namespace

bool ShapeVariations(std::string_view text, LineShapes& shapes) {
    shapes.cuts.clear();
    const size_t open = find_left_paren(text);
    if (open == 0) return shape_in_one_scan(text, std::string_view::npos, shapes);
    if (!std::memchr(text.data() + open - 1, '[', text.size() - open + 1))
        return shape_in_one_scan(text, open - 1, shapes);
    std::vector<found_line> found;
    overflow_at overflow;
    const bool whole =
        find_lines(std::span<const std::string_view>(&text, 1), found, shapes.cuts, overflow);
    shapes.lines.assign(found.begin(), found.end());
    return whole;
}

std::string WrittenLine(std::string_view text, const LineShapes& shapes, size_t n) {
    const LineShape& line = shapes.lines[n];
    return own_line(text, line.parent, shapes.Cuts(line), line.rest, line.end, line.room);
}

bool FlattenVariations(std::vector<std::string> sources, std::string& block,
                       std::vector<LineText>& texts) {
    std::vector<std::string_view> views(sources.begin(), sources.end());
    std::vector<found_line> found;
    std::vector<VariationCut> cuts;
    overflow_at overflow;
    const bool whole = find_lines(views, found, cuts, overflow);
    // The text of the line that the variations overflowed, when they did.
    std::string overflowed;
    if (!whole) {
        const found_line& f = found[overflow.line];
        const std::string_view source = views[f.source];
        overflowed = own_line(source, f.parent, cuts_of(cuts, f), f.rest, overflow.open,
                              f.room + overflow.open - f.rest);
        common::TrimBlanksInPlace(overflowed);
        overflowed.append(source, f.rest, overflow.scanned_end - f.rest);
    }
    // The lines written: all, or those before the one that overflowed (the lines found after
    // it stay empty).
    const size_t made = whole ? found.size() : overflow.line;
    texts.clear();
    texts.resize(found.size());
    size_t room = 0;
    for (size_t n = 0; n < made; ++n)
        if (found[n].as == made_as::Block) room += found[n].room;
    block.assign(room, '\0');
    char* w = block.data();
    std::vector<std::pair<size_t, size_t>> parts(made);
    for (size_t n = 0; n < made; ++n) {
        const found_line& f = found[n];
        if (f.as != made_as::Block) continue;
        char* const start = w;
        w = write_line(start, views[f.source], f.parent, cuts_of(cuts, f), f.rest, f.end);
        parts[n] = {static_cast<size_t>(start - block.data()), static_cast<size_t>(w - start)};
    }
    block.resize(static_cast<size_t>(w - block.data()));
    for (size_t n = 0; n < made; ++n) {
        const found_line& f = found[n];
        LineText& text = texts[n];
        if (f.as == made_as::Block) {
            text.part = std::string_view(block).substr(parts[n].first, parts[n].second);
        } else if (f.as == made_as::Own) {
            text.owned = true;
            text.own = own_line(views[f.source], f.parent, cuts_of(cuts, f), f.rest, f.end, f.room);
        }
    }
    // The sources go last: no line is written from them any more.
    for (size_t n = 0; n < made; ++n) {
        if (found[n].as != made_as::InSource) continue;
        texts[n].owned = true;
        texts[n].own = in_source(std::move(sources[found[n].source]), found[n]);
    }
    if (!whole) {
        texts[made].owned = true;
        texts[made].own = std::move(overflowed);
    }
    return whole;
}

bool FlattenVariations(std::vector<std::string>& buffers) {
    std::string block;
    std::vector<LineText> texts;
    const bool whole = FlattenVariations(std::move(buffers), block, texts);
    buffers.clear();
    buffers.reserve(texts.size());
    for (LineText& text : texts)
        buffers.push_back(text.owned ? std::move(text.own) : std::string(text.part));
    return whole;
}

} // namespace pgn::pgntext
