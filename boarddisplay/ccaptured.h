// The captured men of a chess table: the men of each colour missing from the board, in the
// chess font, in two labels above and below the board. Each label holds the pieces line
// and the pawns line, the pawns next to the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ui {
class Label;
}

namespace boarddisplay {

class cboard;
class ctable;

class ccaptured {
public:
    std::string Module() const { return "ccaptured"; }

    // Label n (1 or 2); any other number raises error 9.
    ui::Label* Get_kCapturedLabel(int32_t n) const;
    // Keeps the label, takes its border off and gives it the program chess font.
    void Let_kCapturedLabel(int32_t n, ui::Label* label);
    int32_t Get_ShowColor(int32_t n) const;
    void Let_ShowColor(int32_t n, int32_t color);
    ctable* Get_Table() const { return table_; }
    void Let_Table(ctable* table) { table_ = table; }
    bool Get_Visible() const;
    void Let_Visible(bool visible);
    int32_t Get_ManSize() const { return man_size_; }
    // Sizes both labels for two lines of men and lays the table out; a size of 0 or less,
    // or above kMostManSize, is refused.
    void Let_ManSize(int32_t size);
    void DrawCapturedMen(const cboard& board);
    void Highlight(int32_t) {}
    void ResetHighlight() {}

    // The text label n shows for the board (pieces and pawns lines, CR LF between).
    std::string CapturedText(const cboard& board, int32_t n) const;

private:
    std::array<ui::Label*, 2> labels_{};
    std::array<int32_t, 2> show_color_{};
    int32_t man_size_ = 0;
    ctable* table_ = nullptr;
};

} // namespace boarddisplay
