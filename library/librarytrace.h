// The trace writer of the game-file and book classes: the one the program installs, else
// the process-wide one. Every traced procedure runs its body through Traced.
#pragma once

#include "common/cdebug.h"

#include <type_traits>

namespace library {

common::cdebug& LibraryTracer();
// nullptr goes back to the process-wide tracer. The caller keeps ownership.
void SetLibraryTracer(common::cdebug* tracer);

// Runs a procedure's body with entry and exit lines; an error it raises goes to the
// tracer's error report and the procedure returns an empty result.
template <class F> auto Traced(const char* object, const char* procedure, F&& body) {
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>)
        common::Guarded(LibraryTracer(), object, procedure, body);
    else
        return common::Guarded(LibraryTracer(), object, procedure, R{}, body);
}

// The same with the result the procedure gives when its body raises an error.
template <class R, class F>
R TracedOr(const char* object, const char* procedure, R onError, F&& body) {
    return common::Guarded(LibraryTracer(), object, procedure, onError, body);
}

} // namespace library
