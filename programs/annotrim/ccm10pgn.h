// The conversion of a Chessmaster 10 post-analysis: for the first game of a file it sets
// the ECO tag from the last comment that begins with an opening code, normalises every
// comment but the first, offers each comment to the four suggestion parsers and puts every
// variation they build right after the comment. The comments stay; the tag CM10PGN marks a
// processed game.
#pragma once

#include "kernel/textcode.h"
#include "programs/annotrim/ccm10file.h"

#include <cstdint>
#include <functional>
#include <string>

namespace annotrim {

// What the conversion reports to, and asks of, its window.
struct RunHost {
    std::function<void(const std::string&)> AddLogLine;
    std::function<void()> SetChanged;
    // The re-run question; true to process the game again.
    std::function<bool()> ProceedAgain;
};

class ccm10pgn {
public:
    explicit ccm10pgn(RunHost host) : host_(std::move(host)) {}

    // Processes the first game of the file; always 0.
    int32_t RunThisFile(const std::string& path);
    void AddCM10Tag();
    // Writes the processed game back (an empty path: the current one; another becomes the
    // current path). 0 saved; 1 not (the old file as it was, the log says why).
    int32_t SaveThisFile(const std::string& path);
    const ccm10file& Get_CM10File() const { return file_; }
    const std::string& Get_MovesText() const { return moves_; }
    std::string Get_Module() const { return "ccm10pgn"; }

    // The steps of a run on a moves text, for the tests.
    static bool is_eco(const std::string& word);
    // The code of the last comment that begins with one; empty when none does.
    static std::string find_eco(const std::string& moves);
    // A diagram character is one of the chess-font byte values of Windows-1252; in a UTF-8
    // file only a byte that is no part of a well-formed character can be one, and every
    // well-formed character stays.
    static std::string normalise(const std::string& comment,
                                 kernel::Encoding encoding = kernel::Encoding::Ansi);
    static std::string previous_move(const std::string& moves, size_t brace);
    // Whether a variation may stand right after movesBefore: empty when it may, else why not.
    using SuggestionCheck =
        std::function<std::string(const std::string& movesBefore, const std::string& variation)>;
    // Walks the comments of the moves text; gives the number of variations inserted. A
    // suggestion that check refuses, that stands before the first move or that begins with
    // no move is left out, and leftOut hears which and why. Comments are read in encoding.
    static int32_t do_comments(std::string& moves, const SuggestionCheck& check = {},
                               const std::function<void(const std::string&)>& leftOut = {},
                               kernel::Encoding encoding = kernel::Encoding::Ansi);

private:
    void log(const std::string& line) {
        if (host_.AddLogLine) host_.AddLogLine(line);
    }
    void changed() {
        if (host_.SetChanged) host_.SetChanged();
    }

    RunHost host_;
    ccm10file file_;
    std::string path_, moves_;
};

// The re-run warning.
std::string RerunWarning();

} // namespace annotrim
