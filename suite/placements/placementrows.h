// The games the placement tests send through every move list and save path: the table of
// placements (comments, glyphs and variations where a load or a save has lost them, or might),
// every PGN fixture of the repository and generated long annotated games.
#pragma once

#include <iosfwd>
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
// sent through the lists traced as well (a trace grows with the square of a game's lines).
struct Source {
    std::string name;
    std::string text;
    bool traced = true;
    // A game read only up to a move its load cannot play: the message the load gives, which
    // names that move, and the game as read before it, which every save must hold (or the
    // whole game, where a save keeps its text as it stands).
    std::string message;
    std::string read;
    // For a shape that other programs write and that reads other than it is written, what its
    // games must come back with (game by game; a game without is held to its own text).
    std::vector<Expected> games;
};

// A source by its name alone (its text may be megabytes), for the tests' reports.
void PrintTo(const Source& source, std::ostream* out);

// The table of placements.
std::vector<Source> PlacementRows();
// Every PGN file of the repository (the build folders left out), and the generated games.
std::vector<Source> RepositoryFiles();
// The table of placements, then the repository's files.
std::vector<Source> AllSources();
// The games of a file's text as the editor's file list splits them.
std::vector<std::string> games_of(const std::string& text);

} // namespace placements
