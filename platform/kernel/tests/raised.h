// For the tests: the number of the runtime error an operation raises.
#pragma once

#include "kernel/runtime_error.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kernel::test {

// 0 when the operation raises nothing; the error's description goes to description.
inline int32_t ErrorOf(const std::function<void()>& operation, std::string* description = nullptr) {
    try {
        operation();
    } catch (const RuntimeError& e) {
        if (description) *description = e.Description;
        return e.Number;
    }
    return 0;
}

} // namespace kernel::test
