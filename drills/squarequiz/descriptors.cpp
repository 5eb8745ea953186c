/*
 * Builds the descriptors that tie each drill's names, captions and help number to the window it
 * opens. Every function fills a DrillConstants and passes it on with a window factory. The click
 * and type drills share the same functions, with the small helpers supplying the parts that differ
 * by kind.
 */
#include "drills/squarequiz/descriptors.h"

#include "drills/framework/cconfigdrill.h"

#include <array>

namespace squarequiz {
namespace {

const std::array<const char*, 4> kBasicCaptions = {"Basics - Item Presentation", "Basics - Timers",
                                                   "Basics - Instant Review",
                                                   "Basics - Configuring Drills"};

// Type drill descriptors trace as "cantyp...".
std::string trace_stem(DrillKind kind) {
    return kind == DrillKind::Click ? "cbcclk" : "cantyp";
}

std::string stem(DrillKind kind) {
    return kind == DrillKind::Click ? "bcclk" : "bctyp";
}

int32_t help_base(DrillKind kind) {
    return kind == DrillKind::Click ? 21000 : 22000;
}

} // namespace

std::shared_ptr<drills::DrillDescriptor> MakeSetupDrill(const DrillWindows& windows) {
    drills::DrillConstants c;
    c.Module = "cbcs01";
    c.DrillId = "bcs01";
    c.IntroFile = "bcs01";
    c.IntroCaption = "Setup";
    c.MenuCaption = "Format drill area";
    c.FrameCaption = "Setup";
    c.HelpContext = 20000;
    c.ConfigureCall = drills::DrillConstants::Configure::None;
    c.AsksPoints = false;
    c.FixedCaption = true;
    return std::make_shared<drills::cbasicdrill>(c, windows.Setup);
}

// The second type drill, for example, gets the module "cantypb2", the id "bctypb2" and help
// context 22000 + 200 = 22200. Its intro file "bcxxxb2" carries no kind, so the second click drill
// names the same one.
std::shared_ptr<drills::DrillDescriptor> MakeBasicDrill(const DrillWindows& windows, DrillKind kind,
                                                        int32_t basic) {
    drills::DrillConstants c;
    std::string n = std::to_string(basic);
    c.Module = trace_stem(kind) + "b" + n;
    c.DrillId = stem(kind) + "b" + n;
    c.IntroFile = "bcxxxb" + n;
    // at() throws std::out_of_range for a number outside 1 to 4; a 0 wraps round to the largest
    // size_t and is caught too.
    c.MenuCaption = kBasicCaptions.at(size_t(basic - 1));
    c.IntroCaption = c.MenuCaption;
    c.FrameCaption = "Basics";
    c.HelpContext = help_base(kind) + 100 * basic;
    c.ConfigureCall = drills::DrillConstants::Configure::Starting;
    // The lambda holds its own copy of the factory, so it does not depend on how long the caller's
    // DrillWindows lives.
    auto make = windows.Drill;
    return std::make_shared<drills::cbasicdrill>(c,
                                                 [make, kind, basic] { return make(kind, basic); });
}

// All configurable drills of one kind get equal constants, "bcclkgx" and 21900 for the click
// drills. The 0 passed to the factory asks for the configurable window.
std::shared_ptr<drills::DrillDescriptor> MakeConfigurableDrill(const DrillWindows& windows,
                                                               DrillKind kind) {
    drills::DrillConstants c;
    c.Module = trace_stem(kind) + "gx";
    c.DrillId = stem(kind) + "gx";
    c.IntroFile = "bcxxxgx";
    c.IntroCaption = "Configurable Drill";
    c.MenuCaption = "Configurable Drill";
    c.FrameCaption = "Configurable Drill";
    c.HelpContext = help_base(kind) + 900;
    c.ConfigureCall = drills::DrillConstants::Configure::Starting;
    auto make = windows.Drill;
    return std::make_shared<drills::cconfigdrill>(c, [make, kind] { return make(kind, 0); });
}

} // namespace squarequiz
