// One square of a board on the screen, bound to a label of the window's kSquareLabel
// array: its index, name, rank and file, the man on it drawn as its chess-font character,
// its own light or dark colour, a highlight, and a ghost (a man drawn grey and counted as
// off the board).
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Label;
}

namespace boarddisplay {

class ctable;

class csquare {
public:
    csquare();
    ~csquare();
    csquare(const csquare&) = delete;
    csquare& operator=(const csquare&) = delete;

    static constexpr int32_t kDarkColor = 0xC0C0C0;
    static constexpr int32_t kLightColor = 0xFFFFFF;
    static constexpr int32_t kGhostColor = 0x808080;

    std::string Module() const { return "csquare"; }
    // The label's back colour; the label repaints when the window next paints.
    void Highlight(int32_t color);
    // As Highlight, and repaints at once.
    void HighlightSquare(int32_t color);
    bool Highlighted() const { return highlighted_; }
    void ResetHighlight();

    // The man letter, or " " for an empty square.
    const std::string& Get_Man() const { return man_; }
    void Let_Man(const std::string& man);
    bool Get_Ghost() const { return ghost_; }
    void Let_Ghost(bool ghost);

    void Let_SquareIndex(int32_t index);
    int32_t SquareIndex() const { return index_; }
    const std::string& ANSquare() const { return an_square_; }
    int32_t Rank() const { return rank_; }
    const std::string& ANRank() const { return an_rank_; }
    int32_t File() const { return file_; }
    const std::string& ANFile() const { return an_file_; }
    // The colour the square shows when not highlighted.
    int32_t OwnColor() const { return own_color_; }

    ui::Label* Get_kBoardSquare() const { return label_; }
    void Let_kBoardSquare(ui::Label* label);

    void Resize() {}
    void Setup(ctable* table) { table_ = table; }
    void RefreshTrace();

private:
    void set_caption();
    void derive_names(int32_t index);

    ui::Label* label_ = nullptr;
    std::string an_square_, man_ = " ", an_rank_, an_file_;
    int32_t rank_ = 0, file_ = 0;
    ctable* table_ = nullptr;
    int32_t own_color_ = 0;
    int32_t index_ = 0;
    bool highlighted_ = false, ghost_ = false, trace_ = false;
};

} // namespace boarddisplay
