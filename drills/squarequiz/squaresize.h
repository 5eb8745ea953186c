// The size of the board squares every coordinate drill window shares: [App] ControlFontSize
// in points, default 18, kept between the smallest and largest size the board can take.
#pragma once

#include <cstdint>

namespace squarequiz {

inline constexpr int32_t kDefaultSquareSize = 18;
inline constexpr int32_t kMinSquareSize = 8;
inline constexpr int32_t kMaxSquareSize = 48;

// A missing, empty or non-numeric value gives the default; others are bounded.
int32_t ReadSquareSize();
void WriteSquareSize(int32_t points);
int32_t BoundSquareSize(int32_t points);

} // namespace squarequiz
