// A game on the plain test control, loaded from a text, described line by line.
#pragma once

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "pgn/cpgnfile.h"
#include "pgn/testing/pgntesting.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace pgntest {

struct Loaded {
    int32_t result = -1;
    std::string error;
    std::string lines; // "MAIN: 1. e4 e5 | 0002: 1. ... c5"
    std::string gameResult;
};

class Fixture {
public:
    Fixture() : game(pgn::testing::NewGame(control)) {}

    // The cast is unchecked: it holds only as long as NewGame gives the game a file of this type.
    pgn::cpgnfile& File() { return static_cast<pgn::cpgnfile&>(*game->Get_PGNFile()); }

    pgn::testing::SimpleMovelist& List(int32_t line) {
        return static_cast<pgn::testing::SimpleMovelist&>(
            *game->Get_GameLine(line)->Get_MoveList());
    }

    std::string Describe() {
        std::string s;
        // Lines are counted from 1, and List takes the same number.
        for (int32_t i = 1; i <= game->Get_GameLines(); ++i) {
            auto line = game->Get_GameLine(i);
            if (!s.empty()) s += " | ";
            s += line->Get_GamelineKey() + ": " + List(i).Describe();
        }
        return s;
    }

    // Loads into the same game each time; the results are copies, so an earlier Loaded survives a
    // later load.
    Loaded Load(const std::string& text) {
        Loaded l;
        l.result = game->LoadPGNFromBuffer(text);
        l.error = game->Get_PGNErrorText();
        l.lines = Describe();
        l.gameResult = game->Get_Result();
        return l;
    }

    std::string Save(int32_t format, int32_t row = 0, int32_t col = 0) {
        std::string text;
        game->GetSaveBuffer(text, row, col, false, format);
        return text;
    }

    // Must stay declared before the game: members are built in this order, and the game is made
    // from the control and destroyed before it.
    pgn::testing::TestControl control;
    std::shared_ptr<chess::CGame> game;
};

// A fresh folder per test, removed with all it holds.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp puts the final name in place of the X's.
        char tmpl[] = "/tmp/pgntestXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // Rights come back first, since rm can't empty a folder a test has locked. The status
        // checked is that of rm alone.
        std::string cmd = "chmod -R u+rwx '" + dir + "'; rm -rf '" + dir + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    std::string path(const std::string& name) { return dir + "/" + name; }
    void write(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before the mode may forbid writing.
        std::ofstream(path(name), std::ios::binary) << bytes;
        chmod(path(name).c_str(), mode);
    }
    // A file that can't be opened reads as "", just like an empty one.
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string dir;
};

} // namespace pgntest
