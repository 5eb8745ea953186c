// Builds the drill book from PGN files:
//   mkdrillbook BOOK TITLE --titled CHAPTER file.pgn ... --numbered CHAPTER file.pgn ...
// A --titled chapter holds one game per file, titled by the file's name ("gnb101.pgn");
// a --numbered chapter holds every game of its files, asked for by number.
#include "drills/notequiz/drillbookwriter.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool read_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

std::string file_name(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: mkdrillbook BOOK TITLE (--titled|--numbered) CHAPTER FILE...\n";
        return 2;
    }
    std::vector<notequiz::DrillBookChapter> chapters;
    bool titled = false;
    for (int i = 3; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--titled" || arg == "--numbered") && i + 1 < argc) {
            titled = arg == "--titled";
            chapters.push_back({argv[++i], {}});
            continue;
        }
        if (chapters.empty()) {
            std::cerr << "mkdrillbook: " << arg << " stands before any chapter\n";
            return 2;
        }
        std::string text;
        if (!read_file(arg, text)) {
            std::cerr << "mkdrillbook: cannot read " << arg << "\n";
            return 1;
        }
        std::vector<std::string> games = notequiz::SplitPgnGames(text);
        if (games.empty()) {
            std::cerr << "mkdrillbook: no game in " << arg << "\n";
            return 1;
        }
        if (titled) {
            chapters.back().Games.push_back({file_name(arg), games.front()});
        } else {
            for (const std::string& g : games) {
                std::string title =
                    "Drill game " + std::to_string(chapters.back().Games.size() + 1);
                chapters.back().Games.push_back({title, g});
            }
        }
    }
    int32_t status = notequiz::WriteDrillBook(argv[1], argv[2], chapters);
    if (status != 0) {
        std::cerr << "mkdrillbook: writing " << argv[1] << " failed, status " << status << "\n";
        return 1;
    }
    return 0;
}
