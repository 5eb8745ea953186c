/*
 * Finds a suggestion sentence in a comment and rebuilds it as the text of a PGN variation. A
 * caller asks VariationStart first, then ParseComment, which cuts out the sentence and splits it
 * into first move, continuation and prose, and last Variation, which joins them. The sentence
 * kinds supply their own phrases and say where the moves begin. Positions found here are 1-based
 * with 0 for absent, while substr counts from 0, hence the small corrections.
 */
#include "programs/annotrim/suggestionparsers.h"

#include "common/bgenutil.h"

#include <algorithm>

namespace annotrim {
namespace {

// 1-based position of what in s at or after start; 0 when absent.
int32_t find1(const std::string& s, const std::string& what, int32_t start) {
    if (start < 1) start = 1;
    size_t at = s.find(what, size_t(start - 1));
    return at == std::string::npos ? 0 : static_cast<int32_t>(at) + 1;
}

// Characters from..to (1-based, both included).
std::string mid(const std::string& s, int32_t from, int32_t to) {
    if (from < 1) from = 1;
    if (to > static_cast<int32_t>(s.size())) to = static_cast<int32_t>(s.size());
    if (to < from) return {};
    return s.substr(size_t(from - 1), size_t(to - from + 1));
}

std::string trim(const std::string& s) {
    return BGenUtil::Trim(s);
}

// Takes the place of 0 in a std::min, where an absent position would otherwise win.
constexpr int32_t kNotFound = 9999;

int32_t or_not_found(int32_t p) {
    return p == 0 ? kNotFound : p;
}

} // namespace

// The phrase counts only right after "{" or a blank, and the brace is tried first. The + 1 steps
// over that character to the phrase itself.
int32_t csuggestion::phrase_start(const std::string& comment, const std::string& phrase) {
    int32_t p = find1(comment, "{" + phrase, 1);
    if (p == 0) p = find1(comment, " " + phrase, 1);
    return p == 0 ? 0 : p + 1;
}

void csuggestion::ParseComment(const std::string& comment, const std::string& previousMove) {
    continuation_.clear();
    prose_.clear();
    suggestion_.clear();
    // The annotated kinds name their own first move, which split_vary_move fills in; the others
    // begin the variation with the move just played.
    firstMove_ = forms().annotation ? std::string() : previousMove;
    make_bigstring(comment);
    if (forms().annotation) split_vary_move();
    if (suggestion_.empty()) return;
    split_varymoves();
    split_comment();
}

void csuggestion::make_bigstring(const std::string& comment) {
    int32_t start = suggestion_start(comment);
    if (start < 1) return;
    // The sentence ends at the first full stop before a blank or the closing brace, so the one in
    // "3.Bb5" does not end it. The full stop is kept, and later steps count on dropping it.
    int32_t end =
        std::min({static_cast<int32_t>(comment.size()), or_not_found(find1(comment, ". ", start)),
                  or_not_found(find1(comment, ".}", start))});
    suggestion_ = mid(comment, start, end);
}

void csuggestion::split_vary_move() {
    if (suggestion_.empty()) return;
    std::string rest =
        trim(suggestion_.substr(std::min(suggestion_.size(), std::string(forms().phrase).size())));
    // For "Better is Nc6, leading to 3.Bb5 a6." the word up to the comma is "Nc6", and the
    // annotation makes it "Nc6!".
    size_t stop = rest.find_first_of(" ,.");
    firstMove_ = trim(rest.substr(0, stop)) + forms().annotation;
}

void csuggestion::split_varymoves() {
    std::string r = moves_part();
    // A comma is preferred to " and"; with neither, only the last character, the sentence's full
    // stop, goes. From " 3.Bb5 a6, which is equal." this leaves "3.Bb5 a6".
    size_t comma = r.find(',');
    size_t conj = r.find(" and");
    if (comma != std::string::npos)
        r = r.substr(0, comma);
    else if (conj != std::string::npos)
        r = r.substr(0, conj);
    else if (!r.empty())
        r.pop_back();
    continuation_ = trim(r);
}

std::string csuggestion::try_comment(const std::string& marker) const {
    std::string area = prose_area();
    int32_t m = find1(area, marker, 1);
    if (m == 0 || m >= static_cast<int32_t>(area.size()) - 1) return {};
    // Stops one short of the end to leave out the full stop, which split_comment adds again:
    // "3.Bb5 a6, which is equal." gives "is equal" for ", which ".
    return mid(area, m + static_cast<int32_t>(marker.size()),
               static_cast<int32_t>(area.size()) - 1);
}

void csuggestion::split_comment() {
    // Tried first, so an " and " inside such a clause stays part of its prose.
    std::string x = try_comment(", which ");
    if (!x.empty()) {
        prose_ = std::string(forms().which) + x + ".";
        return;
    }
    x = try_comment(" and ");
    if (!x.empty()) prose_ = std::string(forms().andForm) + x + ".";
}

std::string csuggestion::Variation() {
    firstMove_ = trim(firstMove_);
    continuation_ = trim(continuation_);
    prose_ = trim(prose_);
    // Without a continuation there is no variation, and do_comments passes over the empty text.
    if (continuation_.empty()) return {};
    std::string v = "(\r\n";
    if (!prose_.empty()) v += "{" + prose_ + "}\r\n";
    return v + firstMove_ + " " + continuation_ + "\r\n)";
}

// ---- "better" sentences ----

int32_t cbetterkind::VariationStart(const std::string& comment) const {
    int32_t s = phrase_start(comment, forms().phrase);
    if (s == 0) return 0;
    int32_t e1 = find1(comment, ".}", s), e2 = find1(comment, ". ", s);
    if (e1 == 0 && e2 == 0) return 0;
    int32_t e = std::min(or_not_found(e1), or_not_found(e2));
    // "leading to" must lie in the same sentence as the phrase; one found only after its end does
    // not count.
    int32_t leading = find1(comment, "leading to", s);
    if (leading == 0 || leading > e) return 0;
    return s;
}

std::string cbetterkind::moves_part() const {
    int32_t leading = find1(suggestion_, "leading to", 1);
    return leading == 0 ? std::string() : suggestion_.substr(size_t(leading - 1 + 10));
}

std::string cbetterkind::prose_area() const {
    int32_t leading = find1(suggestion_, "leading to", 1);
    if (leading == 0) return {};
    // Skips the 10 characters of "leading to" and the blank after them.
    return mid(suggestion_, leading + 11, static_cast<int32_t>(suggestion_.size()));
}

const csuggestion::Forms& cmuchbetter::forms() const {
    static const Forms f{"Much better is", "Much better. This variation ",
                         "Much Better. This variation leads to ", "!!"};
    return f;
}

// The search minds case, so the "better is" within "Much better is" is not taken for this phrase.
const csuggestion::Forms& cbetteris::forms() const {
    static const Forms f{"Better is", "Better. This variation ", "Better. This variation leads to ",
                         "!"};
    return f;
}

// ---- "leads to" sentences ----

int32_t cleadskind::suggestion_start(const std::string& comment) const {
    return find1(comment, forms().phrase, 1);
}

std::string cleadskind::moves_part() const {
    // Both phrases of this kind, "Leads to" and "leads to", are 8 characters long.
    return suggestion_.size() > 8 ? suggestion_.substr(8) : std::string();
}

int32_t cleadsto2::VariationStart(const std::string& comment) const {
    int32_t s = phrase_start(comment, forms().phrase);
    if (s == 0) return 0;
    // Starts behind the phrase and one blank (8 + 1). Only digits and blanks may come before the
    // full stop, so "leads to 12.Nf3" is accepted and "leads to a draw." refused.
    for (size_t i = size_t(s - 1 + 9); i < comment.size(); ++i) {
        char c = comment[i];
        if ((c >= '0' && c <= '9') || c == ' ') continue;
        return c == '.' ? s : 0;
    }
    return 0;
}

const csuggestion::Forms& cleadsto2::forms() const {
    static const Forms f{"leads to", "This variation ", "This variation leads to ", nullptr};
    return f;
}

// The phrase alone is enough here; no move number has to follow.
int32_t cleadsto::VariationStart(const std::string& comment) const {
    return phrase_start(comment, forms().phrase);
}

const csuggestion::Forms& cleadsto::forms() const {
    static const Forms f{"Leads to", "This variation ", "This variation leads to ", nullptr};
    return f;
}

} // namespace annotrim
