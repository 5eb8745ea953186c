#include "programs/gamelens/frames/cwffiles.h"

#include "common/globals.h"
#include "programs/gamelens/fmain.h"
#include "ui/app.h"

namespace gamelens {

void cwffiles::ShowFrame() {
    fMain& m = *host_;
    m.WindowTitle("");
    m.kLoadButton[0].SetEnabled(false);
    std::string selected;
    if (m.kFileList.ListIndex() >= 0) selected = m.kFileList.List(m.kFileList.ListIndex());
    m.kFileList.Refresh();
    m.kFileList.SetListIndex(-1);
    if (selected.empty()) return;
    for (int32_t i = 0; i < m.kFileList.ListCount(); ++i)
        if (m.kFileList.List(i) == selected) {
            m.kFileList.SetListIndex(i);
            m.kLoadButton[0].SetEnabled(true);
            return;
        }
}

void cwffiles::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    m.kLeftFrame[0].SetVisible(show);
    m.kLoadFrame.SetVisible(show);
    if (!show) return;
    m.mnuB.SetVisible(false);
    m.mnuO.SetVisible(false);
}

void cwffiles::DividerMove() {
    fMain& m = *host_;
    float w = m.kDivider.Left(), h = m.ScaleHeight();
    m.kLeftFrame[0].Move(0, 0, w, h);
    ui::CommandButton& load = m.kLoadButton[0];
    float y = load.Top() + load.Height() + 5 * Globals::TwipsPerPixelX;
    m.kFolder.Move(0, y, w, m.kFolder.Height());
    y += m.kFolder.Height();
    m.kPattern.Move(0, y, w, m.kPattern.Height());
    y += m.kPattern.Height();
    // Too short a window keeps the list's last height.
    if (h > y) m.kFileList.Move(0, y, w, h - y);
    load.Move((w - load.Width()) / 2, load.Top(), load.Width(), load.Height());
    float x = m.kDivider.Left() + m.kDivider.Width();
    float W = m.ScaleWidth() - x;
    if (W > 0 && h > 0) {
        m.kLoadFrame.Move(x, 0, W, h);
        m.kOVLabel.Move((W - m.kOVLabel.Width()) / 2, (h - m.kOVLabel.Height()) / 2);
        m.kPELabel.Move((W - m.kPELabel.Width()) / 2, m.kOVLabel.Top() + m.kOVLabel.Height());
        m.kCPLabel.Move(0, h - m.kCPLabel.Height(), W, m.kCPLabel.Height());
    }
    ui::DoEvents();
}

} // namespace gamelens
