// The load progress display of a game: a bar (the done fraction of the width, in dark blue)
// on the control's own strip kProgress, placed over the board, and on a picture box the
// host hands in through CGame::ProgressControl. The control makes one per game
// (igamecontrol::NewProgress) and binds its strip as OcxProgress.
#pragma once

#include "chess/ipgnfile.h"
#include "pgn/pgnhooks.h"

#include <any>
#include <cstdint>

namespace common {
class cdebug;
}
namespace ui {
class PictureBox;
}

namespace quillpad {

class cprogress : public chess::iprogress, public pgn::ipgnprogress {
public:
    explicit cprogress(common::cdebug* tracer = nullptr);

    void Let_Game(chess::CGame* game) override { game_ = game; }
    // The control's strip; its size is read now and kept.
    void Let_OcxProgress(ui::PictureBox* box);
    // A ui::PictureBox* (or an empty value, or a null box: none); anything else is refused
    // with the type-mismatch error 13 and the previous box stays.
    void Let_UsrProgress(const std::any& box) override;
    // The host's ui::PictureBox*, or an empty value.
    std::any Get_UsrProgress() override;
    // Centres the strip over the board picture of the game's table.
    void SetPosition();
    // Step i of n: the bar on the strip (then shown) and on the host's box.
    void ShowProgress(int32_t i, int32_t n) override;
    // Hides the strip; the host's box keeps its bar. While a load runs the strip stays up
    // until the load ends or the next line shows it again from its plain background.
    void Hide() override;
    void LoadEnded() override;
    // Quiet, no bar is drawn (the control's display updates are off).
    bool Get_Quiet() const { return quiet_; }
    void Let_Quiet(bool quiet) { quiet_ = quiet; }
    std::string Get_Module() const { return "cprogress"; }

    // The stored sizes (twips).
    float StripWidth() const { return strip_width_; }
    float StripHeight() const { return strip_height_; }
    float HostWidth() const { return host_width_; }
    float HostHeight() const { return host_height_; }

    // The bar's colour, RGB(0, 0, 128).
    static constexpr int32_t kBarColor = 128 << 16;

private:
    void show_progress_ocx(int32_t i, int32_t n);
    void show_progress_usr(int32_t i, int32_t n);

    common::cdebug* tracer_;
    chess::CGame* game_ = nullptr;
    ui::PictureBox* ocx_ = nullptr;
    // The pixel the last bar drawn on each box since it was cleared ends in; -1 for none.
    int64_t ocx_drawn_ = -1, usr_drawn_ = -1;
    bool hide_owed_ = false; // a Hide put off until the load ends
    float strip_width_ = 0, strip_height_ = 0;
    ui::PictureBox* usr_ = nullptr;
    float host_width_ = 0, host_height_ = 0;
    bool quiet_ = false;
};

} // namespace quillpad
