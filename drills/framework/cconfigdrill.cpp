/*
 * Derives a drill's settings section and fallback title from one number; both stay empty until
 * SetDrillId has run.
 */
#include "drills/framework/cconfigdrill.h"

#include "common/bgenutil.h"
#include "frame/program.h"

namespace drills {

cconfigdrill::cconfigdrill(DrillConstants constants, WindowFactory makeWindow)
    : cbasicdrill(std::move(constants), std::move(makeWindow)) {
    c_.ConfigureCall = DrillConstants::Configure::Starting;
}

void cconfigdrill::SetDrillId(const std::string& number) {
    frame::Traced(object(), "Let_DrillId", [&] {
        // Trimmed first, so " 3 " and "3" lead to the same section.
        std::string n = BGenUtil::Trim(number);
        drill_id_ = c_.DrillId + n;
        default_title_ = "Configurable Drill " + n;
    });
}

} // namespace drills
