// The recent-files entries of the File menu.
#include "programs/editor/fmain.h"

#include "programs/editor/recentmenu.h"

namespace editor {

void fMain::AddFileToMenu(const std::string& path) {
    recent_.Add(path);
    RefreshMenuFiles();
}

void fMain::DeleteFileFromMenu(const std::string& path) {
    recent_.Remove(path);
}

void fMain::RefreshMenuFiles() {
    ShowRecentFiles(recent_, mnuMF, mnuMFL);
}

} // namespace editor
