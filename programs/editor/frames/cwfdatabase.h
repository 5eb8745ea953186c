// The [Database] frame: the games of a multi-game PGN file (the main window's shared game
// file) listed in a grid; a listed game goes to the editor control and back, games are
// deleted, copied and pasted, imported from files, exported, appended and extracted.
#pragma once

#include "programs/editor/frames/gamelistframe.h"
#include "programs/editor/frames/iwframe.h"

#include <memory>

namespace editor {

class cwfdatabase : public gamelistframe<iwfdatabase> {
public:
    cwfdatabase();
    ~cwfdatabase() override;

    void Initialize(fMain& host) override;
    void ShowFrame() override;
    void Let_Visible(bool show) override;
    void DividerMove() override;
    void EnableMenuItems() override;
    std::string Get_Module() const override { return "cwfdatabase"; }

    int32_t LoadBook(const std::string& file) override;
    void NewDatabase() override;
    std::string Get_FileName() override;
    void kCloseButton_Click() override;
    void kLoadButton_Click() override;
    void kDeleteButton_Click(bool ask) override;
    void kSaveButton_Click() override;
    bool AddNewGame(const std::string& gameText) override;
    void ReplaceSelectedGame(const std::string& gameText) override;
    void kGrid_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void mnuEP_Click() override;
    void mnuFA_Click() override { save_as(); }
    void mnuFI_Click() override;

private:
    void update_window_title();
    void update_game_title() override;
    // Puts games after the current row's game, refills the list, selects that row again
    // and marks the change; nothing is written.
    // False, with the list as it was, when the text cannot join the file.
    bool InsertGameBuffer(const std::string& text);
    void set_edits_visible();
    bool write_step() override;
    bool save_as();
    // Saves the games to path (empty: their own file), asking first where another program
    // wrote it since; false, with the reason told, when nothing was written.
    bool save_games(const std::string& path);
    library::cgamefile& games();

    bool can_edit_ = false;
    std::string last_import_path_;
};

// The number of games in a clipboard text, counted strictly (no Event tag: no game).
int32_t GamesInText(const std::string& text);

} // namespace editor
