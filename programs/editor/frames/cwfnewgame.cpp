/*
 * Shows the editor control beside this frame's own left panel and titles it by the game source;
 * the layout right of the divider is borrowed from the game frame.
 */
#include "programs/editor/frames/cwfnewgame.h"

#include "programs/editor/fmain.h"
#include "programs/editor/frames/cwfgame.h"
#include "ui/app.h"

namespace editor {

void cwfnewgame::ShowFrame() {
    fMain& m = *host_;
    int32_t source = m.Get_GameSource();
    // A game meant for a database or book leaves the window title alone, since that names the
    // document it will join.
    if (source == gsNewDatabaseGame || source == gsNewBookGame) {
        m.GameTitle("[New game]");
    } else {
        m.WindowTitle("[New game]");
        m.GameTitle("");
    }
}

void cwfnewgame::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    m.kLeftFrame[1].SetVisible(show);
    m.kPgn.SetVisible(show);
    m.kGameTitle.SetVisible(show);
    if (!show) return;
    m.mnuE.SetVisible(true);
    m.mnuB.SetVisible(true);
    m.mnuOG.SetEnabled(false);
}

void cwfnewgame::DividerMove() {
    fMain& m = *host_;
    m.kLeftFrame[1].Move(0, 0, m.kDivider.Left(), m.ScaleHeight());
    m.Get_WfGame().DividerMove();
    ui::DoEvents();
}

} // namespace editor
