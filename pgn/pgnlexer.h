// Pass 1 of the PGN line parser as a pure function: one flattened line buffer cut into
// typed chunks (tag pairs, FEN tags, line references, move numbers, moves, null moves,
// comments, results, numeric annotation glyphs), with the helpers it is made of.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pgn {

enum enumChunkType : int32_t {
    Ignore = 0,
    LineId = 1,
    TagPair = 2,
    FENBoard = 3,
    MoveNumber = 4,
    Move = 5,
    NullMove = 6,
    Comment = 7,
    Result = 8,
    Glyph = 9, // a numeric annotation glyph ("$14")
};

// Format errors that pass 1 records.
inline const char* const kOpenTag = "PGN file format error (open-ended PGN tag)";
inline const char* const kOpenVariation = "PGN file format error (open-ended variation)";
inline const char* const kBadMoveNumber = "PGN file format error (move number out of range)";

namespace pass1 {

struct Piece {
    int32_t kind = Ignore;
    std::string text;
};

struct Pieces {
    std::vector<Piece> chunks;   // in the order of the text
    int32_t move_count = 0;      // moves and null moves
    bool is_threat = false;      // a "*" right after the head of a variation line
    const char* error = nullptr; // the format error that ended the cut, if any
    bool reached_past = false;   // a piece reached past the end of its part (CutWith)
    size_t rest = 0, end = 0;    // what was not consumed: text[rest, end)
};

// Cuts text into chunks, one cycle a piece, until the text is used up or a format error
// ends it; first_cycle_only: one cycle in any case (a load that failed or was cancelled
// already). Tag pairs and the result "*" count only in the main line (line 1).
Pieces Cut(std::string_view text, bool main_line, bool first_cycle_only);

// The helpers, on a text.
std::string strip_crap(std::string_view text);
size_t matching_tag_bracket(std::string_view text);
bool is_number(std::string_view text);
std::string split_number_move(const std::string& text);
std::string split_null_move(const std::string& text);
std::string strip_move_suffix(const std::string& text);

// Small text helpers the line parser shares.
std::string_view trim_view(std::string_view s);
bool starts_with_nocase(std::string_view s, std::string_view head);
// The digits a text begins with, as a number; INT64_MAX when they leave the 32-bit range.
int64_t leading_number(std::string_view s);

} // namespace pass1
} // namespace pgn
