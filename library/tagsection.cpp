#include "library/tagsection.h"

namespace library {
namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\0';
}

bool begins_movetext(char c) {
    return (c >= '0' && c <= '9') || c == '{' || c == '(' || c == ';' || c == '*' || c == '%';
}

// The records of one line from "[" at p; false when p begins none.
bool read_records(std::string_view text, size_t p, size_t lineEnd, std::vector<TagRecord>& out) {
    bool any = false;
    while (p < lineEnd && text[p] == '[') {
        size_t nameEnd = p + 1;
        while (nameEnd < lineEnd && !is_space(text[nameEnd]) && text[nameEnd] != '"' &&
               text[nameEnd] != ']')
            ++nameEnd;
        size_t close = text.substr(0, lineEnd).find("\"]", nameEnd);
        if (nameEnd == p + 1 || close == std::string_view::npos) break;
        out.push_back({p, close + 2, std::string(text.substr(p + 1, nameEnd - p - 1))});
        any = true;
        p = close + 2;
        while (p < lineEnd && is_space(text[p]))
            ++p;
    }
    return any;
}

} // namespace

std::vector<TagRecord> FindTagRecords(std::string_view text) {
    std::vector<TagRecord> records;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lineEnd = text.find_first_of("\r\n", pos);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        size_t next = lineEnd;
        if (next < text.size() && text[next] == '\r') ++next;
        if (next < text.size() && text[next] == '\n') ++next;
        size_t first = pos;
        while (first < lineEnd && is_space(text[first]))
            ++first;
        if (first < lineEnd) {
            size_t bracket = records.empty() ? text.find('[', first) : first;
            std::string_view prefix = text.substr(first, std::min(bracket, lineEnd) - first);
            bool clean = prefix.find_first_of("{\";") == std::string_view::npos;
            size_t before = records.size();
            if (bracket < lineEnd && clean && !(prefix.size() && begins_movetext(prefix[0])))
                read_records(text, bracket, lineEnd, records);
            if (records.size() == before) {
                if (!records.empty() || begins_movetext(text[first])) break;
            } else if (records.back().End < lineEnd) {
                size_t rest = records.back().End;
                while (rest < lineEnd && is_space(text[rest]))
                    ++rest;
                if (rest < lineEnd) break; // movetext after the tags on this line
            }
        }
        pos = next;
    }
    return records;
}

} // namespace library
