/*
 * Holds the tracer as a function-local static, built on the first call.
 */
#include "frame/program.h"

namespace frame {

cdebug& Tracer() {
    static cdebug tracer;
    return tracer;
}

} // namespace frame
