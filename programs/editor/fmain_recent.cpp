// The recent-files entries of the File menu.
#include "programs/editor/fmain.h"

namespace editor {

void fMain::AddFileToMenu(const std::string& path) {
    recent_.Add(path);
    RefreshMenuFiles();
}

void fMain::delete_file_from_menu(const std::string& path) {
    recent_.Remove(path);
}

void fMain::RefreshMenuFiles() {
    bool any = false;
    for (int16_t i = 1; i <= recent_.Size() && mnuMF.Exists(i); ++i) {
        const std::string& path = recent_.Slot(i);
        // "&" would mark an access key in a caption; a path shows as it is.
        std::string caption;
        for (char c : path) {
            caption += c;
            if (c == '&') caption += '&';
        }
        mnuMF[i].SetCaption(caption);
        mnuMF[i].SetVisible(!path.empty());
        any = any || !path.empty();
    }
    mnuMFL.SetVisible(any);
}

} // namespace editor
