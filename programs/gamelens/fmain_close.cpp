// The recent-files entries of the File menu, the F3 key, File > Exit and closing the
// window, which writes the settings back and ends the program.
#include "programs/gamelens/fmain.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/program.h"
#include "library/cgamefile.h"
#include "programs/editor/mainsteps.h"
#include "programs/gamelens/frames/cwfdatabase.h"
#include "programs/hoardex/gameframe/cwfgame.h"
#include "ui/app.h"

namespace gamelens {

void fMain::AddFileToMenu(const std::string& path) {
    recent_.Add(path);
    RefreshMenuFiles();
}

void fMain::delete_file_from_menu(const std::string& path) {
    recent_.Remove(path);
}

void fMain::load_menu_files() {
    recent_.Load();
    RefreshMenuFiles();
}

void fMain::save_menu_files() {
    recent_.Save();
}

void fMain::RefreshMenuFiles() {
    bool any = false;
    for (int16_t i = 1; i <= recent_.Size() && mnuMF.Exists(i); ++i) {
        const std::string& path = recent_.Slot(i);
        // "&" would mark an access key in a caption; a path shows as it is.
        std::string caption;
        for (char c : path) {
            caption += c;
            if (c == '&') caption += '&';
        }
        mnuMF[i].SetCaption(caption);
        mnuMF[i].SetVisible(!path.empty());
        any = any || !path.empty();
    }
    mnuMFL.SetVisible(any);
}

void fMain::mnuFX_Click() {
    if (!PromptForSave()) return;
    Unload();
}

void fMain::Form_QueryUnload(int16_t& cancel, int16_t) {
    frame::Traced("fMain", "Form_QueryUnload", [&] {
        if (!PromptForSave()) {
            cancel = 1;
            return;
        }
        if (window_mode_ == wmGame || window_mode_ == wmDatabase)
            kCloseButton_Click(int16_t(window_mode_));
        gameframe::VaryWindows().CloseAll();
        frame::HelpObject().HelpExit();
        game_file_->Clear();
        if (WindowState() == ui::vbNormal) {
            normal_left_ = Left();
            normal_top_ = Top();
            normal_width_ = Width();
            normal_height_ = Height();
        }
        BGenUtil::SaveWindowState(*this, WindowState(), int32_t(normal_left_), int32_t(normal_top_),
                                  int32_t(normal_width_), int32_t(normal_height_));
        wf_database_->Terminate();
        if (wf_game_->Get_KPGNLoaded()) editor::SaveGridLayout(kPgn);
        save_menu_files();
        if (window_mode_ >= wmFiles && window_mode_ <= wmDatabase)
            divider_[size_t(window_mode_)] = kDivider.Left();
        const char* keys[] = {"Load", "Game", "Database"};
        for (size_t i = 0; i < 3; ++i)
            BGenUtil::IniWrite("Dividers", keys[i], double(divider_[i]));
    });
    if (cancel) return;
    frame::EndProgram();
}

void fMain::Form_KeyDown(int16_t keyCode) {
    if (window_mode_ != wmGame && window_mode_ != wmDatabase) return;
    int16_t mode = int16_t(window_mode_);
    if (keyCode == ui::vbKeyF3 && kCloseButton[mode].Enabled()) kCloseButton_Click(mode);
}

} // namespace gamelens
