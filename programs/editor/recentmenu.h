// The recent-files entries of a main window's File menu: one item a slot of the list, each
// showing its file, and the separator below them while any file is listed.
#pragma once

#include "programs/editor/crecentfiles.h"
#include "ui/controlarray.h"
#include "ui/menu.h"

#include <string>

namespace editor {

class RecentMenu {
public:
    RecentMenu(ui::ControlArray<ui::Menu>& items, ui::Menu& separator)
        : items_(items), separator_(separator) {}

    // The list as the settings keep it, with an item for each slot (the designed first and
    // copies of it), shown.
    void Load();
    void Save() const { list_.Save(); }
    // The path goes first (and shows); Remove takes it out without showing.
    void Add(const std::string& path);
    void Remove(const std::string& path) { list_.Remove(path); }
    // The items show the list's files (a path as it is), the separator while any is listed.
    void Show() const;
    // The file of item index; "" for none.
    std::string File(int32_t index) const;
    const crecentfiles& List() const { return list_; }

private:
    ui::ControlArray<ui::Menu>& items_;
    ui::Menu& separator_;
    crecentfiles list_;
};

} // namespace editor
