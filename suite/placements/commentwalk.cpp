/*
 * Checks that a walk over a game's cells showed every comment of its text. For each game that
 * loads, the walk fills a fresh set of shown texts, the comments are extracted from the game's
 * text, and each one found in none of the shown texts becomes a test failure. Comments are
 * compared in normalised form, so the walk must put normalised texts into the set.
 */
#include "suite/placements/commentwalk.h"

#include "kernel/textcode.h"

namespace placements {
namespace {

bool shows(const std::string& shown, const std::string& comment) {
    for (size_t at = shown.find(comment); at != std::string::npos;
         at = shown.find(comment, at + 1)) {
        const size_t end = at + comment.size();
        // A hit inside a longer word doesn't count, and the search goes on: "ab" in "abc ab" fails
        // at 0 and succeeds at 4.
        if ((at == 0 || shown[at - 1] == ' ') && (end == shown.size() || shown[end] == ' '))
            return true;
    }
    return false;
}

} // namespace

std::string Normalised(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // A blank is only remembered here and written before the next character, so none lands
            // at either end.
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::vector<std::string> CommentsIn(const std::string& game) {
    std::vector<std::string> found;
    bool line_start = true;
    for (size_t i = 0; i < game.size(); ++i) {
        const char c = game[i];
        if (line_start && (c == '[' || c == '%')) {
            // Leaves i on the line break and line_start true, so the next line is tested as well.
            i = game.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        line_start = c == '\n';
        if (c != '{' && c != ';') continue;
        const size_t end = game.find(c == '{' ? '}' : '\n', i + 1);
        // For a comment that is never closed, end is npos and substr cuts the oversized length to
        // the rest of the text.
        const std::string text = Normalised(game.substr(i + 1, end - i - 1));
        if (!text.empty()) found.push_back(text);
        if (end == std::string::npos) break;
        i = end;
        // A rest-of-line comment has consumed its line break, so the next character starts a line;
        // after a brace it doesn't.
        line_start = c == ';';
    }
    return found;
}

std::vector<std::string> UnseenComments(const std::string& game,
                                        const std::set<std::string>& shown) {
    std::vector<std::string> unseen;
    for (const std::string& comment : CommentsIn(kernel::ShownText(game))) {
        bool found = false;
        for (const std::string& s : shown)
            found = found || shows(s, comment);
        if (!found) unseen.push_back(comment);
    }
    return unseen;
}

void ExpectEveryCommentSeen(const std::string& text,
                            const std::function<bool(const std::string&)>& load,
                            const std::function<void(std::set<std::string>&)>& walk) {
    size_t loaded = 0;
    for (const std::string& game : games_of(text)) {
        if (!load(game)) continue;
        // Counts only the games that loaded, so the number in a failure passes over the others.
        ++loaded;
        std::set<std::string> seen;
        walk(seen);
        for (const std::string& comment : UnseenComments(game, seen))
            ADD_FAILURE() << "game " << loaded << ": {" << comment.substr(0, 80) << "}";
    }
}

std::string SourceName(const ::testing::TestParamInfo<Source>& info) {
    return info.param.name;
}

} // namespace placements
