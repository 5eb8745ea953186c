// One tag pair of a tag section read as PGN readers read it, on the text with its line ends:
// "[", the name, blanks, the quoted value and "]". A pair ends at the first quote on its line
// that a "]" follows (blanks may stand between); quotes inside the value are part of it, and
// a quote escaped by a backslash ends nothing. A value that lacks only its closing quote reads
// up to the "]" of its line. A pair whose line holds no "]" after its value is open: its value
// is closed at its first quote, or else at its line end, and the next line is not part of it.
#pragma once

#include <string>
#include <string_view>

namespace pgn::tagpair {

enum class Form {
    Closed,  // its value and its "]" found
    Open,    // no "]" after its value on its line
    NoValue, // no quoted value after its name
};

struct Pair {
    Form form = Form::NoValue;
    size_t name_begin = 0, name_end = 0;   // the name
    size_t quote = 0;                      // the value's opening quote
    size_t value_begin = 0, value_end = 0; // what stands between the quotes, as written
    // The value as written is its own PGN text: its closing quote and its "]" follow at once,
    // and it holds no quote or trailing backslash that would need escaping.
    bool as_written = false;
    size_t end = 0; // where the text after the pair begins (after its "]" when it has one)
};

// Reads pairs from the front of a text; linear in the text over all the pairs of one reader,
// however damaged they are. The text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    // The pair whose "[" stands at i.
    Pair At(size_t i);

private:
    size_t line_end(size_t i);
    size_t last_bracket(size_t i);
    size_t close_from(size_t i);

    std::string_view text_;
    // Each answer holds for the queries from its from-position up to its line end: the
    // queries of one reader go forward, so no part of a line is looked at twice.
    size_t line_from_ = 1, line_end_ = 0;       // the line end from line_from_
    size_t bracket_from_ = 1, bracket_end_ = 0; // the last "]" from bracket_from_ on its line
    size_t bracket_ = 0;
    size_t close_from_ = 1, close_ = 0; // the first closing quote from close_from_
    size_t close_line_end_ = 0;
};

// The value as PGN writes it: every quote that no backslash escapes escaped, and a backslash
// at the end doubled.
std::string Escaped(std::string_view value);

// Whether Escaped would change the value.
bool NeedsEscapes(std::string_view value);

} // namespace pgn::tagpair
