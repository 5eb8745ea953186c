#include "pgn/doubledparens.h"

#include "pgn/pgnlexer.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace pgn::pgntext {

namespace {

size_t next_nonblank(const std::string& text, size_t i) {
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

// Whether some "(" has another right after it (blanks between): most texts have none, and
// are not scanned further.
bool may_hold_doubled(const std::string& text) {
    const char* const p = text.data();
    const size_t n = text.size();
    for (const char* at = static_cast<const char*>(std::memchr(p, '(', n)); at;) {
        const size_t next = next_nonblank(text, static_cast<size_t>(at - p) + 1);
        if (next < n && p[next] == '(') return true;
        if (next >= n) break;
        at = static_cast<const char*>(std::memchr(p + next, '(', n - next));
    }
    return false;
}

// The pairs of parentheses outside comments and tag pairs, each as the places of its "(" and
// its ")", in the order of the "(".
std::vector<std::pair<size_t, size_t>> paren_pairs(const std::string& text) {
    std::vector<std::pair<size_t, size_t>> pairs;
    std::vector<size_t> open;
    bool comment = false;
    bool no_pair_after = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (comment) {
            comment = c != '}';
        } else if (c == '{') {
            comment = true;
        } else if (c == '[' && !no_pair_after) {
            // A tag pair, through its quote-bracket pair.
            if (const size_t end = pass1::matching_tag_bracket(std::string_view(text).substr(i)))
                i += end - 1;
            else
                no_pair_after = true;
        } else if (c == '(') {
            open.push_back(i);
        } else if (c == ')' && !open.empty()) {
            pairs.emplace_back(open.back(), i);
            open.pop_back();
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

void unwrap_doubled_parens(std::string& text) {
    if (!may_hold_doubled(text)) return;
    const std::vector<std::pair<size_t, size_t>> pairs = paren_pairs(text);
    // The pairs inside a pair follow it, its first one right after it.
    for (size_t k = 0; k + 1 < pairs.size(); ++k) {
        const auto [open, close] = pairs[k];
        // Its variations, one after another, up to its ")" with nothing else between.
        size_t at = next_nonblank(text, open + 1);
        size_t child = k + 1;
        while (child < pairs.size() && pairs[child].first == at && pairs[child].second < close) {
            const size_t child_close = pairs[child].second;
            at = next_nonblank(text, child_close + 1);
            child = static_cast<size_t>(
                std::lower_bound(pairs.begin() + static_cast<std::ptrdiff_t>(child), pairs.end(),
                                 std::pair<size_t, size_t>(child_close, 0)) -
                pairs.begin());
        }
        if (at != close || child == k + 1) continue;
        text[open] = ' ';
        text[close] = ' ';
    }
}

} // namespace pgn::pgntext
