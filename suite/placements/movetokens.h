// What a game's movetext holds, line by line, for telling whether a save kept all of it:
// each line's moves in order, its variations in order, and the words of its comments and its
// glyphs as sorted lists (a writer may join two comments, or put a glyph before a comment).
// Move numbers, tag pairs and escape lines are left out; "!" and the like count as their NAGs.
#pragma once

#include <string>

namespace placements {

// The game's movetext contents as one text, a line's variations indented under it.
std::string MovetextContents(const std::string& game);

} // namespace placements
