// The database and book frames of a build that has none: their panels show, they list
// nothing, and a file meant for them is refused as not a valid PGN file.
#pragma once

#include "programs/editor/frames/iwframe.h"

namespace editor {

// Implements the commands that both list interfaces share, mostly as empty bodies, so the main
// window can call either frame without testing for it. The state kept is the host, the visibility
// and the mode number that tells the two derived frames apart.
template <class Frame> class cwfabsentlist : public Frame {
public:
    explicit cwfabsentlist(int16_t mode) : mode_(mode) {}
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
    void AddNewGame(const std::string&) override {}
    void ReplaceSelectedGame(const std::string&) override {}
    void SelectRow(int32_t) override {}
    void SelectMemberRow(int32_t) override {}
    // 0 stands for no game, the same answer cgamelist gives when the header row is current; real
    // game numbers start at 1.
    int32_t Get_SelectedMember() override { return 0; }
    void kGrid_Click() override {}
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
    // Borrowed from Initialize and null until then, so Initialize has to come before any method
    // that uses the host.
    fMain* host_ = nullptr;
    bool visible_ = false;
    int16_t mode_;
};

// Mode 3 is also the index of the database's controls in the main window's arrays, such as
// kLeftFrame[3] and kSaveButton[3].
class cwfnodatabase : public cwfabsentlist<iwfdatabase> {
public:
    cwfnodatabase() : cwfabsentlist(3) {}
    // Every file gets 2, the code cwfdatabase::LoadBook returns when a file yields no games, so a
    // caller handles both cases alike. The success code there is 0.
    int32_t LoadBook(const std::string&) override { return 2; }
    void NewDatabase() override {}
    std::string Get_FileName() override { return ""; }
};

// The book counterpart, with mode 4 matching kSaveButton[4]. Its queries describe an empty book:
// no file name, no chapters and nothing to extract.
class cwfnobook : public cwfabsentlist<iwfbook> {
public:
    cwfnobook() : cwfabsentlist(4) {}
    // No file is recognised as a book, whatever its name or content.
    bool IsBookFile(const std::string&) override { return false; }
    // Refuses with the same code as cwfnodatabase::LoadBook, without opening the file.
    int32_t LoadFile(const std::string&) override { return 2; }
    void NewBook() override {}
    std::string Get_BookFile() override { return ""; }
    int32_t Get_Chapters() override { return 0; }
    void SelectChapter(int32_t) override {}
    bool Get_CanExtract() override { return false; }
    void kBookTree_NodeClick(ui::Node&) override {}
    void kBookTree_Click() override {}
    void kBookTree_MouseUp(int16_t, int16_t, float, float) override {}
    void popOVBR_Click() override {}
    void popOVBA_Click() override {}
    void popOVCR_Click() override {}
    void popOVCA_Click() override {}
    void popOVCD_Click() override {}
    void popOVCMU_Click() override {}
    void popOVCMD_Click() override {}
    void popOVGR_Click() override {}
    void mnuOC_Click() override {}
};

} // namespace editor
