/*
 * Walks the head of a game line by line and collects its tag pairs, leaving it to the pgn reader
 * to say where each pair ends. FindTagRecords picks the place on a line where tags may begin, and
 * read_records takes the run of pairs from there. Whether a record has been found yet steers the
 * walk: before the first one other text may be passed over, after it the first non-blank line that
 * adds none ends the walk.
 */
#include "library/tagsection.h"

#include "pgn/tagpair.h"

namespace library {
namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\0';
}

bool begins_movetext(char c) {
    return (c >= '0' && c <= '9') || c == '{' || c == '(' || c == ';' || c == '*' || c == '%';
}

// The records of one line from "[" at p, each a pair closed on the line as the loads read it;
// false when p begins none.
bool read_records(pgn::tagpair::Reader& reader, std::string_view text, size_t p, size_t lineEnd,
                  std::vector<TagRecord>& out) {
    bool any = false;
    while (p < lineEnd && text[p] == '[') {
        const pgn::tagpair::Pair pair = reader.At(p);
        // A pair that runs past the line end is refused; the pairs read before it on the line stay
        // in out.
        if (pair.name_begin != p + 1 || pair.name_end == pair.name_begin ||
            pair.form != pgn::tagpair::Form::Closed || pair.end > lineEnd)
            break;
        out.push_back({p, pair.end, std::string(text.substr(p + 1, pair.name_end - p - 1))});
        any = true;
        p = pair.end;
        while (p < lineEnd && is_space(text[p]))
            ++p;
    }
    return any;
}

} // namespace

std::vector<TagRecord> FindTagRecords(std::string_view text) {
    std::vector<TagRecord> records;
    pgn::tagpair::Reader reader(text);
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
        // Comments before the first tag line are passed over, as the loads pass them over.
        if (records.empty() && first < lineEnd && (text[first] == '{' || text[first] == ';')) {
            // A brace comment may close in mid-line, so the walk resumes right behind it and still
            // finds tags there. One that never closes ends the walk with no records.
            const size_t close = text[first] == '{' ? text.find('}', first) : lineEnd;
            if (close == std::string_view::npos) break;
            pos = text[first] == '{' ? close + 1 : next;
            continue;
        }
        if (first < lineEnd) {
            // Before the first record a title may precede the bracket: in Title [Event "x"] the
            // prefix "Title " passes. Later the prefix is empty, so the line itself must begin
            // with the bracket.
            size_t bracket = records.empty() ? text.find('[', first) : first;
            std::string_view prefix = text.substr(first, std::min(bracket, lineEnd) - first);
            bool clean = prefix.find_first_of("{\";") == std::string_view::npos;
            size_t before = records.size();
            if (bracket < lineEnd && clean && !(prefix.size() && begins_movetext(prefix[0])))
                read_records(reader, text, bracket, lineEnd, records);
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
