// The introductory notation drills: "Move Representation" (gnb1) steps through the first
// move of each of seven basic games; "Item Progression" (gnb2) walks by hand through the
// steps of a drill item on the moves of the basic game; "Configuring Drills" (gnb6) shows
// the Configure Drill dialog and applies it to the board.
#pragma once

#include "drills/framework/fgncf.h"
#include "drills/notequiz/canswer.h"
#include "drills/notequiz/countlabels.h"
#include "drills/notequiz/notationwindow.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"

#include <memory>
#include <vector>

namespace notequiz {

// The panel of the introductory drills: counts, Begin/Advance and Quit.
class IntroDrillWindow : public NotationWindow {
public:
    explicit IntroDrillWindow(std::string name);
    void QuitNow() override {}

    ui::Frame kCfgFrame{*this, "kCfgFrame"};
    CountLabels counts{kCfgFrame};
    ui::CommandButton kConfigButton{kCfgFrame, "kConfigButton"};
    ui::CommandButton kScoresButton{kCfgFrame, "kScoresButton"};
    ui::CommandButton kAdvanceButton{kCfgFrame, "kAdvanceButton"};
    ui::CommandButton kCfgQuitButton{kCfgFrame, "kCfgQuitButton"};

protected:
    void Form_Resize();
    // Places the move text and the answer box once the table has its place.
    virtual void place_move_controls() {}
    void load_panel();
    virtual void kAdvanceButton_Click() {}
    // Marks the drill done and ends it.
    void quit_done();
};

class fgnb1 : public IntroDrillWindow {
public:
    fgnb1();
    void ConfigureDrill() override;
    std::optional<int32_t> StartQTime() override;
    std::optional<int32_t> StartATime() override;
    int32_t ItemNumber() const { return item_number_; }

private:
    void kAdvanceButton_Click() override;
    // Nothing is typed here: the move text stands alone beside the table.
    void place_move_controls() override;
    std::vector<std::string> item_games_;
    int32_t item_number_ = 0;
};

class fgnb2 : public IntroDrillWindow {
public:
    fgnb2();
    void ConfigureDrill() override;
    std::optional<int32_t> StartQTime() override;
    std::optional<int32_t> StartATime() override;
    std::optional<int32_t> EndATime() override;
    int32_t Right() const { return right_; }
    int32_t Wrong() const { return wrong_; }
    int32_t Skipped() const { return skipped_; }

private:
    void kAdvanceButton_Click() override;
    void kANText_KeyPress(int16_t& key);
    std::unique_ptr<canswer> answer_checker_;
    int32_t item_number_ = 0, move_count_ = 0;
    std::string typed_answer_;
    int32_t right_ = 0, wrong_ = 0, skipped_ = 0;
};

class fgnb6 : public IntroDrillWindow {
public:
    fgnb6();
    void ConfigureDrill(bool starting) override;
    drills::fgncf& ConfigForm() { return config_form_; }

private:
    drills::fgncf config_form_;
};

} // namespace notequiz
