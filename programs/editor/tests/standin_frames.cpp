/*
 * Logs what the main window asks of its database and book frames and answers with just enough for
 * it to go on. Opening a file sets the window's loaded path and type; selecting stores a number,
 * and the load button turns that number into game text, which goes to the window's game control.
 * Every request goes into one log shared by both frames, so a test can check the order of calls
 * across them.
 */
#include "programs/editor/tests/standin_frames.h"

#include "library/cgamefile.h"
#include "programs/editor/fmain.h"
#include "programs/editor/frames/cwfgame.h"

namespace editor::test {

std::vector<std::string> FrameLog;

namespace {

// A listed game goes to the control as the real frames send it: as text, in Game mode.
void load_listed_game(fMain& m, const std::string& text, int32_t source) {
    m.Let_WindowMode(wmGame);
    // The encoding is worked out from the text itself, not taken from the frame.
    m.Get_WfGame().LoadFromBuffer(text, kernel::EncodingOf(text));
    m.Let_GameSource(source);
}

} // namespace

int32_t StandinDatabase::LoadBook(const std::string& file) {
    FrameLog.push_back("LoadBook " + file);
    file_ = file;
    host_->Let_LoadedFile(file);
    host_->Let_LoadedType(3);
    return 0;
}

void StandinDatabase::kCloseButton_Click() {
    FrameLog.push_back("Database.Close");
    // The games are dropped only if the prompt allows it; otherwise the list stays open as it was.
    if (host_->PromptForSave()) host_->Get_GameFile().Clear();
}

void StandinDatabase::SelectRow(int32_t row) {
    FrameLog.push_back("Database.SelectRow " + std::to_string(row));
    selected_ = 0;
}

void StandinDatabase::SelectMemberRow(int32_t member) {
    FrameLog.push_back("Database.SelectMemberRow " + std::to_string(member));
    if (member >= 1 && member <= host_->Get_GameFile().Get_Games()) selected_ = member;
}

void StandinDatabase::kLoadButton_Click() {
    FrameLog.push_back("Database.Load " + std::to_string(selected_));
    load_listed_game(*host_, host_->Get_GameFile().Get_GameBuffer(selected_), gsDatabase);
}

bool StandinBook::IsBookFile(const std::string& file) {
    // The name must be longer than the ending, so ".ovb" alone is not a book, and the case must
    // match.
    return file.size() > 4 && file.substr(file.size() - 4) == ".ovb";
}

int32_t StandinBook::LoadFile(const std::string& file) {
    FrameLog.push_back("Book.LoadFile " + file);
    file_ = file;
    host_->Let_LoadedFile(file);
    host_->Let_LoadedType(4);
    return 0;
}

void StandinBook::kCloseButton_Click() {
    FrameLog.push_back("Book.Close");
    // An empty file_ also stands for a closed book: the chapter count falls to 0 with it.
    if (host_->PromptForSave()) file_.clear();
}

void StandinBook::SelectChapter(int32_t chapter) {
    FrameLog.push_back("Book.SelectChapter " + std::to_string(chapter));
    chapter_ = chapter;
}

void StandinBook::SelectMemberRow(int32_t member) {
    FrameLog.push_back("Book.SelectMemberRow " + std::to_string(member));
    selected_ = member >= 1 && member <= 2 ? member : 0;
}

void StandinBook::kLoadButton_Click() {
    FrameLog.push_back("Book.Load " + std::to_string(chapter_) + "," + std::to_string(selected_));
    // The event names the chapter and game, such as "Chapter 2 game 1", so a test can tell which
    // selection was loaded.
    std::string text = "[Event \"Chapter " + std::to_string(chapter_) + " game " +
                       std::to_string(selected_) + "\"]\n[Result \"*\"]\n\n1. d4 d5 2. c4 e6 *\n";
    load_listed_game(*host_, text, gsBook);
}

} // namespace editor::test
