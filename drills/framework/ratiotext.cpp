/*
 * Cuts the runtime's text of the quotient after its first decimal, so nothing is rounded.
 */
#include "drills/framework/ratiotext.h"

#include "kernel/vbruntime.h"

namespace BGenUtil {

std::string RatioText(float a, float b) {
    // The negated test also catches a NaN divisor.
    if (!(b > 0)) return "0.0";
    std::string t = kernel::vb::SingleToText(a / b);
    size_t point = t.find('.');
    if (point == std::string::npos) return t + ".0";
    std::string whole = t.substr(0, point);
    if (whole.empty()) whole = "0";
    std::string decimal = point + 1 < t.size() ? t.substr(point + 1, 1) : "0";
    return whole + "." + decimal;
}

} // namespace BGenUtil
