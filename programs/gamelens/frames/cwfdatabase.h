// The read-only [Database] frame: the games of a multi-game PGN file (the main window's
// shared game file) listed in a grid, sorted on any column, one of them loaded at a time
// into the viewer control.
#pragma once

#include "programs/editor/frames/cgamelist.h"
#include "ui/commandbutton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace gamelens {

class fMain;

class cwfdatabase {
public:
    cwfdatabase();
    ~cwfdatabase();

    void Initialize(fMain& host);
    void ShowFrame();
    bool Get_Visible() const { return visible_; }
    void Let_Visible(bool show);
    void DividerMove();
    // The viewer's File menu has no item that depends on the list.
    void EnableMenuItems() {}

    // Lists the game file the window has just read; 0, or 2 when it holds no game.
    int32_t LoadBook(const std::string& file);
    void kCloseButton_Click();
    void kLoadButton_Click();
    void GameClosed() { list_->GameClosed(); }
    void kMemberGrid_Click() { list_->Click(); }
    void kBookGrid_MouseDown(int16_t button, int16_t shift, float x, float y);
    void popGSA_Click() { list_->SortPressedColumn(true); }
    void popGSD_Click() { list_->SortPressedColumn(false); }
    void mnuEG2_Click() { list_->EditColumns(); }
    // Saves the grid's settings as the window closes.
    void Terminate() { list_->Terminate(); }

    editor::cgamelist& List() { return *list_; }

private:
    void update_window_title();

    fMain* host_ = nullptr;
    std::unique_ptr<ui::CommandButton> no_delete_;
    std::unique_ptr<editor::cgamelist> list_;
    bool visible_ = false;
};

} // namespace gamelens
