#include "com/dispatch.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace com {
namespace {

[[noreturn]] void typeMismatch() {
    kernel::Raise(13, "com", "Type mismatch");
}

// Banker's rounding to a Long, as the conversions of the language round.
int32_t roundLong(double d) {
    double r = std::nearbyint(d);
    // The range test is negated so that NaN, which fails both comparisons, also raises the
    // overflow.
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        kernel::Raise(6, "com", "Overflow");
    return int32_t(r);
}

// Spaces may surround the number but nothing else may follow it: " 12 " gives 12, while "12x", a
// blank text and "1e999" (infinite) fail.
bool parseNumber(const std::string& s, double& out) {
    const char* p = s.c_str();
    while (*p == ' ')
        ++p;
    if (!*p) return false;
    char* end = nullptr;
    out = std::strtod(p, &end);
    while (end && *end == ' ')
        ++end;
    return end && *end == '\0' && std::isfinite(out);
}

} // namespace

double ToDouble(const Variant& v) {
    switch (v.index()) {
    case 0:
        return 0;
    case 1:
        // True counts as -1, so ToLong gives -1 for it as well.
        return std::get<bool>(v) ? -1 : 0;
    case 2:
        return std::get<int32_t>(v);
    case 3:
        return std::get<double>(v);
    case 4: {
        double d = 0;
        const auto& s = std::get<std::string>(v);
        if (SameName(s, "True")) return -1;
        if (SameName(s, "False")) return 0;
        if (!parseNumber(s, d)) typeMismatch();
        return d;
    }
    default:
        typeMismatch();
    }
}

int32_t ToLong(const Variant& v) {
    if (auto* l = std::get_if<int32_t>(&v)) return *l;
    return roundLong(ToDouble(v));
}

bool ToBool(const Variant& v) {
    return ToDouble(v) != 0;
}

std::string ToString(const Variant& v) {
    switch (v.index()) {
    case 0:
        return "";
    case 1:
        return std::get<bool>(v) ? "True" : "False";
    case 2:
        return std::to_string(std::get<int32_t>(v));
    case 3: {
        char buf[32];
        // Fifteen digits drop binary noise: 0.1 + 0.2 gives "0.3".
        std::snprintf(buf, sizeof buf, "%.15g", std::get<double>(v));
        return buf;
    }
    case 4:
        return std::get<std::string>(v);
    default:
        typeMismatch();
    }
}

bool SameValue(const Variant& a, const Variant& b) {
    bool an = a.index() == 2 || a.index() == 3, bn = b.index() == 2 || b.index() == 3;
    // Long 2 equals Double 2.0; otherwise the types must match, so True differs from Long -1.
    if (an && bn) return ToDouble(a) == ToDouble(b);
    return a == b;
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

Variant CallByName(Dispatch& object, const std::string& member, std::vector<Variant> args) {
    // args is this function's own copy, so changes made by Invoke do not reach the caller.
    return object.Invoke(member, args);
}

} // namespace com
