/*
 * Builds the descriptors of the setup, basic and configurable drills, each pairing a set of
 * constants with a factory for its window. No window is created here; that happens when a factory
 * is called. The timed drills share the window class ftimed and differ by the TimedKind handed to
 * it.
 */
#include "drills/notequiz/cgndrill.h"

#include "drills/framework/cconfigdrill.h"
#include "drills/notequiz/fgns01.h"
#include "drills/notequiz/fintrodrills.h"
#include "drills/notequiz/ftimed.h"

namespace notequiz {
namespace {

using drills::DrillConstants;

// The arguments are captured by value, so the factory stays valid after this call returns, and
// every call of it makes a new window.
template <class W, class... A> drills::WindowFactory window_of(A... args) {
    return [=] { return std::shared_ptr<drills::DrillWindow>(std::make_shared<W>(args...)); };
}

} // namespace

std::shared_ptr<drills::DrillDescriptor> MakeSetupDrill() {
    DrillConstants c{"cgns01",
                     "gns01",
                     "gns01",
                     "Setup",
                     "Format drill area",
                     "Setup",
                     20000,
                     DrillConstants::Configure::None,
                     false,
                     true};
    return std::make_shared<drills::cbasicdrill>(c, window_of<fgns01>());
}

std::shared_ptr<drills::DrillDescriptor> MakeBasicDrill(int n) {
    static const char* const kCaptions[] = {"Move Representation", "Item Progression",
                                            "Timers and Scores",   "Random Move Order",
                                            "Instant Review",      "Configuring Drills"};
    // n must be 1 to 6, as it picks the caption before the switch is reached. For n = 3 the id is
    // "gnb3", the first constant "cgnb3", the number 21300 and the window ftimed with
    // TimedKind::Scores.
    std::string id = "gnb" + std::to_string(n), caption = kCaptions[n - 1];
    DrillConstants c{"c" + id,
                     id,
                     id,
                     "Basics - " + caption,
                     caption,
                     "Basic Drill",
                     21000 + 100 * n,
                     DrillConstants::Configure::NoArgument};
    drills::WindowFactory window;
    switch (n) {
    case 1:
        window = window_of<fgnb1>();
        break;
    case 2:
        window = window_of<fgnb2>();
        break;
    case 3:
        window = window_of<ftimed>(TimedKind::Scores);
        break;
    case 4:
        window = window_of<ftimed>(TimedKind::Random);
        break;
    case 5:
        window = window_of<ftimed>(TimedKind::Review);
        break;
    default:
        // Drill 6 replaces the NoArgument setting given above; this has to happen before c is
        // passed to the descriptor below.
        c.ConfigureCall = DrillConstants::Configure::Starting;
        window = window_of<fgnb6>();
        break;
    }
    return std::make_shared<drills::cbasicdrill>(c, window);
}

std::shared_ptr<drills::DrillDescriptor> MakeConfigurableDrill() {
    DrillConstants c{"cgngx", "gngx",
                     "gngx",  "Configurable Drill",
                     "",      "Configurable Drill",
                     21900,   DrillConstants::Configure::Starting};
    // This drill uses cconfigdrill instead of cbasicdrill, though its window class is the one of
    // basic drills 3 to 5.
    return std::make_shared<drills::cconfigdrill>(c, window_of<ftimed>(TimedKind::Configurable));
}

} // namespace notequiz
