// The editor's main window under test: a program folder of its own (settings, help, game
// files), scripted prompts, the real editor control and stand-in database and book frames.
#pragma once

#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "kernel/prompt.h"
#include "programs/editor/fmain.h"
#include "programs/editor/tests/standin_frames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace editor::test {

// A one-game file, a two-game file and a game with a move that cannot be played.
extern const char* const kOneGame;
extern const char* const kTwoGames;
extern const char* const kBadMove;

class EditorWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes and shows the main window (its load runs); Restart closes it first. With
    // realDatabase or realBook set the window has its own frame instead of the stand-in.
    void Start();
    bool realDatabase = false, realBook = false;
    // Presses and releases a mouse button on a cell of a grid (the click follows for the
    // left button).
    void ClickCell(ui::FlexGrid& grid, int32_t row, int32_t col, int16_t button = 1,
                   int16_t shift = 0);
    void Restart();
    // Where a picture test saves its PNG: beside the programs when they name their folder.
    static std::string PicturePath(const std::string& name);
    // Closes the window through its close box; false when it stayed open.
    bool Close();

    // A file of the program folder with the text; its full path.
    std::string File(const std::string& name, const std::string& text);
    std::string Read(const std::string& path);
    std::string Setting(const std::string& section, const std::string& key);
    // The texts of the message boxes asked since the last call.
    std::vector<std::string> TakeMessages();
    // Opens the file as File > Load would, with the scripted file dialog answering.
    void LoadThroughMenu(const std::string& path);
    chess::CGame& game() { return *main->kPgn.Get_Game(); }
    // Answers the control's New Game dialog with the starting position (or a manual setup).
    void AnswerNewGame(bool startingPosition = true);
    // Plays a move on the board by dragging, as the user does.
    void Drag(const std::string& from, const std::string& to);
    // Clears the game's result (Edit > Game > Terminate game > Clear), goes to the last
    // move and plays a move there: the board takes moves only after the last one.
    void PlayAtTheEnd(const std::string& from, const std::string& to);

    std::filesystem::path dir;
    kernel::ScriptedPrompts prompts;
    std::unique_ptr<kernel::ScopedPrompts> scope;
    std::unique_ptr<fMain> main;
    int ended = 0;
};

} // namespace editor::test
