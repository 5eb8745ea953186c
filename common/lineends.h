// Line ends of a text: the kind it uses, and the text with every line end made one kind.
#pragma once

#include <string>
#include <string_view>

namespace common {

// The text with each line end (CR LF, LF or a lone CR) made lineEnd.
inline std::string WithLineEnds(std::string_view text, const std::string& lineEnd) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += lineEnd;
    }
    return out;
}

// The line end of a text's first line: LF when it ends with LF alone, else CR LF.
inline std::string LineEndOf(std::string_view text) {
    const size_t at = text.find_first_of("\r\n");
    return at != std::string_view::npos && text[at] == '\n' ? "\n" : "\r\n";
}

} // namespace common
