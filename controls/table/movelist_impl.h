// Shared by the move list's source files; not a public header.
#pragma once

#include "controls/table/cmovelist.h"

#include "chess/bstatic.h"
#include "chess/cmovedetail.h"
#include "common/cdebug.h"
#include "common/scopedvalue.h"
#include "kernel/runtime_error.h"

#include <charconv>
#include <string>
#include <string_view>

namespace table {

inline constexpr int32_t kWhite = 1;
inline constexpr int32_t kBlack = 2;

// The number cell's text: the move number and ".".
inline std::string_view NumberText(int32_t n, char (&digits)[16]) {
    char* end = digits;
    if (n >= 0 && n < 100) {
        // Most games' numbers, written digit by digit.
        if (n >= 10) *end++ = char('0' + n / 10);
        *end++ = char('0' + n % 10);
    } else {
        end = std::to_chars(digits, digits + sizeof digits - 1, n).ptr;
    }
    *end++ = '.';
    return std::string_view(digits, size_t(end - digits));
}
inline std::string NumberText(int32_t n) {
    char digits[16];
    return std::string(NumberText(n, digits));
}

inline bool IsMoveOrSpawn(int32_t kind) {
    return kind == ctMove || kind == ctSpawn;
}

// The cell's text of a move: its SAN text and its opinion.
std::string MoveText(chess::CMoveDetail& move);
// The same, where the caller asked whether the record is traced.
std::string MoveText(chess::CMoveDetail& move, bool traced);
// Whether the move has a comment (its cell is bold).
bool HasComment(chess::CMoveDetail& move, bool traced);
// Sets the line's board to the position before the move: from the record's board array
// where its image would hold the same (untraced, shortcuts on); else from the image.
void ShowBeforeBoard(imlline& line, chess::CMoveDetail& move);
// Whether the move starts the variation of that key.
inline bool StartsLine(chess::CMoveDetail& move, const std::string& key) {
    // The key in place first: a traced record is asked only for the key it holds.
    if (move.VaryLineKey() != key) return false;
    return !move.Traced() || move.Get_VaryLineKey() == key;
}

// Untraced, the module's name is asked for only when an error is reported.
template <class Body> void CMovelist::guarded(const char* procedure, Body&& body) {
    common::cdebug& t = common::TracerRef(chess::BStatic::Tracer).get();
    if (t.Tracing()) {
        common::Guarded(t, Get_Module(), procedure, std::forward<Body>(body));
        return;
    }
    try {
        body();
    } catch (...) {
        if (common::detail::ReportCaught(t, Get_Module(), procedure)) throw;
    }
}

template <class R, class Body> R CMovelist::guarded(const char* procedure, R result, Body&& body) {
    common::cdebug& t = common::TracerRef(chess::BStatic::Tracer).get();
    if (t.Tracing())
        return common::Guarded(t, Get_Module(), procedure, std::move(result),
                               std::forward<Body>(body));
    try {
        result = body();
    } catch (...) {
        if (common::detail::ReportCaught(t, Get_Module(), procedure)) throw;
    }
    return result;
}

// Nested selections a host's MoveSelected handler may start in the viewer's list before
// further ones return at once.
inline constexpr int32_t kMaxSelectDepth = 8;

inline bool CMovelist::numbered(int32_t row, int32_t n) {
    const CMovecell* cell = row >= 1 ? at(row, 0) : nullptr;
    if (!cell || cell->Get_CellType() != ctNumber) return false;
    char digits[16];
    const std::string_view want = NumberText(n, digits);
    const std::string& text = cell->Get_Text();
    // Compared in place: a number's text is a few characters.
    if (text.size() != want.size()) return false;
    for (size_t i = 0; i < want.size(); ++i)
        if (text[i] != want[i]) return false;
    return true;
}

template <class Body>
[[gnu::always_inline]] inline void CMovelist::select_guarded(int32_t lRow, int32_t lCol,
                                                             Body&& body) {
    int32_t location = 0;
    ++selections_;
    common::cdebug& tracer =
        chess::BStatic::Tracer ? *chess::BStatic::Tracer : common::cdebug::Fallback();
    if (tracer.Tracing()) tracer.TraceEnter(Get_Module(), "SelectCell", lRow, lCol);
    try {
        if (viewer_) {
            if (select_depth_ >= kMaxSelectDepth) return;
            common::ScopedValue<int32_t> depth(select_depth_, select_depth_ + 1);
            body(location);
        } else {
            if (in_select_cell_) return;
            common::ScopedValue<bool> guard(in_select_cell_, true);
            body(location);
        }
    } catch (...) {
        if (tracer.StopOnError) throw;
        common::CaughtError e = common::DescribeCurrentException();
        tracer.Abend(Get_Module(), "SelectCell", viewer_ ? 0 : location, e.Number, e.Description);
    }
    if (tracer.Tracing()) tracer.TraceExit(Get_Module(), "SelectCell");
}

} // namespace table
