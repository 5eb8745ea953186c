// The F3 key, File > Exit and closing the window, which writes the settings back and ends
// the program.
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

// A return inside the traced block leaves just that block, so cancel is tested again after it; the
// program ends only when closing was not refused.
void fMain::Form_QueryUnload(int16_t& cancel, int16_t) {
    frame::Traced("fMain", "Form_QueryUnload", [&] {
        if (!PromptForSave()) {
            cancel = 1;
            return;
        }
        // The close steps call PromptForSave again, but the first call has already cleared the
        // change mark, so the user is not asked twice.
        if (window_mode_ == wmGame || window_mode_ == wmDatabase)
            kCloseButton_Click(int16_t(window_mode_));
        gameframe::VaryWindows().CloseAll();
        frame::HelpObject().HelpExit();
        game_file_->Clear();
        wf_database_->Terminate();
        if (wf_game_->Get_KPGNLoaded()) editor::SaveGridLayout(kPgn);
        save_menu_files();
        // The current divider place has to be kept before Save writes the layout out.
        layout_.Keep(window_mode_);
        layout_.Save();
    });
    if (cancel) return;
    frame::EndProgram();
}

void fMain::Form_KeyDown(int16_t keyCode) {
    // Files mode has no Close button: kCloseButton holds elements 1 and 2, so mode 0 must not
    // reach the lookup below.
    if (window_mode_ != wmGame && window_mode_ != wmDatabase) return;
    int16_t mode = int16_t(window_mode_);
    // The Close button is disabled while a game from the list loads, and this test makes F3 do
    // nothing for that time too.
    if (keyCode == ui::vbKeyF3 && kCloseButton[mode].Enabled()) kCloseButton_Click(mode);
}

} // namespace gamelens
