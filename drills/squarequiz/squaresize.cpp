/*
 * Reads, bounds and stores the square size; the bounds apply when it is read, not when it is
 * written.
 */
#include "drills/squarequiz/squaresize.h"

#include "common/bgenutil.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace squarequiz {

int32_t BoundSquareSize(int32_t points) {
    return std::clamp(points, kMinSquareSize, kMaxSquareSize);
}

int32_t ReadSquareSize() {
    std::string text = BGenUtil::Trim(BGenUtil::IniRead("App", "ControlFontSize", ""));
    int32_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number must fill the whole text: "12pt" gives 18, while "100" is read and bounded to 48.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return kDefaultSquareSize;
    return BoundSquareSize(n);
}

void WriteSquareSize(int32_t points) {
    BGenUtil::IniWrite("App", "ControlFontSize", points);
}

} // namespace squarequiz
