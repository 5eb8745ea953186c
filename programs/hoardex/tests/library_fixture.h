// The library window under test: a program folder of its own (settings, help), a folder
// of books made with the book model, scripted prompts and the real viewer control.
#pragma once

#include "kernel/prompt.h"
#include "programs/hoardex/fmain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace chess {
class CGame;
}
namespace ui {
class TreeView;
}

namespace hoardex::test {

// Two games of the chapter "Open games"; the second has variations.
extern const char* const kOpenGames;
// One game with a move that cannot be played.
extern const char* const kBadMove;

// A click on the node with the text where the tree shows it, as the user does.
void ClickTreeNode(ui::TreeView& tree, const std::string& text, int16_t button = 1);

class LibraryWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A book of the books folder: its title and chapters (title, games).
    std::string Book(const std::string& file, const std::string& title,
                     const std::vector<std::pair<std::string, std::string>>& chapters);
    // The usual folder: "a.ovb" Openings (Open games, Closed games), "notes.txt", a damaged
    // "broken.ovb" and "b.ovb" Endings (Rook endings, Empty).
    void MakeLibrary();
    // Makes and shows the main window (its load runs) and tells it the program started.
    void Start();
    void Restart();
    bool Close();
    std::string File(const std::string& name, const std::string& text);
    std::string Setting(const std::string& section, const std::string& key);
    void Set(const std::string& section, const std::string& key, const std::string& value);
    std::vector<std::string> TakeMessages();

    // The user's actions.
    void ClickNode(const std::string& text, int16_t button = 1);
    std::vector<std::string> TreeTexts();
    void ClickRow(int32_t row);
    void DblClickRow(int32_t row);
    // The first cells of the game list's rows below the header.
    std::vector<std::string> GameRows();
    chess::CGame& game();
    std::string Selected();
    void Key(int16_t keyCode);

    std::filesystem::path dir, books;
    kernel::ScriptedPrompts prompts;
    std::unique_ptr<kernel::ScopedPrompts> scope;
    std::unique_ptr<fMain> main;
    int ended = 0;
};

} // namespace hoardex::test
