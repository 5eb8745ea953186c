// The searches of one loaded game: the first position after a move that equals the search
// image or passes the man-count filter, and the game's ECO code against a code prefix.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace chess {
class CGame;
}

namespace gamesieve {

class cfiltermodel;

struct SearchResult {
    int32_t Line = 0;  // 0 no match, 1 main line, n line n
    std::string Color; // "w" or "b"; empty when nothing was found
    int32_t Move = 0;
};

// Visits the positions after the moves of line 1 (of every line with allLines), in grid
// order, White before Black, and stops at the first one the test passes.
SearchResult find_position(chess::CGame& game, bool allLines,
                           const std::function<bool(const std::string&)>& passes);

SearchResult look_for_board(chess::CGame& game, const std::string& image, bool allLines);
SearchResult look_for_count(chess::CGame& game, const cfiltermodel& filter, bool allLines);
// The game's ECO code, trimmed and upper-cased, when it begins with the prefix (a trailing
// "*" or "?" dropped; a lone one matches every code); else empty.
std::string look_for_eco(chess::CGame& game, const std::string& prefix);
std::string eco_matches(const std::string& code, const std::string& prefix);

} // namespace gamesieve
