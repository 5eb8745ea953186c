// The main window's state: the window mode and its frames, the divider and the layout it
// drives, the unsaved-changes flag and the save commands, the prompt before changes are
// lost, and the window and game titles.
#include "programs/editor/fmain.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "programs/editor/frames/cwffiles.h"
#include "programs/editor/frames/cwfgame.h"
#include "programs/editor/frames/cwfnewgame.h"
#include "ui/app.h"

namespace editor {

const char* const kStartBoard = "RNBQKBNRPPPPPPPP                                pppppppprnbqkbnr";
const char* const kProgramTitle = "Orvanta Game and Book Editor";

iwframe* fMain::frame_of(int32_t mode) {
    switch (mode) {
    case wmFiles:
        return wf_files_.get();
    case wmNew:
        return wf_newgame_.get();
    case wmGame:
        return wf_game_.get();
    case wmDatabase:
        return wf_database_.get();
    case wmBook:
        return wf_book_.get();
    default:
        return nullptr;
    }
}

iwfgamelist* fMain::list_frame() {
    if (window_mode_ == wmDatabase) return wf_database_.get();
    if (window_mode_ == wmBook) return wf_book_.get();
    return nullptr;
}

void fMain::Let_WindowMode(int32_t mode) {
    frame::Traced("fMain", "Let_WindowMode", [&] {
        if (mode < wmFiles || mode > wmBook) return;
        for (int16_t i = 0; i < 5; ++i)
            kLeftFrame[i].SetVisible(false);
        if (window_mode_ >= wmFiles && window_mode_ <= wmBook)
            divider_[size_t(window_mode_)] = kDivider.Left();
        kGameTitle.SetCaption("");
        window_mode_ = mode;
        divider_move();
        mnuOC.SetEnabled(mode == wmBook);
        for (int32_t m = 0; m < 5; ++m)
            if (m != mode) frame_of(m)->Let_Visible(false);
        frame_of(mode)->Let_Visible(true);
        if (mode == wmFiles) {
            kLoadButton[0].SetDefault(true);
            kLoadButton[0].SetEnabled(kFileList.ListIndex() >= 0);
        }
        frame_of(mode)->ShowFrame();
    });
}

void fMain::divider_move() {
    int32_t mode = window_mode_ < 0 ? wmFiles : window_mode_;
    kDivider.Move(divider_[size_t(mode)]);
    if (window_mode_ < 0) return;
    if (kDivider.Left() > 0 && ScaleHeight() > 0) frame_of(window_mode_)->DividerMove();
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
        divider_[size_t(window_mode_ < 0 ? wmFiles : window_mode_)] = proposed;
        divider_move();
    }
    moving_ = false;
}

void fMain::Let_Changed(bool changed) {
    changed_ = changed;
    mnuFS.SetEnabled(changed);
    switch (window_mode_) {
    case wmGame:
        switch (game_source_) {
        case gsNone:
        case gsPGNFile:
            if (wf_game_->Get_GameFileLoaded()) kSaveButton[2].SetEnabled(changed);
            break;
        case gsNewGame:
            kSaveButton[2].SetEnabled(true);
            mnuFS.SetEnabled(false);
            break;
        case gsDatabase:
        case gsBook:
            kSaveButton[2].SetEnabled(changed);
            break;
        default:
            break;
        }
        break;
    case wmDatabase:
        kSaveButton[3].SetEnabled(changed);
        break;
    case wmBook:
        kSaveButton[4].SetEnabled(changed);
        break;
    default:
        break;
    }
}

void fMain::set_menu_enables() {
    mnuFNG.SetEnabled(true);
    switch (window_mode_) {
    case wmFiles:
        mnuF.SetEnabled(true);
        mnuE.SetEnabled(false);
        break;
    case wmGame:
        wf_game_->SetMenuEnables();
        break;
    default:
        mnuF.SetEnabled(true);
        mnuE.SetEnabled(true);
        break;
    }
}

bool fMain::PromptForSave() {
    if (!changed_) return true;
    std::string text = std::string("You have made changes and not saved them. If you continue,") +
                       " these changes WILL BE LOST." + "\r\n\r\n" + "Continue anyway?";
    if (kernel::MsgBox(text, kernel::vbYesNo + kernel::vbCritical, "Game and Book Editor") !=
        kernel::vbYes)
        return false;
    Let_Changed(false);
    return true;
}

void fMain::WindowTitle(const std::string& title) {
    std::string t = BGenUtil::Trim(title);
    if (t.empty()) t = std::string("Orvanta") + char(153) + " Game and Book Editor";
    SetCaption(t);
}

void fMain::GameTitle(const std::string& title) {
    std::string t = BGenUtil::Trim(title);
    if (t != kGameTitle.Caption()) kGameTitle.SetCaption(t);
}

} // namespace editor
