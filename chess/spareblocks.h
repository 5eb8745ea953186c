// Blocks of one size that a thread has let go of, kept for the next objects of that size: a
// load makes the objects of hundreds of lines and lets go of them all with the game, more than
// the allocator keeps at hand. SpareAllocator hands such blocks to the library's shared
// pointers; MadeFromSpares to a class's own operator new.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>

namespace chess {

// At most Kept blocks of Bytes bytes stay spare in a thread; the rest go back at once.
template <size_t Bytes, uint32_t Kept> class SpareBlocks {
    static_assert(Bytes >= sizeof(void*));

public:
    static void* Take() {
        State& s = state;
        if (!s.spare) return ::operator new(Bytes);
        void* block = s.spare;
        s.spare = *static_cast<void**>(block);
        --s.count;
        return block;
    }
    static void Give(void* block) {
        State& s = state;
        if (s.ended || s.count >= Kept) {
            ::operator delete(block);
            return;
        }
        if (!s.armed) arm();
        *static_cast<void**>(block) = s.spare;
        s.spare = block;
        ++s.count;
    }

private:
    // Trivially destructible, so that it stays while the thread's other objects go; the
    // keeper lets go of the spare blocks when the thread ends, and from then on none is kept.
    struct State {
        void* spare; // a list through each block's first word
        uint32_t count;
        bool armed; // the keeper is made
        bool ended; // the keeper has let go
    };
    struct Keeper {
        ~Keeper() {
            State& s = state;
            s.ended = true;
            while (s.spare) {
                void* next = *static_cast<void**>(s.spare);
                ::operator delete(s.spare);
                s.spare = next;
            }
            s.count = 0;
        }
    };
    [[gnu::noinline, gnu::cold]] static void arm() {
        static thread_local Keeper keeper;
        state.armed = true;
    }
    static constinit inline thread_local State state{};
};

// An allocator whose single objects come from the thread's spare blocks of their size, at
// most Kept of them spare; arrays come from operator new.
template <class T, uint32_t Kept = 1024> struct SpareAllocator {
    using value_type = T;
    SpareAllocator() = default;
    template <class U> SpareAllocator(const SpareAllocator<U, Kept>&) noexcept {}
    template <class U> struct rebind { using other = SpareAllocator<U, Kept>; };
    T* allocate(size_t n) {
        if (n == 1) return static_cast<T*>(Blocks::Take());
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n == 1)
            Blocks::Give(p);
        else
            ::operator delete(p);
    }
    template <class U> bool operator==(const SpareAllocator<U, Kept>&) const noexcept {
        return true;
    }

private:
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using Blocks = SpareBlocks<(sizeof(T) < sizeof(void*) ? sizeof(void*) : sizeof(T)), Kept>;
};

// Blocks for arrays of up to 8 KB, in six sizes from 256 bytes, each size keeping at most
// 256 KB spare; larger arrays come from operator new.
namespace spare_sizes {
template <size_t Bytes> using Sized = SpareBlocks<Bytes, uint32_t{256 * 1024 / Bytes}>;
inline constexpr size_t kLargest = 8192;

// The place of the blocks that hold bytes (at most kLargest) among the six sizes: 0 for
// 256 bytes, 1 for 512, and so on.
constexpr size_t PlaceFor(size_t bytes) {
    size_t place = 0;
    for (size_t size = 256; size < bytes; size *= 2)
        ++place;
    return place;
}

struct Size {
    void* (*take)();
    void (*give)(void*);
};
template <size_t Bytes> constexpr Size kSize{&Sized<Bytes>::Take, &Sized<Bytes>::Give};
inline constexpr Size kSizes[] = {kSize<256>,  kSize<512>,  kSize<1024>,
                                  kSize<2048>, kSize<4096>, kSize<8192>};
static_assert(PlaceFor(kLargest) + 1 == std::size(kSizes));

inline void* Take(size_t bytes) {
    return bytes <= kLargest ? kSizes[PlaceFor(bytes)].take() : ::operator new(bytes);
}

inline void Give(void* block, size_t bytes) noexcept {
    if (bytes <= kLargest)
        kSizes[PlaceFor(bytes)].give(block);
    else
        ::operator delete(block);
}
} // namespace spare_sizes

// An allocator whose arrays (and single objects) come from the thread's spare blocks of the
// size that holds them: for the arrays a load makes for every line, a few hundred bytes each.
template <class T> struct SpareArrayAllocator {
    using value_type = T;
    SpareArrayAllocator() = default;
    template <class U> SpareArrayAllocator(const SpareArrayAllocator<U>&) noexcept {}
    template <class U> struct rebind { using other = SpareArrayAllocator<U>; };
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(spare_sizes::Take(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { spare_sizes::Give(p, n * sizeof(T)); }
    template <class U> bool operator==(const SpareArrayAllocator<U>&) const noexcept {
        return true;
    }

private:
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
};

// A base that has a class's objects made in the thread's spare blocks of their size (those of
// a larger derived class come from operator new).
template <class T, uint32_t Kept = 1024> struct MadeFromSpares {
    static void* operator new(size_t size) {
        return size == sizeof(T) ? blocks<T>::Take() : ::operator new(size);
    }
    static void operator delete(void* p, size_t size) noexcept {
        if (size == sizeof(T))
            blocks<T>::Give(p);
        else
            ::operator delete(p);
    }

private:
    // Named at the first use, once T is complete.
    template <class U> using blocks = SpareBlocks<sizeof(U), Kept>;
};

} // namespace chess
