// Doubled parentheses around variations ("((1... c5 2. Nf3))"), which some programs write:
// an outer pair that holds nothing but variations stands for those variations.
#pragma once

#include <string>

namespace pgn::pgntext {

// Each pair of parentheses that holds only blanks and variations becomes blanks, outside
// comments and tag pairs; the text is left as it is when it has no such pair.
void unwrap_doubled_parens(std::string& text);

} // namespace pgn::pgntext
