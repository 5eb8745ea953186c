// The program frame's one-per-program objects and the error convention of its procedures.
#pragma once

#include "common/globals.h"
#include "frame/cdebug.h"
#include "kernel/runtime_error.h"

#include <exception>

namespace frame {

// The program's one trace writer.
cdebug& Tracer();

// Runs a procedure's body; an error it raises goes to the trace writer's error report
// under the procedure's object and name, and the procedure returns `result` as it stood.
template <class R, class F>
R Guarded(const char* object, const char* procedure, R result, F&& body) {
    try {
        return body();
    } catch (const kernel::RuntimeError& e) {
        Tracer().Abend(object, procedure, 0, e.Number, e.Description);
    } catch (const std::exception& e) {
        Tracer().Abend(object, procedure, 0, 0, e.what());
    }
    return result;
}

template <class F> void Guarded(const char* object, const char* procedure, F&& body) {
    Guarded(object, procedure, 0, [&] {
        body();
        return 0;
    });
}

// A traced procedure without result: entry line, the guarded body, exit line.
template <class F> void Traced(const char* object, const char* procedure, F&& body) {
    if (Globals::TraceOn) Tracer().TraceEnter(object, procedure);
    Guarded(object, procedure, body);
    if (Globals::TraceOn) Tracer().TraceExit(object, procedure);
}

// A traced getter: entry line, the guarded body, exit line with the result.
template <class F>
auto TracedValue(bool traceOn, const char* object, const char* procedure, F&& body) {
    using R = decltype(body());
    if (traceOn) Tracer().TraceEnter(object, procedure);
    R result = Guarded(object, procedure, R{}, body);
    if (traceOn) Tracer().TraceExit(object, procedure, result);
    return result;
}

} // namespace frame
