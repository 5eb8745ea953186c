// One square of a notation drill board: the display square of its table's board with what
// a drill needs added: it can flash in a mark colour on its table's flash timer, and its
// man can be dimmed.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Label;
}
namespace boarddisplay {
class csquare;
}

namespace notequiz {

class ctable;

class csquare {
public:
    csquare();

    bool Flashing() const { return flashing_; }
    void FlashSquare(int32_t color);
    // One tick of the flash timer.
    void Flash();
    const std::string& Get_Man() const;
    void Let_Man(const std::string& man);
    void HighlightSquare(int32_t color);
    bool Highlighted() const { return highlighted_; }
    void ResetHighlight();
    void DimMan();
    int32_t SquareIndex() const;
    std::string ANSquare() const;
    int32_t Rank() const;
    std::string ANRank() const;
    int32_t File() const;
    std::string ANFile() const;
    int32_t SquareColor() const;
    int32_t MarkColor() const { return mark_color_; }
    ui::Label* Get_kBoardSquare() const;
    // Binds the display square of the table's board whose label this square drives.
    void Bind(boarddisplay::csquare* square) { square_ = square; }
    void Resize() {}
    void Setup(ctable* table) { table_ = table; }
    void RefreshTrace();
    std::string Module() const { return "csquare"; }

private:
    boarddisplay::csquare* square_ = nullptr; // owned by the table's board
    ctable* table_ = nullptr;                 // owns the square
    int32_t mark_color_ = 0;
    bool highlighted_ = false, flashing_ = false, trace_on_ = false;
};

} // namespace notequiz
