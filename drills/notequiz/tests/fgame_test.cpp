/*
 * Checks the game source that feeds moves to the drills. The fixture writes a small book, builds
 * an fgame on it, and the tests load basic games by name, drill games by random draw or PGN files
 * from a folder. After each load they read the move records, which are numbered from 1, or draw
 * move numbers in sequence or at random, and look at LastLoadError for what went wrong. The last
 * two tests build their own fgame, one on damaged books and one on the book the build ships.
 */
#include "drills/notequiz/bstatic.h"
#include "drills/notequiz/canswer.h"
#include "drills/notequiz/cgndbook.h"
#include "drills/notequiz/cgndchapter.h"
#include "drills/notequiz/fgame.h"
#include "drills/notequiz/tests/bookfixture.h"

#include "common/globals.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace notequiz::test {
namespace {

// The index runs from a1 to h8, eight squares to a rank, so e2 is 12 and e4 is 28.
const char* const kStart = "RNBQKBNRPPPPPPPP                                pppppppprnbqkbnr";

using NotequizBook = BookFolder;

class NotequizGameSource : public BookFolder {
protected:
    void SetUp() override {
        BookFolder::SetUp();
        // The basic games cover one case each: a comment with a variation, a start with Black to
        // move, no moves at all, and an illegal move at once or after two good ones. The drill
        // games have one move each, all different, so the move tells which game was drawn.
        write_book(
            {{"gnbx.pgn", Game("1. e4 {King's pawn} e5 2. Nf3 (2. Nc3 Nf6) 2... Nc6 *")},
             {"black.pgn", Game("1... e5 2. Nf3 *",
                                "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1")},
             {"empty.pgn", Game("*")},
             {"illegal1.pgn", Game("1. Ke3 *")},
             {"illegal2.pgn", Game("1. e4 e5 2. Ke3 *")}},
            {Game("1. d4 *"), Game("1. c4 *"), Game("1. Nf3 *")});
        source = std::make_unique<fgame>();
        // The tests check which moves and games are drawn, not their order, so another seed would
        // do as well.
        source->Seed(7);
    }
    void TearDown() override {
        source->Form_QueryUnload();
        source.reset();
        BookFolder::TearDown();
    }
    std::unique_ptr<fgame> source;
};

TEST_F(NotequizGameSource, ServesEveryMoveOfTheMainLine) {
    // Before the first load there are no moves to serve, but the drill games of chapter 2 are
    // already counted.
    EXPECT_EQ(source->Get_Moves(), 0);
    EXPECT_EQ(source->Get_NextSequentialMove(), 0);
    EXPECT_EQ(source->DrillGameCount(), 3);
    // The name is given without its extension and may have blanks around it; this finds
    // "gnbx.pgn".
    source->LoadBasicGame("  gnbx ");
    ASSERT_EQ(source->Get_Moves(), 4); // the variation does not count
    EXPECT_EQ(source->LastLoadError(), "");
    EXPECT_EQ(source->Get_BeforeImage(1), kStart);
    std::string after = kStart;
    // 1. e4 empties index 12 and puts the pawn on 28. The image after move 1 must also be the
    // image before move 2.
    after[12] = ' ';
    after[28] = 'P';
    EXPECT_EQ(source->Get_AfterImage(1), after);
    EXPECT_EQ(source->Get_BeforeImage(2), after);
    EXPECT_EQ(source->Get_FromSquare(1), "e2");
    EXPECT_EQ(source->Get_ToSquare(1), "e4");
    EXPECT_EQ(source->Get_PGNMove(1), "e4");
    EXPECT_EQ(source->Get_Comment(1), "King's pawn");
    EXPECT_EQ(source->Get_ColorToMove(1), 1);
    EXPECT_EQ(source->Get_ColorToMove(2), 2);
    EXPECT_EQ(source->Get_PGNMove(3), "Nf3");
    EXPECT_EQ(source->Get_FromSquare(3), "g1");
    EXPECT_EQ(source->Get_PGNMove(4), "Nc6");
    // Every record chains to the next and its move is accepted in both notations: as the
    // game writes it (Short) and without its marks (Abbreviated).
    canswer checker;
    for (int32_t i = 1; i <= source->Get_Moves(); ++i) {
        SCOPED_TRACE(i);
        if (i > 1) {
            EXPECT_EQ(source->Get_BeforeImage(i), source->Get_AfterImage(i - 1));
        }
        EXPECT_EQ(source->Get_ColorToMove(i), i % 2 == 1 ? 1 : 2);
        std::string from = source->Get_FromSquare(i), to = source->Get_ToSquare(i);
        // The from square must hold a man before the move and be empty after it, which catches
        // records whose squares and images do not belong together.
        EXPECT_NE(source->Get_BeforeImage(i)[size_t(BStatic::ANSquareIndex(from))], ' ');
        EXPECT_EQ(source->Get_AfterImage(i)[size_t(BStatic::ANSquareIndex(from))], ' ');
        cpgnparse move;
        move.ParsePgn(source->Get_PGNMove(i));
        // With notation 1 the answer is the whole move in lower case, so letter case must not
        // matter. With 0 it is the base move that cpgnparse takes out of the same text.
        checker.Let_MoveNotation(1);
        EXPECT_TRUE(checker.IsCorrect("", "", from, to, kernel::vb::LCase(source->Get_PGNMove(i)),
                                      source->Get_PGNMove(i)));
        checker.Let_MoveNotation(0);
        EXPECT_TRUE(
            checker.IsCorrect("", "", from, to, move.Get_BaseMove(), source->Get_PGNMove(i)));
    }
    // Numbers outside 1 to Get_Moves give an empty text or 0 and do not throw. With four moves, 5
    // is the first one past the end.
    for (int32_t bad : {0, -1, 5}) {
        EXPECT_EQ(source->Get_BeforeImage(bad), "");
        EXPECT_EQ(source->Get_PGNMove(bad), "");
        EXPECT_EQ(source->Get_ColorToMove(bad), 0);
    }
    source->LoadBasicGame("black");
    ASSERT_EQ(source->Get_Moves(), 2);
    // The position in the game's FEN has Black to move, so record 1 is Black's and the rule that
    // odd records are White's does not hold here.
    EXPECT_EQ(source->Get_ColorToMove(1), 2);
    EXPECT_EQ(source->Get_PGNMove(1), "e5");
    EXPECT_TRUE(crashes.empty());
}

TEST_F(NotequizGameSource, SequentialMovesStopOrRecycle) {
    source->LoadBasicGame("gnbx");
    for (int32_t i = 1; i <= 4; ++i)
        EXPECT_EQ(source->Get_NextSequentialMove(), i);
    // After the last move the answer is 0, and it stays 0 on later calls until a game is loaded
    // again or moves are recycled.
    EXPECT_EQ(source->Get_NextSequentialMove(), 0);
    EXPECT_EQ(source->Get_NextSequentialMove(), 0);
    source->LoadBasicGame("gnbx");
    source->Let_RecycleMoves(true);
    for (int32_t i = 1; i <= 4; ++i)
        EXPECT_EQ(source->Get_NextSequentialMove(), i);
    // With recycling the call after move 4 gives 1 straight away, with no 0 between the rounds.
    EXPECT_EQ(source->Get_NextSequentialMove(), 1);
    EXPECT_EQ(source->Get_NextSequentialMove(), 2);
}

TEST_F(NotequizGameSource, RandomMovesGiveEachMoveOnceThenZeroOrRecycle) {
    source->LoadBasicGame("gnbx");
    std::set<int32_t> seen;
    for (int i = 0; i < 4; ++i)
        seen.insert(source->Get_RandomMove());
    // Four draws can fill a set of four only if no move comes twice.
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(source->Get_RandomMove(), 0);
    // Recycling may be switched on after the moves have run out. Twenty draws are five rounds of
    // four, so a 0 at the end of a round would be caught.
    source->Let_RecycleMoves(true);
    for (int i = 0; i < 20; ++i) {
        int32_t m = source->Get_RandomMove();
        EXPECT_GE(m, 1);
        EXPECT_LE(m, 4);
    }
}

TEST_F(NotequizGameSource, DrillGamesAreDrawnOnceARoundAndNeverLoop) {
    std::set<std::string> first;
    for (int i = 0; i < 3; ++i) {
        source->LoadDrillGame();
        ASSERT_EQ(source->Get_Moves(), 1);
        first.insert(source->Get_PGNMove(1));
    }
    // Three draws give three different first moves, so no game repeats within a round.
    EXPECT_EQ(first, (std::set<std::string>{"d4", "c4", "Nf3"}));
    source->LoadDrillGame(); // every game used: a new round
    EXPECT_EQ(source->Get_Moves(), 1);
    EXPECT_TRUE(crashes.empty());
}

TEST_F(NotequizGameSource, GamesWithoutMovesAndMissingGamesGiveAnEmptyTable) {
    // A game with moves is loaded first, so the 0 below shows that a load clears the old records.
    source->LoadBasicGame("gnbx");
    source->LoadBasicGame("empty");
    EXPECT_EQ(source->Get_Moves(), 0);
    EXPECT_EQ(source->LastLoadError(), "The drill game has no moves.");
    EXPECT_EQ(source->Get_RandomMove(), 0);
    source->Let_RecycleMoves(true);
    // Recycling has nothing to start over with in an empty table, so the call must return 0 and
    // not search on.
    EXPECT_EQ(source->Get_NextSequentialMove(), 0);
    // A game with an illegal move says so, as its loader does; the moves before it stay.
    const struct {
        const char* game;
        int32_t moves;
        const char* error;
    } illegal[] = {{"illegal1", 0, "Move W1 'Ke3' is illegal."},
                   {"illegal2", 2, "Move W2 'Ke3' is illegal."}};
    for (const auto& c : illegal) {
        source->LoadBasicGame(c.game);
        EXPECT_EQ(source->Get_Moves(), c.moves) << c.game;
        EXPECT_EQ(source->LastLoadError(), c.error) << c.game;
    }
    source->LoadBasicGame("nosuch");
    EXPECT_EQ(source->Get_Moves(), 0);
    EXPECT_EQ(source->LastLoadError(), "The drill book holds no basic game \"nosuch\".");
    // LoadGame looks for a PGN file, not for a game in the book. When it is missing, the text goes
    // to LastLoadError and neither a throw nor a crash report follows.
    source->LoadGame("nosuch");
    EXPECT_EQ(source->Get_Moves(), 0);
    EXPECT_NE(source->LastLoadError().find("is missing"), std::string::npos);
    EXPECT_TRUE(crashes.empty());
}

TEST_F(NotequizGameSource, LoadsAPgnFileByNameAndACancelBeforeALoadIsForgotten) {
    std::filesystem::create_directories(path(kGameFolder));
    std::ofstream(path(std::string(kGameFolder) + "/4queens.pgn")) << Game("1. e4 e5 *");
    // The folder name may end in a slash; the path to the game file must work either way.
    Globals::AppFolder = folder + "/";
    // The cancel comes before any load has begun, so it must not cut the next one short: both
    // half-moves arrive.
    source->CancelLoad();
    source->LoadGame("4queens");
    EXPECT_EQ(source->Get_Moves(), 2);
}

TEST_F(NotequizBook, AMissingOrDamagedBookStopsTheStartWithAClearMessage) {
    // Returns the message of a failed start, or an empty text if the start succeeds. A new fgame
    // is built on each call, so it reads the book as it is on disk at that moment.
    auto problem = [] {
        try {
            fgame g;
        } catch (const kernel::RuntimeError& e) {
            return e.Description;
        }
        return std::string();
    };
    EXPECT_NE(problem().find("notequiz.fil is missing"), std::string::npos);
    // From here each book gets one stage further than the last: no count in the head, chapters
    // announced but not there, a drill chapter without games, and at last a sound layout that
    // lacks the basic game "gnbx".
    write_cells("notequiz.fil", {{"BOOK", "Index", "no head"}});
    EXPECT_NE(problem().find("holds no chapters"), std::string::npos);
    write_cells("notequiz.fil", {{"BOOK", "Index", "[T] 2"}});
    EXPECT_NE(problem().find("is damaged"), std::string::npos);
    write_book({{"gnbx.pgn", Game("1. e4 *")}}, {});
    EXPECT_NE(problem().find("damaged"), std::string::npos);
    write_book({{"other.pgn", Game("1. e4 *")}}, {Game("1. d4 *")});
    EXPECT_NE(problem().find("\"gnbx\" is missing"), std::string::npos);
    EXPECT_TRUE(crashes.empty());
}

// The drill book the build ships: every game of both chapters loads with moves.
TEST_F(NotequizBook, EveryGameOfTheShippedBookLoads) {
    const char* bin = std::getenv("ORVANTA_BIN");
    ASSERT_NE(bin, nullptr);
    // The book is read where the build put it. TearDown removes the test's own folder and not
    // AppFolder, so the shipped files stay.
    Globals::AppFolder = bin;
    fgame source;
    const cgndbook& book = source.Book();
    ASSERT_GE(book.Chapters(), 2);
    for (const char* name :
         {"gnbx", "gnb101", "gnb102", "gnb103", "gnb104", "gnb105", "gnb106", "gnb107"}) {
        SCOPED_TRACE(name);
        source.LoadBasicGame(name);
        EXPECT_GE(source.Get_Moves(), 1);
        EXPECT_EQ(source.LastLoadError(), "");
    }
    cgndchapter& one = book.Chapters(1);
    for (int32_t n = 1; n <= one.Games(); ++n) {
        std::string title = one.Title(n);
        // LoadBasicGame takes the name without ".pgn", so the last four characters are cut:
        // "gnb101.pgn" becomes "gnb101".
        source.LoadBasicGame(title.substr(0, title.size() - 4));
        EXPECT_GE(source.Get_Moves(), 1) << title;
    }
    int32_t games = book.Chapters(2).Games();
    // Every half-move of each game loads (a wrong move would cut the game short).
    std::multiset<int32_t> lengths;
    // As many draws as there are games make exactly one round, in which each game comes once.
    for (int32_t n = 1; n <= games; ++n) {
        source.LoadDrillGame();
        lengths.insert(source.Get_Moves());
        EXPECT_EQ(source.LastLoadError(), "");
    }
    EXPECT_EQ(lengths, (std::multiset<int32_t>{4, 13, 21, 33, 35, 39, 45, 47}));
    source.LoadGame("4queens");
    EXPECT_EQ(source.Get_Moves(), 5);
    source.Form_QueryUnload();
    EXPECT_TRUE(crashes.empty());
}

} // namespace
} // namespace notequiz::test
