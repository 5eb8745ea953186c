// The [Book] frame: an ovb book as a tree of chapters beside the grid of the listed
// chapter's games. Chapters are reached by their node keys, never by counting nodes.
#pragma once

#include "programs/editor/frames/gamelistframe.h"
#include "programs/editor/frames/iwframe.h"

#include <memory>
#include <string>

namespace library {
class cgamefile;
class covb1;
} // namespace library

namespace editor {

class cwfovb1 : public gamelistframe<iwfbook> {
public:
    cwfovb1();
    ~cwfovb1() override;

    void Initialize(fMain& host) override;
    void ShowFrame() override;
    void Let_Visible(bool show) override;
    void DividerMove() override;
    void EnableMenuItems() override;
    std::string Get_Module() const override { return "cwfovb1"; }

    // Book file (cwfovb1.cpp).
    bool IsBookFile(const std::string& file) override;
    int32_t LoadFile(const std::string& file) override;
    std::string LoadErrorText() override { return load_error_; }
    void NewBook() override;
    std::string Get_BookFile() override;
    kernel::Encoding Get_Encoding() const override;
    int32_t Get_Chapters() override;
    bool Get_CanExtract() override { return can_extract_; }
    bool Get_ReadOnly() const { return read_only_; }
    void kCloseButton_Click() override;
    void kSaveButton_Click() override;
    void mnuFA_Click() override { save_as(); }
    void mnuOC_Click() override;
    library::covb1& Get_OVBook() { return *book_; }

    // Tree and chapters (cwfovb1_tree.cpp).
    void SelectChapter(int32_t chapter) override;
    int32_t Get_SelectedChapter() const;
    bool AnyChapterSelected() const override { return chapter_listed(); }
    const std::string& Get_ChapterKey() const { return chapter_key_; }
    void kBookTree_NodeClick(ui::Node& node) override;
    void kBookTree_Click() override;
    void kBookTree_MouseUp(int16_t button, int16_t shift, float x, float y) override;
    void popOVBR_Click() override;
    void popOVBA_Click() override;
    void popOVCR_Click() override;
    void popOVCA_Click() override;
    void popOVCD_Click() override;
    void popOVCMU_Click() override;
    void popOVCMD_Click() override;

    // The chapter's games (cwfovb1_games.cpp).
    void kLoadButton_Click() override;
    void kDeleteButton_Click(bool ask) override;
    bool AddNewGame(const std::string& gameText) override;
    void ReplaceSelectedGame(const std::string& gameText) override;
    void kGrid_MouseDown(int16_t button, int16_t shift, float x, float y) override;
    void popOVGR_Click() override;
    void mnuEP_Click() override;
    void mnuFI_Click() override;

private:
    std::string load_error_;
    void update_window_title();
    void set_edits_visible();
    void clear_tree();
    bool save_as();
    bool save_book(const std::string& name);
    void ask_new_book_title();
    void ask_new_chapter_title();
    void added_chapter(const std::string& key);
    // Stores the chapter's games into the book and lists them again.
    void store_chapter();
    bool write_step() override;
    // False, with the chapter as it was, when the text cannot join it.
    bool insert_text(const std::string& text);
    bool chapter_listed() const { return !chapter_key_.empty(); }
    void update_game_title() override;

    std::unique_ptr<library::covb1> book_;
    std::unique_ptr<library::cgamefile> games_;
    bool read_only_ = false, can_insert_ = false, can_delete_ = false, can_extract_ = false;
    std::string clicked_key_, chapter_key_;
    bool tree_click_busy_ = false;
    std::string last_import_path_;
};

} // namespace editor
