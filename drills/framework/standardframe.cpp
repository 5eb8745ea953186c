/*
 * Builds the standard menu tree and fills it from a catalogue of factories. The constructor sets
 * the captions and binds the menus; load_drill_arrays adds the setup, basic and configurable
 * drills in that order, which fixes their indexes in the one drill table.
 */
#include "drills/framework/standardframe.h"

namespace drills {

fMDI::fMDI(DrillCatalogue catalogue) : catalogue_(std::move(catalogue)) {
    mnuD.SetCaption("&Drill");
    mnuDN1[0].SetCaption("[Anchor 1]");
    mnuDN1[0].SetVisible(false);
    mnuDB.SetCaption("&Basic Drills");
    mnuDBN[0].SetCaption("[Anchor]");
    mnuDN2[0].SetCaption("[Anchor 2]");
    mnuDN2[0].SetVisible(false);
    mnuDL2.SetCaption("-");
    mnuDX.SetCaption("E&xit");
    mnuH.SetCaption("&Help");
    mnuHC.SetCaption("&Contents");
    mnuHF.SetCaption("Chess &Fonts");
    mnuHF.SetVisible(catalogue_.ChessFontsHelp);
    mnuHD.SetCaption(catalogue_.HelpDrillCaption);
    mnuHL1.SetCaption("-");
    mnuHA.SetCaption("&About ...");
    FrameMenus menus;
    menus.Drill = &mnuD;
    menus.LockedSubmenus = {&mnuDB};
    menus.Exit = &mnuDX;
    menus.Help = &mnuH;
    menus.HelpContents = &mnuHC;
    // Null tells the frame that there is no fonts item to work with.
    menus.HelpFonts = catalogue_.ChessFontsHelp ? &mnuHF : nullptr;
    menus.HelpDrill = &mnuHD;
    menus.HelpAbout = &mnuHA;
    BindMenus(menus);
}

void fMDI::load_drill_arrays() {
    if (catalogue_.Setup) add_drill(mnuDN1, catalogue_.Setup());
    for (const DescriptorFactory& make : catalogue_.Basic)
        add_drill(mnuDBN, make());
    mnuDBN[0].SetVisible(false);
    if (!catalogue_.Configurable) return;
    // The numbers start at 1 while the indexes run on: after one setup and two basic drills,
    // number 1 has index 4.
    config_count_ = read_drill_count(catalogue_.CountKey);
    for (int32_t k = 1; k <= config_count_; ++k)
        add_drill(mnuDN2, catalogue_.Configurable(), std::to_string(k));
}

} // namespace drills
