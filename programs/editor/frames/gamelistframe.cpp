/*
 * Switches the main window into and out of loading a listed game, and asks before games are
 * deleted. StartListedLoad and EndListedLoad work as a pair on the same two buttons, so each start
 * needs its end.
 */
#include "programs/editor/frames/gamelistframe.h"

#include "chess/cgame.h"
#include "frame/cwinhelp.h"
#include "kernel/prompt.h"
#include "programs/editor/fmain.h"
#include "programs/editor/frames/cwfgame.h"
#include "programs/editor/mainsteps.h"

namespace editor {

void StartListedLoad(fMain& m) {
    m.Let_WindowMode(wmGame);
    m.kCancelButton[2].SetVisible(true);
    m.kCloseButton[2].SetEnabled(false);
}

void EndListedLoad(fMain& m, int32_t result, int32_t source, const std::function<void()>& lock) {
    // A move error still counts as loaded: source is set and lock has run before the message box
    // opens.
    if (result == chess::lrSuccess || result == chess::lrMoveError) {
        m.Let_GameSource(source);
        lock();
        if (result == chess::lrMoveError)
            ProgramMessage(kProgramTitle, m.kPgn.Get_Game()->Get_PGNErrorText() + "\r\n\r\n",
                           kernel::vbCritical + kernel::vbOKOnly + kernel::vbMsgBoxHelpButton,
                           kLoadErrorContext);
    } else if (result == chess::lrLoadCancelled) {
        m.Get_WfGame().UnloadPgn();
        Say("Load cancelled");
        m.Let_LoadedFile("");
        m.Let_LoadedType(-1);
        m.RefreshMenuFiles();
        m.Let_WindowMode(wmFiles);
    }
    // Reached for every result; one that is neither loaded nor cancelled changes only these
    // buttons.
    m.kCancelButton[2].SetVisible(false);
    m.kCloseButton[2].SetEnabled(true);
}

// With ask false the || stops early and no box opens, which is how the cut commands delete.
bool ConfirmDelete(bool ask) {
    return !ask ||
           kernel::MsgBox("Delete these games?\r\n\r\nARE YOU SURE?",
                          kernel::vbYesNo + kernel::vbCritical, "Delete Game") == kernel::vbYes;
}

} // namespace editor
