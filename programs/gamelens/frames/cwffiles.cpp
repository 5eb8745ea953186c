/*
 * Keeps only a visible flag and the window pointer; each call hands the window's files panel to
 * the shared editor functions.
 */
#include "programs/gamelens/frames/cwffiles.h"

#include "programs/editor/frames/filespanel.h"
#include "programs/gamelens/fmain.h"

namespace gamelens {

void cwffiles::ShowFrame() {
    host_->WindowTitle("");
    editor::RefreshFiles(editor::FilesPanelOf(*host_));
}

void cwffiles::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    editor::ShowFiles(editor::FilesPanelOf(m), show);
    // Hiding leaves both menus alone; whichever frame is shown next sets them.
    if (!show) return;
    m.mnuB.SetVisible(false);
    m.mnuO.SetVisible(false);
}

void cwffiles::DividerMove() {
    editor::LayOutFiles(editor::FilesPanelOf(*host_));
}

} // namespace gamelens
