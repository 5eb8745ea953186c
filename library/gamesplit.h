// Where the games of a multi-game PGN text begin. A game begins at a tag named Event ("[EVENT"
// in any case, followed by a character that cannot continue a tag name), wherever it stands,
// as it always has; and at a tag line that follows a game's movetext, after its result or
// after a blank line, whatever its tag, unless the game begun there reaches its Event tag
// before any movetext. A game begun at a tag line begins with the comment lines that stand
// right before it, after the movetext of the game before ("{note}" or "; note" on the line
// before its first tag).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace library {

struct GameSplit {
    // The 0-based positions of the games' first characters, in text order; the first game
    // begins at 0, whatever stands before its first tag.
    std::vector<size_t> Starts;
    // Whether the text holds an Event tag or a tag line after movetext: a text without either
    // holds at most one game, whose start is no game start marker.
    bool Marked = false;
};

GameSplit SplitGames(std::string_view text);
// The characters every SplitGames of the process has gone through: what tells a step whose
// splitting grows with its text from one that splits the whole text again for each game.
uint64_t SplitCharacters();

} // namespace library
