// One captured-men strip of a notation drill board: the label above or below the board
// that lists, in the chess font, the men one side has lost. The table's display classes
// draw its text; the strip adds the highlight a drill gives the side that lost a man.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Label;
}
namespace boarddisplay {
class ccaptured;
class cboard;
} // namespace boarddisplay

namespace notequiz {

class ctable;

class ccaptured {
public:
    // Strip n (1 or 2) of the table's captured men.
    void Bind(boarddisplay::ccaptured* men, int32_t n) {
        men_ = men;
        n_ = n;
    }
    bool Get_Visible() const;
    void Let_Visible(bool visible);
    // Opaque background in the colour; errors are ignored.
    void Highlight(int32_t color);
    // Transparent again; errors are ignored.
    void ResetHighlight();
    bool Highlighted() const;
    void DrawCapturedMen(const boarddisplay::cboard& board);
    int32_t Get_ShowColor() const;
    void Let_ShowColor(int32_t color);
    ui::Label* Get_kCapturedLabel() const;
    std::string Caption() const;
    ctable* Get_Table() const { return table_; }
    void Let_Table(ctable* table) { table_ = table; }
    std::string Module() const { return "ccaptured"; }

private:
    boarddisplay::ccaptured* men_ = nullptr; // owned by the table
    int32_t n_ = 1;
    ctable* table_ = nullptr;
};

} // namespace notequiz
