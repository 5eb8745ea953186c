/*
 * Caches the program's version record on first use and builds its text forms from that one copy.
 */
#include "frame/appversion.h"

#include <cstdio>

namespace frame {

const kernel::FileVersion& ProgramVersion() {
    static const kernel::FileVersion version =
        kernel::ProgramVersion().value_or(kernel::FileVersion{});
    return version;
}

std::string ProgramVersionText() {
    const auto& v = ProgramVersion();
    return std::to_string(v.Major) + "." + std::to_string(v.Minor) + ".0." + Revision4(v.Revision);
}

std::string Revision4(uint32_t revision) {
    char buf[16];
    // The remainder is taken before padding: 123456 gives 3456, and 7 gives 0007.
    std::snprintf(buf, sizeof buf, "%04u", revision % 10000);
    return buf;
}

} // namespace frame
