// The memory a load and a save take for a game with one long comment: the load holds the
// comment once beside the game's record of it (from a file too: the text read is the
// load's), and a save makes the one text it hands on. And the memory a ply of a long line
// takes in the core load, in every shape of its moves.
// The program counts what its operator new gives out (heap_count), so it is a program of its
// own.
#include "load_fixture.h"

#include "pgn/bench/recordlist.h"

#include "pgn/testing/heapcount.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using pgn::testing::HeapPeakOf;

TEST(LongComment, LoadHoldsItOnceAndASaveCopiesItOnce) {
    std::string comment;
    while (comment.size() < (size_t{4} << 20))
        comment += "a word or two of the analysis ";
    const double size = static_cast<double>(comment.size());
    const std::string head = "[Event \"long\"]\r\n[Result \"*\"]\r\n\r\n";
    struct Place {
        const char* name;
        std::string text;
    };
    const Place places[] = {
        {"main line", head + "1. e4 {" + comment + "} e5 2. Nf3 Nc6 *\r\n"},
        {"variation", head + "1. e4 e5 (1... c5 {" + comment + "} 2. Nf3) 2. Nf3 Nc6 *\r\n"},
        {"nested variation",
         head + "1. e4 e5 (1... c5 (1... e6 {" + comment + "} 2. d4) 2. Nf3) 2. Nf3 *\r\n"},
    };
    for (const Place& place : places) {
        pgntest::Fixture f;
        int32_t result = -1;
        // The game's record and the test list's copy of it (the list copies what it is
        // given): twice, and nothing more.
        const size_t load = HeapPeakOf([&] { result = f.game->LoadPGNFromBuffer(place.text); });
        ASSERT_EQ(result, 0) << place.name;
        EXPECT_LT(static_cast<double>(load), 2.25 * size) << place.name;
        std::string import, exported;
        const size_t import_peak = HeapPeakOf([&] { import = f.Save(chess::pqxpfImport); });
        const size_t export_peak = HeapPeakOf([&] { exported = f.Save(chess::pqxpfExport); });
        EXPECT_LT(static_cast<double>(import_peak), 1.25 * size) << place.name;
        EXPECT_LT(static_cast<double>(export_peak), 1.25 * size) << place.name;
        EXPECT_NE(exported.find("{" + comment.substr(0, comment.size() - 1) + "}"),
                  std::string::npos)
            << place.name;
        // The import form reads back as the same game.
        pgntest::Fixture again;
        ASSERT_EQ(again.game->LoadPGNFromBuffer(import), 0) << place.name;
        EXPECT_EQ(again.Save(chess::pqxpfExport), exported) << place.name;
    }
}

class LongCommentFile : public pgntest::TempDir {};

TEST_F(LongCommentFile, ALoadTakesTheTextItRead) {
    std::string comment;
    while (comment.size() < (size_t{4} << 20))
        comment += "a word or two of the analysis ";
    const std::string path = dir + "/long.pgn";
    std::ofstream(path, std::ios::binary)
        << "[Event \"long\"]\r\n[Result \"*\"]\r\n\r\n1. e4 {" << comment << "} e5 *\r\n";
    pgntest::Fixture f;
    int32_t result = -1;
    // The game's record and the test list's copy of it, as from a text.
    const size_t load = HeapPeakOf([&] { result = f.game->LoadPGNFile(path); });
    ASSERT_EQ(result, 0);
    EXPECT_LT(static_cast<double>(load), 2.25 * static_cast<double>(comment.size()));
    EXPECT_NE(f.Save(chess::pqxpfExport).find(comment.substr(0, comment.size() - 1) + "}"),
              std::string::npos);
}

// A long line loaded into a list that keeps only its records (the core load) holds at most
// 350 bytes a ply at its peak, whatever stands between its moves: move numbers or none,
// a comment, a glyph or a mark after every move, the line a variation.
TEST(LongLine, ThePeakOfTheCoreLoadIsBoundedByPly) {
#ifndef NDEBUG
    GTEST_SKIP() << "the checks of a debug build make the entries of every position";
#endif
    constexpr size_t kPlies = 100'000;
    constexpr double kMostBytesAPly = 350;
    // The line, each move with its number (White's) before it and after it what follows.
    const auto line = [&](bool numbered, const std::string& after) {
        return pgn::testing::LongLine(kPlies, numbered, after);
    };
    const std::string head = "[Event \"long\"]\r\n[Result \"*\"]\r\n\r\n";
    struct Shape {
        const char* name;
        std::string text;
    };
    const Shape shapes[] = {
        {"numbered", head + line(true, "") + "*\r\n"},
        {"unnumbered", head + line(false, "") + "*\r\n"},
        {"a comment after each move", head + line(false, " {c}") + "*\r\n"},
        {"a glyph after each move", head + line(true, " $1") + "*\r\n"},
        // Played by the decoder, not found on the men.
        {"a mark on each move", head + line(false, "!?") + "*\r\n"},
        {"a variation", head + "1. e4 (1. " + line(false, "") + ") 1... e5 *\r\n"},
    };
    for (const Shape& shape : shapes) {
        pgn::bench::CoreControl control;
        std::shared_ptr<chess::CGame> game = pgn::testing::NewGame(control);
        int32_t result = -1;
        const size_t load = HeapPeakOf([&] { result = game->LoadPGNFromBuffer(shape.text); });
        ASSERT_EQ(result, 0) << shape.name;
        EXPECT_LT(static_cast<double>(load) / kPlies, kMostBytesAPly) << shape.name;
        game->ClearGame();
    }
}

} // namespace
