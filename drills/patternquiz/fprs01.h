// The setup drill "Format Drill Area": the user sizes the shape squares and the shape
// array while a question square and an array stand where every drill window places them.
#pragma once

#include "drills/patternquiz/shapewindow.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/listbox.h"

namespace patternquiz {

class fprs01 : public ShapeWindow {
public:
    fprs01();
    void MDITerminate() override;

    std::optional<int32_t> StartQTime() override;
    std::optional<int32_t> EndQTime() override;
    std::optional<int32_t> StartATime() override;
    std::optional<int32_t> EndATime() override;
    std::optional<int32_t> StartRtime() override { return 1; }
    std::optional<int32_t> EndRtime() override;

    // The smallest side the squares can take (twips).
    static constexpr int32_t kMinSquareSize = 300;

    ui::Frame kDrillFrame{*this, "kDrillFrame"};
    ui::Label kArraySizeLabel{kDrillFrame, "kArraySizeLabel"};
    ui::ComboBox kArraySize{kDrillFrame, "kArraySize"};
    ui::CommandButton kLargerButton{kDrillFrame, "kLargerButton"};
    ui::CommandButton kSmallerButton{kDrillFrame, "kSmallerButton"};
    ui::CommandButton kQuitButton{kDrillFrame, "kQuitButton"};
    ui::Frame kUnusedFrame{*this, "kUnusedFrame"};
    ui::CommandButton kAdvanceButton{kUnusedFrame, "kAdvanceButton"};

protected:
    void kSquare_Click(int16_t index) override;

private:
    void Form_Load();
    void Form_Resize();
    void kAdvanceButton_Click();
    void change_size(int32_t step);
    void kArraySize_Click();
    void kQuitButton_Click();
    void Form_QueryUnload();
};

} // namespace patternquiz
