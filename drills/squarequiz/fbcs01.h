// The setup drill "Format drill area": the user sizes the board squares of every coordinate
// drill, tries the board by clicking or typing squares and turns it by clicking beside it.
#pragma once

#include "drills/squarequiz/cmytable.h"
#include "drills/squarequiz/coordinatewindow.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/textbox.h"

#include <memory>

namespace squarequiz {

class fbcs01 : public CoordinateWindow {
public:
    fbcs01();

    static constexpr int32_t kPickColor = 0x0000FF00;

    cmytable* Table() const { return table_.get(); }
    int32_t SquareSize() const { return size_; }

    ui::Label kANLabel{*this, "kANLabel"};
    ui::TextBox kANText{*this, "kANText"};
    ui::Frame kDrillFrame{*this, "kDrillFrame"};
    ui::CommandButton kLargerButton{kDrillFrame, "kLargerButton"};
    ui::CommandButton kSmallerButton{kDrillFrame, "kSmallerButton"};
    ui::CommandButton kQuitButton{kDrillFrame, "kQuitButton"};
    ui::Label kPromptLabel{*this, "kPromptLabel"};
    ui::Label kWorkLabel{*this, "kWorkLabel"};

private:
    void design();
    void Form_Load();
    void Form_Resize();
    void Form_Click();
    void Form_QueryUnload();
    void kSquareLabel_Click(int16_t index);
    void kANLabel_Click();
    void kANText_KeyPress(int16_t& key);
    void kANText_Change();
    void change_size(int32_t step);
    void fit_board();
    void position_controls();
    void prompt(const std::string& text);
    void resize_board();
    void resize_an_controls();
    void highlight(int32_t index);

    std::unique_ptr<cmytable> table_;
    int32_t size_ = 18;
    float margin_ = 75;
};

} // namespace squarequiz
