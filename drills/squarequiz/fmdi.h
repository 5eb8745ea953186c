// The frame of the coordinate drill program: the setup drill first in the Drill menu, then
// the click drills and the type drills, each with their basic drills in a submenu followed by
// the configurable drills, then Exit; the Help menu with the contents, this drill and About.
#pragma once

#include "drills/framework/fmdi.h"
#include "drills/squarequiz/descriptors.h"

namespace squarequiz {

class fMDI : public drills::DrillFrame {
public:
    explicit fMDI(DrillWindows windows);

    ui::Menu mnuD{*this, "mnuD"};
    ui::ControlArray<ui::Menu> mnuDN{mnuD, "mnuDN"};
    ui::Menu mnuDC{mnuD, "mnuDC"};
    ui::Menu mnuDCB{mnuDC, "mnuDCB"};
    ui::ControlArray<ui::Menu> mnuDCBN{mnuDCB, "mnuDCBN"};
    ui::ControlArray<ui::Menu> mnuDCN{mnuDC, "mnuDCN"};
    ui::Menu mnuDT{mnuD, "mnuDT"};
    ui::Menu mnuDTB{mnuDT, "mnuDTB"};
    ui::ControlArray<ui::Menu> mnuDTBN{mnuDTB, "mnuDTBN"};
    ui::ControlArray<ui::Menu> mnuDTN{mnuDT, "mnuDTN"};
    ui::Menu mnuDL2{mnuD, "mnuDL2"};
    ui::Menu mnuDX{mnuD, "mnuDX"};
    ui::Menu mnuH{*this, "mnuH"};
    ui::Menu mnuHC{mnuH, "mnuHC"};
    ui::Menu mnuHD{mnuH, "mnuHD"};
    ui::Menu mnuHL1{mnuH, "mnuHL1"};
    ui::Menu mnuHA{mnuH, "mnuHA"};

    int32_t ClickDrillCount() const { return click_count_; }
    int32_t TypeDrillCount() const { return type_count_; }

protected:
    void load_drill_arrays() override;

private:
    int32_t load_kind(DrillKind kind, ui::ControlArray<ui::Menu>& basics,
                      ui::ControlArray<ui::Menu>& configurables, const std::string& countKey);

    DrillWindows windows_;
    int32_t click_count_ = 0, type_count_ = 0;
};

} // namespace squarequiz
