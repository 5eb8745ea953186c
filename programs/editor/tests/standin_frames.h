// Stand-ins for the database and book frames: they record what the main window asks of
// them and answer as a test sets them up, so the window is tested on its own.
#pragma once

#include "programs/editor/tests/absentframes.h"

#include <string>
#include <vector>

namespace editor::test {

// What the stand-ins were asked, one text each ("LoadBook /x.pgn", "SelectMemberRow 2" ...).
extern std::vector<std::string> FrameLog;

// Requests that matter to the tests are logged, and the rest is left to the base class. The list
// of games is not kept here: the methods read it from the main window's game file.
class StandinDatabase : public cwfabsentlist<iwfdatabase> {
public:
    StandinDatabase() : cwfabsentlist(3) {}
    int32_t LoadBook(const std::string& file) override;
    void NewDatabase() override { FrameLog.push_back("NewDatabase"); }
    std::string Get_FileName() override { return file_; }
    void kCloseButton_Click() override;
    void kLoadButton_Click() override;
    void SelectRow(int32_t row) override;
    void SelectMemberRow(int32_t member) override;
    int32_t Get_SelectedMember() override { return selected_; }
    void kSaveButton_Click() override { FrameLog.push_back("Database.Save"); }
    // The game's text is ignored. Returning true tells the window that the game was added, after
    // which it treats the next save as a replacement.
    bool AddNewGame(const std::string&) override {
        FrameLog.push_back("Database.AddNewGame");
        return true;
    }
    void ReplaceSelectedGame(const std::string&) override {
        FrameLog.push_back("Database.ReplaceSelectedGame");
    }
    void mnuEC_Click() override { FrameLog.push_back("Database.Copy"); }
    void Terminate() override { FrameLog.push_back("Database.Terminate"); }

private:
    std::string file_;
    // 0 means that no game is selected; games count from 1.
    int32_t selected_ = 0;
};

// Plays a book with a fixed shape, three chapters of two games, whatever the file holds. Whether
// it is open depends on file_ alone, which LoadFile sets and an agreed close empties.
class StandinBook : public cwfabsentlist<iwfbook> {
public:
    StandinBook() : cwfabsentlist(4) {}
    // A file whose name ends in ".ovb" opens as a book of three chapters.
    bool IsBookFile(const std::string& file) override;
    int32_t LoadFile(const std::string& file) override;
    // There is no error to describe, as LoadFile returns 0 for every file.
    std::string LoadErrorText() override { return {}; }
    void NewBook() override { FrameLog.push_back("NewBook"); }
    std::string Get_BookFile() override { return file_; }
    kernel::Encoding Get_Encoding() const override { return kernel::Encoding::Utf8; }
    int32_t Get_Chapters() override { return file_.empty() ? 0 : 3; }
    void SelectChapter(int32_t chapter) override;
    // Follows the open file and not chapter_, so it is true as soon as a book is loaded, before
    // SelectChapter is called.
    bool AnyChapterSelected() const override { return !file_.empty(); }
    bool Get_CanExtract() override { return true; }
    void kCloseButton_Click() override;
    void kLoadButton_Click() override;
    // Does nothing and logs nothing; a game is chosen through SelectMemberRow.
    void SelectRow(int32_t) override {}
    void SelectMemberRow(int32_t member) override;
    int32_t Get_SelectedMember() override { return selected_; }
    // This and the empty handlers below leave no trace in FrameLog, so a test cannot tell from the
    // log whether the window called them.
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
    void mnuOC_Click() override { FrameLog.push_back("Book.Information"); }
    // Succeeds without storing the game, so chapters and games stay as they were; a test sees the
    // call only in the log.
    bool AddNewGame(const std::string&) override {
        FrameLog.push_back("Book.AddNewGame");
        return true;
    }
    void Terminate() override { FrameLog.push_back("Book.Terminate"); }

private:
    std::string file_;
    // Closing the book resets neither number; they change only through SelectChapter and
    // SelectMemberRow.
    int32_t chapter_ = 0, selected_ = 0;
};

} // namespace editor::test
