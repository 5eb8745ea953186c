// The notation setup drill: the drill board with a sample position at the size of the
// settings, the move label and box beside it; Larger and Smaller change the size (8 to 48
// points), a click on the window turns the board, and the sizes are stored when the
// window closes. Quit marks the drill done, which opens the other drills.
#pragma once

#include "drills/notequiz/notationwindow.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"

namespace notequiz {

class fgns01 : public NotationWindow {
public:
    fgns01();
    void QuitNow() override {}
    int32_t Size() const { return size_; }

    ui::Frame kDrillFrame{*this, "kDrillFrame"};
    ui::CommandButton kLargerButton{kDrillFrame, "kLargerButton"};
    ui::CommandButton kSmallerButton{kDrillFrame, "kSmallerButton"};
    ui::CommandButton kQuitButton{kDrillFrame, "kQuitButton"};
    ui::Label kWorkLabel{*this, "kWorkLabel"};

    // The captured-men captions of the sample position for an orientation.
    static std::string CapturedCaption(int32_t strip, int32_t orientation);

private:
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void Form_Click();
    void change_size(int32_t step);
    void resize_an_controls_to_size();
    void load_sample_squares();
    void load_captured();

    int32_t size_ = 18;
    bool stored_ = false;
};

} // namespace notequiz
