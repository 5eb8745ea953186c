/*
 * Drives a file browser and a title panel through FilesPanel, a set of references to one window's
 * controls. The functions hold no state of their own: the selection lives in the controls, while
 * the last folder and pattern are kept in the settings and read back by StartFiles. StartFiles
 * only returns the folder, and the window then passes it to OpenFolder. StartFiles, FileClicked
 * and RefreshFiles keep the load button enabled only while a file is selected.
 */
#include "programs/editor/frames/filespanel.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "dialogs/icommondialog.h"
#include "kernel/runtime_error.h"
#include "programs/editor/settings.h"
#include "ui/app.h"
#include "ui/commandbutton.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/picturebox.h"

#include <string>

namespace editor {

void SetUpTitles(const FilesPanel& p, const std::string& program, const std::string& notice) {
    for (ui::Label* l : {&p.Folder, &p.OVLabel, &p.PELabel, &p.CPLabel})
        l->SetBorderStyle(0);
    p.Titles.SetBorderStyle(0);
    p.OVLabel.SetCaption(std::string("Orvanta") + char(153));
    p.PELabel.SetCaption(program);
    p.CPLabel.SetCaption(std::string("Copyright ") + char(169) + notice);
    // OpenFolder sets the folder's caption later, so a sample letter is given here. LayOutFiles
    // keeps the resulting height and replaces the width.
    BGenUtil::FitLabel(p.Folder, "X");
    BGenUtil::FitLabel(p.OVLabel);
    BGenUtil::FitLabel(p.PELabel);
    BGenUtil::FitLabel(p.CPLabel);
}

std::string StartFiles(const FilesPanel& p, const std::string& gameFiles) {
    p.Load.SetEnabled(false);
    std::string folder = BGenUtil::IniReadPath("Paths", "PGNLoad", Globals::AppFolder);
    if (!BGenUtil::FolderExists(folder)) folder = Globals::AppFolder;
    p.Pattern.Clear();
    p.Pattern.AddItem(gameFiles);
    p.Pattern.AddItem("All files (*.*)");
    int32_t pattern = ReadLong("Options", "FilesPattern", 0);
    // A kept value other than 1, say 7, falls back to the first pattern, so the index always fits
    // the two entries added above.
    p.Pattern.SetListIndex(pattern == 1 ? 1 : 0);
    return folder;
}

void OpenFolder(const FilesPanel& p, const std::string& folder) {
    // Set before the path is tried, so the name shows even when the folder cannot be listed.
    p.Folder.SetCaption(folder);
    p.Folder.SetToolTipText(folder);
    try {
        p.Files.SetPath(folder);
    } catch (const kernel::RuntimeError&) {
        // A folder that went away lists nothing; the next choice of a file replaces it.
    }
}

void FileClicked(const FilesPanel& p) {
    p.Load.SetEnabled(p.Files.ListIndex() >= 0);
}

void PatternChosen(const FilesPanel& p, const std::string& gameFiles) {
    int32_t i = p.Pattern.ListIndex();
    p.Files.SetPattern(i == 0 ? gameFiles : "*.*");
    // The index is kept, not the pattern's text, so the order of the entries in StartFiles must
    // stay as it is.
    BGenUtil::IniWrite("Options", "FilesPattern", i);
}

void WireFiles(const FilesPanel& p, std::function<void()> load, std::function<void()> pattern) {
    // The handler captures p by value, which copies its references. The caller's panel may
    // therefore be a temporary, but the controls must outlive the handlers.
    p.Files.OnClick = [p] { FileClicked(p); };
    p.Files.OnDblClick = [load] { load(); };
    p.Pattern.OnClick = [pattern] { pattern(); };
}

std::string SelectedFile(const FilesPanel& p, const std::string& folder) {
    if (p.Files.ListIndex() < 0) return {};
    return BGenUtil::PathJoin(folder, p.Files.List(p.Files.ListIndex()));
}

std::string AskLoadFile(ui::ICommonDialog& dialog, const std::string& folder,
                        const std::string& filter) {
    dialog.SetDialogTitle("Load File");
    dialog.SetInitDir(folder);
    dialog.SetDefaultExt("pgn");
    dialog.SetFilter(filter);
    dialog.SetFilterIndex(1);
    // Makes a cancelled dialog raise an error, which the catch below turns into "". Another
    // runtime error from the dialog ends the same way.
    dialog.SetCancelError(true);
    dialog.SetFlags(0);
    try {
        dialog.ShowOpen();
    } catch (const kernel::RuntimeError&) {
        return {};
    }
    return dialog.FileName();
}

std::string KeepLoadFolder(const std::string& file) {
    std::string folder, name;
    BGenUtil::SplitFileName(file, folder, name);
    BGenUtil::IniWrite("Paths", "PGNLoad", folder);
    return folder;
}

void RefreshFiles(const FilesPanel& p) {
    p.Load.SetEnabled(false);
    // The name is remembered, not the index, since files added or removed in the folder shift the
    // positions: entry 3 may come back as entry 4.
    std::string selected;
    if (p.Files.ListIndex() >= 0) selected = p.Files.List(p.Files.ListIndex());
    p.Files.Refresh();
    p.Files.SetListIndex(-1);
    if (selected.empty()) return;
    for (int32_t i = 0; i < p.Files.ListCount(); ++i)
        if (p.Files.List(i) == selected) {
            p.Files.SetListIndex(i);
            p.Load.SetEnabled(true);
            return;
        }
}

void ShowFiles(const FilesPanel& p, bool show) {
    p.Browser.SetVisible(show);
    p.Titles.SetVisible(show);
}

void LayOutFiles(const FilesPanel& p) {
    float w = p.Divider.Left(), h = p.Window.ScaleHeight();
    p.Browser.Move(0, 0, w, h);
    ui::CommandButton& load = p.Load;
    // The folder, the pattern and the list are stacked from below the button, with y carrying the
    // next free top. The gap is 5 pixels, turned into twips.
    float y = load.Top() + load.Height() + 5 * Globals::TwipsPerPixelX;
    p.Folder.Move(0, y, w, p.Folder.Height());
    y += p.Folder.Height();
    p.Pattern.Move(0, y, w, p.Pattern.Height());
    y += p.Pattern.Height();
    // Too short a window keeps the list's last height.
    if (h > y) p.Files.Move(0, y, w, h - y);
    load.Move((w - load.Width()) / 2, load.Top(), load.Width(), load.Height());
    float x = p.Divider.Left() + p.Divider.Width();
    float W = p.Window.ScaleWidth() - x;
    // With no room right of the divider, the title panel keeps its last place and size.
    if (W > 0 && h > 0) {
        p.Titles.Move(x, 0, W, h);
        p.OVLabel.Move((W - p.OVLabel.Width()) / 2, (h - p.OVLabel.Height()) / 2);
        // Reads the place OVLabel has just been given, so it must come after that move.
        p.PELabel.Move((W - p.PELabel.Width()) / 2, p.OVLabel.Top() + p.OVLabel.Height());
        p.CPLabel.Move(0, h - p.CPLabel.Height(), W, p.CPLabel.Height());
    }
    ui::DoEvents();
}

} // namespace editor
