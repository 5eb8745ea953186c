// The error convention of the board display classes: each procedure runs guarded (an
// error goes to the program's error report and the procedure returns its default), with
// entry and exit lines when the object's trace flag is on.
#pragma once

#include "frame/program.h"

namespace boarddisplay::detail {

template <class F> void Run(bool trace, const char* object, const char* procedure, F&& body) {
    if (trace) frame::Tracer().TraceEnter(object, procedure);
    frame::Guarded(object, procedure, body);
    if (trace) frame::Tracer().TraceExit(object, procedure);
}

template <class F> auto Value(bool trace, const char* object, const char* procedure, F&& body) {
    return frame::TracedValue(trace, object, procedure, body);
}

// Raises error 91 when a control or object a procedure needs was never bound.
template <class T> T& Need(T* p, const char* object) {
    if (!p) kernel::Raise(91, object, "Object variable or With block variable not set");
    return *p;
}

bool TraceFlag();

} // namespace boarddisplay::detail
