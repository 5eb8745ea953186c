// The drill frame of the notation and pattern drill programs: the setup drill first in the
// Drill menu, the basic drills in their submenu, the configurable drills after it, then
// Exit; the Help menu with the contents, the chess fonts (where the program has them),
// this drill and the About box.
#pragma once

#include "drills/framework/fmdi.h"

#include <functional>
#include <memory>
#include <vector>

namespace drills {

using DescriptorFactory = std::function<std::shared_ptr<DrillDescriptor>()>;

struct DrillCatalogue {
    DescriptorFactory Setup;
    std::vector<DescriptorFactory> Basic;
    DescriptorFactory Configurable;
    std::string CountKey = "ConfigurableDrills";
    bool ChessFontsHelp = true;
    std::string HelpDrillCaption = "This &drill";
};

class fMDI : public DrillFrame {
public:
    explicit fMDI(DrillCatalogue catalogue);

    ui::Menu mnuD{*this, "mnuD"};
    ui::ControlArray<ui::Menu> mnuDN1{mnuD, "mnuDN1"};
    ui::Menu mnuDB{mnuD, "mnuDB"};
    ui::ControlArray<ui::Menu> mnuDBN{mnuDB, "mnuDBN"};
    ui::ControlArray<ui::Menu> mnuDN2{mnuD, "mnuDN2"};
    ui::Menu mnuDL2{mnuD, "mnuDL2"};
    ui::Menu mnuDX{mnuD, "mnuDX"};
    ui::Menu mnuH{*this, "mnuH"};
    ui::Menu mnuHC{mnuH, "mnuHC"};
    ui::Menu mnuHF{mnuH, "mnuHF"};
    ui::Menu mnuHD{mnuH, "mnuHD"};
    ui::Menu mnuHL1{mnuH, "mnuHL1"};
    ui::Menu mnuHA{mnuH, "mnuHA"};

    int32_t ConfigDrillCount() const { return config_count_; }

protected:
    void load_drill_arrays() override;

private:
    DrillCatalogue catalogue_;
    int32_t config_count_ = 0;
};

} // namespace drills
