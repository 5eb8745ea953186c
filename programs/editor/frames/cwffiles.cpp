/*
 * Runs the file browser by passing showing, refreshing and layout to the file panel functions,
 * each given the panel FilesPanelOf takes from the main window; the frame itself only hides or
 * disables menus that need a game.
 */
#include "programs/editor/frames/cwffiles.h"

#include "programs/editor/fmain.h"
#include "programs/editor/frames/filespanel.h"

namespace editor {

void cwffiles::ShowFrame() {
    host_->WindowTitle("");
    RefreshFiles(FilesPanelOf(*host_));
}

void cwffiles::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    ShowFiles(FilesPanelOf(m), show);
    if (!show) return;
    m.mnuE.SetVisible(false);
    m.mnuB.SetVisible(false);
    m.mnuOG.SetEnabled(false);
}

void cwffiles::DividerMove() {
    LayOutFiles(FilesPanelOf(*host_));
}

void cwffiles::EnableMenuItems() {
    fMain& m = *host_;
    for (ui::Menu* item : {&m.mnuFA, &m.mnuFS, &m.mnuFI, &m.mnuFE, &m.mnuFP, &m.mnuFF})
        item->SetEnabled(false);
}

} // namespace editor
