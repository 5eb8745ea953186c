/*
 * Throws the three parts of an error as one C++ exception.
 */
#include "runtime_error.h"

namespace kernel {

void Raise(int32_t number, const std::string& source, const std::string& description) {
    throw RuntimeError(number, source, description);
}

} // namespace kernel
