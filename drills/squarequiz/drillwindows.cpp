#include "drills/squarequiz/drillwindows.h"

#include "drills/framework/drillprogram.h"
#include "kernel/prompt.h"

namespace squarequiz {

std::shared_ptr<drills::DrillWindow> MakeDrillWindow(DrillKind, int32_t) {
    kernel::MsgBox("This drill is not installed yet.", kernel::vbInformation, drills::kDrillsTitle);
    return nullptr;
}

} // namespace squarequiz
