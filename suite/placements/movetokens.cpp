/*
 * Turns a game's movetext into a listing of moves, nags, words and result, so that two spellings
 * of the same content give the same text. MovetextContents scans the game once and keeps a stack
 * of open lines: "(" adds a variation to the current line and pushes it, ")" pops it. The tree is
 * then printed recursively, two blanks deeper for each level.
 */
#include "suite/placements/movetokens.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace placements {
namespace {

struct Line {
    std::vector<std::string> moves, words, nags;
    std::vector<Line> variations;
    std::string result;
};

const std::map<std::string, std::string>& glyph_nags() {
    static const std::map<std::string, std::string> nags = {
        {"!", "$1"}, {"?", "$2"}, {"!!", "$3"}, {"??", "$4"}, {"!?", "$5"}, {"?!", "$6"}};
    return nags;
}

// Splitting at white space makes the line breaks and spacing inside a comment irrelevant.
void add_words(Line& line, const std::string& text) {
    std::istringstream in(text);
    for (std::string word; in >> word;)
        line.words.push_back(word);
}

bool is_result(const std::string& t) {
    return t == "1-0" || t == "0-1" || t == "1/2-1/2" || t == "*";
}

// A move token, its glyphs split off ("e4!?" is e4 and $5).
void add_move(Line& line, std::string token) {
    size_t end = token.size();
    // Glyphs stand behind the check mark, so they come off first: "Qh5+!" gives "!" and then
    // "Qh5+", from which the "+" is taken next.
    while (end > 0 && (token[end - 1] == '!' || token[end - 1] == '?'))
        --end;
    const std::string glyph = token.substr(end);
    token.erase(end);
    // Check and mate as the writer spells them: "+", "#" ("++" read as mate).
    while (!token.empty() && (token.back() == '+' || token.back() == '#'))
        token.pop_back();
    if (token == "0-0") token = "O-O";
    if (token == "0-0-0") token = "O-O-O";
    if (!token.empty()) line.moves.push_back(token);
    if (!glyph.empty()) {
        auto found = glyph_nags().find(glyph);
        // A combination that isn't in the table, such as "!!!", is kept as written.
        line.nags.push_back(found == glyph_nags().end() ? glyph : found->second);
    }
}

// Sorts the line's words and nags in place, so their order and how the words were spread over
// comments don't matter; moves and variations keep their order.
void write(std::ostream& out, Line& line, int depth) {
    std::sort(line.words.begin(), line.words.end());
    std::sort(line.nags.begin(), line.nags.end());
    const std::string indent(size_t(depth) * 2, ' ');
    out << indent << "moves";
    for (const std::string& m : line.moves)
        out << ' ' << m;
    out << '\n' << indent << "nags";
    for (const std::string& n : line.nags)
        out << ' ' << n;
    out << '\n' << indent << "words";
    for (const std::string& w : line.words)
        out << ' ' << w;
    out << '\n';
    if (!line.result.empty()) out << indent << "result " << line.result << '\n';
    for (Line& v : line.variations)
        write(out, v, depth + 1);
}

} // namespace

std::string MovetextContents(const std::string& game) {
    // A game without a result is written with "*".
    Line main;
    main.result = "*";
    // The pointers stay valid because only the current line and its ancestors are open. Adding a
    // variation may relocate its earlier siblings, but those were popped when they closed.
    std::vector<Line*> open = {&main};
    const std::string& s = game;
    // A byte order mark is no part of the game.
    size_t i = s.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    bool line_start = true;
    while (i < s.size()) {
        const char c = s[i];
        Line& line = *open.back();
        if (c == '\n' || c == '\r') {
            line_start = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (line_start && c == '%') {
            // An escape line.
            i = s.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        line_start = false;
        if (c == '[') {
            // A tag pair: up to the "]" outside its quoted value.
            bool quoted = false;
            // A "]" inside quotes doesn't end the tag, and a backslash there skips the next
            // character, so \" doesn't end the value.
            for (++i; i < s.size() && (quoted || s[i] != ']'); ++i) {
                if (s[i] == '\\' && quoted)
                    ++i;
                else if (s[i] == '"')
                    quoted = !quoted;
            }
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = s.find('}', i + 1);
            // An unclosed comment takes everything up to the end of the text.
            add_words(line, s.substr(i + 1, close == std::string::npos ? close : close - i - 1));
            i = close == std::string::npos ? s.size() : close + 1;
            continue;
        }
        if (c == ';') {
            const size_t end = s.find('\n', i + 1);
            add_words(line, s.substr(i + 1, end == std::string::npos ? end : end - i - 1));
            i = end == std::string::npos ? s.size() : end;
            continue;
        }
        if (c == '(') {
            line.variations.emplace_back();
            open.push_back(&line.variations.back());
            ++i;
            continue;
        }
        if (c == ')') {
            // The main line is never popped, so a surplus ")" is ignored and open.back() stays
            // valid.
            if (open.size() > 1) open.pop_back();
            ++i;
            continue;
        }
        // A token also ends at a brace, a parenthesis or a semicolon, so "e4(d4)" splits without
        // blanks. It has at least one character, because the branches above have dealt with those
        // that would end it at once.
        size_t end = i;
        while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end])) &&
               s[end] != '{' && s[end] != '(' && s[end] != ')' && s[end] != ';')
            ++end;
        std::string token = s.substr(i, end - i);
        i = end;
        if (token[0] == '$') {
            line.nags.push_back(token);
            continue;
        }
        // Only the main line takes a result, replacing the "*" it began with. Inside a variation
        // such a token goes on and ends up among the moves.
        if (is_result(token) && open.size() == 1) {
            line.result = token;
            continue;
        }
        // A threat's mark, its move written on ("(*3.cxd5)").
        if (token[0] == '*' && token.size() > 1 && open.size() > 1) {
            // "*3.cxd5" becomes two entries: "*" here, and "cxd5" once the number is removed
            // below.
            line.moves.push_back("*");
            token.erase(0, 1);
        }
        // A move number: digits and dots, the move itself may follow without a blank.
        size_t digits = 0;
        while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits])))
            ++digits;
        // The dot is required, so "0-0" keeps its digits while "12...Nf6" loses its first five
        // characters and leaves "Nf6".
        if (digits > 0 && digits < token.size() && token[digits] == '.') {
            size_t dots = digits;
            while (dots < token.size() && token[dots] == '.')
                ++dots;
            token.erase(0, dots);
            if (token.empty()) continue;
        }
        // The en passant remark is dropped, so a game written with it equals one without.
        if (token == "e.p." || token == "ep") continue;
        // A glyph standing alone counts the same as one attached to its move: "e4 !?" and "e4!?"
        // both give $5.
        if (glyph_nags().count(token)) {
            line.nags.push_back(glyph_nags().at(token));
            continue;
        }
        add_move(line, token);
    }
    std::ostringstream out;
    write(out, main, 0);
    return out.str();
}

} // namespace placements
