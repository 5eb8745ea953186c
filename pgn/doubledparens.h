// Variations that stand before the first move of the line that holds them, as some programs
// write them, put where their moves are read: doubled parentheses around variations
// ("((1... c5 2. Nf3))"), a variation opening a variation ("((1... c5) 1... e6)"), a variation
// of comments and variations only ("({pre} (1... c5))"), a variation of comments only
// ("({note})"), and variations before the game's first move.
#pragma once

#include <string>

namespace pgn::pgntext {

// Outside comments and tag pairs, in a text whose line ends are blanks:
// - the variations a variation opens with (before its first move) become variations of their
//   own before it: "((1... c5 {x}) 1... e6)" is "(1... c5 {x}) (1... e6)";
// - a variation without moves that holds variations stands for them, its comments and glyphs
//   opening the first one: "({pre} (1... c5))" is "({pre} 1... c5)", "((A) (B))" is "(A) (B)";
// - a variation of comments and glyphs alone stands for them: "1. e4 ({note}) e5" is
//   "1. e4 {note} e5";
// - variations before the game's first move follow that move: "(1. d4) 1. e4 e5" is
//   "1. e4 (1. d4) e5".
// A comment or glyph between two such variations goes to the end of the one before it. The
// text is left as it is when it has none of these, or when a "(" in it is never closed.
void mend_variation_shapes(std::string& text);

} // namespace pgn::pgntext
