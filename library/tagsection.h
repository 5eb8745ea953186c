// The tag lines at the head of one game's text, found leniently: lines may be indented by
// blanks or tabs, and text before the first tag line (a byte-order mark, a title, comments) is
// passed over. The walk ends at the first other line after a tag line, or at a line that begins
// like movetext before any.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace library {

struct TagRecord {
    size_t Open = 0;  // index of its "["
    size_t End = 0;   // index after its closing "]"
    std::string Name; // as written
};

std::vector<TagRecord> FindTagRecords(std::string_view game);

} // namespace library
