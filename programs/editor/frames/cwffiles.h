// The [Files] frame: a small file browser left of the divider (Load File, the folder, the
// pattern and the folder's files) beside the title panel.
#pragma once

#include "programs/editor/frames/iwframe.h"

namespace editor {

class cwffiles : public iwframe {
public:
    void ShowFrame() override;
    void Let_Visible(bool show) override;
    void DividerMove() override;
    void EnableMenuItems() override;
    std::string Get_Module() const override { return "cwffiles"; }
};

} // namespace editor
