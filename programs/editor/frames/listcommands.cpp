#include "programs/editor/frames/listcommands.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/alwaysontop.h"
#include "kernel/file_replace.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "kernel/textcode.h"
#include "library/cgamefile.h"
#include "pgn/cpgnsave.h"
#include "programs/editor/dialogs/fextract.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "programs/editor/dialogs/fselfiles.h"
#include "programs/editor/fmain.h"
#include "programs/editor/frames/cgamelist.h"
#include "ui/app.h"

#include <algorithm>
#include <cerrno>

namespace editor {

void Say(const std::string& text, int32_t icon) {
    kernel::MsgBox(text, kernel::vbOKOnly + icon, kProgramTitle);
}

std::string SelectedText(const cgamelist& list) {
    std::string text;
    if (!list.Get_GameFile()) return text;
    for (int32_t member : list.SelectedMembers())
        text += list.Get_GameFile()->Get_GameBuffer(member);
    return text;
}

void CopyToClipboard(cgamelist& list) {
    std::string text = list.selected_rows_buffer();
    ui::Clipboard::Clear();
    ui::Clipboard::SetText(text);
}

void CopyAppendToClipboard(cgamelist& list) {
    std::string clip = ui::Clipboard::GetText(), text = list.selected_rows_buffer();
    library::cgamefile::TrimForSave(clip);
    library::cgamefile::TrimForSave(text);
    ui::Clipboard::Clear();
    ui::Clipboard::SetText(clip + text);
}

void ExportSelected(const cgamelist& list) {
    fSaveAs dialog;
    dialog.SetCaption("Export games to ...");
    dialog.SaveAs(3);
    std::string name = dialog.Get_SaveName();
    if (name.empty()) {
        Say("Save cancelled.");
        return;
    }
    size_t count = list.SelectedMembers().size();
    // A new file is UTF-8: games of a Windows-1252 file are converted.
    std::string text = SelectedText(list);
    kernel::IntoEncoding(text, kernel::Encoding::Utf8);
    errno = 0;
    if (!pgn::cpgnsave::ReplaceFile(name, text)) {
        std::string why = kernel::WhyNotSaved(name, errno);
        Say("The games could not be saved to " + name + "." + (why.empty() ? "" : " " + why),
            kernel::vbCritical);
        return;
    }
    Say(std::to_string(count) + " games" + " saved to " + name);
}

void AppendSelected(fMain& host, cgamelist& list) {
    frame::SetAlwaysOnTop(host, 0);
    ui::ICommonDialog& dlg = *host.kDlg;
    dlg.SetDialogTitle("Load PGN File");
    dlg.SetInitDir(BGenUtil::IniReadPath("Paths", "LastExport", Globals::AppFolder));
    dlg.SetDefaultExt("pgn");
    dlg.SetFilter(std::string("PGN Files (*.pgn)|*.pgn|") + "All Files (*.*)|*.*");
    dlg.SetFilterIndex(1);
    dlg.SetCancelError(true);
    bool chosen = false;
    try {
        dlg.ShowOpen();
        chosen = true;
    } catch (const kernel::RuntimeError&) {
    }
    if (chosen) {
        std::string f = dlg.FileName(), folder, name;
        BGenUtil::SplitFileName(f, folder, name);
        BGenUtil::IniWrite("Paths", "LastExport", folder);
        library::cgamefile target;
        bool exists = BGenUtil::FileExists(f);
        if (exists) {
            target.Let_StrictLoad(true);
            target.LoadGDB(f);
        }
        int32_t n = target.Get_Games();
        if (exists && n < 1) {
            Say("Append failed - " + f + " is not a database.");
        } else {
            // Written through a copy renamed over the file: a failed write keeps it. The
            // games join the file in its encoding; a new file is UTF-8.
            std::string games = list.selected_rows_buffer();
            bool entered = true;
            if (exists) {
                entered = target.InsertAfterGame(n, games, false) == library::cgamefile::kSaved;
            } else {
                kernel::IntoEncoding(games, kernel::Encoding::Utf8);
                target.Let_GamefileBuffer(games);
            }
            if (!entered)
                Say("Append failed - " + f + " is unchanged.", kernel::vbExclamation);
            else if (target.SaveGameFile(f) != library::cgamefile::kSaved)
                // The file's own text says why (a full disk, a refused link...).
                Say("Append failed - " +
                        (target.Get_ErrorText().empty()
                             ? f + " could not be written." + (exists ? " It is unchanged." : "")
                             : target.Get_ErrorText()),
                    kernel::vbCritical);
            else if (exists)
                Say("Append completed to " + f + ".");
            else
                Say("Database " + f + " created, games added.");
        }
    }
    frame::SetAlwaysOnTop(host, Globals::AlwaysOnTop ? 1 : 0);
}

void ExtractSelected(cgamelist& list) {
    if (list.SelectedMembers().empty() || !list.Get_GameFile()) return;
    ui::FlexGrid& grid = list.Grid();
    int32_t first = std::min(grid.Row(), grid.RowSel()), last = std::max(grid.Row(), grid.RowSel());
    fextract dialog;
    dialog.ExtractFiles(grid, *list.Get_GameFile(), std::max(1, first), last);
}

bool CollectImport(const std::string& section, std::string& lastPath, std::string& text,
                   bool sayWhenNone, const std::function<void(library::cgamefile&)>& each) {
    fselfiles window;
    window.Let_Title("Import files");
    window.Let_Path(lastPath);
    window.Show(ui::vbModal);
    if (window.Get_Cancelled() || window.Get_Files() < 1) {
        if (sayWhenNone) Say("No files imported");
        return false;
    }
    lastPath = window.Get_Path();
    BGenUtil::IniWrite(section, "LastImportPath", lastPath);
    library::cgamefile collector;
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::DoEvents();
    std::string bad;
    for (int32_t i = 1; i <= window.Get_Files() && bad.empty(); ++i) {
        std::string path = BGenUtil::PathJoin(window.Get_Path(), window.Get_File(i));
        library::cgamefile reader;
        reader.Let_StrictLoad(true);
        if (reader.LoadGDB(path) != library::cgamefile::kLoaded || reader.Get_Games() < 1) {
            bad = path;
            continue;
        }
        if (each) each(reader);
        // Gathered in UTF-8, which holds every file's characters; the games join the target
        // in its encoding.
        std::string games = reader.Get_GamefileBuffer();
        kernel::IntoEncoding(games, kernel::Encoding::Utf8);
        if (games.empty())
            bad = path;
        else
            collector.AddGameBuffer(games);
    }
    ui::DoEvents();
    ui::Screen().SetMousePointer(ui::vbDefault);
    if (!bad.empty()) {
        Say("Import halted - " + bad + " is not a valid PGN game file.");
        return false;
    }
    text = collector.Get_GamefileBuffer();
    return true;
}

bool ReadPastedGames(library::cgamefile& pasted) {
    std::string text = ui::Clipboard::GetText();
    if (BGenUtil::Trim(text).empty()) return false;
    pasted.Let_StrictLoad(true);
    pasted.LoadFromBuffer(text);
    if (pasted.Get_Games() >= 1) return true;
    Say("Paste failed - not game data.");
    return false;
}

void ShowListMenus(fMain& m) {
    m.mnuE.SetVisible(true);
    m.mnuB.SetVisible(false);
    m.mnuOG.SetEnabled(false);
}

} // namespace editor
