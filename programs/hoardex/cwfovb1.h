// The library's [Book] frame: the book folder, the tree of its books, the grid of the
// listed chapter's games (or the cover panel) and the loading of the chosen game into the
// viewer through the game frame. The library only reads its books.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace editor {
class cgamelist;
}
namespace library {
class cgamefile;
class covb1;
} // namespace library

namespace hoardex {

class covbtree;
class fMain;

class cwfovb1 {
public:
    cwfovb1();
    ~cwfovb1();

    void Initialize(fMain& window);
    void LoadBooks();
    void ProgramStarted();
    const std::string& Get_OVBPath() const { return ovb_path_; }
    void Let_OVBPath(const std::string& folder);
    bool Get_Visible() const { return visible_; }
    void Let_Visible(bool visible);
    void ShowFrame();
    void DividerMove();
    void ShowGrid(bool visible);
    void RefreshGrid();
    void kLoadButton_Click();
    void kGameList_Click();
    void kGameList_GotFocus();
    void kGameList_MouseUp(int16_t button, int16_t shift, float x, float y);
    void popOVGSA_Click();
    void popOVGSD_Click();
    void mnuEG2_Click();
    void popGF_Click();
    void mnuH_Click();
    void mnuHB_Click();
    void EnableMenuItems();
    void kCloseButton_Click();
    void GameClosed();
    void Terminate();
    int32_t Get_SelectedMember() const;
    std::string Get_SelectedBookTitle() const;
    covbtree& Get_OVBTree() { return *tree_; }
    library::cgamefile& Get_GameFile() { return *games_; }
    editor::cgamelist& List() { return *list_; }
    std::string Get_Module() const { return "cwfovb1"; }

private:
    void change_gamelist_font();
    void update_game_title();

    fMain* window_ = nullptr;
    std::unique_ptr<library::covb1> own_book_;
    std::unique_ptr<covbtree> tree_;
    std::unique_ptr<library::cgamefile> games_;
    std::unique_ptr<editor::cgamelist> list_;
    std::string ovb_path_;
    bool visible_ = false;
    bool ignore_click_ = false;
    bool show_hint_ = true;
};

} // namespace hoardex
