// The recent-files entries of a main window's File menu: one item a slot of the list, each
// showing its file, and the separator below them while any file is listed.
#pragma once

#include "programs/editor/crecentfiles.h"
#include "ui/controlarray.h"
#include "ui/menu.h"

namespace editor {

// The list as the settings keep it, with an item for each slot (the designed first and
// copies of it), all hidden until the list is shown.
crecentfiles LoadRecentFiles(ui::ControlArray<ui::Menu>& items);
// The items show the list's files (a path as it is), the separator while any is listed.
void ShowRecentFiles(const crecentfiles& recent, ui::ControlArray<ui::Menu>& items,
                     ui::Menu& separator);

} // namespace editor
