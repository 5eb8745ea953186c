/*
 * Counts the bytes of live blocks as operator new and delete hand them out and take them back. The
 * array, sized and nothrow forms end in the same two counters, live and peak, which HeapHeld and
 * HeapPeakOf read.
 */
#include "pgn/testing/heapcount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> live{0}, peak{0};

void note_allocated(void* p) {
    // The usable size is counted, not n, since delete can ask for the same figure again.
    const size_t now = live += malloc_usable_size(p);
    size_t high = peak.load();
    // A failed exchange reloads high, so the loop ends once this figure is stored or another
    // thread's is as high.
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
}

} // namespace

void* operator new(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    note_allocated(p);
    return p;
}
void* operator new[](size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    // The size must be read while the block still exists, before free.
    if (p) live -= malloc_usable_size(p);
    std::free(p);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, size_t) noexcept {
    operator delete(p);
}
// The forms that give no exception (a temporary buffer's), so that every block the program's
// delete frees came from its own new.
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    void* p = std::malloc(n ? n : 1);
    if (p) note_allocated(p);
    return p;
}
void* operator new[](size_t n, const std::nothrow_t& tag) noexcept {
    return operator new(n, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}

namespace pgn::testing {

size_t HeapHeld() {
    return live.load();
}

namespace detail {
void ResetHeapPeak() {
    peak = live.load();
}
size_t HeapPeak() {
    return peak.load();
}
} // namespace detail

} // namespace pgn::testing
