// The one-decimal text of a ratio, for score columns and score counters.
#pragma once

#include <string>

namespace BGenUtil {

// a / b with one decimal, cut rather than rounded (2 / 3 gives "0.6", -3 / 4 gives "-.7");
// "0.0" when b is not above 0.
std::string RatioText(float a, float b);

} // namespace BGenUtil
