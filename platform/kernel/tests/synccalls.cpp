/*
 * Steps in front of the C library's fsync, fdatasync, rename and linkat, passes the calls on and
 * notes them in one list shared by the process. A living SyncCalls object switches the list on;
 * Missing then searches it for the order that makes a save durable.
 */
#include "kernel/tests/synccalls.h"

#include "kernel/file_replace.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <mutex>

namespace {

std::mutex g_mutex;
// Null while nobody records. The constructor sets this pointer and the destructor frees the list,
// so one SyncCalls may live at a time.
std::vector<std::string>* g_calls = nullptr;

// RTLD_NEXT looks past this program's own definition; calling the plain name would end up in the
// wrapper again.
template <typename F> F next_function(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

std::string fd_path(int fd) {
    char buffer[PATH_MAX];
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = readlink(link.c_str(), buffer, sizeof buffer - 1);
    // readlink adds no terminator, so the length has to come from n.
    return n < 0 ? std::string() : std::string(buffer, size_t(n));
}

// The path with its folder resolved (the file itself may be a link, or not be there yet).
std::string absolute(const char* path) {
    if (!path) return {};
    std::string p = path;
    if (p[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd)) p = std::string(cwd) + "/" + p;
    }
    return kernel::ResolvedPath(kernel::FolderOf(p)) + "/" + p.substr(p.rfind('/') + 1);
}

void record(const std::string& call) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_calls) g_calls->push_back(call);
}

void record_sync(int fd) {
    if (!g_calls) return;
    struct stat st {};
    bool folder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    record((folder ? "fsync-folder " : "fsync-file ") + fd_path(fd));
}

bool starts_with(const std::string& s, const std::string& lead) {
    return s.compare(0, lead.size(), lead) == 0;
}

} // namespace

extern "C" {

int fsync(int fd) {
    static auto next = next_function<int (*)(int)>("fsync");
    record_sync(fd);
    return next(fd);
}

int fdatasync(int fd) {
    static auto next = next_function<int (*)(int)>("fdatasync");
    record_sync(fd);
    return next(fd);
}

int rename(const char* from, const char* to) {
    static auto next = next_function<int (*)(const char*, const char*)>("rename");
    // The text is made before the call but noted after it, so a rename that failed does not appear
    // in the list.
    std::string call = g_calls ? "rename " + absolute(from) + " " + absolute(to) : "";
    int result = next(from, to);
    if (result == 0 && !call.empty()) record(call);
    return result;
}

int linkat(int fromdir, const char* from, int todir, const char* to, int flags) {
    static auto next = next_function<int (*)(int, const char*, int, const char*, int)>("linkat");
    int result = next(fromdir, from, todir, to, flags);
    if (result == 0 && g_calls) record("link " + std::string(from) + " " + absolute(to));
    return result;
}

} // extern "C"

namespace kernel::test {

SyncCalls::SyncCalls() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls = new std::vector<std::string>;
}

SyncCalls::~SyncCalls() {
    std::lock_guard<std::mutex> lock(g_mutex);
    delete g_calls;
    g_calls = nullptr;
}

std::vector<std::string> SyncCalls::Calls() const {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_calls ? *g_calls : std::vector<std::string>();
}

std::string SyncCalls::Missing(const std::string& target) const {
    std::string file = absolute(target.c_str());
    std::string folder = FolderOf(file);
    std::vector<std::string> calls = Calls();
    // The list's size stands for "not found". The loop runs on after a match, so the last rename
    // or link onto the target counts.
    size_t placed = calls.size();
    for (size_t i = 0; i < calls.size(); ++i)
        if ((starts_with(calls[i], "rename ") || starts_with(calls[i], "link ")) &&
            calls[i].size() > file.size() &&
            calls[i].compare(calls[i].size() - file.size() - 1, std::string::npos, " " + file) == 0)
            placed = i;
    if (placed == calls.size()) return "no rename onto " + file;
    bool synced = false;
    // The temporary file's name is unknown here, so a sync of any file below the folder will do.
    for (size_t i = 0; i < placed; ++i)
        synced = synced || starts_with(calls[i], "fsync-file " + folder + "/");
    if (!synced) return "no file of " + folder + " synced before the rename";
    // Begins after the rename: a folder synced earlier does not yet hold the new entry.
    for (size_t i = placed + 1; i < calls.size(); ++i)
        if (calls[i] == "fsync-folder " + folder) return "";
    return "no sync of " + folder + " after the rename";
}

} // namespace kernel::test
