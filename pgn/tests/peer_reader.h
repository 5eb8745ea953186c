// pgn-extract, another PGN program, reading a file the suite wrote: what it complains of and
// how many games it read. The set-up script installs it; a test that needs it fails when it
// is missing.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace pgntest {

struct PeerRead {
    bool ran = false;       // the reader was found and ended normally
    std::string complaints; // what it wrote to its error stream; empty: none
    size_t games = 0;       // the games it wrote back
    std::string written;    // the text it wrote them back in
};

inline std::string PeerReader() {
    for (const char* p : {"/usr/games/pgn-extract", "/usr/bin/pgn-extract"})
        if (access(p, X_OK) == 0) return p;
    return {};
}

inline const char* const kNoPeerReader =
    "pgn-extract is not installed (scripts/install-deps.sh installs it)";

// The reader writes back every game it read, each with its tag pairs from "[Event ".
inline PeerRead ReadByPeer(const std::string& file) {
    PeerRead r;
    const std::string tool = PeerReader();
    if (tool.empty()) return r;
    const std::string out = file + ".peer", err = file + ".peer-err";
    const std::string cmd =
        tool + " -s -o '" + out + "' '" + file + "' > /dev/null 2> '" + err + "'";
    r.ran = std::system(cmd.c_str()) == 0;
    auto slurp = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    r.complaints = slurp(err);
    const std::string text = slurp(out);
    r.written = text;
    for (size_t at = text.find("[Event "); at != std::string::npos;
         at = text.find("[Event ", at + 1))
        if (at == 0 || text[at - 1] == '\n') ++r.games;
    unlink(out.c_str());
    unlink(err.c_str());
    return r;
}

} // namespace pgntest
