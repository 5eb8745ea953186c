/*
 * Builds the menus of the program frame and fills them with the drills. The constructor captions
 * the fixed entries and passes those that need handling to BindMenus. load_drill_arrays later adds
 * an entry for each descriptor, with load_kind doing the same work for click and type drills.
 */
#include "drills/squarequiz/fmdi.h"

namespace squarequiz {

fMDI::fMDI(DrillWindows windows) : windows_(std::move(windows)) {
    mnuD.SetCaption("&Drill");
    mnuDN[0].SetCaption("[Anchor]");
    mnuDN[0].SetVisible(false);
    mnuDC.SetCaption("'&Click' drills");
    mnuDCB.SetCaption("&Basic Drills");
    mnuDT.SetCaption("'&Type' drills");
    mnuDTB.SetCaption("&Basic Drills");
    for (auto* anchors : {&mnuDCBN, &mnuDCN, &mnuDTBN, &mnuDTN})
        (*anchors)[0].SetCaption("[Anchor]");
    mnuDL2.SetCaption("-");
    mnuDX.SetCaption("E&xit");
    mnuH.SetCaption("&Help");
    mnuHC.SetCaption("&Contents");
    mnuHD.SetCaption("This &drill");
    mnuHL1.SetCaption("-");
    mnuHA.SetCaption("&About ...");
    FrameMenus menus;
    menus.Drill = &mnuD;
    menus.Exit = &mnuDX;
    menus.Help = &mnuH;
    menus.HelpContents = &mnuHC;
    menus.HelpDrill = &mnuHD;
    menus.HelpAbout = &mnuHA;
    BindMenus(menus);
}

void fMDI::load_drill_arrays() {
    add_drill(mnuDN, MakeSetupDrill(windows_));
    click_count_ = load_kind(DrillKind::Click, mnuDCBN, mnuDCN, "ConfigurableClickDrills");
    type_count_ = load_kind(DrillKind::Type, mnuDTBN, mnuDTN, "ConfigurableTypeDrills");
}

// Returns the number of configurable drills read under countKey; the four basic ones are not
// counted.
int32_t fMDI::load_kind(DrillKind kind, ui::ControlArray<ui::Menu>& basics,
                        ui::ControlArray<ui::Menu>& configurables, const std::string& countKey) {
    for (int32_t b = 1; b <= 4; ++b)
        add_drill(basics, MakeBasicDrill(windows_, kind, b));
    basics[0].SetVisible(false);
    int32_t count = read_drill_count(countKey);
    // Numbering starts at 1, since element 0 is the anchor. A count of 0 adds nothing, and hiding
    // the anchor then leaves the basic submenu alone in this kind's menu.
    for (int32_t k = 1; k <= count; ++k)
        add_drill(configurables, MakeConfigurableDrill(windows_, kind), std::to_string(k));
    configurables[0].SetVisible(false);
    return count;
}

} // namespace squarequiz
