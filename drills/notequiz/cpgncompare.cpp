/*
 * Parses two move texts with separate cpgnparse objects and compares the parts, stopping at the
 * first difference.
 */
#include "drills/notequiz/cpgncompare.h"

#include "drills/notequiz/cpgnparse.h"
#include "frame/program.h"

namespace notequiz {

bool cpgncompare::PgnsCompareOk(const std::string& first, const std::string&,
                                const std::string& second, bool ignoreEP, bool ignoreCapture, bool,
                                bool, bool ignoreQualifier) {
    return frame::TracedValue(Globals::TraceOn, "cpgncompare", "PgnsCompareOk", [&] {
        cpgnparse a, b;
        a.ParsePgn(first);
        b.ParsePgn(second);
        // The base move is compared with its letter case kept, so "nf3" does not match "Nf3".
        if (a.Get_BaseMove() != b.Get_BaseMove()) return false;
        if (a.Get_IsPromote() != b.Get_IsPromote()) return false;
        if (a.Get_PromoteTo() != b.Get_PromoteTo()) return false;
        // ParsePgn has already taken the mark out of the base move, so with ignoreEP set "exd6
        // e.p." matches "exd6", and without it they differ here.
        if (!ignoreEP && a.Get_IsEP() != b.Get_IsEP()) return false;
        if (!ignoreCapture && a.Get_IsCapture() != b.Get_IsCapture()) return false;
        if (!ignoreQualifier) {
            if (a.Get_IsQualified() != b.Get_IsQualified()) return false;
            if (a.Get_Qualifier() != b.Get_Qualifier()) return false;
        }
        return true;
    });
}

} // namespace notequiz
