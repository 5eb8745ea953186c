// The games the placement tests send through every move list and save path: the table of
// placements (comments, glyphs and variations where a load or a save has lost them, or might),
// every PGN fixture of the repository and generated long annotated games.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace placements {

// One source: a name fit for a test's name, its text of one or more games, and whether it is
// sent through the lists traced as well (a trace grows with the square of a game's lines).
struct Source {
    std::string name;
    std::string text;
    bool traced = true;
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
