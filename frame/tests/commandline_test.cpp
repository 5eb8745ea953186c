/*
 * Checks the two ways a command line becomes a file, chapter, game, game line and move:
 * ParseCommandLine splits one text, ParseCommandArguments takes separate arguments. Each row of
 * the tables holds an input and the five fields expected, with 0 or an empty string for a field
 * that is absent or unreadable.
 */
#include "frame/commandline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <vector>

using frame::ParseCommandLine;

TEST(CommandLine, Cases) {
    // Halves go to the even number, so 2.5 gives chapter 2 and 3.5 gives 4. A number too large for
    // 32 bits counts as 0 and the fields after it are still read. The move takes the rest of the
    // line, commas included, and a line that does not begin with a quote is a file name as a
    // whole.
    struct Case {
        std::string line, file;
        int32_t chapter, game, gameLine;
        std::string move;
    } cases[] = {
        {"\"/games/my file.pgn\"", "/games/my file.pgn", 0, 0, 0, ""},
        {"\"/g/a.pgn\",3,12,2,W15", "/g/a.pgn", 3, 12, 2, "W15"},
        {"\"/g/a.pgn\",,5", "/g/a.pgn", 0, 5, 0, ""},
        {"\"/g/a.pgn\" ,3", "/g/a.pgn", 0, 3, 0, ""},
        {"\"/g/a.pgn\",1,2,3,W5,x", "/g/a.pgn", 1, 2, 3, "W5,x"},
        {"\"/g/a.pgn\",2.5", "/g/a.pgn", 2, 0, 0, ""},
        {"\"/g/a.pgn\",3.5", "/g/a.pgn", 4, 0, 0, ""},
        {"\"/g/a.pgn\",abc", "/g/a.pgn", 0, 0, 0, ""},
        {"/g/a.pgn,3", "/g/a.pgn,3", 0, 0, 0, ""},
        {"\"\"", "", 0, 0, 0, ""},
        {"   ", "", 0, 0, 0, ""},
        // Damaged lines never fail start-up.
        {"\"/g/open quote.pgn,3", "/g/open quote.pgn,3", 0, 0, 0, ""},
        {"\"/g/a.pgn\",99999999999,7", "/g/a.pgn", 0, 7, 0, ""},
    };
    for (const auto& c : cases) {
        auto v = ParseCommandLine(c.line);
        EXPECT_EQ(v.File, c.file) << c.line;
        EXPECT_EQ(v.Chapter, c.chapter) << c.line;
        EXPECT_EQ(v.Game, c.game) << c.line;
        EXPECT_EQ(v.GameLine, c.gameLine) << c.line;
        EXPECT_EQ(v.Move, c.move) << c.line;
    }
}

// Given as separate arguments, a file name is taken as it is, quotes and commas too; the
// editor opens that file and no other.
TEST(CommandLine, ArgumentsKeepAnyFileName) {
    // A writable array, because mkdtemp puts the folder's real name over the X's.
    char folder[] = "/tmp/commandline-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The name holds quotes and what could pass for chapter, game and line, so splitting it would
    // show in every field.
    const std::string odd = std::string(folder) + "/a\",1,2,3 \"b.pgn";
    std::ofstream(odd) << "1. e4 *";
    struct Case {
        std::vector<std::string> args;
        std::string file;
        int32_t chapter, game, gameLine;
        std::string move;
    } cases[] = {
        {{odd}, odd, 0, 0, 0, ""},
        {{odd, "3", "12", "2", "W15"}, odd, 3, 12, 2, "W15"},
        {{odd, "x", "5"}, odd, 0, 5, 0, ""},
        {{"\"/g/a.pgn\",3,12"}, "/g/a.pgn", 3, 12, 0, ""},
        {{}, "", 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        auto v = frame::ParseCommandArguments(c.args);
        EXPECT_EQ(v.File, c.file);
        EXPECT_EQ(v.Chapter, c.chapter) << c.file;
        EXPECT_EQ(v.Game, c.game) << c.file;
        EXPECT_EQ(v.GameLine, c.gameLine) << c.file;
        EXPECT_EQ(v.Move, c.move) << c.file;
    }
    std::filesystem::remove_all(folder);
}
