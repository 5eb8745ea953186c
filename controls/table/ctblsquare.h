// One square of the board table, bound to the label that shows it (an element of
// kSquareLabel on kBoard). The label's index is the square number (a1 1, h1 8, a2 9,
// h8 64) and gives the name, rank and file; binding gives the label the chess font, an
// empty caption and its first back colour. The chess model then draws on the label
// through Get_Label.
#pragma once

#include "chess/itbl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class Label;
}

namespace table {

class ctbl;

// The stamp every board table gives of its square labels (Get_LabelStamp): a new one
// whenever a square label's binding or back colour may have changed, in any table.
uint64_t SquareLabelStamp();
void SquareLabelsChanged();

// The chess model's view of a square label.
class csquarelabel : public chess::isquarelabel {
public:
    explicit csquarelabel(ui::Label& label) : label_(label) {}
    int32_t Get_Index() override;
    std::string Get_Caption() override;
    void Let_Caption(const std::string& caption) override;
    int32_t Get_BackColor() override;
    void Let_BackColor(int32_t color) override;
    // Held, the caption and colour are kept here and the label is left as it is; released,
    // the label gets what was kept.
    void Let_Held(bool held);

private:
    ui::Label& label_;
    bool held_ = false;
    std::string caption_;
    int32_t back_ = 0;
};

class ctblsquare {
public:
    ctblsquare();
    ~ctblsquare();
    ctblsquare(const ctblsquare&) = delete;
    ctblsquare& operator=(const ctblsquare&) = delete;

    std::string Get_ANSquare() const { return name_; }
    int32_t Get_Rank() const { return rank_; }
    std::string Get_ANRank() const { return rank_digit_; }
    int32_t Get_File() const { return file_; }
    std::string Get_ANFile() const { return file_letter_; }
    // nullptr before binding.
    ui::Label* Get_kBoardSquare() const { return label_; }
    void Let_kBoardSquare(ui::Label* label);
    // The label as the chess model draws on it; nullptr before binding.
    chess::isquarelabel* Get_Label();
    csquarelabel* Get_Adapter() { return adapter_.get(); }
    void Resize() {}
    void Setup(ctbl* table) { table_ = table; }
    std::string Get_Module() const { return "ctblsquare"; }

    // Back colours at binding.
    static constexpr int32_t kDarkColor = 0xC0C0C0;
    static constexpr int32_t kLightColor = 0xFFFFFF;

private:
    ui::Label* label_ = nullptr;
    std::unique_ptr<csquarelabel> adapter_;
    std::string name_, rank_digit_, file_letter_;
    int32_t rank_ = 0, file_ = 0, index_ = 0;
    ctbl* table_ = nullptr;
};

} // namespace table
