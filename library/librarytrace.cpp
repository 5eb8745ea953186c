/*
 * Keeps one process-wide pointer to the installed tracer; while it is null, callers get the
 * fallback.
 */
#include "library/librarytrace.h"

namespace library {
namespace {
common::cdebug* installed = nullptr;
}

common::cdebug& LibraryTracer() {
    return installed ? *installed : common::cdebug::Fallback();
}

void SetLibraryTracer(common::cdebug* tracer) {
    installed = tracer;
}

} // namespace library
