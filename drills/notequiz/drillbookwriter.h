// Writes a drill book: the book head, and for each chapter its index (head, NUL, game
// list) and its games text, in the game-library file the drill book reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace notequiz {

struct DrillBookGame {
    std::string Title, PGN;
};

struct DrillBookChapter {
    std::string Title;
    std::vector<DrillBookGame> Games;
};

// The games of a PGN text: each starts at a line that begins with an Event tag.
std::vector<std::string> SplitPgnGames(const std::string& text);
// The chapter's two cells: its index and its games text.
void ChapterCells(const DrillBookChapter& chapter, std::string& index, std::string& games);
// Writes the book (through a temporary file renamed over the target); 0 or the store's status.
int32_t WriteDrillBook(const std::string& path, const std::string& title,
                       const std::vector<DrillBookChapter>& chapters);

} // namespace notequiz
