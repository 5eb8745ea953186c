/*
 * Describes the pattern drill program to the drill framework and runs it. Main builds the
 * description and passes it to drills::Run. The catalogue holds factories, not finished drills, so
 * no drill descriptor is made while Program runs.
 */
#include "drills/patternquiz/bmain.h"

#include "drills/framework/drillstartup.h"
#include "drills/framework/standardframe.h"
#include "drills/patternquiz/cprdrill.h"

namespace patternquiz {

drills::DrillProgram Program() {
    drills::DrillProgram p;
    p.Name = "patternquiz";
    p.FrameTitle = " Pattern Recognition Drills";
    p.SplashCaption = "Pattern Recognition Drills";
    p.TraceName = "ostd";
    p.AppIntroId = "prapp";
    p.LockedPrefixes = {"prb", "prg"};
    p.CountAboveNine = 9;
    p.FontTest = false;
    p.CloseWaitsForDrill = true;
    // The catalogue is filled when the frame is asked for. The two timed drills share one factory
    // and differ in its review argument, hence the small lambdas around it.
    p.MakeFrame = [] {
        drills::DrillCatalogue c;
        c.Setup = MakeSetupDrill;
        c.Basic = {MakeMatchingDrill, [] { return MakeTimedDrill(false); },
                   [] { return MakeTimedDrill(true); }, MakeConfiguringDrill};
        c.Configurable = MakeConfigurableDrill;
        c.ChessFontsHelp = false;
        c.HelpDrillCaption = "This &Drill";
        return std::make_unique<drills::fMDI>(c);
    };
    return p;
}

int Main(int argc, char** argv) {
    return drills::Run(argc, argv, Program());
}

} // namespace patternquiz
