#include "drills/squarequiz/drillwindows.h"

#include "drills/squarequiz/clickdrill.h"
#include "drills/squarequiz/typedrill.h"

namespace squarequiz {

std::shared_ptr<drills::DrillWindow> MakeDrillWindow(DrillKind kind, int32_t basic) {
    DrillShape shape;
    shape.Basic = basic;
    std::string place = basic == 0 ? "gx" : "b" + std::to_string(basic);
    // Instant review in the third basic drill; the others fix none.
    shape.FixedReview = basic == 3 ? 2 : 0;
    if (kind == DrillKind::Click) {
        shape.Module = "fbcclk" + place;
        shape.FixedQTime = 4;
        return std::make_shared<ClickDrill>(shape);
    }
    shape.Module = "fantyp" + place;
    shape.FixedQTime = 6;
    // The fourth basic type drill only serves its configuration panel, as the click one.
    if (basic == 4) return std::make_shared<ClickDrill>(shape);
    return std::make_shared<TypeDrill>(shape);
}

} // namespace squarequiz
