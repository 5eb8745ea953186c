// What the editor's main window asks of the controllers of its five left-hand frames.
// The window drives each frame through these members and routes its commands to the frame
// of the current window mode.
#pragma once

#include "kernel/textcode.h"

#include <cstdint>
#include <string>

namespace ui {
class Node;
}

namespace editor {

class fMain;

class iwframe {
public:
    virtual ~iwframe() = default;
    // Binds the frame to the window's controls.
    virtual void Initialize(fMain& host) { host_ = &host; }
    virtual void ShowFrame() = 0;
    virtual bool Get_Visible() const { return visible_; }
    virtual void Let_Visible(bool show) = 0;
    virtual void DividerMove() = 0;
    // Sets the File and Edit items as the menus open.
    virtual void EnableMenuItems() {}
    virtual std::string Get_Module() const = 0;

protected:
    fMain* host_ = nullptr; // the window served, held
    bool visible_ = false;
};

// The commands shared by the two game lists (a database, a book chapter).
class iwfgamelist : public iwframe {
public:
    virtual void kCloseButton_Click() = 0;
    virtual void kLoadButton_Click() = 0;
    virtual void kDeleteButton_Click(bool ask) = 0;
    virtual void kSaveButton_Click() = 0;
    virtual void GameClosed() = 0;
    // Both keep the list as it was when the game's text cannot join the file (the user was
    // told); AddNewGame then answers false.
    virtual bool AddNewGame(const std::string& gameText) = 0;
    virtual void ReplaceSelectedGame(const std::string& gameText) = 0;
    virtual void SelectRow(int32_t row) = 0;
    virtual void SelectMemberRow(int32_t member) = 0;
    virtual int32_t Get_SelectedMember() = 0;
    virtual void kGrid_Click() = 0;
    virtual void kGrid_KeyUp(int16_t key, int16_t shift) = 0;
    virtual void kGrid_MouseDown(int16_t button, int16_t shift, float x, float y) = 0;
    virtual void mnuEC_Click() = 0;
    virtual void mnuECAppend_Click() = 0;
    virtual void mnuET_Click() = 0;
    virtual void mnuETAppend_Click() = 0;
    virtual void mnuEP_Click() = 0;
    virtual void mnuES_Click() = 0;
    virtual void mnuEG2_Click() = 0;
    virtual void mnuFA_Click() = 0;
    virtual void mnuFI_Click() = 0;
    virtual void mnuFE_Click() = 0;
    virtual void mnuFP_Click() = 0;
    virtual void mnuFF_Click() = 0;
    virtual void SortAscending() = 0;
    virtual void SortDescending() = 0;
    // Saves the grid's settings as the window closes.
    virtual void Terminate() = 0;
};

// The database frame: the games of the window's shared game file.
class iwfdatabase : public iwfgamelist {
public:
    // Lists the game file the window has just read; 0, or 2 when it holds no game.
    virtual int32_t LoadBook(const std::string& file) = 0;
    virtual void NewDatabase() = 0;
    // The path of the listed file, "" when none.
    virtual std::string Get_FileName() = 0;
};

// The book frame: a book's tree of chapters and the games of the listed chapter.
class iwfbook : public iwfgamelist {
public:
    // Whether the file opens as a book.
    virtual bool IsBookFile(const std::string& file) = 0;
    virtual int32_t LoadFile(const std::string& file) = 0;
    // What the last IsBookFile or LoadFile found wrong with the file ("" when nothing).
    virtual std::string LoadErrorText() = 0;
    virtual void NewBook() = 0;
    virtual std::string Get_BookFile() = 0;
    // The encoding of the listed book, which the text of its games must fit.
    virtual kernel::Encoding Get_Encoding() const = 0;
    virtual int32_t Get_Chapters() = 0;
    virtual void SelectChapter(int32_t chapter) = 0;
    // Whether a chapter's games are listed (a new game of the book goes there).
    virtual bool AnyChapterSelected() const = 0;
    virtual bool Get_CanExtract() = 0;
    virtual void kBookTree_NodeClick(ui::Node& node) = 0;
    virtual void kBookTree_Click() = 0;
    virtual void kBookTree_MouseUp(int16_t button, int16_t shift, float x, float y) = 0;
    virtual void popOVBR_Click() = 0;
    virtual void popOVBA_Click() = 0;
    virtual void popOVCR_Click() = 0;
    virtual void popOVCA_Click() = 0;
    virtual void popOVCD_Click() = 0;
    virtual void popOVCMU_Click() = 0;
    virtual void popOVCMD_Click() = 0;
    virtual void popOVGR_Click() = 0;
    virtual void mnuOC_Click() = 0;
};

} // namespace editor
