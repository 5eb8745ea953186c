// What the files of cpgnline share, one file a pass: its module name, the texts of the errors
// more than one pass gives, the small helpers of more than one pass, and the member template
// and inline member the passes call. Included by those files only.
#pragma once

#include "chess/cboard.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/imovelist.h"
#include "common/cdebug.h"
#include "pgn/cpgnline.h"
#include "pgn/pgncut.h"
#include "pgn/pgntrace.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <string_view>

namespace pgn {

namespace linesteps {

constexpr const char* kModule = "cpgnline";
inline const char* const kBadFEN = "PGN file format error (bad FEN tag)";
inline const char* const kNotRecorded = "the move could not be recorded";

using pass1::trim_view;

inline int32_t leading_int(std::string_view s) {
    // A line number as references give it: four digits.
    if (s.size() == 4) {
        int32_t n = 0;
        bool digits = true;
        for (char c : s) {
            digits = digits && c >= '0' && c <= '9';
            n = n * 10 + (c - '0');
        }
        if (digits) return n;
    }
    int64_t v = pass1::leading_number(s);
    return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

// Whether neither the loader nor the board traces: plain moves are then played on the men.
[[gnu::always_inline]] inline bool untraced(const common::cdebug& loader,
                                            const chess::CBoard& board) {
    return !loader.Tracing() && !board.Tracer().Tracing();
}
[[gnu::always_inline]] inline bool untraced(const chess::CBoard& board) {
    return untraced(PGNTracer(), board);
}

// The line's record list, read in place unless the line traces (held then keeps it).
inline chess::imovelist* record_list(chess::cgameline& line,
                                     std::shared_ptr<chess::imovelist>& held) {
    if (!line.Tracer().Tracing()) return line.Records();
    held = RecordList(line);
    return held.get();
}

} // namespace linesteps

template <class Body> void cpgnline::move_step(Body&& body) {
    try {
        body();
    } catch (...) {
        mark_failure();
        throw;
    }
}

[[gnu::always_inline]] inline std::shared_ptr<chess::CMoveDetail>
cpgnline::shared_record(int32_t chunk) const {
    chess::CMoveDetail* const record = chunks_[chunk].detail;
    return record ? std::shared_ptr<chess::CMoveDetail>(records_, record) : nullptr;
}

} // namespace pgn
