/*
 * Holds one set of board values, filled by InitGlobals, and turns square names into board indexes.
 * Until InitGlobals runs, Get shows the defaults with empty square names.
 */
#include "drills/squarequiz/bstatic.h"

#include "ui/app.h"

#include <cctype>

namespace squarequiz::BStatic {
namespace {

Statics& statics() {
    static Statics s;
    return s;
}

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

} // namespace

const Statics& Get() {
    return statics();
}

void InitGlobals() {
    Statics& s = statics();
    s.TwipsPerPixelX = ui::Screen().TwipsPerPixelX();
    s.TwipsPerPixelY = ui::Screen().TwipsPerPixelY();
    // Files run fastest: i = 29 gives 28 % 8 = 4 and 28 / 8 = 3, so "e4".
    for (int i = 1; i <= 64; ++i)
        s.SquareNames[size_t(i)] = std::string{char('a' + (i - 1) % 8), char('1' + (i - 1) / 8)};
}

int32_t ANSquareIndex(const std::string& name) {
    if (trimmed(name).size() != 2) return -1;
    char file = char(std::tolower(static_cast<unsigned char>(name.front())));
    char last = name.back();
    int32_t rank = std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 0;
    if (file < 'a' || file > 'h') return -1;
    if (rank < 1 || rank > 8) return -1;
    // "E4" gives 4 + 3 * 8 = 28, one less than its place in SquareNames.
    return (file - 'a') + (rank - 1) * 8;
}

} // namespace squarequiz::BStatic
