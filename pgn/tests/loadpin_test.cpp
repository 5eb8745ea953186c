// Pins what loading a fixed generated file of games gives: every load result, error record,
// move record and cell, and the text each game saves to, folded into one checksum that was
// recorded from the loader as it stood. Any change of the loader's results shows here.
// ORVANTA_PIN_DUMP=FILE writes the text the checksum is taken over, for comparing two builds.
#include "load_fixture.h"

#include "chess/cmovedetail.h"
#include "chess/igameline.h"
#include "chess/ipgnfile.h"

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
constexpr uint64_t kLoadChecksum = 3804693015658914107ULL;

uint64_t fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::vector<std::string> split_games(const std::string& text) {
    std::vector<std::string> games;
    size_t start = 0, pos = 0;
    bool in_moves = false;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const bool tag = text[pos] == '[';
        if (tag && in_moves) {
            games.push_back(text.substr(start, pos - start));
            start = pos;
            in_moves = false;
        } else if (!tag && end > pos + 1) {
            in_moves = true;
        }
        pos = end + 1;
    }
    if (start < text.size()) games.push_back(text.substr(start));
    return games;
}

// Some games damaged on purpose, so that the error paths are pinned as well.
std::string variant(const std::string& game, size_t i) {
    if (i % 13 == 7) return game.substr(0, game.size() * 3 / 5);
    if (i % 17 == 3) {
        std::string s = game;
        size_t moves = s.find("\r\n\r\n");
        size_t at = moves == std::string::npos ? std::string::npos : s.find('N', moves);
        if (at != std::string::npos) s[at] = 'B';
        return s;
    }
    if (i % 19 == 11) return game + " {";
    return game;
}

void describe_record(std::ostream& out, chess::CMoveDetail& d) {
    out << " [" << d.Get_PGNMove() << '|' << d.Get_MoveColor() << '|'
        << d.Get_MoveSquare(chess::mdbaBefore) << d.Get_MoveSquare(chess::mdbaAfter) << '|'
        << d.Get_PromoteTo() << '|' << d.Get_Opinion() << '|' << d.Get_Comment() << '|'
        << d.Get_KingStatus() << '|' << d.Get_CastlingFlags(chess::mdbaBefore) << '/'
        << d.Get_CastlingFlags(chess::mdbaAfter) << '|' << d.Get_EPSquare(chess::mdbaBefore) << '/'
        << d.Get_EPSquare(chess::mdbaAfter) << '|' << d.Get_ChunkIndex() << '|'
        << d.Get_VaryLineKey() << '|' << d.Get_BeforeImage() << '|' << d.Get_AfterImage() << ']';
}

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
                if (auto d = cell->MoveDetail()) describe_record(out, *d);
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
    ASSERT_EQ(fnv1a(text), kFileChecksum) << "the generator wrote another file";
    const std::vector<std::string> games = split_games(text);
    ASSERT_EQ(games.size(), 2000u);

    std::string dump;
    Fixture editor, viewer;
    viewer.File().Let_Viewer(true);
    for (size_t i = 0; i < games.size(); ++i) {
        const std::string game = variant(games[i], i);
        Fixture& f = i % 10 == 9 ? viewer : editor;
        const int32_t result = f.game->LoadPGNFromBuffer(game);
        dump += "game " + std::to_string(i) + '\n' + describe_game(f, result) + '\n';
    }
    if (const char* path = std::getenv("ORVANTA_PIN_DUMP")) std::ofstream(path) << dump;
    EXPECT_EQ(fnv1a(dump), kLoadChecksum);
}

} // namespace
