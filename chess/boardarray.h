// The board array (man array): the character code of the man on each square, indexed 1 to 64
// by square number (a1 is 1, h1 is 8, h8 is 64), 32 for an empty square. Element 0 is unused.
// An array is complete when it has the elements 1 to 64 (size 65 or more); an empty array is
// "no board".
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace chess {

using BoardArray = std::vector<int32_t>;

// Size of a complete board array (elements 0 to 64).
inline constexpr std::size_t kBoardArraySize = 65;

inline bool IsCompleteBoardArray(const BoardArray& a) {
    return a.size() >= kBoardArraySize;
}

} // namespace chess
