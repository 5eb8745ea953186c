// The [Files] frame: the load folder's file list with its pattern and Load File button,
// and the title panel right of the divider.
#pragma once

#include <string>

namespace gamelens {

class fMain;

class cwffiles {
public:
    void Initialize(fMain& host) { host_ = &host; }
    void ShowFrame();
    bool Get_Visible() const { return visible_; }
    void Let_Visible(bool show);
    void DividerMove();
    // The viewer's File menu has no item that depends on the file list.
    void EnableMenuItems() {}

private:
    fMain* host_ = nullptr;
    bool visible_ = false;
};

} // namespace gamelens
