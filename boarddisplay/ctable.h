// The chess table of a window: the table picture box kTable holding the board (kBoard
// with its square, rank and file labels) between two captured-men labels. The table binds
// the window's controls, owns the board and the captured-men object, keeps the
// orientation, man size and show flags they read back, and stacks the three parts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class PictureBox;
}

namespace boarddisplay {

class cboard;
class ccaptured;
class TableControls;

class ctable {
public:
    ctable();
    ~ctable();
    ctable(const ctable&) = delete;
    ctable& operator=(const ctable&) = delete;

    std::string Module() const { return "ctable"; }
    // Binds the window's controls, creates the further label elements, the board and the
    // captured men, and lays the table out with men of 18 points.
    void Initialize(TableControls& window);
    // Stacks the upper captured-men label, the board and the lower label from kTable's
    // top-left corner.
    void DrawControl();
    void ResetHighlight();
    // 0 to 63, each with equal chance.
    int32_t RandomSquare();
    // 1 to n, each with equal chance.
    int32_t random_x(int32_t n);
    void RefreshTrace();

    int32_t Get_TableColor() const;
    void Let_TableColor(int32_t color);
    int32_t Get_BoardColor() const;
    void Let_BoardColor(int32_t color);
    int32_t Get_LabelColor() const;
    void Let_LabelColor(int32_t color);
    bool Get_ShowCaptured() const { return show_captured_; }
    void Let_ShowCaptured(bool show);
    int32_t Get_FontSize() const { return font_size_; }
    // A size of 0 or less is refused.
    void Let_FontSize(int32_t size);
    bool Get_Enabled() const { return enabled_; }
    void Let_Enabled(bool enabled);
    bool Get_Visible() const { return visible_; }
    void Let_Visible(bool visible);
    float Get_BoardLeft() const { return board_left_; }
    void Let_BoardLeft(float v) { board_left_ = v; }
    float Get_BoardTop() const { return board_top_; }
    void Let_BoardTop(float v) { board_top_ = v; }
    ui::PictureBox* Get_kTable() const { return kTable_; }
    void Let_kTable(ui::PictureBox* box);
    bool Get_ShowBoardLabels() const { return show_board_labels_; }
    void Let_ShowBoardLabels(bool show);
    int32_t Get_Orientation() const { return orientation_; }
    // Lays the table out when the value changes.
    void Let_Orientation(int32_t orientation);
    // The size DrawControl gave kTable.
    float Get_TableWidth() const { return table_width_; }
    float Get_TableHeight() const { return table_height_; }
    cboard* Board() const { return board_.get(); }
    ccaptured* Captured() const { return captured_.get(); }

private:
    bool enabled_ = false, visible_ = false;
    int32_t font_size_ = 0;
    int32_t orientation_ = 1;
    float board_left_ = 0, board_top_ = 0;
    ui::PictureBox* kTable_ = nullptr;
    std::unique_ptr<cboard> board_;
    std::unique_ptr<ccaptured> captured_;
    TableControls* controls_ = nullptr;
    bool initialised_ = false, trace_ = false;
    bool show_board_labels_ = true, show_captured_ = false;
    float table_width_ = 0, table_height_ = 0;
};

} // namespace boarddisplay
