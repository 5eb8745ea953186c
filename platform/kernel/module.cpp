/*
 * Finds the paths of the running program and its loaded modules on Linux, and keeps a copy of the
 * program's arguments. The path functions build on ExePath, which reads the /proc link anew at
 * each call. The arguments sit in one vector under a mutex: SetCommandLine replaces its contents,
 * and the two readers return text or copies built under the same lock.
 */
#include "module.h"

#include <climits>
#include <cstdlib>
#include <link.h>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace kernel {
namespace {

std::mutex g_args_mutex;
std::vector<std::string> g_args;

std::string real_path(const char* path) {
    char buf[PATH_MAX];
    if (path && realpath(path, buf)) return buf;
    return path ? path : "";
}

} // namespace

std::string ExePath() {
    std::vector<char> buf(PATH_MAX);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return std::string();
        // readlink cuts a long path without an error and adds no NUL. A result that fills the
        // buffer may therefore be cut, so it is read again with twice the room.
        if (static_cast<size_t>(n) < buf.size())
            return std::string(buf.data(), static_cast<size_t>(n));
        buf.resize(buf.size() * 2);
    }
}

std::string ProgramFolder() {
    std::string exe = ExePath();
    size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return std::string();
    if (slash == 0) return "/";
    return exe.substr(0, slash);
}

std::string ExeName() {
    std::string exe = ExePath();
    // Without a slash, npos + 1 wraps to 0 and the whole text is taken.
    std::string name = exe.substr(exe.rfind('/') + 1);
    size_t dot = name.rfind('.');
    // Only the last extension goes: "a.b.c" gives "a.b". A leading dot starts the name, so ".tool"
    // stays whole.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

std::string ModuleFileName(const void* addressInModule) {
    if (!addressInModule) return ExePath();
    struct Search {
        uintptr_t address = 0;
        bool found = false;
        std::string name;
    } search;
    search.address = reinterpret_cast<uintptr_t>(addressInModule);
    dl_iterate_phdr(
        [](struct dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_LOAD) continue;
                uintptr_t lo = info->dlpi_addr + ph.p_vaddr;
                // The end is exclusive, so an address just past a segment is not counted as part
                // of it.
                if (s->address >= lo && s->address < lo + ph.p_memsz) {
                    s->found = true;
                    s->name = info->dlpi_name ? info->dlpi_name : "";
                    // A nonzero result ends the walk over the modules.
                    return 1;
                }
            }
            return 0;
        },
        &search);
    if (!search.found) return std::string();
    // The main program has no name in the list.
    if (search.name.empty()) return ExePath();
    return real_path(search.name.c_str());
}

void SetCommandLine(int argc, const char* const* argv) {
    std::lock_guard<std::mutex> lock(g_args_mutex);
    g_args.clear();
    for (int i = 1; i < argc && argv; ++i)
        if (argv[i]) g_args.emplace_back(argv[i]);
}

std::vector<std::string> CommandArguments() {
    std::lock_guard<std::mutex> lock(g_args_mutex);
    return g_args;
}

std::string CommandLine() {
    std::lock_guard<std::mutex> lock(g_args_mutex);
    std::string line;
    for (size_t i = 0; i < g_args.size(); ++i) {
        const std::string& a = g_args[i];
        if (i) line += ' ';
        bool blank = a.empty() || a.find_first_of(" \t") != std::string::npos;
        // The arguments "a b", an empty one and "x" become: "a b" "" x
        if (blank && a.find('"') == std::string::npos)
            line += '"' + a + '"';
        else
            line += a;
    }
    return line;
}

} // namespace kernel
