/*
 * Writes indented, time-stamped trace lines to numbered files and passes the first unhandled error
 * to a crash hook. Changing the name, file count or size limit removes trace files and resets the
 * depth, so these are set before Start. Once Start has switched writing on, a line goes through
 * write_trace_line to append_trace_file, which rotates the files when needed.
 */
#include "frame/cdebug.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/appversion.h"
#include "frame/crashlog.h"
#include "kernel/clock.h"

#include <cstdio>
#include <sys/stat.h>

namespace frame {
namespace {
std::string g_component = "PROGRAM";
}

std::function<void(const CrashReport&)> cdebug::ShowCrash;

cdebug::cdebug() : folder_(Globals::AppFolder) {}

void cdebug::SetComponent(const std::string& name) {
    g_component = name;
}

std::string cdebug::VersionString() const {
    return ProgramVersionText();
}

void cdebug::Let_TraceFiles(int16_t n) {
    if (n == trace_files_) return;
    trace_files_ = n;
    reset_trace();
}

void cdebug::Let_TraceSizeKB(int32_t kb) {
    // Widened to 64 bits because 2097152 KB already makes 2147483648 bytes, one more than int32_t
    // holds; such sizes are cut to INT32_MAX.
    int64_t bytes = static_cast<int64_t>(kb) * 1024;
    if (bytes > INT32_MAX) bytes = INT32_MAX;
    if (bytes == size_limit_) return;
    size_limit_ = static_cast<int32_t>(bytes);
    reset_trace();
}

void cdebug::Let_TraceName(const std::string& name) {
    std::string trimmed = BGenUtil::Trim(name);
    if (trimmed == trace_name_) return;
    trace_name_ = trimmed;
    reset_trace();
}

void cdebug::Start() {
    mode_ = Globals::TraceLevel < 1 ? 0 : 3;
}

std::string cdebug::trace_file_path(int16_t n) const {
    return BGenUtil::PathJoin(folder_, trace_name_ + "_" + std::to_string(n) + ".trc");
}

void cdebug::reset_trace() {
    for (int16_t i = 1; i <= 9; ++i)
        std::remove(trace_file_path(i).c_str());
    depth_ = 0;
    busy_ = false;
}

void cdebug::write_trace_line(const std::string& text) {
    if (busy_) return;
    busy_ = true;
    kernel::SystemTime t = kernel::LocalTime();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d ", t.Hour, t.Minute, t.Second);
    if (mode_ == 3) append_trace_file(stamp + std::string(depth_, ' ') + text);
    busy_ = false;
}

void cdebug::append_trace_file(const std::string& line) {
    std::string path = trace_file_path(1);
    struct stat st;
    // The size is checked before the write, so a file can pass the limit by one line before the
    // next line rotates it.
    if (::stat(path.c_str(), &st) == 0 && st.st_size > size_limit_) rotate_trace_files();
    std::FILE* f = std::fopen(path.c_str(), "ab");
    bool ok = f && std::fwrite(line.data(), 1, line.size(), f) == line.size() &&
              std::fwrite("\r\n", 1, 2, f) == 2;
    if (f && std::fclose(f) != 0) ok = false;
    // A trace that cannot be written switches itself off rather than failing the program.
    if (!ok) mode_ = 0;
}

void cdebug::rotate_trace_files() {
    std::remove(trace_file_path(trace_files_).c_str());
    // Runs from the highest number down so that no file is overwritten before it has moved: with 4
    // files, 3 becomes 4, 2 becomes 3 and 1 becomes 2.
    for (int16_t i = trace_files_; i >= 2; --i)
        std::rename(trace_file_path(i - 1).c_str(), trace_file_path(i).c_str());
}

void cdebug::Abend(const std::string& module, const std::string& routine, int32_t location,
                   int32_t errNumber, const std::string& errText) {
    if (reported_) return;
    // Set before the hook runs, so an error reported while the box is open cannot open another.
    reported_ = true;
    CrashReport report{g_component, VersionString(), module, routine, location, errNumber, errText};
    if (ShowCrash) ShowCrash(report);
}

} // namespace frame
