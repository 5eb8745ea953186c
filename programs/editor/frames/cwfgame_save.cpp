// The game frame's saving: "Save [F4]" back to the game's PGN file and "Save as" to a new
// file. Every write reports its real outcome; a failed one keeps the changed flag.
#include "programs/editor/frames/cwfgame.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "frame/fwarnsave.h"
#include "kernel/file_replace.h"
#include "kernel/prompt.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "programs/editor/fmain.h"
#include "programs/editor/frames/newerversion.h"
#include "programs/editor/settings.h"

#include <cerrno>

namespace editor {
namespace {

void say(const std::string& text, int32_t icon = 0) {
    kernel::MsgBox(text, kernel::vbOKOnly + icon, kProgramTitle);
}

// The reason of a failed save, as a sentence after the message (errno of the failed step).
std::string why_not_saved(const std::string& path, int code) {
    std::string why = kernel::WhyNotSaved(path, code);
    // The leading space lets callers append the reason directly after their full stop; an empty
    // reason stays empty and adds nothing.
    return why.empty() ? why : " " + why;
}

} // namespace

bool cwfgame::MaySaveCutGame() {
    if (cut_at_.empty()) return true;
    const std::string text =
        "This game was read only up to the move that stopped its load:\r\n\r\n" + cut_at_ +
        "\r\n\r\nA save writes the game as it is shown, without that move and all that "
        "follows it in the file.\r\n\r\nSave the game without them? No writes nothing and "
        "keeps the file as it is.";
    return kernel::MsgBox(text, kernel::vbYesNo + kernel::vbExclamation + kernel::vbDefaultButton2,
                          kProgramTitle) == kernel::vbYes;
}

bool cwfgame::ok_to_save() {
    if (!warn_before_save_) return true;
    frame::fWarnSave warning;
    bool answer = warning.OKToSave();
    // The setting is read again after the dialog, so a change to it holds from the next save on;
    // the answer just given counts for this one.
    warn_before_save_ = ReadBool("Options", "SaveWarning", true);
    return answer;
}

void cwfgame::kSaveButton_Click() {
    fMain& m = *host_;
    if (!ok_to_save()) {
        say("Save cancelled.");
        return;
    }
    auto game = m.kPgn.Get_Game();
    if (m.Get_GameSource() != gsPGNFile || loaded_file_.empty()) {
        // Nothing was written, so the changes stay unsaved.
        say("The game was not saved: it was not loaded from a game file.", kernel::vbExclamation);
        return;
    }
    // Both questions come before the write; a refusal of either ends the save without a message
    // here and leaves the changed flag as it was.
    if (!MaySaveCutGame() || !MaySaveOver(*game, loaded_file_)) return;
    // errno is cleared first, so a code left by some earlier call is not told as the reason of
    // this failure.
    errno = 0;
    if (game->SavePGNFile(loaded_file_, game->Get_PGNFileType()) != 0) {
        std::string why = why_not_saved(loaded_file_, errno);
        say("The game could not be saved to " + loaded_file_ + "." + why +
                " The file is unchanged.",
            kernel::vbCritical);
        return;
    }
    // Reached only after a successful write: the file now holds just what is shown, so the cut
    // warning goes together with the changed flag.
    CutGameSaved();
    m.Let_Changed(false);
}

void cwfgame::mnuFA_Click() {
    save_as();
}

// Asks about a cut game before the dialog opens, writes in the format picked there, and only after
// a successful write moves the game to the new file. An empty name from the dialog counts as a
// cancel.
void cwfgame::save_as() {
    fMain& m = *host_;
    if (!MaySaveCutGame()) return;
    fSaveAs dialog;
    dialog.SetCaption("Save As ...");
    dialog.SaveAs(m.Get_WindowMode());
    std::string name = dialog.Get_SaveName();
    if (name.empty()) {
        say("Save cancelled.");
        return;
    }
    auto game = m.kPgn.Get_Game();
    if (!MaySaveOver(*game, name)) return;
    errno = 0;
    if (game->SavePGNFile(name, dialog.Get_SaveFormat()) != 0) {
        std::string why = why_not_saved(name, errno);
        say("The game could not be saved to " + name + "." + why, kernel::vbCritical);
        return;
    }
    CutGameSaved();
    m.Let_LoadedFile(name);
    m.Let_LoadedType(2);
    // Path and source both have to be set because kSaveButton_Click tests both: after a book's
    // game is saved under a new name, the next Save goes to that file.
    loaded_file_ = name;
    m.Let_GameSource(gsPGNFile);
    m.AddFileToMenu(name);
    update_window_title();
    select_in_file_list(name);
    say("File " + name + " saved.");
    m.Let_Changed(false);
}

void cwfgame::select_in_file_list(const std::string& path) {
    fMain& m = *host_;
    std::string folder, name;
    BGenUtil::SplitFileName(path, folder, name);
    // The list is read again first, so that a file just created can be found; the name must match
    // exactly, letter case included.
    m.kFileList.Refresh();
    for (int32_t i = 0; i < m.kFileList.ListCount(); ++i)
        if (m.kFileList.List(i) == name) {
            m.kFileList.SetListIndex(i);
            return;
        }
}

} // namespace editor
