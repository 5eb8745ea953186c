// The board array (man array): the character code of the man on each square, indexed 1 to 64
// by square number (a1 is 1, h1 is 8, h8 is 64), 32 for an empty square. Element 0 is unused.
// An array is complete when it has the elements 1 to 64 (size 65 or more); an empty array is
// "no board".
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace chess {

using BoardArray = std::vector<int32_t>;

// Size of a complete board array (elements 0 to 64).
inline constexpr std::size_t kBoardArraySize = 65;

inline bool IsCompleteBoardArray(const BoardArray& a) {
    return a.size() >= kBoardArraySize;
}

// A board array held by value: the 65 entries of a board (or fewer) without a heap block,
// a longer array in a vector.
class BoardStore {
public:
    // The entries past the size are never read, so they are neither cleared nor copied.
    BoardStore() {}
    BoardStore(const BoardStore& other) : heap_(other.heap_), size_(other.size_) {
        copy_entries(other);
    }
    BoardStore& operator=(const BoardStore& other) {
        if (this != &other) {
            heap_ = other.heap_;
            size_ = other.size_;
            copy_entries(other);
        }
        return *this;
    }

    void assign(const BoardArray& a) { assign(std::span<const int32_t>(a)); }
    void assign(std::span<const int32_t> a) {
        size_ = a.size();
        if (size_ <= kBoardArraySize) {
            std::copy(a.begin(), a.end(), inline_.begin());
            heap_.clear();
        } else {
            heap_.assign(a.begin(), a.end());
        }
    }
    std::span<const int32_t> view() const {
        return size_ <= kBoardArraySize ? std::span<const int32_t>(inline_.data(), size_)
                                        : std::span<const int32_t>(heap_);
    }
    BoardArray get() const {
        const auto v = view();
        return BoardArray(v.begin(), v.end());
    }

private:
    void copy_entries(const BoardStore& other) {
        if (size_ <= kBoardArraySize) std::copy_n(other.inline_.begin(), size_, inline_.begin());
    }

    std::array<int32_t, kBoardArraySize> inline_;
    BoardArray heap_;
    std::size_t size_ = 0;
};

} // namespace chess
