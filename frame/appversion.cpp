#include "frame/appversion.h"

#include "kernel/file_version.h"

#include <cstdio>
#include <unistd.h>

namespace frame {

const AppVersion& ProgramVersion() {
    static const AppVersion version = [] {
        AppVersion v;
        char path[4096];
        ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
        if (n <= 0) return v;
        path[n] = '\0';
        if (auto info = kernel::ReadFileVersion(path)) {
            v.Major = info->Major;
            v.Minor = info->Minor;
            v.Revision = info->Revision;
            v.Title = info->Title;
            v.Copyright = info->Copyright;
        }
        return v;
    }();
    return version;
}

std::string Revision4(uint32_t revision) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04u", revision % 10000);
    return buf;
}

} // namespace frame
