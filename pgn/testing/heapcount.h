// The heap a test program's operator new gives out, counted: linking this library replaces the
// program's operator new and delete, so that a test can tell the most a step holds at once.
#pragma once

#include <cstddef>

namespace pgn::testing {

// The bytes held now.
size_t HeapHeld();

// The most a step holds at once beyond what was held before it, in bytes.
template <class Step> size_t HeapPeakOf(Step&& step);

namespace detail {
void ResetHeapPeak();
size_t HeapPeak();
} // namespace detail

template <class Step> size_t HeapPeakOf(Step&& step) {
    const size_t before = HeapHeld();
    detail::ResetHeapPeak();
    step();
    return detail::HeapPeak() - before;
}

} // namespace pgn::testing
