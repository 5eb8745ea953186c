#include "frame/commandline.h"

#include <gtest/gtest.h>

using frame::ParseCommandLine;

TEST(CommandLine, Cases) {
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
