// The viewer's main window under test: a program folder of its own (settings, help, game
// files), scripted prompts and the real frames, control and work board.
#pragma once

#include "kernel/prompt.h"
#include "programs/gamelens/fmain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gamelens::test {

// A one-game file with variations, a two-game file and a game with a move that cannot be
// played.
extern const char* const kOneGame;
extern const char* const kTwoGames;
extern const char* const kBadMove;

class ViewerWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes and shows the main window (its load runs).
    void Start();
    // Closes the window through its close box (its settings are written) and starts anew.
    void Restart();
    bool Close();

    // A file of the program folder with the text; its full path.
    std::string File(const std::string& name, const std::string& text);
    std::string Setting(const std::string& section, const std::string& key);
    void SetSetting(const std::string& section, const std::string& key, const std::string& v);
    // The texts of the message boxes asked since the last call.
    std::vector<std::string> TakeMessages();
    // Opens the file as File > Load does, the file dialog answering with the path.
    void LoadThroughMenu(const std::string& path);
    // The shown recent-file entries of the File menu, top first.
    std::vector<std::string> RecentEntries();
    // The user's actions on the control's move grid and on the game list.
    void ClickMove(int32_t row, int32_t col);
    void DblClickMove(int32_t row, int32_t col);
    void DblClickGameRow(int32_t row);
    chess::CGame& game();

    std::filesystem::path dir;
    kernel::ScriptedPrompts prompts;
    std::unique_ptr<kernel::ScopedPrompts> scope;
    std::unique_ptr<fMain> main;
    int ended = 0;
};

// The open windows of that name, visible ones only.
std::vector<ui::Form*> OpenForms(const std::string& name);

} // namespace gamelens::test
