// What every notation drill window has: the drill board in the top right corner (the board
// table on the window's table controls and its flash timer), the move box kANText with the
// move label kANLabel beside it, the message area, the sizes of the settings, the phase
// sequencer, the board after a move with its marks, and the way a drill is marked done.
#pragma once

#include "boarddisplay/tablecontrols.h"
#include "drills/framework/cxtime.h"
#include "drills/framework/drillwindow.h"
#include "drills/framework/fcth.h"
#include "drills/notequiz/ctable.h"
#include "ui/label.h"
#include "ui/textbox.h"
#include "ui/timer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace drills {
class cbasicdrill;
}

namespace notequiz {

class fgame;

inline constexpr int32_t kGreen = 0x00FF00;   // RGB(0, 255, 0)
inline constexpr int32_t kMagenta = 0xFF00FF; // RGB(255, 0, 255)
inline constexpr int32_t kRed = 0x0000FF;     // RGB(255, 0, 0)
inline constexpr int32_t kDarkGreen = 0x008000;
inline constexpr int32_t kMinManSize = 8, kMaxManSize = 48;

// The [App] sizes of the settings: a value that is no number gives the default; the man
// size is kept within 8 to 48 points.
int32_t ReadControlFontSize();
float ReadTextSize(const char* key);

class NotationWindow : public drills::DrillWindow {
public:
    explicit NotationWindow(std::string name);
    ~NotationWindow() override;

    int32_t LoadPoints() override;
    std::string Get_Module() const { return Name(); }
    int32_t Get_XTime() const { return xtime_.Get_XTime(); }
    ctable& Table() { return table_; }
    drills::fcth& ScoreHistory() { return scores_; }
    int32_t ControlFontSize() const { return control_font_size_; }

    boarddisplay::TableControls tc{*this};
    ui::Timer kFlashTimer{tc.kTable, "kFlashTimer"};
    ui::Label kANLabel{*this, "kANLabel"};
    ui::TextBox kANText{*this, "kANText"};
    ui::Label kPromptLabel{*this, "kPromptLabel"};

protected:
    drills::cbasicdrill* drill() const;
    void prompt(const std::string& text);
    // The load steps every drill window shares: caption, table, sizes, prompt.
    void load_board();
    // [App] TextHeight and TextWidth, when both are above 0, size the move box and label.
    void resize_an_controls();
    void resize_board();
    // The table in the top right corner, the move box beside it and the label under it.
    void position_controls();
    // The panel in the bottom left corner and the message area beside it.
    void place_panel(ui::Control& panel);
    bool frame_minimised() const;
    // The position after move index of the game source, with the move's marks.
    void draw_board_after(int32_t index);
    // [DrillId] Checked = True and the check mark on the menu item.
    void mark_done();
    // Lets pending events run; false when the window has been closed meanwhile.
    bool let_events_run();
    bool closed() const { return closed_; }
    void set_closed() { closed_ = true; }
    fgame& game() const;

    drills::cxtime xtime_;
    ctable table_;
    drills::fcth scores_;
    int32_t control_font_size_ = 18;
    float margin_ = 75;

private:
    bool closed_ = false;
};

} // namespace notequiz
