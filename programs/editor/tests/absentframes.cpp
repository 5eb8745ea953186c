/*
 * Shows and lays out the main window's panels for frames whose commands do nothing. Each method
 * works on the window that Initialize kept, so Initialize has to come first.
 */
#include "programs/editor/tests/absentframes.h"

#include "programs/editor/fmain.h"

namespace editor {

template <class Frame> void cwfabsentlist<Frame>::ShowFrame() {
    host_->WindowTitle("");
}

template <class Frame> void cwfabsentlist<Frame>::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    m.kLeftFrame[mode_].SetVisible(show);
    m.kGrid[mode_].SetVisible(show);
    if (mode_ == wmBook) m.kBookFrame.SetVisible(show);
    if (!show) return;
    m.mnuE.SetVisible(true);
    m.mnuB.SetVisible(false);
    m.mnuOG.SetEnabled(false);
}

template <class Frame> void cwfabsentlist<Frame>::DividerMove() {
    fMain& m = *host_;
    m.kLeftFrame[mode_].Move(0, 0, m.kDivider.Left(), m.ScaleHeight());
    float x = m.kDivider.Left() + m.kDivider.Width();
    float w = m.ScaleWidth() - x, h = m.ScaleHeight();
    // With no room right of the divider the grid stays where it was.
    if (w <= 0 || h <= 0) return;
    if (mode_ == wmBook) {
        m.kBookFrame.Move(x, 0, w, h);
        // kBookFrame already starts at x, so the book's grid starts at 0 within it.
        m.kGrid[mode_].Move(0, 0, w, h);
    } else {
        m.kGrid[mode_].Move(x, 0, w, h);
    }
}

// The bodies stand in this file alone, so both frames are instantiated here for other files to
// link with.
template class cwfabsentlist<iwfdatabase>;
template class cwfabsentlist<iwfbook>;

} // namespace editor
