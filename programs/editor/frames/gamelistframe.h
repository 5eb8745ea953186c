// What the database and book frames do alike over their game list: selecting, the grid's
// click, the Edit menu's copy, cut, select-all and columns, the File menu's export, append
// and extract, sorting and the grid's settings, and loading a listed game into the editor.
// Each frame derives from gamelistframe<its interface> and adds the rest.
#pragma once

#include "library/cgamefile.h"
#include "programs/editor/frames/cgamelist.h"
#include "programs/editor/frames/listcommands.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace editor {

template <class Frame> class gamelistframe : public Frame {
public:
    void GameClosed() override { list_->GameClosed(); }
    void SelectRow(int32_t row) override { list_->SelectRow(row); }
    void SelectMemberRow(int32_t member) override { list_->SelectMemberRow(member); }
    int32_t Get_SelectedMember() override { return list_->Get_SelectedMember(); }
    void kGrid_Click() override { list_->Click(); }
    void kGrid_KeyUp(int16_t key, int16_t shift) override { list_->KeyUp(key, shift); }
    void mnuEC_Click() override { CopyToClipboard(*list_); }
    void mnuECAppend_Click() override { CopyAppendToClipboard(*list_); }
    void mnuET_Click() override {
        CopyToClipboard(*list_);
        this->kDeleteButton_Click(false);
    }
    void mnuETAppend_Click() override {
        CopyAppendToClipboard(*list_);
        this->kDeleteButton_Click(false);
    }
    void mnuES_Click() override { list_->SelectAll(); }
    void mnuEG2_Click() override { list_->EditColumns(); }
    void mnuFE_Click() override { ExportSelected(*list_); }
    void mnuFP_Click() override { AppendSelected(*this->host_, *list_); }
    void mnuFF_Click() override { ExtractSelected(*list_); }
    void SortAscending() override { list_->SortPressedColumn(true); }
    void SortDescending() override { list_->SortPressedColumn(false); }
    void Terminate() override { list_->Terminate(); }

    cgamelist& List() { return *list_; }

protected:
    // Writes the list's games where they are kept (the file, the book).
    virtual bool write_step() = 0;
    virtual void update_game_title() = 0;
    // A game put after the selected one of games, written at once, listed and selected;
    // false when its text cannot join the file.
    bool insert_new_game(library::cgamefile& games, const std::string& text) {
        int32_t n = list_->Get_SelectedMember();
        if (games.InsertAfterGame(n, text, false) != library::cgamefile::kSaved) return false;
        write_step();
        list_->Refresh();
        list_->SelectMemberRow(n + 1);
        update_game_title();
        return true;
    }

    std::unique_ptr<cgamelist> list_;
};

// The two halves of loading a listed game into the editor. The start shows the Game frame
// with Cancel Load in place of Close; the end takes a game that loaded (or stopped at a move
// error, which it tells) as coming from source and runs lock on it, goes back to the Files
// frame after a cancelled load, and puts Close back.
void StartListedLoad(fMain& host);
void EndListedLoad(fMain& host, int32_t result, int32_t source, const std::function<void()>& lock);
// Whether the selected games may go: true without asking, else the user's answer.
bool ConfirmDelete(bool ask);

} // namespace editor
