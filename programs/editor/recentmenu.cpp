/*
 * Keeps the File menu's items in step with the recent-files list. Load reads the list's size,
 * makes an item for each slot and hides them all; then Load and Add both end in Show, which writes
 * captions and visibility anew.
 */
#include "programs/editor/recentmenu.h"

namespace editor {

void RecentMenu::Load() {
    const int32_t n = crecentfiles::ReadListSize();
    list_ = crecentfiles(n);
    for (int16_t i = 2; i <= n; ++i)
        items_.Load(i);
    for (int16_t i : items_.Indices())
        items_[i].SetVisible(false);
    list_.Load();
    Show();
}

void RecentMenu::Add(const std::string& path) {
    list_.Add(path);
    Show();
}

void RecentMenu::Show() const {
    bool any = false;
    // Slot i belongs to item i, counted from 1; the loop stops at the first missing item, so a
    // list longer than the menu is shown only in part.
    for (int16_t i = 1; i <= list_.Size() && items_.Exists(i); ++i) {
        const std::string& path = list_.Slot(i);
        // "&" would mark an access key in a caption; a path shows as it is.
        std::string caption;
        for (char c : path) {
            caption += c;
            if (c == '&') caption += '&';
        }
        items_[i].SetCaption(caption);
        items_[i].SetVisible(!path.empty());
        any = any || !path.empty();
    }
    separator_.SetVisible(any);
}

std::string RecentMenu::File(int32_t index) const {
    return index >= 1 && index <= list_.Size() ? list_.Slot(index) : std::string();
}

} // namespace editor
