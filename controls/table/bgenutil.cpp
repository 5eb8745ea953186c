#include "controls/table/bgenutil.h"

#include "common/bgenutil.h"
#include "ui/app.h"
#include "ui/form.h"

namespace table::BGenUtil {

void SetAlwaysOnTop(ui::Form* window, int16_t onTop) {
    if (window) window->SetAlwaysOnTop(onTop != 0);
}

void CenterForm(ui::Form& window) {
    float left = (ui::Screen().Width() - window.Width()) / 2;
    float top = (ui::Screen().Height() - window.Height()) / 2;
    window.Move(left, top);
}

bool FileExists(const std::string& path) {
    return ::BGenUtil::FileExists(path);
}

bool IsNumericKey(const std::string& text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return true;
    return text == " " || text == "\b";
}

std::string PathJoin(const std::string& folder, const std::string& name) {
    return ::BGenUtil::PathJoin(folder, name);
}

} // namespace table::BGenUtil
