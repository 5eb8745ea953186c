// The base of the stand-in database and book frames: their panels show and lay out, and
// every command does nothing unless a stand-in records it.
#pragma once

#include "programs/editor/frames/iwframe.h"

namespace editor {

// One body serves the database's and the book's interface, since Frame is the base class itself.
// The overrides stay virtual, so a test's own frame replaces just the commands it wants to record.
template <class Frame> class cwfabsentlist : public Frame {
public:
    explicit cwfabsentlist(int16_t mode) : mode_(mode) {}
    // Keeps the address only: the window has to outlive the frame's use of it.
    void Initialize(fMain& host) override { host_ = &host; }
    void ShowFrame() override;
    bool Get_Visible() const override { return visible_; }
    void Let_Visible(bool show) override;
    void DividerMove() override;
    std::string Get_Module() const override { return "cwfabsent"; }
    void kCloseButton_Click() override {}
    void kLoadButton_Click() override {}
    void kDeleteButton_Click(bool) override {}
    void kSaveButton_Click() override {}
    void GameClosed() override {}
    // Answers true, so the caller goes on as if the game had been taken, though nothing is stored.
    bool AddNewGame(const std::string&) override { return true; }
    void ReplaceSelectedGame(const std::string&) override {}
    void SelectRow(int32_t) override {}
    void SelectMemberRow(int32_t) override {}
    // 0 whatever was selected before, as SelectRow and SelectMemberRow keep nothing.
    int32_t Get_SelectedMember() override { return 0; }
    void kGrid_Click() override {}
    void kGrid_KeyUp(int16_t, int16_t) override {}
    void kGrid_MouseDown(int16_t, int16_t, float, float) override {}
    void mnuEC_Click() override {}
    void mnuECAppend_Click() override {}
    void mnuET_Click() override {}
    void mnuETAppend_Click() override {}
    void mnuEP_Click() override {}
    void mnuES_Click() override {}
    void mnuEG2_Click() override {}
    void mnuFA_Click() override {}
    void mnuFI_Click() override {}
    void mnuFE_Click() override {}
    void mnuFP_Click() override {}
    void mnuFF_Click() override {}
    void SortAscending() override {}
    void SortDescending() override {}
    void Terminate() override {}

protected:
    fMain* host_ = nullptr;
    bool visible_ = false;
    // Index of this frame's panel and grid in the window's arrays; its equality with wmBook also
    // decides whether kBookFrame takes part.
    int16_t mode_;
};

} // namespace editor
