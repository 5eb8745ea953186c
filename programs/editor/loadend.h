// Steps the editor's and the viewer's main windows take alike around a game's file.
// EndLoad, the end of a file's load: nothing changed yet, the game's source the file, and by
// the load's result: a loaded file goes first in the recent
// files; a move error is told (with its help topic) and the game stays; a cancelled load empties
// the game frame and goes back to the Files frame; any other failure is told with its reason, drops
// the file from the recent files and empties the game frame (and leaves a list frame that was
// emptied before).
#pragma once

#include "chess/ipgnfile.h"
#include "kernel/prompt.h"
#include "programs/editor/mainsteps.h"
#include "ui/app.h"

#include <cstdint>
#include <string>

namespace editor {

// The message and the window after the load, by its result.
template <class Window>
void tell_load_result(Window& m, const std::string& title, int32_t result,
                      const std::string& reason, const std::string& file, int32_t filesMode,
                      bool listShown) {
    switch (result) {
    case chess::lrSuccess:
        m.AddFileToMenu(file);
        return;
    case chess::lrMoveError:
        ProgramMessage(title, reason + "\r\n\r\n",
                       kernel::vbCritical + kernel::vbOKOnly + kernel::vbMsgBoxHelpButton,
                       kLoadErrorContext);
        m.RefreshMenuFiles();
        return;
    case chess::lrLoadCancelled:
        m.Get_WfGame().UnloadPgn();
        ProgramMessage(title, "Load cancelled", kernel::vbOKOnly, 0);
        m.Let_LoadedType(-1);
        m.RefreshMenuFiles();
        m.Let_WindowMode(filesMode);
        return;
    default:
        ProgramMessage(title, reason + "\r\n\r\n" + file + " is not a valid PGN file.",
                       kernel::vbCritical, 0);
        m.delete_file_from_menu(file);
        m.Get_WfGame().UnloadPgn();
        m.Let_LoadedType(-1);
        m.RefreshMenuFiles();
        if (listShown) m.Let_WindowMode(filesMode);
        return;
    }
}

template <class Window>
void EndLoad(Window& m, const std::string& title, int32_t result, const std::string& reason,
             const std::string& file, int32_t filesMode, bool listShown) {
    constexpr int32_t fromFile = 1; // the windows' gsPGNFile
    m.Let_Changed(false);
    ui::DoEvents();
    m.Let_GameSource(fromFile);
    tell_load_result(m, title, result, reason, file, filesMode, listShown);
    try {
        m.kPgn.SetFocus();
    } catch (...) {
        // A control that cannot take the focus (hidden, or no window) leaves it where it is.
    }
}

// The game closed by where it came from: a PGN file's game with its file, back to the Files
// frame; a database's game back to the database's list. False for any other source.
template <class Window> bool CloseGame(Window& m, int32_t filesMode, int32_t databaseMode) {
    constexpr int32_t fromFile = 1, fromDatabase = 3; // the windows' gsPGNFile, gsDatabase
    switch (m.Get_GameSource()) {
    case fromFile:
        m.Get_WfGame().UnloadPgn();
        m.Get_GameFile().UnloadGameFile();
        m.Let_WindowMode(filesMode);
        m.Let_GameSource(0);
        return true;
    case fromDatabase:
        m.Let_WindowMode(databaseMode);
        m.Get_WfDatabase().GameClosed();
        return true;
    default:
        return false;
    }
}

} // namespace editor
