/*
 * Judges a typed move by parsing it and the game's move with the same parser and comparing the
 * parts. IsCorrect first stores the squares and both parses in members, then picks the rule set by
 * notation; the private checks read those members, so they mean nothing before it has run. Both
 * rule sets share the base move and qualifier checks and differ in how strictly the marks are
 * compared.
 */
#include "drills/notequiz/canswer.h"

#include "frame/program.h"
#include "kernel/vbruntime.h"

#include <cctype>

namespace notequiz {
namespace {

bool same_text(const std::string& a, const std::string& b) {
    return kernel::vb::LCase(a) == kernel::vb::LCase(b);
}

bool is_file(char c) {
    return c >= 'a' && c <= 'h';
}

bool is_rank(char c) {
    return c >= '1' && c <= '8';
}

} // namespace

bool canswer::IsCorrect(const std::string&, const std::string&, const std::string& fromSquare,
                        const std::string& toSquare, const std::string& typedMove,
                        const std::string& gameMove) {
    return frame::TracedValue(Globals::TraceOn, "canswer", "IsCorrect", [&] {
        from_ = kernel::vb::LCase(kernel::vb::Trim(fromSquare));
        to_ = kernel::vb::LCase(kernel::vb::Trim(toSquare));
        // Fresh parsers, so nothing from the previous answer's parse can carry over into this one.
        typed_ = cpgnparse();
        game_ = cpgnparse();
        typed_.ParsePgn(kernel::vb::Trim(typedMove));
        game_.ParsePgn(kernel::vb::Trim(gameMove));
        if (notation_ == 0) return is_correct_abbreviated();
        if (notation_ == 1) return is_correct_short();
        return false;
    });
}

// Moves that differ only by their qualifier pass here through the unqualified text; whether that
// qualifier is acceptable is left to quals_ok, which both callers ask next.
bool canswer::base_move_ok() const {
    if (same_text(typed_.Get_BaseMove(), game_.Get_BaseMove())) return true;
    if (typed_.Get_Qualifier() == game_.Get_Qualifier()) return false;
    return same_text(typed_.Get_UnqualifiedMove(), game_.Get_UnqualifiedMove());
}

bool canswer::is_correct_short() const {
    if (!base_move_ok()) return false;
    if (typed_.Get_IsCapture() != game_.Get_IsCapture()) return false;
    if (typed_.Get_IsEP() != game_.Get_IsEP()) return false;
    if (typed_.Get_Qualifier() != game_.Get_Qualifier() && !quals_ok()) return false;
    if (typed_.Get_IsMate() != game_.Get_IsMate()) return false;
    if (typed_.Get_IsCheck() != game_.Get_IsCheck()) return false;
    return typed_.Get_PromoteTo() == game_.Get_PromoteTo();
}

// Marks are tested one way only: a typed mark must be in the game's move, but a missing one is
// forgiven. "Nf3" passes for "Nf3+", while "Nf3+" fails for "Nf3". The promotion piece must still
// be equal.
bool canswer::is_correct_abbreviated() const {
    if (!check_special_pawn_cap() && !base_move_ok()) return false;
    if (typed_.Get_IsCapture() && !game_.Get_IsCapture()) return false;
    if (typed_.Get_IsEP() && !game_.Get_IsEP()) return false;
    if (typed_.Get_Qualifier() != game_.Get_Qualifier() && !quals_ok()) return false;
    if (typed_.Get_IsMate() && !game_.Get_IsMate()) return false;
    if (typed_.Get_IsCheck() && !game_.Get_IsCheck()) return false;
    return typed_.Get_PromoteTo() == game_.Get_PromoteTo();
}

// Accepts a base move that starts with two files, such as "ed" for a pawn going from e4 to d5: 'e'
// is the file of the from square and 'd' that of the to square.
bool canswer::check_special_pawn_cap() const {
    std::string base = kernel::vb::LCase(typed_.Get_BaseMove());
    if (base.size() < 2 || !is_file(base[0]) || !is_file(base[1])) return false;
    if (from_.empty() || to_.empty()) return false;
    return base[0] == from_[0] && base[1] == to_[0];
}

bool canswer::quals_ok() const {
    std::string tq = kernel::vb::LCase(typed_.Get_Qualifier());
    std::string gq = kernel::vb::LCase(game_.Get_Qualifier());
    // A typed rank that matches the from square is turned into its file, so with from g1 a typed
    // "1" counts as "g" and can meet a game qualifier "g".
    if (tq.size() == 1 && is_rank(tq[0]) && !from_.empty() && tq[0] == from_.back())
        tq = from_.substr(0, 1);
    // A qualifier the game's move needs may not be shortened or left out.
    if (gq.size() > tq.size()) return false;
    if (tq.size() == 1) {
        if (!is_file(tq[0]) && !is_rank(tq[0])) return false;
    } else if (tq.size() == 2) {
        if (!is_file(tq[0]) || !is_rank(tq[1])) return false;
    } else {
        return false;
    }
    // The part both share is blanked and the rest must occur in the from square. Typed "g1"
    // against "g" from g1 leaves "1", which is found; typed "b" against "g" leaves "b", which is
    // not.
    if (gq.size() == 1) {
        size_t at = tq.find(gq[0]);
        if (at != std::string::npos) tq[at] = ' ';
        tq = kernel::vb::Trim(tq);
        return from_.find(tq) != std::string::npos;
    }
    return true;
}

} // namespace notequiz
