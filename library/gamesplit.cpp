#include "library/gamesplit.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

namespace library {
namespace {

std::atomic<uint64_t> g_split_characters{0};

bool continues_tag_name(char c) {
    auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || c == '_' ||
           c == '+' || c == '#' || c == '=' || c == ':' || c == '-';
}

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether the "[" at p begins a tag named Event (ASCII letters compared in upper case).
bool is_event_tag(std::string_view t, size_t p) {
    static constexpr char kEvent[] = "EVENT";
    if (t.size() - p < 6) return false;
    for (int i = 0; i < 5; ++i)
        if ((t[p + 1 + i] & ~0x20) != kEvent[i]) return false;
    return t.size() - p == 6 || !continues_tag_name(t[p + 6]);
}

constexpr bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}
constexpr bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\0';
}
constexpr bool ends_token(char c) {
    return is_blank(c) || is_line_end(c) || c == '{' || c == ';' || c == '[' || c == '(' ||
           c == ')';
}

// Character classes of the scan, one table look-up each.
enum : uint8_t {
    kEndsToken = 1,    // ends a movetext token
    kStopsComment = 2, // ends a run of comment text: its close, a tag's bracket, a line end
    kStopsTag = 4,     // ends a run of tag text: a quote, an escape, a bracket, a line end
    kBlank = 8,        // a blank between movetext tokens
    kBeginsToken = 16, // begins a movetext token of more than its first character
};
constexpr std::array<uint8_t, 256> kClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const char ch = char(c);
        uint8_t k = 0;
        if (ends_token(ch)) k |= kEndsToken;
        if (ch == '}' || ch == '[' || is_line_end(ch)) k |= kStopsComment;
        if (ch == '"' || ch == '\\' || ch == ']' || ch == '[' || is_line_end(ch)) k |= kStopsTag;
        if (is_blank(ch)) k |= kBlank;
        if (!ends_token(ch) && ch != '}' && ch != '"') k |= kBeginsToken;
        classes[size_t(c)] = k;
    }
    return classes;
}();

bool has_class(char c, uint8_t k) {
    return (kClasses[static_cast<unsigned char>(c)] & k) != 0;
}

// The first position from k on whose character is of the class, or the end.
size_t skip_to(std::string_view t, size_t k, uint8_t cls) {
    const size_t n = t.size();
    while (k < n && !has_class(t[k], cls))
        ++k;
    return k;
}

bool is_result(std::string_view token) {
    return token == "*" || token == "1-0" || token == "0-1" || token == "1/2-1/2";
}

} // namespace

uint64_t SplitCharacters() {
    return g_split_characters.load(std::memory_order_relaxed);
}

GameSplit SplitGames(std::string_view t) {
    g_split_characters.fetch_add(t.size(), std::memory_order_relaxed);
    GameSplit split;
    std::vector<size_t>& starts = split.Starts;
    const size_t n = t.size();
    bool comment = false;     // inside a brace comment
    bool moves = false;       // the game has movetext
    bool result_last = false; // its last movetext was a result
    bool blank_since = false; // a blank line followed its last movetext
    // The game was begun at a tag line and has reached neither movetext nor its Event tag.
    bool in_first_tags = false;
    // Where a comment line after a game's movetext began, before any further movetext: a
    // game begun at a tag line after it begins with that comment.
    size_t comment_line = std::string_view::npos;
    // The first game begins at 0, whatever stands before its first tag.
    const auto start_at = [&](size_t p, bool marked) {
        starts.push_back(starts.empty() ? 0 : std::min(p, comment_line));
        split.Marked = split.Marked || marked;
        moves = result_last = blank_since = false;
        comment_line = std::string_view::npos;
    };
    size_t i = 0;
    while (i < n) {
        size_t k = i;
        while (k < n && is_blank(t[k]))
            ++k;
        if (!comment) {
            if (k == i && k < n && t[k] == '%') {
                // An escape line: passed over.
                while (k < n && !is_line_end(t[k]))
                    ++k;
            } else if (k == n || is_line_end(t[k])) {
                if (moves) blank_since = true;
            } else if (t[k] == '[' && k + 1 < n && is_letter(t[k + 1]) &&
                       (starts.empty() || (moves && (result_last || blank_since)))) {
                start_at(k, !starts.empty());
                in_first_tags = true;
            } else if ((t[k] == '{' || t[k] == ';') && moves && (result_last || blank_since) &&
                       comment_line == std::string_view::npos) {
                comment_line = i;
            }
        }
        // The rest of the line.
        bool in_tag = false, quoted = false;
        while (k < n && !is_line_end(t[k])) {
            // Runs of comment or tag text hold nothing the scan looks at.
            if (comment || in_tag) {
                k = skip_to(t, k, comment ? kStopsComment : kStopsTag);
                if (k == n || is_line_end(t[k])) break;
            } else if (has_class(t[k], kBlank)) {
                ++k;
                continue;
            } else if (has_class(t[k], kBeginsToken)) {
                const size_t e = skip_to(t, k + 1, kEndsToken);
                moves = true;
                comment_line = std::string_view::npos;
                in_first_tags = false;
                blank_since = false;
                result_last = is_result(t.substr(k, e - k));
                k = e;
                continue;
            }
            const char c = t[k];
            if (c == '[' && is_event_tag(t, k)) {
                // The tag section of a game begun at another tag holds its Event tag.
                if (!in_first_tags) start_at(k, true);
                split.Marked = true;
                in_first_tags = false;
            }
            if (comment) {
                if (c == '}') comment = false;
                ++k;
            } else if (in_tag) {
                if (quoted && c == '\\' && k + 1 < n && !is_line_end(t[k + 1]))
                    ++k;
                else if (c == '"')
                    quoted = !quoted;
                else if (c == ']' && !quoted)
                    in_tag = false;
                ++k;
            } else if (c == '[') {
                in_tag = true;
                quoted = false;
                ++k;
            } else if (c == '{') {
                comment = true;
                ++k;
            } else if (c == ';') {
                while (k < n && !is_line_end(t[k]))
                    ++k;
            } else if (is_blank(c) || c == '}' || c == '"') {
                ++k;
            } else {
                size_t e = k + 1;
                if (c != '(' && c != ')') e = skip_to(t, e, kEndsToken);
                moves = true;
                comment_line = std::string_view::npos;
                in_first_tags = false;
                blank_since = false;
                result_last = is_result(t.substr(k, e - k));
                k = e;
            }
        }
        // The line end.
        if (k < n && t[k] == '\r') ++k;
        if (k < n && t[k] == '\n') ++k;
        i = k;
    }
    return split;
}

} // namespace library
