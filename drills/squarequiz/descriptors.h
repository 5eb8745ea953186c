// The drills of the coordinate drill program: the setup drill, the four basic and the
// configurable click drills, and the same for the type drills.
#pragma once

#include "drills/framework/cbasicdrill.h"

#include <memory>

namespace squarequiz {

enum class DrillKind { Click, Type };

// The windows the drills open; the basic drills are numbered 1 to 4, 0 is the configurable.
struct DrillWindows {
    drills::WindowFactory Setup;
    std::function<std::shared_ptr<drills::DrillWindow>(DrillKind, int32_t)> Drill;
};

std::shared_ptr<drills::DrillDescriptor> MakeSetupDrill(const DrillWindows& windows);
// basic 1 to 4: "Basics - Item Presentation", "- Timers", "- Instant Review", "- Configuring
// Drills".
std::shared_ptr<drills::DrillDescriptor> MakeBasicDrill(const DrillWindows& windows, DrillKind kind,
                                                        int32_t basic);
std::shared_ptr<drills::DrillDescriptor> MakeConfigurableDrill(const DrillWindows& windows,
                                                               DrillKind kind);

} // namespace squarequiz
