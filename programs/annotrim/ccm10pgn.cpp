/*
 * Turns the remarks of an analysed game into variations and writes the game back. A run loads the
 * file, selects its first game and takes a working copy of the moves text; the comment walk edits
 * that copy, while tags go straight to the loaded file object. Nothing reaches the disk until
 * SaveThisFile puts the copy back into the game. The window is reached only through the host
 * callbacks, which may be unset.
 */
#include "programs/annotrim/ccm10pgn.h"

#include "common/bgenutil.h"
#include "programs/annotrim/suggestioncheck.h"
#include "programs/annotrim/suggestionparsers.h"

#include <algorithm>
#include <memory>

namespace annotrim {
namespace {

// The characters of a chess-font diagram, blanked out of the comments.
bool is_diagram_char(unsigned char c) {
    switch (c) {
    case 131:
    case 139:
    case 143:
    case 144:
    case 155:
    case 164:
    case 170:
    case 172:
    case 173:
    case 175:
    case 176:
    case 185:
    case 253:
    case 255:
        return true;
    default:
        return (c >= 133 && c <= 137) || (c >= 149 && c <= 152) || (c >= 157 && c <= 159) ||
               (c >= 166 && c <= 168) || (c >= 178 && c <= 180);
    }
}

// Drops a blank that follows a blank, so the CR LF that normalise turned into two blanks ends up
// as one.
std::string squeeze(std::string s) {
    s = BGenUtil::Trim(s);
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
}

} // namespace

std::string RerunWarning() {
    return std::string("WARNING - This PGN file has already been processed by this program.") +
           " Doing this again may result in duplicate variations." + "\r\n\r\n" + "Proceed anyway?";
}

// One capital letter, then at least two characters that are digits or "/": "B90" and "C65/07"
// pass, "Better" and "B9" do not.
bool ccm10pgn::is_eco(const std::string& word) {
    if (word.size() < 3 || word[0] < 'A' || word[0] > 'Z') return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (!((word[i] >= '0' && word[i] <= '9') || word[i] == '/')) return false;
    return true;
}

std::string ccm10pgn::find_eco(const std::string& moves) {
    std::string candidate;
    for (size_t q = moves.find('{'); q != std::string::npos; q = moves.find('{', q + 1)) {
        size_t blank = moves.find(' ', q + 1);
        if (blank == std::string::npos) continue;
        // The word runs from the brace to the next blank: "{B90 Sicilian}" gives "B90". A later
        // code overwrites an earlier one.
        std::string word = moves.substr(q + 1, blank - q - 1);
        if (is_eco(word)) candidate = word;
    }
    return candidate;
}

std::string ccm10pgn::normalise(const std::string& comment, kernel::Encoding encoding) {
    std::string s;
    s.reserve(comment.size());
    for (size_t i = 0; i < comment.size();) {
        // In a UTF-8 file a well-formed character of several bytes is never a diagram
        // character: only a byte that stands alone is tested.
        const size_t len = encoding == kernel::Encoding::Utf8
                               ? std::max<size_t>(1, kernel::Utf8CharLength(comment, i))
                               : 1;
        const unsigned char c = static_cast<unsigned char>(comment[i]);
        if (len == 1 && (is_diagram_char(c) || c == '\r' || c == '\n'))
            s += ' ';
        else
            s.append(comment, i, len);
        i += len;
    }
    // The first and last characters are taken to be the braces and are set again after squeezing,
    // so blanks just inside them go too: "{ Better  is d4. }" becomes "{Better is d4.}".
    s = s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string();
    return "{" + squeeze(s) + "}";
}

// Works backwards from the brace. For "12. Nf3 $1 " it strips the end, cuts off the word "$1",
// goes round again and returns "Nf3".
std::string ccm10pgn::previous_move(const std::string& moves, size_t brace) {
    std::string t = moves.substr(0, brace);
    bool after_glyph = false;
    while (true) {
        while (!t.empty() && std::string("\r\n ,.").find(t.back()) != std::string::npos)
            t.pop_back();
        size_t cut = t.find_last_of(". ");
        // Before an annotation glyph the move may stand at the very start.
        if (cut == std::string::npos) return after_glyph ? t : std::string();
        std::string word = t.substr(cut + 1);
        // An annotation glyph ("$1") after the move is passed over.
        if (word.empty() || word[0] != '$') return word;
        t.erase(cut + 1);
        after_glyph = true;
    }
}

namespace {

// Why a variation after the move previous cannot begin with first; empty when it can.
std::string placement_fault(const std::string& previous, const std::string& first) {
    // A variation is an alternative to the move before it, so there must be one.
    if (previous.empty()) return "it stands before the first move";
    if (first.empty() || first[0] == '$') return "it begins with no move";
    return {};
}

} // namespace

int32_t ccm10pgn::do_comments(std::string& moves, const SuggestionCheck& check,
                              const std::function<void(const std::string&)>& leftOut,
                              kernel::Encoding encoding) {
    int32_t count = 0;
    size_t from = 0; // where the next "{" is searched
    bool first = true;
    for (;;) {
        size_t s = moves.find('{', from);
        if (s == std::string::npos) break;
        size_t close = moves.find('}', s + 1);
        if (close == std::string::npos) break;
        std::string comment = moves.substr(s, close - s + 1);
        // The first comment keeps its text but is still offered to the parsers.
        if (!first) {
            comment = normalise(comment, encoding);
            moves.replace(s, close - s + 1, comment);
        }
        first = false;
        // Taken after the replacement, since normalising can shorten the comment and move its end.
        size_t e = s + comment.size(); // just after the "}"
        std::string previous = previous_move(moves, s);
        size_t inserted = 0;
        // New parsers for each comment, so nothing carries over from the one before. More than one
        // may accept the same comment.
        std::unique_ptr<csuggestion> parsers[] = {
            std::make_unique<cleadsto>(), std::make_unique<cbetteris>(),
            std::make_unique<cmuchbetter>(), std::make_unique<cleadsto2>()};
        for (auto& parser : parsers) {
            if (parser->VariationStart(comment) <= 0) continue;
            parser->ParseComment(comment, previous);
            std::string variation = parser->Variation();
            if (variation.empty()) continue;
            std::string why = placement_fault(previous, parser->FirstMove());
            if (why.empty() && check) why = check(moves.substr(0, e), variation);
            if (!why.empty()) {
                if (leftOut)
                    leftOut("Suggestion " +
                            BGenUtil::Trim(parser->FirstMove() + " " + parser->Continuation()) +
                            " left out: " + why);
                continue;
            }
            // Every variation goes in at the same place, so a later parser's stands before an
            // earlier one's. The 2 added below is the CR LF.
            moves.insert(e, "\r\n" + variation);
            inserted += variation.size() + 2;
            ++count;
        }
        // Skips the new variations, whose own prose comments would otherwise be normalised and
        // parsed as suggestions.
        from = inserted > 0 ? e + inserted : s + 1;
    }
    return count;
}

int32_t ccm10pgn::RunThisFile(const std::string& path) {
    path_ = path;
    log("Processing file " + path);
    if (file_.LoadGameFile(path) != 0) {
        if (!file_.Get_ErrorText().empty()) log(file_.Get_ErrorText());
        return 0;
    }
    // Tags and moves text belong to the selected game, so the selection comes before either is
    // read.
    file_.Let_Member(1);
    moves_ = file_.Get_MovesText();
    if (!file_.Get_TagValue("CM10PGN").empty() && !(host_.ProceedAgain && host_.ProceedAgain())) {
        log("Process cancelled");
        return 0;
    }
    std::string eco = find_eco(moves_);
    if (!eco.empty()) {
        file_.Let_TagValue("ECO", eco);
        log("Added ECO " + eco);
        changed();
    }
    // A game set up from a position needs its FEN here, or the check would play the moves from the
    // standard start.
    csuggestioncheck legal(file_.Get_TagValue("FEN"));
    int32_t count = do_comments(
        moves_,
        [&legal](const std::string& before, const std::string& variation) {
            return legal.Check(before, variation);
        },
        [this](const std::string& line) { log(line); }, file_.Get_Encoding());
    if (count > 0) {
        log(std::to_string(count) + " variations added");
        changed();
    }
    return 0;
}

// Has to follow RunThisFile, which selects the game and takes a tag already there as the sign of
// an earlier run.
void ccm10pgn::AddCM10Tag() {
    file_.Let_TagValue("CM10PGN", "1");
}

int32_t ccm10pgn::SaveThisFile(const std::string& path) {
    std::string old = path_;
    if (!path.empty()) path_ = path;
    // The order matters: the moves text goes into the game, the rebuilt game replaces its old
    // text, and only then is the whole file written.
    file_.Let_MovesText(moves_);
    file_.Update(file_.Get_MemberBuffer());
    if (file_.SaveGameFile(path_) != 0) {
        log(file_.Get_ErrorText());
        // After a failed save under a new name the old path is current again, so the next plain
        // save goes there.
        path_ = old;
        return 1;
    }
    log(path.empty() ? old + " saved" : old + " saved as " + path);
    return 0;
}

} // namespace annotrim
