// Pass 4, the viewer's only, takes the built list of the line and leaves the number cell of
// every row at which a variation branches marked (">" or ">>", emphasised for a threat).
#include "pgn/cpgnline.h"

#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/imovelist.h"
#include "pgn/cpgnline_shared.h"
#include "pgn/pgnhooks.h"

#include <memory>
#include <string>

namespace pgn {

using namespace linesteps;

void cpgnline::DoPass4() {
    common::Guarded(
        PGNTracer(), kModule, "DoPass4",
        [&] {
            std::shared_ptr<chess::imovelist> list = gameline_ ? RecordList(*gameline_) : nullptr;
            if (!list) return;
            const int32_t rows = list->LastGridRow() + 1;
            for (int32_t row = 1; row < rows; ++row) {
                std::string marker;
                bool threat = false;
                for (int32_t col = 1; col <= 2 && marker.empty(); ++col) {
                    chess::imovecell* cell = list->MoveCell(row, col);
                    if (!cell || cell->CellType() != chess::ctSpawn || !cell->MoveDetail())
                        continue;
                    auto g = std::dynamic_pointer_cast<chess::cgameline>(
                        cell->MoveDetail()->Get_VaryLine());
                    if (!g) continue;
                    marker = g->OneMoveOnly() ? ">" : ">>";
                    threat = g->Get_IsThreat();
                }
                chess::imovecell* number = list->MoveCell(row, 0);
                if (!number) continue;
                if (!marker.empty()) number->Let_Text(marker + " " + number->Text());
                hooks::EmphasiseCell(number, !marker.empty() && threat);
            }
        },
        index_);
}

} // namespace pgn
