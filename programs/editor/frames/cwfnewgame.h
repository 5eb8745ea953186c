// The [New] frame: shown while the start position of a new game is set up in the editor
// control; its buttons are handled by the main window.
#pragma once

#include "programs/editor/frames/iwframe.h"

namespace editor {

class cwfnewgame : public iwframe {
public:
    void Initialize(fMain& host) override { host_ = &host; }
    void ShowFrame() override;
    bool Get_Visible() const override { return visible_; }
    void Let_Visible(bool show) override;
    void DividerMove() override;
    std::string Get_Module() const override { return "cwfnewgame"; }

private:
    fMain* host_ = nullptr;
    bool visible_ = false;
};

} // namespace editor
