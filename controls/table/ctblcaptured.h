// The captured-men rows above and below the board: label 0 shows the White men missing
// from the board, label 1 the Black men, each as a line of pieces and a line of pawns in
// the chess font, the pawn line next to the board. Hosts reach it as Captured.
#pragma once

#include "chess/igametables.h"

#include <array>
#include <cstdint>
#include <string>

namespace ui {
class Label;
}

namespace table {

class ctbl;

class CTblCaptured : public chess::itblcaptured {
public:
    // The root's show flag; the let lays the face out.
    bool Get_Visible();
    void Let_Visible(bool visible);
    int32_t Get_ManSize() const { return man_size_; }
    // Stores the size unchecked, sizes both labels, then lays the face out.
    void Let_ManSize(int32_t size);

    // Sizes both labels to the sample rows at the man size; errors are ignored.
    void Resize();
    // Index 0 or 1; another index is reported.
    ui::Label* Get_kTakenLabel(int32_t index);
    // Binds the label and empties its caption.
    void Let_kTakenLabel(int32_t index, ui::Label* label);
    void Setup(ctbl* table) { table_ = table; }
    // Redraws both rows from the current line's board.
    void ChessFontChanged();
    std::string Get_Module() const { return "CTblCaptured"; }
    // Writes both rows from the board's missing men; not while the game loads PGN. A row
    // whose text is unchanged is not repainted; an unbound label is skipped.
    void DrawCapturedMen(chess::CBoard& board) override;
    void Clear() override;

    // The text of one row (colour 1 or 2) for the side at the bottom, in man letters before
    // the font mapping: pieces and pawns joined by CR LF, pawns next to the board.
    static std::string RowText(const std::string& missing, int32_t color, int32_t orientation);

private:
    void do_resize();

    std::array<ui::Label*, 2> labels_{};
    int32_t man_size_ = 14;
    ctbl* table_ = nullptr;
};

} // namespace table
