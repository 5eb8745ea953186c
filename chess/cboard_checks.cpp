// The position checks of CBoard: state texts, position state, king status, SAN qualifier.
#include "chess/cboard.h"

#include "chess/cposition.h"
#include "chess/igameline.h"
#include "chess/menrules.h"
#include "common/cdebug.h"
#include "kernel/runtime_error.h"

#include <cctype>

namespace chess {
namespace {
constexpr const char* kModule = "CBoard";

// Works on a copy. The cast to unsigned char matters because std::tolower is undefined for a
// negative char, which a non-ASCII character can be.
std::string lower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

std::string CBoard::WhyInvalid(int32_t ePositionState) {
    // Indexed directly by the state code, so the order of the texts is fixed: 0 gives "Valid
    // position", 8 "Pawn(s) on 1st rank". A text added here is reached only if the upper bound of
    // 12 below grows with it.
    static const char* const kTexts[] = {
        "Valid position",       "No white king",        "No black king",
        "Too many kings",       "Too many white pawns", "Too many black pawns",
        "Too many white men",   "Too many black men",   "Pawn(s) on 1st rank",
        "White is checkmated",  "Black is checkmated",  "White is stalemated.",
        "Black is stalemated.",
    };
    return common::Guarded(
        Tracer(), kModule, "WhyInvalid", std::string(),
        [&]() -> std::string {
            if (ePositionState < 0 || ePositionState > 12) return "(Unknown)";
            return kTexts[ePositionState];
        },
        ePositionState);
}

int32_t CBoard::Get_PositionState() {
    return common::Guarded(
        Tracer(), kModule, "Get_PositionState", int32_t{psValid}, [&]() -> int32_t {
            // After FreeObjects both the line and the position object are gone, so the call raises
            // error 91 here instead of dereferencing a null pointer.
            if (!gameline_ || !position_)
                kernel::Raise(91, "Get_PositionState",
                              "Object variable or With block variable not set");
            int32_t color = gameline_->Get_FirstMoveColor();
            return position_->Get_PositionState(*this, color, gameline_->Get_EPSquare());
        });
}

int32_t CBoard::Get_KingStatus(int32_t eKingColor, int32_t eMoverColor,
                               const std::string& epSquare) {
    // The null pointer tells king_status that nobody has tested for an attack yet; this also keeps
    // the call on the guarded path.
    return king_status(eKingColor, eMoverColor, epSquare, nullptr);
}

int32_t CBoard::Get_KingStatus(int32_t eKingColor, int32_t eMoverColor, const std::string& epSquare,
                               bool check) {
    // Untraced, a quiet king's status is mostly found without the search.
    if (!check && position_ && !fast_load_ && !Tracer().Tracing()) {
        // A negative answer means that the quiet test cannot decide, and the full search below
        // must run.
        const int32_t quiet = position_->QuietKingStatus(*this, eKingColor, eMoverColor);
        if (quiet >= 0) return quiet;
    }
    return king_status(eKingColor, eMoverColor, epSquare, &check);
}

int32_t CBoard::king_status(int32_t eKingColor, int32_t eMoverColor, const std::string& epSquare,
                            const bool* check) {
    // Untraced, the position object answers for itself: it catches its own errors.
    if (check && position_ && !Tracer().Tracing()) {
        if (fast_load_) return ksSafe;
        // Lives until the status has been computed, so the men the search moves and puts back
        // repaint no label.
        TrialPosition trial(*this);
        return position_->Get_KingStatus(*this, eKingColor, eMoverColor, epSquare, *check);
    }
    return common::Guarded(
        Tracer(), kModule, "Get_KingStatus", int32_t{ksSafe},
        [&]() -> int32_t {
            // Tested before the position object, so a fast-loading board without one answers
            // ksSafe rather than raising error 91.
            if (fast_load_) return ksSafe;
            if (!position_)
                kernel::Raise(91, "Get_KingStatus",
                              "Object variable or With block variable not set");
            // The position object sets trial positions; none of them is shown.
            TrialPosition trial(*this);
            return check
                       ? position_->Get_KingStatus(*this, eKingColor, eMoverColor, epSquare, *check)
                       : position_->Get_KingStatus(*this, eKingColor, eMoverColor, epSquare);
        },
        eKingColor, eMoverColor);
}

// Compares the from-square with the files and ranks of the other movers. From b1 with others "f3"
// gives "b"; from g1 with "g5" the file is shared, giving "1"; from a1 with "a5c1" both are
// shared, giving "a1". With no others the file letter still comes back, so the caller decides
// whether a qualifier is needed.
std::string CBoard::MoveQualifier(const std::string& szMoveFrom, const std::string& szMoveTo,
                                  const std::string& szOtherMovers) {
    (void)szMoveTo;
    return common::Guarded(
        Tracer(), kModule, "MoveQualifier", std::string(),
        [&]() -> std::string {
            std::string from = lower(szMoveFrom);
            std::string others = lower(szOtherMovers);
            if (from.empty()) return {};
            std::string files, ranks;
            // The names stand two characters each without separators, so even positions are files
            // and odd ones ranks: "a5c1" splits into "ac" and "51". A separator would shift every
            // later name.
            for (size_t i = 0; i < others.size(); ++i)
                (i % 2 == 0 ? files : ranks) += others[i];
            if (files.find(from.front()) == std::string::npos) return std::string(1, from.front());
            if (ranks.find(from.back()) == std::string::npos) return std::string(1, from.back());
            return from;
        },
        szMoveFrom, szMoveTo, szOtherMovers);
}

// Joins the names without a separator, the form MoveQualifier splits again; no other mover gives
// an empty text.
std::string CBoard::OtherMovers(int32_t from, int32_t to) const {
    menrules::Squares others;
    menrules::OtherMovers(men_, from, to, !fast_load_, others);
    std::string names;
    for (int32_t n = 0; n < others.n; ++n)
        names += BStatic::SquareNames[others.sq[n]];
    return names;
}

} // namespace chess
