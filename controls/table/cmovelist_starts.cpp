// The cells a line's variations start from: the first cell, row by row, whose record starts
// the line of a key. Under a quiet load the list knows the places whose records name a line
// and looks at those alone; otherwise it reads every move cell.
#include "controls/table/movelist_impl.h"

#include "chess/cmovedetail.h"

#include <algorithm>
#include <utility>

namespace table {

namespace {
// The rows from which a quiet load keeps the places that name lines.
constexpr int32_t kKnownStartsRows = 48;

// Whether the cell's record names a line.
bool NamesLine(const CMovecell* cell) {
    const chess::CMoveDetail* move = cell ? cell->Get_MoveDetail().get() : nullptr;
    return move && !move->VaryLineKey().empty();
}
} // namespace

void CMovelist::named_line(int32_t row, int32_t col) {
    // A record may be held by the cells of other lists too: what they know is read anew.
    const bool known = starts_known_ && starts_named_ == named_lines_;
    starts_named_ = ++named_lines_;
    if (!known) {
        forget_line_starts();
        return;
    }
    note_line_start(row, col);
}

void CMovelist::note_known_line_start(int32_t row, int32_t col) {
    const CMovecell* cell = at(row, col);
    if (!NamesLine(cell)) return;
    if (!loading_quietly() || starts_named_ != named_lines_) {
        forget_line_starts();
        return;
    }
    // Places come mostly in order: a load enters its moves row by row.
    std::vector<uint32_t>& places = line_starts_[cell->Get_MoveDetail()->VaryLineKey()];
    const uint32_t place = uint32_t(row) * 3 + uint32_t(col);
    auto at_or_after = std::lower_bound(places.begin(), places.end(), place);
    if (at_or_after == places.end() || *at_or_after != place) places.insert(at_or_after, place);
}

void CMovelist::note_trip_spawn(CMovelist& parent, int32_t row, int32_t col,
                                const chess::CMoveDetail& record) {
    trip_spawn_ = TripSpawn{&parent, row, col, &record};
}

CMovecell* CMovelist::trip_spawn_in(CMovelist& parent, const std::string& key) {
    // Asked once, for the line's first move.
    const TripSpawn spawn = std::exchange(trip_spawn_, TripSpawn{});
    if (spawn.list != &parent || viewer_ || !loading_quietly()) return nullptr;
    // The spawn still at its place, holding the record that starts the line: a load names
    // each line by one record, so no other cell starts it.
    CMovecell* cell = parent.at(spawn.row, spawn.col);
    chess::CMoveDetail* move = cell ? cell->Get_MoveDetail().get() : nullptr;
    if (!move || move != spawn.record || cell->Get_CellType() != ctSpawn || spawn.col == 0 ||
        spawn.row < 1 || !StartsLine(*move, key))
        return nullptr;
    return cell;
}

CMovecell* CMovelist::first_cell_starting(const std::string& key, int32_t& row, int32_t& col) {
    // The move cells row by row, White's before Black's: under a quiet load the places known
    // to name that key, found once by reading them all.
    const size_t places = size_t(std::max(0, std::min(grid_rows_, table_rows_))) * 3;
    const bool quiet = !viewer_ && loading_quietly();
    if (!quiet || starts_named_ != named_lines_) forget_line_starts();
    // A short table is read through at once: knowing its places would cost more.
    if (quiet && !starts_known_ && places >= size_t(kKnownStartsRows) * 3) {
        for (size_t row = 3; row < places; row += 3)
            for (size_t i = row + 1; i < row + 3; ++i)
                if (const CMovecell* cell = cells_[i].get(); NamesLine(cell))
                    line_starts_[cell->Get_MoveDetail()->VaryLineKey()].push_back(uint32_t(i));
        starts_known_ = true;
        starts_named_ = named_lines_;
    }
    auto starts = [&](size_t i) -> CMovecell* {
        CMovecell* cell = cells_[i].get();
        if (!cell || !cell->Get_MoveDetail()) return nullptr;
        chess::CMoveDetail* move = cell->Get_MoveDetail().get();
        // The key first: the line is looked up only for the cell that names it.
        return StartsLine(*move, key) && vary_line(move) ? cell : nullptr;
    };
    auto found = [&](size_t i, CMovecell* cell) {
        row = int32_t(i / 3);
        col = int32_t(i % 3);
        return cell;
    };
    if (starts_known_) {
        auto named = line_starts_.find(key);
        if (named != line_starts_.end())
            for (uint32_t i : named->second)
                if (i < places && i % 3 != 0)
                    if (CMovecell* cell = starts(i)) return found(i, cell);
        return nullptr;
    }
    for (size_t row = 3; row < places; row += 3)
        for (size_t i = row + 1; i < row + 3; ++i)
            if (CMovecell* cell = starts(i)) return found(i, cell);
    return nullptr;
}

} // namespace table
