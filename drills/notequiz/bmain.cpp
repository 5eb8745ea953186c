#include "drills/notequiz/bmain.h"

#include "drills/framework/drillstartup.h"
#include "drills/framework/standardframe.h"
#include "drills/notequiz/bstatic.h"
#include "drills/notequiz/cgndrill.h"
#include "drills/notequiz/fgame.h"

namespace notequiz {

drills::DrillProgram Program() {
    drills::DrillProgram p;
    p.Name = "notequiz";
    p.FrameTitle = " Game Notation Drills ";
    p.SplashCaption = "Game Notation Drills";
    p.TraceName = "notequiz";
    p.AppIntroId = "gnapp";
    p.LockedPrefixes = {"gnb", "gng"};
    p.CountAboveNine = 3;
    p.FontTest = true;
    // The drill book is a game library: without its stores no drill can run.
    p.NeedsStores = true;
    p.MakeFrame = [] {
        drills::DrillCatalogue c;
        c.Setup = MakeSetupDrill;
        for (int n = 1; n <= 6; ++n)
            c.Basic.push_back([n] { return MakeBasicDrill(n); });
        c.Configurable = MakeConfigurableDrill;
        return std::make_unique<drills::fMDI>(c);
    };
    // The drill book is read before anything else: without it no drill can run.
    p.InitObjects = [] { CreateGameSource(); };
    // Before the end: its editor control must not outlive what it reports to.
    p.CloseObjects = [] { ReleaseGameSource(); };
    p.InitStatics = [] { BStatic::InitGlobals(); };
    return p;
}

int Main(int argc, char** argv) {
    const int result = drills::Run(argc, argv, Program());
    ReleaseGameSource();
    return result;
}

} // namespace notequiz
