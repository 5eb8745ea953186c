/*
 * Turns cell texts into sort keys and compares them. MakeSortKey reads a text once, as a number or
 * a string depending on the order, so CompareSortKeys needs no parsing. Direction is not applied
 * here: an ascending order and its descending twin give the same key, and the caller reverses the
 * result.
 */
#include "grid/gridtext.h"

#include "grid/gridmodel.h"

#include <cstdlib>

namespace ui {

std::string FoldCase(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        auto c = static_cast<unsigned char>(ch);
        // 0xD7 is the multiplication sign and has no lower case. 0xC4 becomes 0xE4, and below,
        // 0x8A becomes 0x9A.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c += 0x20;
        else if (c == 0x8A || c == 0x8C || c == 0x8E)
            c += 0x10;
        else if (c == 0x9F)
            c = 0xFF;
        ch = static_cast<char>(c);
    }
    return out;
}

double LeadingNumber(std::string_view text, bool* isNumber) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string_view s = text.substr(i);
    double v = 0;
    // Hexadecimal and exponent forms are not numbers here; strtod would take them.
    size_t j = 0;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    bool digits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9')
        ++j, digits = true;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j, digits = true;
    }
    if (digits) {
        // "12.5abc" gives 12.5 and "1e5" gives 1, neither being a number as a whole. The copy
        // supplies the terminating zero a string_view may lack.
        v = std::strtod(std::string(s.substr(0, j)).c_str(), nullptr);
    } else {
        j = 0;
    }
    if (isNumber) {
        size_t k = j;
        while (k < s.size() && s[k] == ' ')
            ++k;
        *isNumber = digits && k == s.size();
    }
    return v;
}

SortKey MakeSortKey(const std::string& text, int32_t order) {
    SortKey key;
    switch (order) {
    case flexSortNumericAscending:
    case flexSortNumericDescending:
        key.Numeric = true;
        key.Number = LeadingNumber(text);
        break;
    case flexSortGenericAscending:
    case flexSortGenericDescending: {
        bool number = false;
        double v = LeadingNumber(text, &number);
        // "12a" is not wholly a number and sorts among the texts here; a numeric sort takes it as
        // 12.
        if (number) {
            key.Numeric = true;
            key.Number = v;
        } else {
            key.Text = text;
        }
        break;
    }
    case flexSortStringNoCaseAscending:
    case flexSortStringNoCaseDescending:
        key.Text = FoldCase(text);
        break;
    default:
        key.Text = text;
    }
    return key;
}

int CompareSortKeys(const SortKey& a, const SortKey& b) {
    // In a generic sort numbers come before texts.
    if (a.Numeric != b.Numeric) return a.Numeric ? -1 : 1;
    // Equal numbers give 0, which sends the sort on to the next key column.
    if (a.Numeric) return a.Number < b.Number ? -1 : a.Number > b.Number ? 1 : 0;
    // Byte order, unsigned, so that accented letters follow the ASCII ones.
    int c = a.Text.compare(b.Text);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace ui
