// How the editor's and the viewer's main windows open a PGN file: the load behind File >
// Load, the recent files, the [Files] frame's Load button and the command line, and the
// folder the [Files] frame shows. Each window keeps its own dialog filter, frames and menus.
#pragma once

#include "chess/cgame.h"
#include "chess/ipgnfile.h"
#include "common/bgenutil.h"
#include "frame/alwaysontop.h"
#include "frame/program.h"
#include "library/cgamefile.h"
#include "programs/editor/frames/filespanel.h"
#include "programs/editor/loadend.h"
#include "programs/editor/mainsteps.h"
#include "programs/editor/recentmenu.h"
#include "programs/editor/windowdesign.h"
#include "ui/app.h"

#include <cstdint>
#include <string>
#include <utility>

namespace editor {

// The window modes a load moves between; the list modes are Database and any after it.
struct FileModes {
    int32_t Files;
    int32_t Game;
    int32_t Database;
};

// A main window (Main) that opens PGN files into its game frame (Get_WfGame) or, for a file
// of many games, its database frame (Get_WfDatabase). The Cancel Load and Close buttons of
// the game frame are kCancelButton and kCloseButton at the Game mode; its File menu's
// recent files are Main's RecentMenu (RecentFilesMenu).
template <class Main> class FileWindow : public WindowDesign<Main> {
public:
    const std::string& Get_LoadFolder() const { return load_folder_; }

    // The recent files: filled from the settings as the window loads, written back as it
    // closes; a path taken out (the menu shows it at the next RefreshMenuFiles).
    void load_menu_files() { self().RecentFilesMenu().Load(); }
    void save_menu_files() { self().RecentFilesMenu().Save(); }
    void delete_file_from_menu(const std::string& path) { self().RecentFilesMenu().Remove(path); }
    // An entry of the recent files chosen in the File menu: its file loaded, when the user
    // may lose the changes.
    void mnuMF_Click(int16_t index) { LoadRecentFile(self().RecentFilesMenu(), index); }
    // The [Files] frame's pattern chosen: the window's game files or all files.
    void kPattern_Click() { PatternChosen(FilesPanelOf(self()), game_files_); }

protected:
    // component as for WindowDesign; title, that of the window's message boxes; gameFiles,
    // the [Files] frame's pattern of the files the window opens.
    FileWindow(std::string component, std::string title, FileModes modes, std::string gameFiles)
        : WindowDesign<Main>(std::move(component)), title_(std::move(title)), modes_(modes),
          game_files_(std::move(gameFiles)) {}

    // Loads the file (trimmed) with the Cancel Load button shown and every frame emptied
    // first, then ends the load as EndLoad does. The load's result (chess::lr...).
    int32_t LoadFromDisk(const std::string& path) {
        Main& m = self();
        int32_t result = chess::lrSuccess;
        frame::Traced("fMain", "load_file_disk", [&] {
            const std::string file = BGenUtil::Trim(path);
            this->set_menu_enables();
            ui::DoEvents();
            m.Get_WfGame().kCloseButton_Click();
            m.Get_WfDatabase().kCloseButton_Click();
            self().empty_own_frames();
            m.kCancelButton[modes_.Game].SetVisible(true);
            m.kCloseButton[modes_.Game].SetEnabled(false);
            m.kPgn.Get_Game()->Let_AllowLoadRetry(true);
            // Each failure names the reason of this load: the control's error text belongs
            // to its own last load, which may be another file's.
            std::string reason;
            result = self().load_into_frames(file, reason);
            EndLoad(m, title_, result, reason, file, modes_.Files,
                    m.Get_WindowMode() >= modes_.Database);
            this->set_menu_enables();
            m.kCancelButton[modes_.Game].SetVisible(false);
            m.kCloseButton[modes_.Game].SetEnabled(true);
        });
        return result;
    }

    // Reads the PGN file into the window's game file: one game goes to the game frame, more
    // to the database frame's list. reason is set on a failure.
    int32_t LoadGames(const std::string& file, std::string& reason) {
        Main& m = self();
        ui::Screen().SetMousePointer(ui::vbHourglass);
        ui::DoEvents();
        int32_t result = m.Get_GameFile().LoadGDB(file, false);
        ui::Screen().SetMousePointer(ui::vbDefault);
        unreadable_ = result == library::cgamefile::kUnreadable;
        if (result == library::cgamefile::kFileNotFound) {
            reason = "The file does not exist or is empty.";
            return chess::lrFileNotFound;
        }
        if (result != library::cgamefile::kLoaded) {
            // Unreadable, or no game: either is "not a valid PGN file", never a move error
            // or a cancel, which share those numbers with the control's results.
            const std::string& error = m.Get_GameFile().Get_ErrorText();
            reason = error.empty() ? "The file holds no game." : error;
            return chess::lrNotPGNFile;
        }
        if (m.Get_GameFile().Get_Games() == 1) {
            m.Let_WindowMode(modes_.Game);
            result = m.Get_WfGame().LoadFile(file);
            reason = m.kPgn.Get_Game()->Get_PGNErrorText();
            return result;
        }
        result = m.Get_WfDatabase().LoadBook(file);
        if (result == chess::lrSuccess)
            m.Let_WindowMode(modes_.Database);
        else
            reason = "The games of the file could not be listed.";
        return result;
    }

    // The command line's file loaded in the Files mode; false when it names none (or the
    // program ends because it does not exist) and when it could not be read, which its
    // load has told.
    bool LoadCommandLineFile() {
        self().Let_WindowMode(modes_.Files);
        const std::string file = CommandLineFile(title_);
        if (file.empty()) return false;
        unreadable_ = false;
        LoadFromDisk(file);
        ui::DoEvents();
        return !unreadable_;
    }

    // File > Load's dialog on the load folder, the window out of the topmost band: the file
    // chosen, "" when cancelled.
    std::string ChooseLoadFile(const std::string& filter) {
        frame::SetAlwaysOnTop(self(), 0);
        return AskLoadFile(*self().kDlg, load_folder_, filter);
    }
    // The file chosen in the dialog loaded, its folder kept and shown as the load folder.
    void LoadChosenFile(const std::string& file) {
        SetLoadFolder(KeepLoadFolder(file));
        self().kLoadButton[modes_.Files].SetEnabled(false);
        LoadFromDisk(file);
    }

    // The recent file of the menu's item index loaded, when the user may lose the changes.
    void LoadRecentFile(const RecentMenu& recent, int16_t index) {
        if (!self().PromptForSave()) return;
        ui::DoEvents();
        if (std::string path = recent.File(index); !path.empty()) LoadFromDisk(path);
    }

    // A Load button's first steps, when the user may lose the changes: the game's source
    // cleared and, in the Files mode, the file selected there loaded. True when the load is
    // left to the list frame of the window's mode.
    bool LoadFromFilesFrame() {
        Main& m = self();
        if (!m.PromptForSave()) return false;
        m.Let_GameSource(0);
        if (m.Get_WindowMode() != modes_.Files) return true;
        if (std::string file = SelectedFile(FilesPanelOf(m), load_folder_); !file.empty())
            LoadFromDisk(file);
        return false;
    }

    // The [Files] frame on folder, the next load's folder.
    void SetLoadFolder(const std::string& folder) {
        load_folder_ = folder;
        OpenFolder(FilesPanelOf(self()), folder);
    }

    // The window's frames other than the game's and the database's, emptied before a load.
    // Main hides these two with its own where it has more frames.
    void empty_own_frames() {}
    // The file's games into the window's frames (LoadGames); reason set on a failure.
    int32_t load_into_frames(const std::string& file, std::string& reason) {
        return LoadGames(file, reason);
    }

private:
    Main& self() { return static_cast<Main&>(*this); }

    std::string title_;
    FileModes modes_;
    std::string game_files_;
    std::string load_folder_;
    // The last file read into the game file could not be read.
    bool unreadable_ = false;
};

} // namespace editor
