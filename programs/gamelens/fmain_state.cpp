// The main window's state: the window mode and its frames, the divider and the layout it
// drives, the menus of each mode, the question before changes are lost, and the window
// and game titles.
#include "programs/gamelens/fmain.h"

#include "common/bgenutil.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "programs/gamelens/frames/cwfdatabase.h"
#include "programs/gamelens/frames/cwffiles.h"
#include "programs/hoardex/gameframe/cwfgame.h"

namespace gamelens {

void fMain::Let_WindowMode(int32_t mode) {
    frame::Traced("fMain", "Let_WindowMode", [&] {
        for (int16_t i = 0; i < 3; ++i)
            kLeftFrame[i].SetVisible(false);
        if (window_mode_ >= wmFiles && window_mode_ <= wmDatabase)
            divider_[size_t(window_mode_)] = kDivider.Left();
        kGameTitle.SetCaption("");
        window_mode_ = mode;
        if (mode >= wmFiles && mode <= wmDatabase) divider_move();
        mnuHB.SetVisible(false);
        switch (mode) {
        case wmFiles:
            wf_game_->Let_Visible(false);
            wf_database_->Let_Visible(false);
            wf_files_->Let_Visible(true);
            kLoadButton[0].SetDefault(true);
            wf_files_->ShowFrame();
            break;
        case wmGame:
            wf_files_->Let_Visible(false);
            wf_database_->Let_Visible(false);
            wf_game_->Let_Visible(true);
            wf_game_->ShowFrame();
            break;
        case wmDatabase:
            wf_files_->Let_Visible(false);
            wf_game_->Let_Visible(false);
            wf_database_->Let_Visible(true);
            wf_database_->ShowFrame();
            break;
        default:
            mnuB.SetVisible(false);
            mnuO.SetVisible(false);
            wf_files_->Let_Visible(false);
            wf_game_->Let_Visible(false);
            wf_database_->Let_Visible(false);
            break;
        }
    });
}

void fMain::divider_move() {
    int32_t mode = window_mode_ >= wmFiles && window_mode_ <= wmDatabase ? window_mode_ : wmFiles;
    kDivider.Move(divider_[size_t(mode)]);
    if (kDivider.Left() <= 0 || ScaleHeight() <= 0) return;
    switch (window_mode_) {
    case wmFiles:
        wf_files_->DividerMove();
        break;
    case wmGame:
        wf_game_->DividerMove();
        break;
    case wmDatabase:
        wf_database_->DividerMove();
        break;
    default:
        break;
    }
}

void fMain::Form_Resize() {
    if (WindowState() == ui::vbNormal) {
        normal_left_ = Left();
        normal_top_ = Top();
        normal_width_ = Width();
        normal_height_ = Height();
    }
    kDivider.Move(kDivider.Left(), 0, kDivider.Width(), ScaleHeight());
    divider_move();
}

void fMain::Redraw() {
    Form_Resize();
}

void fMain::ResizeTable() {
    int32_t w = kPgn.Get_MinWidth(), h = kPgn.Get_MinHeight();
    if (w > 5 && h > 5) kPgn.Move(0, 0, float(w), float(h));
}

void fMain::kDivider_MouseDown(int16_t button) {
    if (button == ui::vbLeftButton) dragging_ = true;
}

void fMain::kDivider_MouseUp() {
    dragging_ = false;
}

void fMain::kDivider_MouseMove(int16_t, float x) {
    if (!dragging_ || moving_) return;
    moving_ = true;
    float proposed = kDivider.Left() + x;
    float w = kDivider.Width();
    if (proposed > 2 * w && proposed < ScaleWidth() - 2 * w) {
        int32_t mode =
            window_mode_ >= wmFiles && window_mode_ <= wmDatabase ? window_mode_ : wmFiles;
        divider_[size_t(mode)] = proposed;
        divider_move();
    }
    moving_ = false;
}

void fMain::set_menu_enables() {
    switch (window_mode_) {
    case wmFiles:
    case wmDatabase:
        mnuF.SetEnabled(true);
        break;
    case wmGame:
        wf_game_->SetMenuEnables();
        break;
    default:
        break;
    }
}

bool fMain::PromptForSave() {
    if (!changed_) return true;
    std::string text = std::string("You have made changes and not saved them. If you continue,") +
                       " these changes WILL BE LOST." + "\r\n\r\n" + "Continue anyway?";
    if (kernel::MsgBox(text, kernel::vbYesNo + kernel::vbCritical, "PGN Editor") != kernel::vbYes)
        return false;
    Let_Changed(false);
    return true;
}

void fMain::WindowTitle(const std::string& title) {
    std::string t = BGenUtil::Trim(title);
    if (t.empty()) t = std::string("Orvanta") + char(153) + " PGN Viewer";
    SetCaption(t);
}

void fMain::GameTitle(const std::string& title) {
    std::string t = BGenUtil::Trim(title);
    if (t != kGameTitle.Caption()) kGameTitle.SetCaption(t);
}

} // namespace gamelens
