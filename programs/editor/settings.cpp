#include "programs/editor/settings.h"

#include "common/bgenutil.h"
#include "kernel/vbruntime.h"

#include <cctype>
#include <cmath>

namespace editor {
namespace {

// Whether the text starts with a number (blanks, a sign, digits or a point).
bool has_number(const std::string& t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (i < t.size() && t[i] == '.') ++i;
    return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

double read_number(const std::string& section, const std::string& key, double def) {
    std::string t = BGenUtil::Trim(BGenUtil::IniRead(section, key, ""));
    if (!has_number(t)) return def;
    double v = kernel::vb::Val(t);
    return std::isfinite(v) ? v : def;
}

} // namespace

int32_t ReadLong(const std::string& section, const std::string& key, int32_t def) {
    double v = read_number(section, key, def);
    if (std::fabs(v) > 2147483647.0) return def;
    return kernel::vb::CLng(v);
}

float ReadSingle(const std::string& section, const std::string& key, float def) {
    double v = read_number(section, key, def);
    return std::fabs(v) > 3.0e38 ? def : float(v);
}

bool ReadBool(const std::string& section, const std::string& key, bool def) {
    std::string t = BGenUtil::Trim(BGenUtil::IniRead(section, key, ""));
    if (kernel::vb::StrCompText(t, "True") == 0) return true;
    if (kernel::vb::StrCompText(t, "False") == 0) return false;
    if (!has_number(t)) return def;
    return kernel::vb::Val(t) != 0;
}

} // namespace editor
