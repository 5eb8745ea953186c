// The read-only game frame: loading a file or a text into the viewer control, clearing
// it, the titles, the layout beside the divider, Cancel Load and the change notice.
#include "programs/gamelens/frames/cwfgame.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "controls/table/ctblgrid.h"
#include "programs/editor/settings.h"
#include "programs/gamelens/fmain.h"
#include "ui/app.h"

namespace gamelens {

// Switches to game mode, then reads the file. On success the window's path and game source are set
// before the title, because update_window_title does nothing for another source and takes the name
// from that path.
int32_t cwfgame::LoadFile(const std::string& path) {
    fMain& m = *host_;
    m.Let_WindowMode(wmGame);
    loading_ = true;
    int32_t result = m.kPgn.Get_Game()->LoadPGNFile(path);
    if (result == chess::lrSuccess) {
        loaded_file_ = path;
        m.Let_LoadedFile(path);
        m.Let_LoadedType(1);
        SetMenuEnables();
        m.Let_GameSource(gsPGNFile);
        update_window_title();
    } else {
        m.Let_LoadedFile("");
        m.Let_LoadedType(-1);
        m.WindowTitle("");
    }
    // Locked on both outcomes, since a failed load does not leave game mode here.
    LockGame(true);
    loading_ = false;
    return result;
}

// Text has no path, so the earlier one is dropped. Unlike LoadFile, this neither locks the game
// nor sets the source or title.
int32_t cwfgame::LoadFromBuffer(const std::string& text) {
    fMain& m = *host_;
    loaded_file_.clear();
    loading_ = true;
    int32_t result = m.kPgn.Get_Game()->LoadPGNFromBuffer(text);
    // Cleared before SetMenuEnables, which disables mnuF while a load is running.
    loading_ = false;
    SetMenuEnables();
    return result;
}

void cwfgame::UnloadPgn() {
    fMain& m = *host_;
    m.kPgn.Get_Game()->ClearGame();
    loaded_file_.clear();
    loading_ = false;
    m.Let_LoadedFile("");
    m.Let_LoadedType(-1);
}

void cwfgame::LockGame(bool lock) {
    host_->kPgn.Get_Game()->Let_Locked(lock);
}

void cwfgame::update_window_title() {
    fMain& m = *host_;
    if (m.Get_GameSource() != gsPGNFile) return;
    std::string folder, name;
    BGenUtil::SplitFileName(m.Get_LoadedFile(), folder, name);
    // With "/games/one.pgn" loaded the title is "Game file: one.pgn"; an empty path gives "[New
    // game]".
    m.WindowTitle(name.empty() ? std::string("[New game]") : "Game file: " + name);
}

void cwfgame::ShowFrame() {
    update_window_title();
}

void cwfgame::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    table::CTblGrid* grid = m.kPgn.Get_MoveList();
    m.kLeftFrame[1].SetVisible(show);
    m.kPgn.SetVisible(show);
    m.kGameTitle.SetVisible(show);
    if (show) {
        m.mnuB.SetVisible(true);
        m.mnuO.SetVisible(true);
        // The saved divider is read on the first show only, so later shows keep the position the
        // grid has. A stored zero or negative value becomes 5300.
        if (!kpgn_loaded_) {
            int32_t divider = editor::ReadLong("Grid", "DividerLeft", 5300);
            grid->Let_DividerLeft(divider > 0 ? divider : 5300);
            kpgn_loaded_ = true;
        }
        return;
    }
}

void cwfgame::DividerMove() {
    fMain& m = *host_;
    m.kLeftFrame[1].Move(0, 0, m.kDivider.Left(), m.ScaleHeight());
    float x = m.kDivider.Left() + m.kDivider.Width();
    float w = m.ScaleWidth() - x, h = m.ScaleHeight();
    // In a 9000 by 6000 window with the divider at 3000 and 60 wide, x is 3060 and w is 5940; a
    // title 400 high leaves the control 5600. With no room left, the controls keep their old
    // place.
    if (w > 0 && h > 0) {
        m.kGameTitle.Move(x, 0, w, m.kGameTitle.Height());
        float y = m.kGameTitle.Height();
        h -= m.kGameTitle.Height();
        if (h > 0) m.kPgn.Move(x, y, w, h);
    }
    ui::DoEvents();
}

void cwfgame::SetMenuEnables() {
    fMain& m = *host_;
    m.mnuF.SetEnabled(!loading_ && m.Get_GameMode() != chess::pqxgmSetup);
}

void cwfgame::kCancelButton_Click() {
    // loading_ is set only while a load call runs, so a click at another time does nothing.
    if (loading_) host_->kPgn.Get_Game()->CancelPGNLoad();
}

void cwfgame::kCloseButton_Click() {
    host_->PromptForSave();
}

void cwfgame::kPgn_GameChanged() {
    host_->Let_Changed(true);
}

} // namespace gamelens
