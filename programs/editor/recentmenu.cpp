#include "programs/editor/recentmenu.h"

namespace editor {

crecentfiles LoadRecentFiles(ui::ControlArray<ui::Menu>& items) {
    const int32_t n = crecentfiles::ReadListSize();
    crecentfiles recent(n);
    for (int16_t i = 2; i <= n; ++i)
        items.Load(i);
    for (int16_t i : items.Indices())
        items[i].SetVisible(false);
    recent.Load();
    return recent;
}

void ShowRecentFiles(const crecentfiles& recent, ui::ControlArray<ui::Menu>& items,
                     ui::Menu& separator) {
    bool any = false;
    for (int16_t i = 1; i <= recent.Size() && items.Exists(i); ++i) {
        const std::string& path = recent.Slot(i);
        // "&" would mark an access key in a caption; a path shows as it is.
        std::string caption;
        for (char c : path) {
            caption += c;
            if (c == '&') caption += '&';
        }
        items[i].SetCaption(caption);
        items[i].SetVisible(!path.empty());
        any = any || !path.empty();
    }
    separator.SetVisible(any);
}

} // namespace editor
