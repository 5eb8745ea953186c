#include "pgn/pgntext.h"

#include "common/bgenutil.h"
#include "common/blanks.h"

namespace pgn::pgntext {

namespace {

bool is_line_end(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}
bool is_edge(char c) {
    return c == ' ' || is_line_end(c);
}

std::string_view trim_view(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

} // namespace

std::string trimmed_pgn_buffer(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    size_t b = 0, e = text.size();
    while (b < e && is_edge(text[b]))
        ++b;
    while (e > b && is_edge(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

void trim_front_and_back(std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && is_edge(text[b]))
        ++b;
    while (e > b && is_edge(text[e - 1]))
        --e;
    text = text.substr(b, e - b);
}

int32_t file_type(const std::string& text, bool viewer) {
    std::string s = common::TrimBlanks(text);
    trim_front_and_back(s);
    size_t last = s.rfind("\"]");
    if (last != std::string::npos) s.erase(0, last + 2);
    trim_front_and_back(s);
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
    int64_t opened = 0, closed = 0;
    bool quote_on_line = false; // a double quote or "[" since the last line end
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        char c = text[i];
        if (c == ';' && opened == closed && !quote_on_line) {
            out += '{';
            ++opened;
            ++i;
            while (i < n && !is_line_end(text[i])) {
                char d = text[i++];
                if (d == '}')
                    d = ' ';
                else if (d == '{')
                    ++opened;
                out += d;
            }
            out += '}';
            ++closed;
            continue; // the line end, if any, is copied next
        }
        if (c == '{')
            ++opened;
        else if (c == '}')
            ++closed;
        if (is_line_end(c))
            quote_on_line = false;
        else if (c == '"' || c == '[')
            quote_on_line = true;
        out += c;
        ++i;
    }
    text = std::move(out);
}

void blank_newlines(std::string& text) {
    // Inside a brace comment a CR LF is one break, written where a long comment was broken
    // at a blank: it reads back as that one blank.
    std::string out;
    out.reserve(text.size());
    bool comment = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{')
            comment = true;
        else if (c == '}')
            comment = false;
        if (comment && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += is_line_end(c) ? ' ' : c;
    }
    text = common::TrimBlanks(out);
}

void tabs_to_blanks(std::string& text) {
    for (char& c : text)
        if (c == '\t') c = ' ';
}

int32_t prepare_pgn_buffer(std::string& text, int32_t& fileType, bool viewer) {
    if (text.empty()) return 2;
    fileType = file_type(text, viewer);
    text += "\r\n";
    comments_semicolon(text);
    blank_newlines(text);
    tabs_to_blanks(text);
    text = common::TrimBlanks(text);
    return text.empty() ? 2 : 0;
}

std::string LineNumber(int32_t n) {
    std::string s = "0000" + std::to_string(n);
    return s.substr(s.size() - 4);
}

size_t find_left_paren(std::string_view text, size_t from) {
    bool comment = false, tag = false, quoted = false;
    for (size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (tag) {
            // Inside a tag pair only its quoted value and its closing bracket count.
            if (c == '\\' && quoted && i + 1 < text.size())
                ++i;
            else if (c == '"')
                quoted = !quoted;
            else if (c == ']' && !quoted)
                tag = false;
            continue;
        }
        if (c == '{')
            comment = true;
        else if (c == '}')
            comment = false;
        else if (comment)
            continue;
        else if (c == '[')
            tag = true, quoted = false;
        else if (c == '(')
            return i + 1;
    }
    return 0;
}

size_t matching_right_paren(std::string_view text, size_t start) {
    bool comment = false;
    int64_t opened = 0, closed = 0;
    for (size_t i = start - 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{')
            comment = true;
        else if (c == '}')
            comment = false;
        else if (!comment && c == '(')
            ++opened;
        else if (!comment && c == ')')
            ++closed;
        if (opened == closed) return i + 1;
    }
    return 0;
}

bool FlattenVariations(std::vector<std::string>& buffers) {
    for (size_t current = 0; current < buffers.size(); ++current) {
        // out: the part already scanned and cut, rest: the part still to scan; the scan
        // resumes after each cut with both switches off, where the cut left them.
        std::string source = std::move(buffers[current]);
        std::string out;
        std::string_view rest(source);
        while (true) {
            size_t l = find_left_paren(rest);
            size_t r = l ? matching_right_paren(rest, l) : 0;
            if (l == 0 || r == 0) break;
            std::string_view inner = trim_view(rest.substr(l, r - l - 1));
            out += rest.substr(0, l - 1);
            size_t b = out.find_first_not_of(' ');
            if (b == std::string::npos)
                out.clear();
            else {
                out.erase(out.find_last_not_of(' ') + 1);
                if (b > 0) out.erase(0, b);
            }
            std::string_view after = trim_view(rest.substr(r));
            if (!inner.empty()) {
                if (static_cast<int64_t>(buffers.size()) >= kMaxLineBuffers) {
                    out += rest;
                    buffers[current] = std::move(out);
                    return false;
                }
                int32_t child = static_cast<int32_t>(buffers.size()) + 1;
                out += " $[pgnline:" + LineNumber(child) + "]$ ";
                std::string head =
                    "$[pgnline:" + LineNumber(static_cast<int32_t>(current) + 1) + "]$ ";
                buffers.push_back(head + std::string(inner));
            } else {
                out += ' ';
            }
            rest = after;
        }
        out += rest;
        buffers[current] = std::move(out);
    }
    return true;
}

} // namespace pgn::pgntext
