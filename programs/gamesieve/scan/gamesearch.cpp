/*
 * Searches the game that is already loaded and reports the first hit. The two board searches
 * differ only in the test they hand to one shared walk over the move grid, which selects a line,
 * then a cell, and tests the position after that move. The walk changes the game's selected line
 * and does not restore it. The ECO search compares a tag instead of positions.
 */
#include "programs/gamesieve/scan/gamesearch.h"

#include "chess/cgame.h"
#include "chess/cmovedetail.h"
#include "chess/imovelist.h"
#include "kernel/vbruntime.h"
#include "programs/gamesieve/scan/cfiltermodel.h"

namespace gamesieve {

SearchResult find_position(chess::CGame& game, bool allLines,
                           const std::function<bool(const std::string&)>& passes) {
    SearchResult found;
    const int32_t lines = allLines ? game.Get_GameLines() : 1;
    for (int32_t i = 1; i <= lines; ++i) {
        game.SelectGameLine(i);
        std::shared_ptr<chess::imovelist> list = game.Get_MoveList();
        if (!list) continue;
        const int32_t rows = list->LastGridRow();
        for (int32_t r = 1; r <= rows; ++r)
            for (int32_t c = 1; c <= 2; ++c) {
                list->SelectCell(r, c);
                chess::imovecell* cell = list->MoveCell(r, c);
                if (!cell || cell->CellType() != chess::ctMove) continue;
                std::shared_ptr<chess::CMoveDetail> move = cell->MoveDetail();
                if (!move || !passes(move->Get_BoardImage(1))) continue;
                // Column 0 of the row holds the move number as text, of which Val takes the
                // leading number, so "12." gives 12. Without that cell the match is still
                // reported, with move 0.
                chess::imovecell* number = list->MoveCell(r, 0);
                found.Line = i;
                found.Color = std::string(1, c == 1 ? 'w' : 'b');
                found.Move = number ? int32_t(kernel::vb::Val(number->Text())) : 0;
                return found;
            }
    }
    return found;
}

SearchResult look_for_board(chess::CGame& game, const std::string& image, bool allLines) {
    return find_position(game, allLines, [&](const std::string& after) { return after == image; });
}

SearchResult look_for_count(chess::CGame& game, const cfiltermodel& filter, bool allLines) {
    return find_position(
        game, allLines, [&](const std::string& after) { return filter.BoardMatchesFilter(after); });
}

std::string eco_matches(const std::string& ecoCode, const std::string& prefix) {
    std::string code = kernel::vb::UCase(kernel::vb::Trim(ecoCode));
    if (code.empty()) return {};
    std::string p = kernel::vb::UCase(kernel::vb::Trim(prefix));
    if (p.empty()) return {};
    // k counts the prefix characters that must agree. "b2*" becomes "B2*" with k = 2, so "B29"
    // matches and the shorter code "B" does not. A lone "*" gives k = 0 and matches any non-empty
    // code, while an empty prefix has already matched nothing.
    size_t k = p.size();
    if (p.back() == '*' || p.back() == '?') --k;
    if (k == 0) return code;
    if (code.size() >= k && code.compare(0, k, p, 0, k) == 0) return code;
    return {};
}

std::string look_for_eco(chess::CGame& game, const std::string& prefix) {
    return eco_matches(game.Get_TagValue("ECO"), prefix);
}

} // namespace gamesieve
