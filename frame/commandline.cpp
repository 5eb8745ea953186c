/*
 * Turns a command line, or a list of arguments, into a file name, up to three numbers and a move.
 * A lone argument that is not an existing plain file goes through the text parser, while several
 * arguments are taken by position. Both ways read numbers with read_number, and absent parts keep
 * their zero or empty defaults.
 */
#include "frame/commandline.h"

#include "common/bgenutil.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"

#include <cmath>
#include <sys/stat.h>

namespace frame {
namespace {

int32_t read_number(const std::string& text) {
    // A number beyond a double's range overflows in Val: it fits no 32 bits either.
    double v = 0;
    try {
        v = kernel::vb::Val(text);
    } catch (const kernel::RuntimeError&) {
        return 0;
    }
    // A NaN makes both range comparisons false, so isfinite is needed to stop it before CLng.
    if (!std::isfinite(v) || v < -2147483648.5 || v > 2147483647.5) return 0;
    return kernel::vb::CLng(v);
}

} // namespace

CommandLineValues ParseCommandLine(const std::string& commandLine) {
    CommandLineValues values;
    std::string t = BGenUtil::Trim(commandLine);
    if (t.empty() || t[0] != '"') {
        values.File = t;
        return values;
    }
    auto close = t.find('"', 1);
    if (close == std::string::npos) {
        values.File = t.substr(1);
        return values;
    }
    values.File = t.substr(1, close - 1);
    std::string r = t.substr(close + 1);
    if (!r.empty() && r[0] == ',') r.erase(0, 1);
    int32_t* fields[] = {&values.Chapter, &values.Game, &values.GameLine};
    // Each pass takes the text up to the next comma. From 3,7,12,W15 the fields get 3, 7 and 12,
    // and W15 is left for Move. With only 3, the rest is cleared, so Move stays empty.
    for (int32_t* field : fields) {
        if (r.empty()) break;
        auto comma = r.find(',');
        if (comma == std::string::npos) {
            *field = read_number(r);
            r.clear();
        } else {
            *field = read_number(r.substr(0, comma));
            r.erase(0, comma + 1);
        }
    }
    values.Move = r;
    return values;
}

bool IsEmptyFile(const std::string& path) {
    struct stat st {};
    // The plain-file test keeps out folders and devices, which may also report size 0.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

CommandLineValues ParseCommandArguments(const std::vector<std::string>& args) {
    CommandLineValues values;
    if (args.empty()) return values;
    struct stat st {};
    if (args.size() == 1) {
        if (::stat(args[0].c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return ParseCommandLine(args[0]);
        values.File = args[0];
        return values;
    }
    values.File = args[0];
    int32_t* fields[] = {&values.Chapter, &values.Game, &values.GameLine};
    for (size_t i = 1; i < args.size() && i <= 3; ++i)
        *fields[i - 1] = read_number(args[i]);
    if (args.size() > 4) values.Move = args[4];
    return values;
}

} // namespace frame
