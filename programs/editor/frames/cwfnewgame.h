// The [New] frame: shown while the start position of a new game is set up in the editor
// control; its buttons are handled by the main window.
#pragma once

#include "programs/editor/frames/iwframe.h"

namespace editor {

class cwfnewgame : public iwframe {
public:
    void ShowFrame() override;
    void Let_Visible(bool show) override;
    void DividerMove() override;
    std::string Get_Module() const override { return "cwfnewgame"; }
};

} // namespace editor
