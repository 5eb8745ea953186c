// The program's trace writer: entry and exit lines of the traced procedures in rotating
// trace files of the program folder, and the report of the first unhandled error through
// the crash box.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/cdebug.h"

namespace frame {

struct CrashReport;

class cdebug {
public:
    cdebug();

    std::string Module() const { return "cdebug"; }
    // The running program's version, "major.minor.0.rrrr".
    std::string VersionString() const;

    int16_t Get_TraceFiles() const { return trace_files_; }
    void Let_TraceFiles(int16_t n);
    int32_t Get_TraceSizeKB() const { return size_limit_ / 1024; }
    void Let_TraceSizeKB(int32_t kb);
    std::string Get_TraceName() const { return trace_name_; }
    void Let_TraceName(const std::string& name);
    // The folder of the trace files: the program folder when the object is made.
    void Let_TraceFolder(const std::string& folder) { folder_ = folder; }

    // Trace level below 1 writes nothing; 1 or more writes the trace files.
    void Start();
    bool Writing() const { return mode_ == 3; }
    int16_t Depth() const { return depth_; }

    template <class... V>
    void TraceEnter(std::string_view object, std::string_view proc, const V&... values) {
        if (mode_ != 3) return;
        std::string line = std::string(object) + "." + std::string(proc);
        ((line += "[" + common::trace_text(values) + "]"), ...);
        write_trace_line(line);
        if (depth_ < 99) ++depth_;
    }
    template <class... V>
    void TraceExit(std::string_view object, std::string_view proc, const V&... values) {
        if (mode_ != 3) return;
        if (depth_ > 0) --depth_;
        std::string line = std::string(object) + "." + std::string(proc) + " exits";
        ((line += "[" + common::trace_text(values) + "]"), ...);
        write_trace_line(line);
    }

    // Reports an unhandled error through the crash box, once per object.
    void Abend(const std::string& module, const std::string& routine, int32_t location,
               int32_t errNumber, const std::string& errText);
    bool Reported() const { return reported_; }

    // The component name the report gives: the program's own name in capitals.
    static void SetComponent(const std::string& name);
    // Shows the crash box for a report; tests replace it.
    static std::function<void(const CrashReport&)> ShowCrash;

    std::string trace_file_path(int16_t n) const;

private:
    void reset_trace();
    void write_trace_line(const std::string& text);
    void append_trace_file(const std::string& line);
    void rotate_trace_files();

    std::string trace_name_ = "dwh";
    int16_t trace_files_ = 0;
    int32_t size_limit_ = 0;
    std::string folder_;
    int32_t mode_ = 0;
    bool busy_ = false;
    int16_t depth_ = 0;
    bool reported_ = false;
};

} // namespace frame
