// The library's book tree: one top-level node per book of the folder, chapter nodes while
// a book is open. A book node opens or closes its book, a chapter node lists its games in
// the book frame's grid. Saves and restores the book, chapter, game and move on view.
#pragma once

#include "programs/hoardex/covbini.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace library {
class cgamefile;
class covb1;
} // namespace library
namespace ui {
class Node;
}

namespace hoardex {

class cwfovb1;
class fMain;

class covbtree {
public:
    covbtree();
    ~covbtree();

    void Initialize(fMain& window, cwfovb1& frame);
    void Let_OVBPath(const std::string& folder);
    const std::string& Get_OVBPath() const { return ovb_path_; }
    void LoadBooks() {}
    void RestartBook();
    void SaveBooks();
    std::string Get_SelectedBookTitle() const;
    std::string Get_SelectedBookFile() const;
    // The open book of the current node; nullptr when that book is not open.
    library::covb1* Get_SelectedOVBFile() const;
    const std::string& Get_GridKey() const { return grid_key_; }
    const covbini& Get_BookList() const { return books_; }
    const std::string& Get_ClickedKey() const { return clicked_key_; }

    void kBookTree_NodeClick(ui::Node& node);
    void kBookTree_Click();
    void kBookTree_MouseUp(int16_t button, int16_t shift, float x, float y);
    void popBU_Click() { move_book(-1); }
    void popBD_Click() { move_book(1); }
    void popBF_Click();
    void popCF_Click();
    std::string Get_Module() const { return "covbtree"; }

    // 2 chapter ("C" anywhere), 1 book ("B"), 0 neither.
    static int32_t key_type(const std::string& key);
    static std::string book_part(const std::string& key);
    static std::string chapter_part(const std::string& key);

private:
    void load_ovb_books();
    // Moves the clicked book one place up (-1) or down (1) in the tree and keeps the order.
    void move_book(int32_t step);
    void no_chapter_listed();
    // Tells the user which chapters of the opened book could not be read, if any.
    void say_damage(int32_t index);
    int32_t book_open(int32_t index);
    void book_close(int32_t index);
    void change_booktree_font();
    int32_t selected_entry() const;
    bool select_node(const std::string& key);

    fMain* window_ = nullptr;
    cwfovb1* frame_ = nullptr;
    std::string ovb_path_;
    covbini books_;
    std::vector<std::unique_ptr<library::covb1>> book_objects_;
    // The current node, by key (nodes come and go with their books).
    std::string clicked_key_;
    std::string grid_key_;
    bool skip_click_ = false;
};

} // namespace hoardex
