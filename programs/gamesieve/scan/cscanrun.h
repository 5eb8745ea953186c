// One scan run over the listed files: counting their games, then file by file every game
// loaded into the checking game (which validates it), reformatted in place and searched as
// the options say, matches and failures saved to the save folder; every finding goes to the
// host as a result line. Files are only ever rewritten through a temporary file renamed
// over them, and a file is never written over its own source.
#pragma once

#include "programs/gamesieve/scan/scantypes.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace chess {
class CGame;
}
namespace library {
class cgamefile;
class covb1;
} // namespace library

namespace gamesieve {

class cfiltermodel;

class cscanrun {
public:
    cscanrun(iscanhost& host, chess::CGame& game, const cfiltermodel& filter);
    ~cscanrun();

    ScanOptions Options;
    std::string Folder;             // the scan folder
    std::vector<std::string> Files; // names in the scan folder

    int32_t TotalGames = 0;
    int32_t GamesScanned = 0;
    int32_t ErrorCount = 0;
    int32_t CurrentFile = 0;

    // Counts the games of the files; the first file stays loaded for the scan that follows.
    void count_the_files();
    void scan_the_files();

    // Whole seconds since the file loop began.
    int64_t ElapsedSeconds() const;
    // The wall-clock moment the file loop began (seconds since the epoch).
    time_t StartTime() const { return start_wall_; }

    static bool is_cgl_file(const std::string& path);
    static bool read_only(const std::string& path);

private:
    struct GameRef {
        std::string Label;
        std::string File;
        int32_t Source = rsNone;
        int32_t Chapter = 0;
        int32_t Game = 0;
        // The line end of the game file: a game reformatted in place is written with it.
        std::string LineEnd = "\r\n";
    };

    // Loads the file at path into file, or takes the count's load of it in its place; the
    // number of games it holds, 0 when it did not load.
    int32_t load_for_scan(const std::string& path, std::unique_ptr<library::cgamefile>& file);
    void scan_the_pgn(library::cgamefile& file);
    void scan_the_gdb(library::cgamefile& file);
    void scan_the_gdb(library::covb1& book);
    // Loads, checks and searches one game; true when it loaded. reformatted receives the
    // game in the save format when the game file is to take it.
    bool check_game(const std::string& text, const GameRef& ref, bool reformat,
                    std::string* reformatted);
    void save_failure(const std::string& text, const GameRef& ref);
    void save_match(const GameRef& ref);
    std::string target_of(const GameRef& ref);
    bool write_target(const std::string& target, const std::string& bytes, const GameRef& ref);
    int32_t save_format();
    void add(const std::string& text, int32_t kind = rkOther, const GameRef* ref = nullptr,
             int32_t line = 0, const std::string& move = "");
    void count_game();

    // The first file as the count loaded it, and its path; the scan takes it over.
    std::unique_ptr<library::cgamefile> counted_;
    std::string counted_path_;
    iscanhost& host_;
    chess::CGame& game_;
    const cfiltermodel& filter_;
    std::chrono::steady_clock::time_point start_{};
    time_t start_wall_ = 0;
};

// Makes folder/name (a folder named like the file); false with the reason when it cannot.
bool add_folder(const std::string& folder, const std::string& name, std::string& reason);
// Whether two paths name the same file (a path that names nothing names no file).
bool same_file(const std::string& a, const std::string& b);

} // namespace gamesieve
