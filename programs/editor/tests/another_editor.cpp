// Another editor saving a game file while the tests' editor has it loaded: a program of
// its own, without windows. It reads the file, adds games and saves it.
//   another_editor FILE COUNT
// Status 0 once saved.
#include "library/cgamefile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: another_editor FILE COUNT\n");
        return 2;
    }
    library::cgamefile theirs;
    if (theirs.LoadGDB(argv[1]) != 0) return 1;
    const int count = std::atoi(argv[2]);
    for (int i = 1; i <= count; ++i)
        theirs.AddGameBuffer("[Event \"Theirs " + std::to_string(i) + "\"]\r\n\r\n1. d4 *");
    return theirs.Save() == library::cgamefile::kSaved ? 0 : 1;
}
