#include "ui/windowsframe.h"

#include "ui/types.h"

namespace ui::detail {

namespace {
constexpr float kPixel = 15;                // twips at 96 dpi
constexpr float kCaption = 19 * kPixel;     // 18 pixels and the line below them
constexpr float kToolCaption = 16 * kPixel; // the small caption of tool windows
constexpr float kFixedBorder = 3 * kPixel, kSizableBorder = 4 * kPixel;
} // namespace

WindowsFrame WindowsFrameOf(int16_t borderStyle, bool titled) {
    float border = 0, caption = 0;
    switch (borderStyle) {
    case vbBSNone:
        return {};
    case vbSizable:
    case vbSizableToolWindow:
        border = kSizableBorder;
        break;
    default:
        border = kFixedBorder;
        break;
    }
    if (titled)
        caption = borderStyle == vbFixedToolWindow || borderStyle == vbSizableToolWindow
                      ? kToolCaption
                      : kCaption;
    return {border, border + caption, border, border};
}

} // namespace ui::detail
