// Helpers of the table classes: the missing-object error and pixel lengths.
#pragma once

#include "kernel/runtime_error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace table::detail {

// Raises error 91 when a control or object the procedure needs was never bound.
template <class T> T& need(T* p, const char* what) {
    if (!p) kernel::Raise(91, what, "Object variable or With block variable not set");
    return *p;
}

// Element index of a table's array of bound controls; another index raises error 9.
template <class T, std::size_t N>
T& slot(std::array<T, N>& slots, int32_t index, const char* module) {
    if (index < 0 || index >= static_cast<int32_t>(N))
        kernel::Raise(9, module, "Subscript out of range");
    return slots[static_cast<std::size_t>(index)];
}

} // namespace table::detail
