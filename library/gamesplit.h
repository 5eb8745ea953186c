// Where the games of a multi-game PGN text begin. A game begins at a tag named Event ("[EVENT"
// in any case, followed by a character that cannot continue a tag name), wherever it stands,
// as it always has; and at a tag line that follows a game's movetext, after its result or
// after a blank line, whatever its tag, unless the game begun there reaches its Event tag
// before any movetext.
#pragma once

#include <string_view>
#include <vector>

namespace library {

// The 0-based positions of the games' first characters, in text order; the first game, when
// there is one, begins at 0, whatever stands before its first tag. None for a text that
// holds no tag of either kind.
std::vector<size_t> GameStarts(std::string_view text);

} // namespace library
