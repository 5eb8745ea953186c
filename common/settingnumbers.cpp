/*
 * Turns setting texts into numbers and Booleans, giving the caller's default where the text does
 * not serve. SettingNumber does the parsing for the other conversions, which add their own range
 * or word checks. The IniRead functions fetch the text and pass it to the matching conversion.
 */
#include "common/settingnumbers.h"

#include "common/bgenutil.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"

#include <cctype>
#include <cmath>

namespace BGenUtil {

std::optional<double> SettingNumber(const std::string& text) {
    const std::string t = Trim(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (i < t.size() && t[i] == '.') ++i;
    // Val gives 0 for a word as well as for "0", so the digit is checked first: "-.5" passes, "."
    // and "abc" do not.
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
    try {
        // A number beyond a double's range (1e309) overflows in Val, and one far below zero
        // fits no count or size: out of every range.
        const double v = kernel::vb::Val(t);
        if (!std::isfinite(v) || v < kLowestSettingNumber) return std::nullopt;
        return v;
    } catch (const kernel::RuntimeError&) {
        return std::nullopt;
    }
}

int32_t SettingLong(const std::string& text, int32_t def, int32_t low, int32_t high) {
    const std::optional<double> v = SettingNumber(text);
    // Rounded as CLng rounds, then held to the range.
    if (!v || *v < double(low) - 0.5 || *v > double(high) + 0.5) return def;
    const int32_t n = kernel::vb::CLng(*v);
    // The half unit allowed above can still round out of the range: with low 1, 0.5 rounds to the
    // even 0 and gives the default, while 0.6 becomes 1.
    return n < low || n > high ? def : n;
}

float SettingSingle(const std::string& text, float def, float low, float high) {
    const std::optional<double> v = SettingNumber(text);
    if (!v || *v < low || *v > high) return def;
    return float(*v);
}

bool SettingBool(const std::string& text, bool def) {
    const std::string t = Trim(text);
    if (kernel::vb::StrCompText(t, "True") == 0) return true;
    if (kernel::vb::StrCompText(t, "False") == 0) return false;
    const std::optional<double> v = SettingNumber(t);
    // The number is not rounded first, so "0.4" is true.
    return v ? *v != 0 : def;
}

int32_t IniReadLong(const std::string& section, const std::string& key, int32_t def, int32_t low,
                    int32_t high) {
    // A missing key reads as empty text, which holds no number and so ends as def.
    return SettingLong(IniRead(section, key, ""), def, low, high);
}

float IniReadSingle(const std::string& section, const std::string& key, float def, float low,
                    float high) {
    return SettingSingle(IniRead(section, key, ""), def, low, high);
}

bool IniReadBool(const std::string& section, const std::string& key, bool def) {
    return SettingBool(IniRead(section, key, ""), def);
}

} // namespace BGenUtil
