/*
 * Carries out the clipboard, export, append, extract and import commands on the rows selected in a
 * cgamelist. Text goes out either as the game file holds it (SelectedText) or through the list's
 * selected_rows_buffer, and is converted to UTF-8 where a new file is written. Imports run the
 * other way: files are chosen, read into one cgameimport, and handed as a single text to the
 * caller's insert function. Outcomes are told to the user through Say.
 */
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
#include "programs/editor/dialogs/fprogress.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "programs/editor/dialogs/fselfiles.h"
#include "programs/editor/fmain.h"
#include "programs/editor/frames/cgamelist.h"
#include "programs/editor/frames/gameimport.h"
#include "ui/app.h"

#include <algorithm>
#include <cerrno>

namespace editor {

void Say(const std::string& text, int32_t icon) {
    kernel::MsgBox(text, kernel::vbOKOnly + icon, kProgramTitle);
}

// Joins the buffers of the selected members with nothing put between them. A list without a game
// file gives an empty text.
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
    // The old clipboard text must be read before Clear, which would otherwise lose it. Both parts
    // go through TrimForSave before they are joined, the old text first.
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
    // Counts the selected members, the same set SelectedText walks, so the number told matches the
    // games written.
    size_t count = list.SelectedMembers().size();
    // A new file is UTF-8: games of a Windows-1252 file are converted.
    std::string text = SelectedText(list);
    kernel::IntoEncoding(text, kernel::Encoding::Utf8);
    // Cleared so that a failure is not explained by an error number left over from some earlier
    // call.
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
    // The window gives up staying on top while the file dialog and the messages are open; the last
    // line of the function puts the user's setting back, also after a cancel.
    frame::SetAlwaysOnTop(host, 0);
    ui::ICommonDialog& dlg = *host.kDlg;
    dlg.SetDialogTitle("Load PGN File");
    dlg.SetInitDir(BGenUtil::IniReadPath("Paths", "LastExport", Globals::AppFolder));
    dlg.SetDefaultExt("pgn");
    dlg.SetFilter(std::string("PGN Files (*.pgn)|*.pgn|") + "All Files (*.*)|*.*");
    dlg.SetFilterIndex(1);
    // Makes a cancelled dialog raise an error. The catch below swallows it and chosen stays false,
    // so nothing is read or written.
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
        // The folder is remembered as soon as a file is chosen, even if the append then fails.
        BGenUtil::IniWrite("Paths", "LastExport", folder);
        library::cgamefile target;
        bool exists = BGenUtil::FileExists(f);
        if (exists) {
            target.Let_StrictLoad(true);
            target.LoadGDB(f);
        }
        int32_t n = target.Get_Games();
        // Only a file that exists can be refused for holding no games; a new name also has none
        // and must pass on to be created.
        if (exists && n < 1) {
            Say("Append failed - " + f + " is not a database.");
        } else {
            // Written through a copy renamed over the file: a failed write keeps it. The
            // games join the file in its encoding; a new file is UTF-8.
            std::string games = list.selected_rows_buffer();
            bool entered = true;
            if (exists) {
                // n is the number of games already there, so the new ones go after the last: with
                // 12 games in the file they start at 13. On any result but kSaved, SaveGameFile is
                // not reached and the file on disk stays as it was.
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
    // Row and RowSel are the two ends of the selection and come in either order, depending on
    // which way it was made: Row 5 with RowSel 2 gives 2 to 5. The max with 1 below keeps row 0
    // out of the range.
    int32_t first = std::min(grid.Row(), grid.RowSel()), last = std::max(grid.Row(), grid.RowSel());
    fextract dialog;
    dialog.ExtractFiles(grid, *list.Get_GameFile(), std::max(1, first), last);
}

std::vector<std::string> ChooseImportFiles(const std::string& section, std::string& lastPath,
                                           bool sayWhenNone) {
    fselfiles window;
    window.Let_Title("Import files");
    window.Let_Path(lastPath);
    window.Show(ui::vbModal);
    std::vector<std::string> files;
    // Leaving here keeps lastPath and the stored LastImportPath unchanged; they move only with a
    // real choice.
    if (window.Get_Cancelled() || window.Get_Files() < 1) {
        if (sayWhenNone) Say("No files imported");
        return files;
    }
    lastPath = window.Get_Path();
    BGenUtil::IniWrite(section, "LastImportPath", lastPath);
    // The window numbers its files from 1, so the loop includes Get_Files() itself.
    for (int32_t i = 1; i <= window.Get_Files(); ++i)
        files.push_back(BGenUtil::PathJoin(window.Get_Path(), window.Get_File(i)));
    return files;
}

namespace {

// The list's refills told to the progress window too, while an import runs.
class ListingShown {
public:
    // Keeps the list's own progress callback in own_ and puts in one that calls it first, if there
    // is one, and then steps the window. The new callback holds this object and the window by
    // reference, so both must outlive it.
    ListingShown(cgamelist& list, fprogress& window) : list_(list), own_(list.Get_Progress()) {
        list_.Let_Progress([this, &window](int32_t done, int32_t total) {
            if (own_) own_(done, total);
            window.Step("Listing games: " + std::to_string(done) + " of " + std::to_string(total) +
                            " ...",
                        done, total);
        });
    }
    // Puts the earlier callback back; without this the list would go on calling into a destroyed
    // object.
    ~ListingShown() { list_.Let_Progress(own_); }
    // A copy would restore the callback a second time, and the installed one would still point at
    // the first object.
    ListingShown(const ListingShown&) = delete;
    ListingShown& operator=(const ListingShown&) = delete;

private:
    cgamelist& list_;
    std::function<void(int32_t, int32_t)> own_;
};

} // namespace

// The work runs inside the progress window and leaves its outcome in bad and inserted, which are
// looked at once Run has returned. Insertion comes only after every file was read, so a bad third
// file of five leaves the list untouched even though two were read well.
bool ImportFiles(ui::Form& host, cgamelist& list, const std::vector<std::string>& files,
                 kernel::Encoding into, bool giveTitles,
                 const std::function<bool(const std::string&)>& insert) {
    cgameimport games(into, giveTitles);
    std::string bad;
    bool inserted = false;
    fprogress window;
    window.Run(host, "Import files", [&] {
        ui::Screen().SetMousePointer(ui::vbHourglass);
        // The test on bad ends the loop at the first file that fails, which is the one named in
        // the message.
        for (size_t i = 0; i < files.size() && bad.empty(); ++i) {
            const std::string stage = "Reading file " + std::to_string(i + 1) + " of " +
                                      std::to_string(files.size()) + " ...";
            window.Step(stage, 0, 0);
            if (!games.Read(files[i],
                            [&](int32_t done, int32_t total) { window.Step(stage, done, total); }))
                bad = files[i];
        }
        if (bad.empty() && games.Kept() > 0) {
            window.Step("Adding " + std::to_string(games.Kept()) + " games ...", 0, 0);
            // Lives just for this block, so the list reports to the progress window only while
            // insert refills it.
            ListingShown listing(list, window);
            inserted = insert(games.Text());
        }
        ui::Screen().SetMousePointer(ui::vbDefault);
    });
    if (!bad.empty()) {
        Say("Import halted - " + bad + " is not a valid PGN game file.");
        return false;
    }
    // A text the list refused has been told by the list.
    if (games.Kept() > 0 && !inserted) return false;
    // Also reached when the files were read but no game was kept: the summary is shown and
    // inserted is still false. The exclamation icon appears only if some games were left out.
    Say(games.Summary(), games.Left().empty() ? 0 : kernel::vbExclamation);
    return inserted;
}

bool ReadPastedGames(library::cgamefile& pasted) {
    std::string text = ui::Clipboard::GetText();
    // A blank clipboard returns false without a message, unlike text in which no game is found.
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
