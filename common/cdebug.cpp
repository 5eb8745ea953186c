/*
 * Writes indented trace lines to a rotating set of numbered files and reports errors caught by the
 * guard. A line goes from write_trace_line to append_trace_file, which rotates the set when file 1
 * has grown too long; a failure there ends tracing and does not reach the traced procedure. A
 * caught error goes through ReportCaught and DescribeCurrentException to Abend, which tells the
 * host and then shows the box.
 */
#include "common/cdebug.h"

#include "common/blanks.h"
#include "kernel/module.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>

namespace common {
namespace {

// The folder of the library or program this code was linked into.
std::string own_folder() {
    // The address of a function in this code identifies the module, so a library gets its own
    // folder and not that of the program that loaded it.
    std::string file = kernel::ModuleFileName(reinterpret_cast<const void*>(&own_folder));
    return std::filesystem::path(file).parent_path().string();
}

std::string time_of_day() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (!localtime_r(&now, &tm)) return "00:00:00";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

} // namespace

cdebug::cdebug() : folder_(own_folder()) {}

cdebug::cdebug(std::string traceFolder) : folder_(std::move(traceFolder)) {}

const std::string& cdebug::TraceFolder() const {
    // A tracer is never a const object: only the process-wide one finds its folder here.
    if (folder_later_) {
        auto& self = const_cast<cdebug&>(*this);
        // Several threads may ask for the folder first at the same time; call_once lets one set it
        // while the others wait. If own_folder throws, the next call tries again.
        std::call_once(self.folder_found_, [&self] { self.folder_ = own_folder(); });
    }
    return folder_;
}

// Goes through all nine numbers whatever trace_files_ says, so files of a larger earlier set go
// too. A missing file is no error.
void cdebug::reset_trace() {
    for (int16_t n = 1; n <= 9; ++n) {
        std::error_code ec;
        std::filesystem::remove(trace_file_path(n), ec);
    }
    depth_ = 0;
    writing_ = false;
}

void cdebug::Let_TraceFiles(int16_t files) {
    if (files == trace_files_) return;
    trace_files_ = files;
    reset_trace();
}

void cdebug::Let_TraceSizeKB(int32_t kb) {
    // Multiplied in 64 bits so that the range test sees the true product: 2097151 KB fits, 2097152
    // KB gives 2147483648 and raises before anything is changed.
    int64_t bytes = int64_t{kb} * 1024;
    if (bytes > std::numeric_limits<int32_t>::max() || bytes < std::numeric_limits<int32_t>::min())
        kernel::Raise(6, "cdebug", "Overflow");
    if (bytes == size_limit_) return;
    size_limit_ = static_cast<int32_t>(bytes);
    reset_trace();
}

void cdebug::Let_TraceName(const std::string& name) {
    std::string trimmed = TrimBlanks(name);
    if (trimmed == trace_name_) return;
    // The name changes before the reset, so the files deleted are those of the new name; those of
    // the old one stay.
    trace_name_ = trimmed;
    reset_trace();
}

std::string cdebug::path_join(const std::string& folder, const std::string& name) {
    std::string f = TrimBlanks(folder);
    std::string n = TrimBlanks(name);
    if (f.empty()) return n;
    if (f.back() == '/' || f.back() == '\\') return f + n;
    return f + "/" + n;
}

std::string cdebug::trace_file_path(int16_t n) const {
    return path_join(TraceFolder(), trace_name_ + "_" + std::to_string(n) + ".trc");
}

void cdebug::rotate_trace_files() {
    std::error_code ec;
    std::filesystem::remove(trace_file_path(trace_files_), ec);
    // Runs from the highest number down so that each target name is already free. With 4 files: 4
    // is removed, then 3 becomes 4, 2 becomes 3 and 1 becomes 2, which leaves file 1 to be started
    // anew.
    for (int16_t i = trace_files_; i >= 2; --i)
        std::filesystem::rename(trace_file_path(i - 1), trace_file_path(i), ec);
}

void cdebug::append_trace_file(const std::string& line) {
    const std::string first = trace_file_path(1);
    std::error_code ec;
    auto length = std::filesystem::file_size(first, ec);
    if (ec) length = 0;
    // The length is tested before the line is added, so file 1 can end up longer than the limit by
    // its last line.
    if (static_cast<int64_t>(length) > size_limit_) rotate_trace_files();

    bool ok = false;
    if (std::FILE* f = std::fopen(first.c_str(), "ab")) {
        ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
        // Buffered bytes may fail to be written only at the close, so its result counts too.
        // fclose stands first in the condition so that it runs even after a short write.
        ok = (std::fclose(f) == 0) && ok;
    }
    // A trace file that cannot be written stops the tracing, not the caller.
    if (!ok) TraceOn = false;
}

void cdebug::write_trace_line(const std::string& text) {
    // Stops a line that is asked for while this one is still being written. The flag is cleared
    // after the catch, so an error cannot leave it set.
    if (writing_) return;
    writing_ = true;
    try {
        std::string line = time_of_day() + " " + std::string(depth_, ' ') + text + "\r\n";
        append_trace_file(line);
    } catch (...) {
        TraceOn = false;
    }
    writing_ = false;
}

std::string cdebug::AbendText(const std::string& module, const std::string& routine,
                              int32_t location, int32_t errNumber, const std::string& errText) {
    return "Error " + std::to_string(errNumber) + " (" + errText + ")" + " occurred in" +
           "\r\n\r\n" + "Module:   " + module + "\r\n" + "Routine:  " + routine + "\r\n" +
           "Location: " + std::to_string(location) + "\r\n\r\n" + "This program must terminate.";
}

void cdebug::Abend(const std::string& module, const std::string& routine, int32_t location,
                   int32_t errNumber, const std::string& errText) {
    if (notify_) {
        try {
            notify_->PGNControlAbend(module, routine, location, errNumber, errText);
        } catch (...) {
        }
    }
    // The host has been told by now: it hears of every error, the user sees a box for the first
    // one.
    if (box_shown_) return;
    // Set first: an error raised while the box is up must not show a second one.
    box_shown_ = true;
    try {
        kernel::MsgBox(AbendText(module, routine, location, errNumber, errText),
                       kernel::vbCritical + kernel::vbOKOnly);
    } catch (...) {
    }
}

void SetupControlTracer(cdebug& tracer) {
    tracer.Let_TraceName("qpdx");
    tracer.Let_TraceFiles(4);
    tracer.Let_TraceSizeKB(4096);
}

// Throws the current exception again to sort it by type; with none being handled, that throw would
// end the program. The standard types stand before std::exception, their base, which would
// otherwise catch them all and give 51.
CaughtError DescribeCurrentException() {
    try {
        throw;
    } catch (const kernel::RuntimeError& e) {
        return {e.Number, e.Description};
    } catch (const std::bad_alloc&) {
        return {7, "Out of memory"};
    } catch (const std::out_of_range&) {
        return {9, "Subscript out of range"};
    } catch (const std::overflow_error&) {
        return {6, "Overflow"};
    } catch (const std::invalid_argument& e) {
        return {5, e.what()};
    } catch (const std::exception& e) {
        return {51, e.what()};
    } catch (...) {
        return {51, "Internal error"};
    }
}

namespace detail {

bool ReportCaught(cdebug& tracer, std::string_view object, std::string_view procedure) {
    // Nothing is reported in this case: true makes Guarded throw the error on to its caller.
    if (tracer.StopOnError) return true;
    try {
        CaughtError e = DescribeCurrentException();
        // Building these strings can itself throw, for example when memory is short; the catch
        // below keeps that from leaving the guard, which then returns its result as usual.
        tracer.Abend(std::string(object), std::string(procedure), 0, e.Number, e.Description);
    } catch (...) {
    }
    return false;
}

} // namespace detail
} // namespace common
