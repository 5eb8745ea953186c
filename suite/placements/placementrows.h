// The games the placement tests send through every move list and save path: the table of
// placements (comments, glyphs and variations where a load or a save has lost them, or might),
// every PGN fixture of the repository and generated long annotated games.
#pragma once

#include <string>
#include <vector>

namespace placements {

// What a game of a source must come back with from every save: its movetext (as
// MovetextContents reads it) and tag pairs that every save of it holds.
struct Expected {
    std::string movetext;
    std::vector<std::string> tags;
};

// One source: a name fit for a test's name, its text of one or more games, and whether it is
// sent through the lists traced as well (a trace grows with the square of a game's lines);
// for a shape that other programs write and that reads other than it is written, what its
// games must come back with (game by game; a game without is held to its own text).
struct Source {
    std::string name;
    std::string text;
    bool traced = true;
    std::vector<Expected> games;
};

// The table of placements.
std::vector<Source> PlacementRows();
// Every PGN file of the repository (the build folders left out), and the generated games.
std::vector<Source> RepositoryFiles();

} // namespace placements
