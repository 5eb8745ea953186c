// Preparation of the PGN text of one game and the flattening of its variations into
// numbered line buffers: the text steps of the loader, kept apart so that each can be
// called and tested on its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pgn::pgntext {

// The most line buffers one game may have: line numbers are written in four digits.
inline constexpr int32_t kMaxLineBuffers = 9999;

// A UTF-8 byte-order mark at the very start skipped, then blanks, CR, LF and NUL removed
// from both ends (tabs stay).
std::string trimmed_pgn_buffer(std::string_view text);
// The same, made of the text itself.
std::string trimmed_pgn_buffer(std::string&& text);
// CR, LF, NUL and blanks removed from both ends, in place.
void trim_front_and_back(std::string& text);
// The form of a text: 0 no movetext, 100 import, 200 export. The viewer's form does not
// take a leading move number for the import form.
int32_t file_type(const std::string& text, bool viewer = false);
// Each ";" comment becomes a brace comment ("}" inside it become blanks).
void comments_semicolon(std::string& text);
// CR, LF and NUL become one blank each (a CR LF inside a brace comment one blank in all);
// then blanks are trimmed.
void blank_newlines(std::string& text);
void tabs_to_blanks(std::string& text);
// Mends the tag section (the tag pairs the text begins with) so that every pair reads as
// one piece and the pairs after a damaged one are read as pairs. A pair is "[", its name,
// blanks, its quoted value, blanks and "]"; line ends may stand where the blanks do when the
// quote or the bracket comes next. A value still open at its line end is closed there; a
// pair whose value is not followed by "]" is closed after it, what follows up to the next
// "[" or the line end dropped; a pair without a value is dropped up to there. True when a
// pair was damaged; the line ends still stand.
bool mend_damaged_tag_pairs(std::string& text);
// Why a text is not read, for a text in UTF-16 (told by its byte-order mark); empty for any
// other text.
std::string unread_encoding(std::string_view text);
// Every line that begins with "%" outside a brace comment (PGN's escape mechanism) taken
// out; its line end stays.
void drop_escape_lines(std::string& text);
// The whole preparation: 2 (not PGN) for an empty text or one that is empty once cleaned,
// else 0. fileType is set to the form of the text unless the text is empty.
int32_t prepare_pgn_buffer(std::string& text, int32_t& fileType, bool viewer = false);

// "0000" + n, last four characters.
std::string LineNumber(int32_t n);
// The first "(" that opens a variation (outside comments and tag pairs), 1-based; 0 none.
// A tag pair ends where the line parser ends it, at its first quote-bracket pair; a "["
// that none ends hides nothing.
size_t find_left_paren(std::string_view text, size_t from = 0);
// A line's text as the variations are cut: in storage of its own (owned), or a part of the
// block of line texts the cut was given.
struct LineText {
    bool owned = false;
    std::string own;
    std::string_view part;
};
// Lines at least this long keep storage of their own, which a long comment in them can take.
inline constexpr size_t kOwnedLine = size_t{1} << 16;

// A variation cut out of a line: the line's text from `from` to the "(" at `open` stands
// before it, then its reference (child, its line number), or a blank for one without text
// (child 0).
struct VariationCut {
    size_t from = 0, open = 0;
    int32_t child = 0;
};
// A line as the variations are cut: the line it is a variation of (0 none: no head), its cuts
// (a range of the cuts of all lines), the text [rest, end) after the last, and the size of its
// text written out (at most; room).
struct LineShape {
    int32_t parent = 0;
    size_t first_cut = 0, cut_end = 0;
    size_t rest = 0, end = 0;
    size_t room = 0;
};
// The lines of a text as FlattenVariations cuts them (lines[n] is line n + 1), each given by
// the parts of the text it is made of rather than written out.
struct LineShapes {
    std::vector<LineShape> lines;
    std::vector<VariationCut> cuts;
    std::span<const VariationCut> Cuts(const LineShape& line) const;
};
// The shapes of the lines FlattenVariations would cut text into; false (the shapes of no use)
// when the game needs more than kMaxLineBuffers lines.
bool ShapeVariations(std::string_view text, LineShapes& shapes);
// Line n's text (lines[n]) written out, as FlattenVariations writes it.
std::string WrittenLine(std::string_view text, const LineShapes& shapes, size_t n);

// Cuts the variations of sources[0] (line 1) out into lines of their own, breadth first,
// each headed by "$[pgnline:PPPP]$ " and replaced in its parent by " $[pgnline:NNNN]$ ".
// The texts of most lines are written one after another in block, which they point into;
// the last line of a source that is most of it takes the source's storage, and a long line
// has storage of its own. False (the lines as far as they got) when the game needs more than
// kMaxLineBuffers lines. Linear in the text however deeply the variations nest.
bool FlattenVariations(std::vector<std::string> sources, std::string& block,
                       std::vector<LineText>& texts);
// The same, each line's text a buffer of its own.
bool FlattenVariations(std::vector<std::string>& buffers);

} // namespace pgn::pgntext
