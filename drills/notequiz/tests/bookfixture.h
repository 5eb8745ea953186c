// A folder of its own for each case, with a small drill book written into it, scripted
// prompts and the error reports collected instead of the crash box.
#pragma once

#include "drills/notequiz/drillbookwriter.h"
#include "kernel/prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace notequiz::test {

// A PGN game with the seven tag pairs and the movetext given.
std::string Game(const std::string& movetext, const std::string& fen = "");

class BookFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string path(const std::string& name) const { return folder + "/" + name; }
    // The drill book "notequiz.fil" in the folder: chapter 1 the basic games, chapter 2 the
    // drill games.
    std::string write_book(const std::vector<DrillBookGame>& basic,
                           const std::vector<std::string>& drill);
    // A library with the cells given as (row, column, text).
    std::string write_cells(const std::string& name,
                            const std::vector<std::vector<std::string>>& cells);

    std::string folder;
    std::vector<std::string> crashes;
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
};

} // namespace notequiz::test
