#include "drills/framework/drillsettings.h"

#include "common/bgenutil.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"

#include <cmath>
#include <cstdlib>

namespace drills {
namespace {

// The whole text as a number, or false.
bool parse_number(const std::string& text, double& value) {
    std::string t = BGenUtil::Trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    value = std::strtod(t.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

} // namespace

bool BoolFromText(const std::string& text, bool def) {
    if (kernel::vb::EqualsText(BGenUtil::Trim(text), "True")) return true;
    if (kernel::vb::EqualsText(BGenUtil::Trim(text), "False")) return false;
    double v = 0;
    if (!parse_number(text, v)) return def;
    return v != 0;
}

int32_t LongFromText(const std::string& text) {
    double v = 0;
    if (!parse_number(text, v) || std::fabs(v) > 2147483647.0)
        kernel::Raise(13, "drills", "Type mismatch");
    return kernel::vb::CLng(v);
}

bool ReadBool(const std::string& section, const std::string& key, bool def) {
    return BoolFromText(BGenUtil::IniRead(section, key, def), def);
}

int32_t ReadLong(const std::string& section, const std::string& key, int32_t def) {
    return LongFromText(BGenUtil::IniRead(section, key, def));
}

} // namespace drills
