// Sort keys and case folding of the grid's Windows-1252 cell texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// Lower case of a Windows-1252 text (ASCII, the accented capitals and the four capitals
// of 0x8A..0x9F).
std::string FoldCase(std::string_view text);

// The number a text begins with, blanks skipped (0 when it begins with none); isNumber
// tells whether the whole text is that number.
double LeadingNumber(std::string_view text, bool* isNumber = nullptr);

struct SortKey {
    bool Numeric = false;
    double Number = 0;
    std::string Text;
};

SortKey MakeSortKey(const std::string& text, int32_t order);
int CompareSortKeys(const SortKey& a, const SortKey& b);

} // namespace ui
