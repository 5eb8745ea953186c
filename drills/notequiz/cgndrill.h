// The drills of the notation drill program: the setup drill, the six basic drills and the
// configurable drills, each a descriptor of the drill framework with its window.
#pragma once

#include "drills/framework/cbasicdrill.h"

#include <memory>

namespace notequiz {

std::shared_ptr<drills::DrillDescriptor> MakeSetupDrill();
// n = 1 to 6: "Move Representation", "Item Progression", "Timers and Scores", "Random Move
// Order", "Instant Review", "Configuring Drills".
std::shared_ptr<drills::DrillDescriptor> MakeBasicDrill(int n);
std::shared_ptr<drills::DrillDescriptor> MakeConfigurableDrill();

} // namespace notequiz
