// The windows of the click and type drills, by kind and basic drill number (0 for a
// configurable drill).
#pragma once

#include "drills/framework/drillwindow.h"
#include "drills/squarequiz/descriptors.h"

#include <memory>

namespace squarequiz {

std::shared_ptr<drills::DrillWindow> MakeDrillWindow(DrillKind kind, int32_t basic);

} // namespace squarequiz
