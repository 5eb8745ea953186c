// The function keys the window handles itself, File > Exit and closing the window, which
// writes the settings back and ends the program.
#include "programs/editor/fmain.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "controls/table/ctblboard.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/program.h"
#include "library/cgamefile.h"
#include "programs/editor/frames/cwfgame.h"
#include "ui/app.h"

namespace editor {

void fMain::Form_QueryUnload(int16_t& cancel, int16_t) {
    frame::Traced("fMain", "Form_QueryUnload", [&] {
        if (!PromptForSave()) {
            cancel = 1;
            return;
        }
        if (window_mode_ >= wmGame && window_mode_ <= wmBook)
            kCloseButton_Click(int16_t(window_mode_));
        Let_WindowMode(wmFiles);
        ui::DoEvents();
        frame::HelpObject().HelpExit();
        game_file_->Clear();
        layout_.Save();
        wf_database_->Terminate();
        wf_book_->Terminate();
        if (wf_game_->Get_KPGNLoaded())
            BGenUtil::IniWrite("Board", "Orientation", kPgn.Get_Board()->Get_Orientation());
        save_menu_files();
    });
    if (cancel) return;
    frame::EndProgram();
}

void fMain::Form_KeyDown(int16_t keyCode) {
    if (keyCode == ui::vbKeyF1) {
        // F1 is Help's "This window function" where the mode has one, else its Contents.
        if (window_mode_ >= wmNew && window_mode_ <= wmBook)
            mnuHT_Click();
        else
            frame::HelpObject().ShowAppContents();
        return;
    }
    if (window_mode_ < wmGame || window_mode_ > wmBook) return;
    int16_t mode = int16_t(window_mode_);
    if (keyCode == ui::vbKeyF3 && kCloseButton[mode].Enabled()) kCloseButton_Click(mode);
    if (keyCode == ui::vbKeyF4 && kSaveButton[mode].Enabled()) kSaveButton_Click(mode);
}

} // namespace editor
