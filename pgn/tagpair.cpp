#include "pgn/tagpair.h"

#include <cstring>

namespace pgn::tagpair {

namespace {

constexpr size_t npos = std::string_view::npos;

bool is_line_end(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool ends_name(char c) {
    return is_blank(c) || is_line_end(c) || c == '"' || c == '[' || c == ']';
}
bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

size_t skip_blanks(std::string_view s, size_t i, size_t end) {
    while (i < end && is_blank(s[i]))
        ++i;
    return i;
}

// The first character from i on that is neither a blank nor a line end.
size_t skip_blanks_and_lines(std::string_view s, size_t i) {
    while (i < s.size() && (is_blank(s[i]) || is_line_end(s[i])))
        ++i;
    return i;
}

// The first quote in [i, end) that no backslash escapes; npos when there is none.
size_t first_quote(std::string_view s, size_t i, size_t end) {
    for (; i < end; ++i) {
        if (s[i] == '\\')
            ++i;
        else if (s[i] == '"')
            return i;
    }
    return npos;
}

} // namespace

size_t Reader::line_end(size_t i) {
    if (i >= line_from_ && i <= line_end_) return line_end_;
    size_t k = i;
    while (k < text_.size() && !is_line_end(text_[k]))
        ++k;
    line_from_ = i;
    line_end_ = k;
    return k;
}

size_t Reader::last_bracket(size_t i) {
    const size_t end = line_end(i);
    if (!(bracket_end_ == end && i >= bracket_from_)) {
        bracket_from_ = i;
        bracket_end_ = end;
        const void* hit = i < end ? ::memrchr(text_.data() + i, ']', end - i) : nullptr;
        bracket_ = hit ? static_cast<size_t>(static_cast<const char*>(hit) - text_.data()) : npos;
    }
    return bracket_ != npos && bracket_ >= i ? bracket_ : npos;
}

// A closing quote: one that no backslash escapes and that blanks and then "]", or a next pair
// on the line, follow. Where a quote stands escaped or not depends only on the backslashes
// right before it, so an answer holds for every later query up to it.
size_t Reader::close_from(size_t i) {
    const size_t end = line_end(i);
    if (i >= close_from_ && close_line_end_ == end && (close_ == npos ? i <= end : i <= close_))
        return close_;
    close_from_ = i;
    close_line_end_ = end;
    close_ = npos;
    for (size_t k = i; k < end; ++k) {
        const char c = text_[k];
        if (c == '\\') {
            ++k;
            continue;
        }
        if (c != '"') continue;
        const size_t next = skip_blanks(text_, k + 1, end);
        if (next < end && (text_[next] == ']' ||
                           (text_[next] == '[' && next + 1 < end && is_letter(text_[next + 1])))) {
            close_ = k;
            break;
        }
    }
    return close_;
}

Pair Reader::At(size_t i) {
    const std::string_view s = text_;
    Pair p;
    const size_t own_end = line_end(i);
    p.name_begin = skip_blanks(s, i + 1, own_end);
    p.name_end = p.name_begin;
    while (p.name_end < own_end && !ends_name(s[p.name_end]))
        ++p.name_end;
    // The quote that opens the value: on the pair's line, or on a later one when only blanks
    // and line ends stand between.
    size_t q = skip_blanks(s, p.name_end, own_end);
    if (q == own_end) q = skip_blanks_and_lines(s, q);
    if (q >= s.size() || s[q] != '"') {
        // No value: the pair is dropped up to the next "[" on its line or its line end.
        p.form = Form::NoValue;
        const void* next =
            i + 1 < own_end ? std::memchr(s.data() + i + 1, '[', own_end - i - 1) : nullptr;
        p.end = next ? static_cast<size_t>(static_cast<const char*>(next) - s.data()) : own_end;
        return p;
    }
    p.quote = q;
    p.value_begin = q + 1;
    const size_t end = line_end(q);
    const size_t close = close_from(q + 1);
    if (close != npos) {
        p.value_end = close;
        const size_t next = skip_blanks(s, close + 1, end);
        if (s[next] == ']') {
            p.form = Form::Closed;
            p.end = next + 1;
            p.as_written = next == close + 1 && !NeedsEscapes(s.substr(q + 1, close - q - 1));
        } else {
            // The next pair follows the value on its line: this one lacks its "]".
            p.form = Form::Open;
            p.end = next;
        }
        return p;
    }
    // The closing quote at the line end and the "]" on a later line.
    size_t last = end;
    while (last > q + 1 && is_blank(s[last - 1]))
        --last;
    if (last > q + 1 && s[last - 1] == '"') {
        const size_t bracket = skip_blanks_and_lines(s, end);
        if (bracket < s.size() && s[bracket] == ']' && first_quote(s, q + 1, last) == last - 1) {
            p.form = Form::Closed;
            p.value_end = last - 1;
            p.end = bracket + 1;
            return p;
        }
    }
    if (const size_t bracket = last_bracket(q + 1); bracket != npos) {
        // Only the closing quote is missing: the value reads up to the "]" that ends the line,
        // or else the first one after it. A quote before that "]" stood for the closing one.
        size_t b = bracket;
        if (skip_blanks(s, bracket + 1, end) != end)
            b = static_cast<size_t>(
                static_cast<const char*>(std::memchr(s.data() + q + 1, ']', bracket - q)) -
                s.data());
        size_t v = b;
        while (v > q + 1 && is_blank(s[v - 1]))
            --v;
        if (v > q + 1 && s[v - 1] == '"') --v;
        p.form = Form::Closed;
        p.value_end = v;
        p.end = b + 1;
        return p;
    }
    // Open: the value is closed at its first quote (what follows on the line, up to a next
    // pair, is dropped), or else at its line end.
    p.form = Form::Open;
    if (const size_t quote = first_quote(s, q + 1, end); quote != npos) {
        p.value_end = quote;
        const void* next = std::memchr(s.data() + quote, '[', end - quote);
        p.end = next ? static_cast<size_t>(static_cast<const char*>(next) - s.data()) : end;
    } else {
        p.value_end = end;
        p.end = end;
    }
    return p;
}

bool NeedsEscapes(std::string_view value) {
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"') return true;
        if (value[i] == '\\') {
            if (i + 1 == value.size()) return true;
            ++i;
        }
    }
    return false;
}

std::string Escaped(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 8);
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\') {
            out += c;
            if (i + 1 == value.size())
                out += '\\';
            else if (value[i + 1] == '\\' || value[i + 1] == '"')
                out += value[++i];
        } else {
            if (c == '"') out += '\\';
            out += c;
        }
    }
    return out;
}

} // namespace pgn::tagpair
