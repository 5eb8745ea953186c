// What every pattern drill window has: the question square at the top left, the answer
// array at the top right (64 square boxes in a container), the message area, the square
// size from the settings, the phase sequencer and the way a drill is marked done.
#pragma once

#include "drills/framework/cxtime.h"
#include "drills/framework/drillwindow.h"
#include "drills/patternquiz/carray.h"
#include "drills/patternquiz/csquare.h"
#include "ui/controlarray.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <memory>

namespace drills {
class cbasicdrill;
}

namespace patternquiz {

class cprdrill;

class ShapeWindow : public drills::DrillWindow {
public:
    explicit ShapeWindow(std::string name);
    ~ShapeWindow() override;

    carray* Get_Board() const { return board_.get(); }
    csquare* Get_QSquare() const { return qsquare_.get(); }
    std::string Get_Module() const { return Name(); }
    // The frame is closing: the window ends itself without questions.
    virtual void MDITerminate() = 0;
    void QuitNow() override { MDITerminate(); }
    int32_t Get_XTime() const { return xtime_.Get_XTime(); }
    int32_t TargetSquare() const { return target_square_; }
    int32_t SquareSize() const { return square_size_; }

    ui::PictureBox kQSquare{*this, "kQSquare"};
    ui::PictureBox kBoard{*this, "kBoard"};
    ui::ControlArray<ui::PictureBox> kSquare{kBoard, "kSquare"};
    ui::Label kPromptLabel{*this, "kPromptLabel"};

    // The square size of the settings: [App] SquareSize, else [Squares] Size, else 1200,
    // made a whole number of pixels by adding its remainder.
    static int32_t ReadSquareSize();
    static int32_t WithRemainder(int32_t size);

protected:
    drills::cbasicdrill* drill() const;
    cprdrill* pattern() const;
    void prompt(const std::string& text);
    // Square size, lattice tables, the array with its 64 boxes and the question square.
    void load_shapes(int32_t squareSize);
    // Applies a new square size to every box and lays the grid out again.
    void resize_squares(int32_t squareSize);
    // A new question: new shapes, no highlights, a target and its shape in the question
    // square (turned when rotate is set; the target is square 0 when fixedTarget is set).
    void new_question(bool rotate, bool fixedTarget = false);
    // The window is going: the shapes are released and running steps stop.
    void free_shapes();
    bool closed() const { return closed_; }
    // Runs pending window events; false when the window was closed meanwhile.
    bool let_events_run();
    // One phase step, then the descriptor's CanExit for the phase reached.
    void advance_xtime();
    virtual bool can_exit_in(int32_t phase) const { return phase != 3; }
    // Writes [drill] Checked = True and ticks the drill's menu item.
    void mark_done();
    bool frame_minimised() const;
    // The layout of every drill window: the array at the top right, the question square at
    // the top left, the panel at the bottom left and the message area beside it, their
    // bottoms level. Only places: nothing is shown or hidden.
    void place_controls(ui::Control& panel);
    virtual void kSquare_Click(int16_t index) = 0;

    drills::cxtime xtime_;
    float margin_ = 75;
    int32_t square_size_ = 1200;
    int32_t target_square_ = 0;
    int32_t answer_square_ = -1;

private:
    std::unique_ptr<carray> board_;
    std::unique_ptr<csquare> qsquare_;
    bool closed_ = false;
};

} // namespace patternquiz
