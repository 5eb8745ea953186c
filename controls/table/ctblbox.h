// The box of men beside the board: one label per kind of man in the chess font (its tag
// the man letter, for the control's drag and drop) and the clear label "X", laid out
// from a man size in two columns under the clear row. Hosts reach it as Chessbox.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ui {
class Label;
class PictureBox;
} // namespace ui

namespace table {

class ctbl;

class CTblBox {
public:
    int32_t Get_ManSize() const { return man_size_; }
    // Stores the size unchecked, lays the box out, then the whole face.
    void Let_ManSize(int32_t size);

    // Lays the box out without the face.
    void Resize();
    ui::PictureBox* Get_kBox() const { return kBox_; }
    void Let_kBox(ui::PictureBox* box) { kBox_ = box; }
    // Index 0..11, the man at that place of "KQRBNPkqrbnp"; another index is reported.
    ui::Label* Get_kBoxSquare(int32_t index);
    void Let_kBoxSquare(int32_t index, ui::Label* label);
    ui::Label* Get_kClearSquare() const { return kClear_; }
    void Let_kClearSquare(ui::Label* label) { kClear_ = label; }
    void Setup(ctbl* table) { table_ = table; }
    std::string Get_Module() const { return "CTblBox"; }

private:
    void do_resize();
    ui::Label& man_label(int32_t index);

    int32_t man_size_ = 18;
    ui::PictureBox* kBox_ = nullptr;
    std::array<ui::Label*, 12> kBoxSquare_{};
    ui::Label* kClear_ = nullptr;
    ctbl* table_ = nullptr;
};

} // namespace table
