// A progress bar drawn as one filled box into a picture box of the host window.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class PictureBox;
}

namespace gamesieve {

class cprogress {
public:
    int32_t Get_BarColor() const { return color_; }
    void Let_BarColor(int32_t color) { color_ = color; }
    ui::PictureBox* Get_Progress() const { return box_; }
    void Let_Progress(ui::PictureBox& box) { box_ = &box; }

    // Fills done / total of the width (a total of 0 or less draws nothing) and shows the box.
    void ShowProgress(float done, float total);
    // Erases the bar.
    void ShowProgress();
    void Hide();
    std::string Get_Module() const { return "cprogress"; }

private:
    ui::PictureBox* box_ = nullptr;
    int32_t color_ = 0;
};

} // namespace gamesieve
