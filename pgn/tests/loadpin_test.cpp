// Pins what loading a fixed generated file of games gives: every load result, error record,
// move record and cell, and the text each game saves to, folded into one checksum that was
// recorded from the loader as it stood. Any change of the loader's results shows here.
// ORVANTA_PIN_DUMP=FILE writes the text the checksum is taken over, for comparing two builds.
#include "load_fixture.h"

#include "chess/cmovedetail.h"
#include "chess/igameline.h"
#include "chess/ipgnfile.h"
#include "pgn/testing/pinsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using pgntest::Fixture;

namespace {

// The file the generator writes for the pinned seed and count, and what the loader made of it.
constexpr uint64_t kFileChecksum = 1609363636062896188ULL;
constexpr uint64_t kLoadChecksum = 13566767356965718027ULL;

std::string describe_game(Fixture& f, int32_t result) {
    std::ostringstream out;
    auto error = f.game->Get_PGNError();
    out << "result " << result << " error '" << f.game->Get_PGNErrorText() << "' "
        << error->Get_Error() << ' ' << error->Get_GameLineIndex() << ' ' << error->Get_MoveColor()
        << ' ' << error->Get_MoveNumber() << ' ' << error->Get_PGNMove() << " game result '"
        << f.game->Get_Result() << "' mode " << f.game->Get_GameMode() << " key "
        << f.game->Get_CurrentKey() << '\n';
    for (int32_t i = 1; i <= f.game->Get_GameLines(); ++i) {
        auto line = f.game->Get_GameLine(i);
        pgn::testing::SimpleMovelist& list = f.List(i);
        out << line->Get_GamelineKey() << ' ' << line->Get_FirstMoveNumber() << ' '
            << line->Get_FirstMoveColor() << ' ' << line->Get_IsThreat() << " '"
            << line->Get_Comment() << "' at " << list.CurrentRow() << ',' << list.CurrentCol()
            << ": " << list.Describe() << '\n';
        for (int32_t row = 0; row <= list.LastGridRow(); ++row)
            for (int32_t col = 0; col <= 2; ++col) {
                chess::imovecell* cell = list.MoveCell(row, col);
                if (!cell) continue;
                out << ' ' << row << ',' << col << ':' << cell->CellType() << ':' << cell->Text();
                if (auto d = cell->MoveDetail()) pgn::testing::DescribeRecord(out, *d);
            }
        out << '\n';
    }
    out << "export\n" << f.Save(chess::pqxpfExport) << "\nimport\n" << f.Save(chess::pqxpfImport);
    return out.str();
}

TEST(LoadPin, GeneratedGamesLoadAsRecorded) {
    std::ifstream in(PIN_GAMES_FILE, std::ios::binary);
    ASSERT_TRUE(in) << PIN_GAMES_FILE;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    ASSERT_EQ(pgn::testing::Fnv1a(text), kFileChecksum) << "the generator wrote another file";
    const std::vector<std::string> games = pgn::testing::SplitGames(text);
    ASSERT_EQ(games.size(), 2000u);

    std::string dump;
    Fixture editor, viewer;
    viewer.File().Let_Viewer(true);
    for (size_t i = 0; i < games.size(); ++i) {
        const std::string game = pgn::testing::PinVariant(games[i], i);
        Fixture& f = i % 10 == 9 ? viewer : editor;
        const int32_t result = f.game->LoadPGNFromBuffer(game);
        dump += "game " + std::to_string(i) + '\n' + describe_game(f, result) + '\n';
    }
    if (const char* path = std::getenv("ORVANTA_PIN_DUMP")) std::ofstream(path) << dump;
    EXPECT_EQ(pgn::testing::Fnv1a(dump), kLoadChecksum);
}

} // namespace
