// The board array (man array): the character code of the man on each square, indexed 1 to 64
// by square number (a1 is 1, h1 is 8, h8 is 64), 32 for an empty square. Element 0 is unused.
// An array is complete when it has the elements 1 to 64 (size 65 or more); an empty array is
// "no board".
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace chess {

using BoardArray = std::vector<int32_t>;

// Size of a complete board array (elements 0 to 64).
inline constexpr std::size_t kBoardArraySize = 65;

inline bool IsCompleteBoardArray(const BoardArray& a) {
    return a.size() >= kBoardArraySize;
}

// A board array held by value. The entries stand in a block that never changes once made,
// so copies share it, and a block made lately for the same entries is taken again: the
// records of a line hold each position once.
class BoardStore {
public:
    void assign(const BoardArray& a) { assign(std::span<const int32_t>(a)); }
    void assign(std::span<const int32_t> a);
    std::span<const int32_t> view() const { return std::span<const int32_t>(block_.get(), size_); }
    BoardArray get() const {
        const auto v = view();
        return BoardArray(v.begin(), v.end());
    }

private:
    std::shared_ptr<const int32_t[]> block_;
    std::size_t size_ = 0;
};

} // namespace chess
