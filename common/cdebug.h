// The controls' trace writer and error report, and the guard that every traced procedure
// runs its body in.
//
// Use of the guard (one line per traced procedure, nothing else to write):
//
//     int32_t CBoard::Get_KingSquare(int32_t color) {
//         return common::Guarded(tracer_, "CBoard", "Get_KingSquare", int32_t{0},
//             [&](int32_t& result) { ... result = sq; ... }, color);
//     }
//     void CBoard::ClearBoard() {
//         common::Guarded(tracer_, "CBoard", "ClearBoard", [&] { ... });
//     }
//
// The values after the body are the entry values (at most five); they are formatted only
// when tracing is on, so with tracing off the guard costs one flag test. The exit line
// carries the result when it has a text form. An error thrown by the body (a
// kernel::RuntimeError or any other exception) goes to the tracer's Abend with the object,
// the procedure, location 0, its number and description; the procedure then returns its
// result as it stood when the error came. A body may also return the result instead of
// taking it by reference; then an error gives the initial result.
//
// The tracer argument may be a cdebug&, a cdebug* or a std::shared_ptr<cdebug>; a null
// pointer uses a process-wide tracer without notify object.
#pragma once

#include "common/ipgncontrolabend.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace common {

// The text of a traced value: numbers in decimal, flags as True or False, texts unchanged,
// an empty or null value as nothing.
inline std::string trace_text(std::string_view s) {
    return std::string(s);
}
inline std::string trace_text(const std::string& s) {
    return s;
}
inline std::string trace_text(const char* s) {
    return s ? std::string(s) : std::string();
}
inline std::string trace_text(char c) {
    return std::string(1, c);
}
inline std::string trace_text(bool b) {
    return b ? "True" : "False";
}
inline std::string trace_text(std::nullptr_t) {
    return {};
}
inline std::string trace_text(std::monostate) {
    return {};
}
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) std::string
    trace_text(T n) {
    return std::to_string(n);
}
template <class T>
requires std::is_floating_point_v<T> std::string trace_text(T x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}
template <class T>
requires std::is_enum_v<T> std::string trace_text(T e) {
    return trace_text(static_cast<std::underlying_type_t<T>>(e));
}
template <class T> std::string trace_text(const std::optional<T>& v) requires requires(const T& x) {
    trace_text(x);
}
{ return v ? trace_text(*v) : std::string(); }

template <class T>
concept Traceable = requires(const T& v) {
    { trace_text(v) } -> std::convertible_to<std::string>;
};

class cdebug {
public:
    // The trace folder is the folder of the file (library or program) this code is in.
    cdebug();
    explicit cdebug(std::string traceFolder);
    cdebug(const cdebug&) = delete;
    cdebug& operator=(const cdebug&) = delete;

    // The module-wide switches of a control: procedures trace only while TraceOn is set and
    // TraceLevel is above 0; with StopOnError set a caught error is not reported but thrown
    // on to the caller, for a debugger to catch.
    bool TraceOn = false;
    int32_t TraceLevel = 0;
    bool StopOnError = false;
    bool Tracing() const { return TraceOn && TraceLevel > 0; }

    // The host's error callback (not owned; nullptr clears it).
    void SetAbendNotify(IPGNControlAbend* objNotify) { notify_ = objNotify; }
    IPGNControlAbend* AbendNotify() const { return notify_; }

    // Deletes trace files 1 to 9 of the current name; depth 0; write guard off.
    void reset_trace();

    int16_t Get_TraceFiles() const { return trace_files_; }
    void Let_TraceFiles(int16_t files);
    int32_t Get_TraceSizeKB() const { return size_limit_ / 1024; }
    // Raises the overflow error 6 when the byte count leaves the 32-bit range.
    void Let_TraceSizeKB(int32_t kb);
    const std::string& Get_TraceName() const { return trace_name_; }
    void Let_TraceName(const std::string& name);
    const std::string& TraceFolder() const;

    // Appends a finished line to trace file 1, rotating the set first when file 1 is longer
    // than the size limit. A file that cannot be written switches tracing off.
    void append_trace_file(const std::string& line);
    // Drops the oldest file and moves every other one number up; errors ignored.
    void rotate_trace_files();
    std::string trace_file_path(int16_t n) const;
    // Folder and name, both trimmed of blanks, with "/" between them unless the folder is
    // empty or already ends with "/" or "\".
    static std::string path_join(const std::string& folder, const std::string& name);

    // The error report: the host's PGNControlAbend (failures ignored), then the error box,
    // once per tracer. Never throws.
    void Abend(const std::string& module, const std::string& routine, int32_t location,
               int32_t errNumber, const std::string& errText);
    // The text of the error box.
    static std::string AbendText(const std::string& module, const std::string& routine,
                                 int32_t location, int32_t errNumber, const std::string& errText);
    bool BoxShown() const { return box_shown_; }

    std::string Get_Module() const { return "cdebug"; }

    // Entry line, then one level deeper (at most 99).
    template <class... V>
    void TraceEnter(std::string_view object, std::string_view procedure, const V&... values) {
        static_assert(sizeof...(V) <= 5, "at most five entry values");
        std::string text = std::string(object) + "." + std::string(procedure);
        ((text += "[" + trace_text(values) + "]"), ...);
        write_trace_line(text);
        if (depth_ < 99) ++depth_;
    }
    // One level less (at least 0), then the exit line.
    template <class... V>
    void TraceExit(std::string_view object, std::string_view procedure, const V&... values) {
        static_assert(sizeof...(V) <= 4, "at most four exit values");
        std::string text = std::string(object) + "." + std::string(procedure) + " exits";
        ((text += "[" + trace_text(values) + "]"), ...);
        if (depth_ > 0) --depth_;
        write_trace_line(text);
    }
    // Time, one blank, the indentation and the text, as one line of trace file 1; a line
    // that comes while another is being written is dropped.
    void write_trace_line(const std::string& text);
    int16_t Depth() const { return depth_; }

    // The tracer for objects that were given none (inline: asked for on every traced call).
    [[gnu::always_inline]] static cdebug& Fallback() { return fallback_; }

private:
    // The process-wide tracer is made before the program starts, without a step at run time
    // (so that asking for it costs no test whether it is made yet); its folder, that of the
    // first constructor above, is found when it is first asked for.
    struct FolderLater {};
    constexpr explicit cdebug(FolderLater) : folder_later_(true) {}
    static cdebug fallback_;

    IPGNControlAbend* notify_ = nullptr;
    std::string trace_name_ = "dwh";
    int16_t trace_files_ = 0;
    int32_t size_limit_ = 0;
    std::string folder_; // found later by the process-wide tracer
    std::once_flag folder_found_;
    bool folder_later_ = false;
    bool writing_ = false;
    int16_t depth_ = 0;
    bool box_shown_ = false;
};

// Constant-initialized where the library's string allows it (gcc), else before main.
inline cdebug cdebug::fallback_{cdebug::FolderLater{}};

// A control's trace set-up, run by each control instance at start-up on its new tracer:
// trace name "qpdx", 4 files, 4096 KB, in that order (each change clears qpdx_1..9.trc).
void SetupControlTracer(cdebug& tracer);

// What the guard hands to the tracer for a caught error.
struct CaughtError {
    int32_t Number;
    std::string Description;
};
// The number and description of the exception being handled; call inside a catch block.
CaughtError DescribeCurrentException();

// Accepts the forms in which objects hold their tracer.
class TracerRef {
public:
    TracerRef(cdebug& t) : p_(&t) {}
    TracerRef(cdebug* t) : p_(t ? t : &cdebug::Fallback()) {}
    TracerRef(const std::shared_ptr<cdebug>& t) : p_(t ? t.get() : &cdebug::Fallback()) {}
    cdebug& get() const { return *p_; }

private:
    cdebug* p_;
};

namespace detail {
// Reports the exception being handled; returns true when it must be thrown on.
bool ReportCaught(cdebug& tracer, std::string_view object, std::string_view procedure);

template <class R>
void TraceResult(cdebug& t, std::string_view object, std::string_view procedure, const R& r) {
    if constexpr (Traceable<R>)
        t.TraceExit(object, procedure, r);
    else
        t.TraceExit(object, procedure);
}
} // namespace detail

// A procedure without result.
template <class Body, class... V>
requires std::invocable<Body&> && std::is_void_v<std::invoke_result_t<Body&>>
void Guarded(TracerRef tracer, std::string_view object, std::string_view procedure, Body&& body,
             const V&... entryValues) {
    cdebug& t = tracer.get();
    if (t.Tracing()) t.TraceEnter(object, procedure, entryValues...);
    try {
        body();
    } catch (...) {
        if (detail::ReportCaught(t, object, procedure)) throw;
    }
    if (t.Tracing()) t.TraceExit(object, procedure);
}

// A procedure with a result: the body either fills the result (taking R&) or returns it.
template <class R, class Body, class... V>
requires std::invocable<Body&, R&> ||
    (std::invocable<Body&>&& std::convertible_to<std::invoke_result_t<Body&>, R>)R
    Guarded(TracerRef tracer, std::string_view object, std::string_view procedure, R result,
            Body&& body, const V&... entryValues) {
    cdebug& t = tracer.get();
    if (t.Tracing()) t.TraceEnter(object, procedure, entryValues...);
    try {
        if constexpr (std::invocable<Body&, R&>)
            body(result);
        else
            result = body();
    } catch (...) {
        if (detail::ReportCaught(t, object, procedure)) throw;
    }
    if (t.Tracing()) detail::TraceResult(t, object, procedure, result);
    return result;
}

} // namespace common
