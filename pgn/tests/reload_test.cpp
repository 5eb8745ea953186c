// A game loaded after others into the same game gives what it gives in a new game: nothing a
// line of an earlier game held (its start, rights, comment, threat flag, board) shows in the
// lines of the next one, which are made from the lines a clear kept.
#include "load_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using pgntest::Fixture;

namespace {

// Every fact of a line a host can read.
std::string describe_line(chess::cgameline& line) {
    std::ostringstream out;
    out << line.Get_GamelineKey() << " main " << line.Get_IsMain() << " threat "
        << line.Get_IsThreat() << " back '" << line.Get_BackLineKey() << "' first "
        << line.Get_FirstMoveNumber() << '/' << line.Get_FirstMoveColor() << " setup "
        << line.Get_BoardSetup() << " start '" << line.Get_StartingBoard() << "' flags '"
        << line.Get_StartingFlags() << "' ep '" << line.Get_StartingEP() << "' now '"
        << line.Get_CastlingFlags() << "' '" << line.Get_EPSquare() << "' rights "
        << line.Get_CastlingRight('K') << line.Get_CastlingRight('Q') << line.Get_CastlingRight('k')
        << line.Get_CastlingRight('q') << " comment '" << line.Get_Comment() << "' glyphs '"
        << line.Get_Glyphs() << "' buffer '" << line.Get_PGNBuffer() << "' fen "
        << (line.Get_FEN() != nullptr) << " '" << line.Get_FENString() << "' board '"
        << line.Get_BoardImage() << "' one " << line.OneMoveOnly() << " index " << line.Get_Index();
    return out.str();
}

// Every line and the saves.
std::string describe(Fixture& f, int32_t result) {
    std::ostringstream out;
    out << "result " << result << " '" << f.game->Get_PGNErrorText() << "' lines "
        << f.game->Get_GameLines() << " current " << f.game->Get_CurrentKey() << '\n';
    for (int32_t i = 1; i <= f.game->Get_GameLines(); ++i)
        out << describe_line(*f.game->Get_GameLine(i)) << ": " << f.List(i).Describe() << '\n'
            << f.game->VariationBuffer(i) << '\n';
    out << f.Save(chess::pqxpfExport) << '\n' << f.Save(chess::pqxpfImport);
    return out.str();
}

struct ReloadCase {
    const char* name;
    std::vector<std::string> before; // loaded first, in turn
    std::string game;
};

void PrintTo(const ReloadCase& c, std::ostream* os) {
    *os << c.name;
}

class Reload : public ::testing::TestWithParam<ReloadCase> {};

// Also where the lines a clear keeps keep their move lists for the next game's lines.
TEST_P(Reload, GivesWhatANewGameGives) {
    const ReloadCase& c = GetParam();
    Fixture fresh;
    const std::string expected = describe(fresh, fresh.game->LoadPGNFromBuffer(c.game));
    for (const bool serve_again : {false, true}) {
        Fixture reused;
        reused.control.lists_serve_again = serve_again;
        for (const std::string& text : c.before)
            reused.game->LoadPGNFromBuffer(text);
        EXPECT_EQ(describe(reused, reused.game->LoadPGNFromBuffer(c.game)), expected)
            << (serve_again ? "lists kept" : "lists made anew");
    }
}

const std::string kSetUp =
    "[Setup \"1\"] [FEN \"r3k2r/p6p/8/3pP3/8/8/P6P/R3K2R w KQkq d6 0 17\"] "
    "{ set up } 17. exd6 $1 (17. O-O { castles } O-O-O $2 (17... Kd7) 18. Rfe1) "
    "(17. Rb1 (* 18. Kf1) Rb8) O-O 18. Rf1 *";
const std::string kThreats = "1. e4 { open } e5 $5 2. Nf3 (* 3. Ng5 { threat } d5) (2. f4 exf4 "
                             "(2... d5 3. exd5 (3. Nc3) e4) 3. Bc4 Qh4+ 4. Kf1) Nc6 3. Bb5 a6 "
                             "(3... Nf6 4. O-O (4. d3 { quiet }) Nxe4) 4. Ba4 *";
const std::string kPlain = "1. d4 d5 (1... Nf6 2. c4 (2. Nf3 g6) e6) 2. c4 (2. Nf3) e6 3. Nc3 "
                           "(3. Nf3 Nf6 (3... c5)) Nf6 *";
const std::string kNulls = "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"] 1. e4 (1. nul nul 2. e3) "
                           "Kd8 (1... nul 2. e5) 2. Kd2 *";
const std::string kIllegal = "1. e4 e5 (1... c5 2. Nf3 (2. Ke3) d6) 2. Nf3 *";
const std::string kMoveError = "1. e4 e5 2. Nf3 (2. Qh5 Nc6 3. Qxf8) Nc6 *";

INSTANTIATE_TEST_SUITE_P(
    Games, Reload,
    ::testing::Values(ReloadCase{"plain_after_setup", {kSetUp}, kPlain},
                      ReloadCase{"plain_after_threats", {kThreats, kSetUp}, kPlain},
                      ReloadCase{"threats_after_setup", {kSetUp}, kThreats},
                      ReloadCase{"setup_after_threats", {kThreats}, kSetUp},
                      ReloadCase{"setup_after_setup", {kSetUp, kSetUp}, kSetUp},
                      ReloadCase{"nulls_after_threats", {kThreats}, kNulls},
                      ReloadCase{"threats_after_nulls", {kNulls}, kThreats},
                      ReloadCase{"after_a_failed_load", {kThreats, kMoveError}, kPlain},
                      ReloadCase{"a_failed_load_after_others", {kSetUp, kThreats}, kMoveError},
                      ReloadCase{"after_an_illegal_variation", {kIllegal}, kThreats},
                      ReloadCase{"an_illegal_variation_after_others", {kThreats}, kIllegal}),
    [](const ::testing::TestParamInfo<ReloadCase>& info) { return info.param.name; });

// A line made after a clear starts as a line of a new game does: an empty board, every right,
// no comment, the standard start.
TEST(Reload, ALineMadeAfterAClearIsANewGamesLine) {
    Fixture fresh;
    fresh.game->ClearGame();
    const std::string expected = describe_line(*fresh.game->CreateGameLine("0001"));
    Fixture f;
    ASSERT_EQ(f.game->LoadPGNFromBuffer(kThreats), 0) << f.game->Get_PGNErrorText();
    ASSERT_EQ(f.game->LoadPGNFromBuffer(kSetUp), 0) << f.game->Get_PGNErrorText();
    // The last line of the last game is the first one taken again.
    ASSERT_EQ(
        f.game->LoadPGNFromBuffer(
            "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 9\"] 9... Kd8 ({ from here } $2 9... Kf7) *"),
        0)
        << f.game->Get_PGNErrorText();
    ASSERT_EQ(f.game->Get_GameLine(2)->Get_Comment(), "from here");
    f.game->ClearGame();
    auto line = f.game->CreateGameLine("0001");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Get_BoardImage(), std::string(64, ' '));
    EXPECT_EQ(describe_line(*line), expected);
}

} // namespace
