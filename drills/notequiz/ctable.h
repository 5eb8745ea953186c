// The board table of a notation drill window: the display table of the board display
// classes (board, squares, captured men, layout) with the drill's own squares and strips
// on the same labels, and the window's flash timer that makes marked squares flash.
#pragma once

#include "drills/notequiz/ccaptured.h"
#include "drills/notequiz/csquare.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class Timer;
class PictureBox;
} // namespace ui
namespace boarddisplay {
class ctable;
class cboard;
class TableControls;
} // namespace boarddisplay

namespace notequiz {

class ctable {
public:
    ctable();
    ~ctable();
    ctable(const ctable&) = delete;
    ctable& operator=(const ctable&) = delete;

    // Binds the window's table controls and its flash timer (500 ms, disabled).
    void Initialize(boarddisplay::TableControls& controls, ui::Timer& flashTimer);
    void DrawControl();
    int32_t Get_Orientation() const;
    void Let_Orientation(int32_t orientation);
    void Let_ShowBoardLabels(bool show);
    int32_t Get_FontSize() const;
    void Let_FontSize(int32_t size);
    void Let_ShowCaptured(bool show);
    // Every square plain again, the flash timer off, both strips plain.
    void ResetHighlight();
    // Strip 1 or 2; nullptr otherwise.
    ccaptured* Captured(int32_t n);
    // A square by name ("e4", case ignored) or nullptr.
    csquare* Square(const std::string& name);
    csquare* Square(int32_t index);
    // 64 characters, a1 first; the strips are redrawn.
    void Let_BoardImage(const std::string& image);
    std::string Get_BoardImage() const;
    // Name of the colour's king square ("" without one).
    std::string KingSquare(int32_t color) const;
    // One tick of the flash timer.
    void FlashSquares();
    ui::Timer* kFlashTimer() const { return flash_timer_; }
    ui::PictureBox* kTable() const;
    float Width() const;
    float Height() const;
    boarddisplay::ctable& Display() { return *display_; }
    std::string Module() const { return "ctable"; }

private:
    std::unique_ptr<boarddisplay::ctable> display_;
    std::array<csquare, 64> squares_;
    std::array<ccaptured, 2> strips_;
    ui::Timer* flash_timer_ = nullptr;
};

} // namespace notequiz
