// A loaded game written down as text, for comparing two loads of it: every line with its
// comment and the cells and move records of its list, and the game's save buffers (the whole
// game and from moves of the main line, in both forms, and each line's variation buffer).
// Shared by the round-trip bench, which compares builds, and the placement tests, which
// compare move lists.
#pragma once

#include "chess/cgame.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pgn::testing {

// A text as written down: quoted, or by its size and checksum when longer than 4 KB.
std::string Shown(const std::string& text);

// The load's result, its error record, the game's result, mode, key, type and line count,
// and the file's encoding and line ends.
void DescribeLoad(std::ostream& out, chess::CGame& game, int32_t result);

// Every line of the game (up to the last given, when one is); with cells, its list's cells too
// (their types and texts differ between lists), else only the move records they hold.
void DescribeLines(std::ostream& out, chess::CGame& game, bool cells = true, int32_t last = 0);

// The main line's places the saves from a move start at: the cells of its first, middle and
// last moves (the same moves in every list, whatever rows it lays them out in).
std::vector<std::pair<int32_t, int32_t>> SavePlaces(chess::CGame& game);

// The save buffers: the whole game and from each save place, in both forms; then each line's
// variation buffer (of many lines, the first and last hundred, so that deep nesting is not
// written out in the square of its depth).
void DescribeBuffers(std::ostream& out, chess::CGame& game);

} // namespace pgn::testing
