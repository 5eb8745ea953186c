// One square of the coordinate board: a coloured cell without text that knows its index
// (a1 = 0 ... h8 = 63), its rank, file and name, and its own colour, and can be highlighted.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class Label;
}

namespace squarequiz {

class cmytable;

class cmysquare {
public:
    static constexpr int32_t kGrey = 0x00C0C0C0;
    static constexpr int32_t kWhite = 0x00FFFFFF;

    // Binds the label: Courier New, no caption; the index follows the label's array index.
    void Let_kBoardSquare(ui::Label& label);
    ui::Label* Get_kBoardSquare() const { return label_; }
    // Sets the index, its names and the own colour, and paints the label in it.
    void Let_SquareIndex(int32_t index);
    int32_t Get_SquareIndex() const { return index_; }
    std::string Get_ANSquare() const { return Get_ANFile() + Get_ANRank(); }
    std::string Get_ANRank() const { return std::to_string(Get_Rank()); }
    std::string Get_ANFile() const { return std::string(1, char('a' + Get_File() - 1)); }
    int32_t Get_Rank() const { return index_ / 8 + 1; }
    int32_t Get_File() const { return index_ % 8 + 1; }
    int32_t OwnColor() const { return own_color_; }
    bool Highlighted() const { return highlighted_; }

    void HighlightSquare(int32_t color);
    // Back to the own colour; a square that is not highlighted keeps whatever it shows.
    void ResetHighlight();
    void Setup(cmytable& table) { table_ = &table; }
    void Resize() {}
    std::string Module() const { return "cmysquare"; }

private:
    ui::Label& label(const char* procedure) const;

    ui::Label* label_ = nullptr;
    cmytable* table_ = nullptr; // the owner; kept for the board's sake only
    int32_t index_ = 0;
    int32_t own_color_ = 0;
    bool highlighted_ = false;
};

} // namespace squarequiz
