/*
 * Builds the drill descriptors, each pairing fixed constants with a factory for its window. The
 * setup, matching and timed drills use cprdrill, which adds the pattern constants and, once its
 * window has loaded, pointers to that window's array and question square. The configuring and
 * configurable drills use the framework's own descriptor classes instead and share one window
 * class, told apart by a flag.
 */
#include "drills/patternquiz/cprdrill.h"

#include "drills/patternquiz/fprb1.h"
#include "drills/patternquiz/fprbtimed.h"
#include "drills/patternquiz/fprcfg.h"
#include "drills/patternquiz/fprs01.h"

namespace patternquiz {
namespace {

using drills::DrillConstants;

// The lambda captures the arguments by copy because it is called after the Make function has
// returned. Each call makes a new window.
template <class W, class... A> drills::WindowFactory window_of(A... args) {
    return [=] { return std::shared_ptr<drills::DrillWindow>(std::make_shared<W>(args...)); };
}

} // namespace

// A window that is not a ShapeWindow leaves both pointers as they were, so users of Board and
// QSquare must allow for null.
void cprdrill::window_loaded(drills::DrillWindow& window) {
    if (auto* w = dynamic_cast<ShapeWindow*>(&window)) {
        board_ = w->Get_Board();
        qsquare_ = w->Get_QSquare();
    }
}

// Drops the borrowed pointers without deleting what they point to, then lets the base class free
// its own things.
void cprdrill::FreeObjects() {
    qsquare_ = nullptr;
    board_ = nullptr;
    cbasicdrill::FreeObjects();
}

std::shared_ptr<drills::DrillDescriptor> MakeSetupDrill() {
    DrillConstants c{"cprs01",
                     "prs01",
                     "prs01",
                     "Setup",
                     "Format Drill Area",
                     "",
                     20000,
                     DrillConstants::Configure::None,
                     false,
                     true};
    // The default pattern constants mean no rotation, array size 2 and all times 0.
    return std::make_shared<cprdrill>(c, PatternConstants{}, window_of<fprs01>());
}

std::shared_ptr<drills::DrillDescriptor> MakeMatchingDrill() {
    DrillConstants c{"cprb1",
                     "prb1",
                     "prb1",
                     "Basics - Matching Shapes",
                     "Matching Shapes",
                     "Basics",
                     21100,
                     DrillConstants::Configure::None,
                     false,
                     true};
    // The four times are left out and so stay 0; the matching window does not read them.
    PatternConstants p{"Matching Shapes", false, 2};
    return std::make_shared<cprdrill>(c, p, window_of<fprb1>());
}

// One factory for both timed drills: review selects the names, caption and number, and is also
// handed to the window, which needs it to decide whether to review an answer.
std::shared_ptr<drills::DrillDescriptor> MakeTimedDrill(bool review) {
    std::string caption = review ? "Instant Review" : "Timers and Rotation";
    DrillConstants c{review ? "cprb3" : "cprb2",
                     review ? "prb3" : "prb2",
                     review ? "prb3" : "prb2",
                     "Basics - " + caption,
                     caption,
                     "Basics",
                     review ? 21300 : 21200,
                     DrillConstants::Configure::None,
                     true,
                     true};
    // The values follow the field order of PatternConstants: rotation on, array size 2, then
    // QSTime 2, QDTime 1, ASTime 4 and ADTime 1.
    PatternConstants p{caption, true, 2, 2, 1, 4, 1};
    return std::make_shared<cprdrill>(c, p, window_of<fprbtimed>(review));
}

std::shared_ptr<drills::DrillDescriptor> MakeConfiguringDrill() {
    DrillConstants c{"cprb4",
                     "prb4",
                     "prb4",
                     "Basics - Configuring Drills",
                     "Configuring Drills",
                     "Basics",
                     21400,
                     DrillConstants::Configure::Starting};
    // A plain cbasicdrill: this drill has no PatternConstants, so its window cannot rely on a
    // cprdrill behind it.
    return std::make_shared<drills::cbasicdrill>(c, window_of<fprcfg>(true));
}

std::shared_ptr<drills::DrillDescriptor> MakeConfigurableDrill() {
    DrillConstants c{"cprgx", "prgx", "prgx", "Configurable Drill", "", "Configurable Drill",
                     21900};
    return std::make_shared<drills::cconfigdrill>(c, window_of<fprcfg>(false));
}

} // namespace patternquiz
