#include "board_fixture.h"

#include "chess/cposition.h"
#include "chess/ichessman.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <utility>

namespace chess::testing {
namespace {

const std::string kStart = "RNBQKBNRPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqkbnr";

using CBoardTest = BoardTest;

TEST_F(CBoardTest, NewBoardIsEmpty) {
    EXPECT_EQ(board->Get_BoardImage(), std::string(64, ' '));
    EXPECT_EQ(board->Get_IXMan(1), "");
    EXPECT_EQ(board->Get_ANMan("e4"), "");
    EXPECT_EQ(board->Get_IXManColor(1), 0);
    EXPECT_EQ(board->Get_Module(), "CBoard");
    BoardArray men = board->Get_BoardArray();
    for (int32_t i = 1; i <= 64; ++i)
        EXPECT_EQ(men[i], 32);
}

TEST_F(CBoardTest, SettersTakeTheFirstCharacterOfTheTrimmedMan) {
    struct Case {
        const char* man;
        const char* reads;
    } cases[] = {{" q ", "q"}, {"Kq", "K"}, {"", ""}, {" ", ""}, {"N", "N"}};
    for (const Case& c : cases) {
        board->Let_IXMan(5, c.man);
        EXPECT_EQ(board->Get_ANMan("e1"), c.reads) << c.man;
        EXPECT_EQ(board->Get_IXMan(5), c.reads);
    }
}

TEST_F(CBoardTest, SquaresOffTheBoardChangeNothingAndReadEmpty) {
    board->SetStartingPosition();
    board->Let_IXMan(0, "Q");
    board->Let_IXMan(65, "Q");
    board->Let_ANMan("i9", "Q");
    board->Let_ANMan("e9", "Q");
    EXPECT_EQ(board->Get_BoardImage(), kStart);
    EXPECT_EQ(board->Get_IXMan(65), "");
    EXPECT_EQ(board->Get_IXMan(0), "");
    EXPECT_EQ(board->Get_ANMan("e9"), "");
    EXPECT_EQ(board->Get_IXSquare(0), nullptr);
    EXPECT_EQ(board->Get_IXSquare(65), nullptr);
    EXPECT_EQ(board->Get_ANSquare("z1"), nullptr);
    EXPECT_EQ(board->Get_ANSquare("E4"), board->Get_IXSquare(29));
    // Off-board colours are 0 and no error is reported.
    EXPECT_EQ(board->Get_IXManColor(65), 0);
    EXPECT_EQ(board->Get_IXManColor(0), 0);
    EXPECT_EQ(board->Get_ANManColor("e9"), 0);
    EXPECT_TRUE(abends.Calls.empty());
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(CBoardTest, ManColoursAndPieces) {
    board->SetStartingPosition();
    EXPECT_EQ(board->Get_ANManColor("d1"), 1);
    EXPECT_EQ(board->Get_IXManColor(60), 2);
    EXPECT_EQ(board->Get_ANManColor("e4"), 0);
    EXPECT_EQ(board->Get_Piece(std::string("e1")), "K");
    EXPECT_EQ(board->Get_Piece(61), "K");
    EXPECT_EQ(board->Get_Piece(61.4), "K");
    EXPECT_EQ(board->Get_Piece(std::string("e4")), "");
    EXPECT_EQ(board->Get_Piece(std::string("e9")), "");
    EXPECT_EQ(board->Get_Piece(0), "");
}

TEST_F(CBoardTest, ImagesSetAndRead) {
    board->Let_BoardImage("RNBQ");
    EXPECT_EQ(board->Get_BoardImage(), "RNBQ" + std::string(60, ' '));
    board->Let_BoardImage(kStart + "xxxxxx");
    EXPECT_EQ(board->Get_BoardImage(), kStart);
    board->ClearBoard();
    EXPECT_EQ(board->Get_BoardImage(), std::string(64, ' '));
    board->SetStartingPosition();
    EXPECT_EQ(board->Get_BoardImage(), kStart);
}

TEST_F(CBoardTest, StartingPositionLeavesTheMiddleRanks) {
    Place("Pe4 nc6");
    board->SetStartingPosition();
    EXPECT_EQ(board->Get_ANMan("e4"), "P");
    EXPECT_EQ(board->Get_ANMan("c6"), "n");
    EXPECT_EQ(board->Get_ANMan("e8"), "k");
}

// Whatever sets the men, the image read next shows them.
TEST_F(CBoardTest, ImageCacheFollowsEverySetter) {
    EXPECT_EQ(board->Get_BoardImage(), std::string(64, ' '));
    board->Let_IXMan(1, "R");
    EXPECT_EQ(board->Get_BoardImage()[0], 'R');
    board->Let_ANMan("h8", "k");
    EXPECT_EQ(board->Get_BoardImage()[63], 'k');
    BoardArray men = board->Get_BoardArray();
    men[29] = 'P';
    board->Let_BoardArray(men);
    EXPECT_EQ(board->Get_BoardImage()[28], 'P');
    board->Get_IXSquare(30)->Let_Man("N");
    EXPECT_EQ(board->Get_BoardImage()[29], 'N');
    board->Let_BoardImage("Q");
    EXPECT_EQ(board->Get_BoardImage(), "Q" + std::string(63, ' '));
    board->ClearBoard();
    EXPECT_EQ(board->Get_BoardImage(), std::string(64, ' '));
}

// The board keeps where the kings stand through every kind of change of its men.
TEST_F(CBoardTest, KingSquaresFollowEveryChange) {
    std::mt19937 rng(20261234);
    static constexpr char kMen[] = "KkQqPpNn ";
    for (int step = 0; step < 4000; ++step) {
        const int32_t square = static_cast<int32_t>(rng() % 64) + 1;
        const char man = kMen[rng() % (sizeof kMen - 1)];
        switch (rng() % 10) {
        case 0: {
            BoardArray men = board->Get_BoardArray();
            men[square] = man;
            board->Let_BoardArray(men);
            break;
        }
        case 1:
            board->Let_BoardImage(rng() % 2 ? kStart : std::string(64, ' '));
            break;
        case 2:
            board->Let_IXMan(square, std::string(1, man));
            break;
        case 3: {
            // A man moved to another square, as a move plays it.
            const int32_t to = static_cast<int32_t>(rng() % 64) + 1;
            board->Let_IXCodes(to, board->Get_BoardArray()[square], square, 32);
            break;
        }
        case 4:
            board->EmptySquare(square, false);
            break;
        default:
            board->Let_IXCode(square, man == ' ' ? 32 : man);
            break;
        }
        const BoardArray men = board->Get_BoardArray();
        for (int32_t color : {1, 2}) {
            const int32_t king = color == 1 ? 'K' : 'k';
            const auto first = std::find(men.begin() + 1, men.end(), king);
            bool single = false;
            ASSERT_EQ(board->KingSquare(color, single),
                      first == men.end() ? 0 : first - men.begin())
                << "step " << step;
            ASSERT_EQ(single, std::count(men.begin() + 1, men.end(), king) == 1) << "step " << step;
        }
        // So are the squares of every man.
        for (int32_t code : {int32_t{'K'}, int32_t{'Q'}, int32_t{'P'}, int32_t{'N'}, int32_t{'k'},
                             int32_t{'q'}, int32_t{'p'}, int32_t{'n'}, int32_t{32}}) {
            uint64_t expected = 0;
            for (int32_t s = 1; s <= 64; ++s)
                if (men[s] == code) expected |= uint64_t{1} << (s - 1);
            ASSERT_EQ(board->Holding(code), expected) << "step " << step << " code " << code;
        }
    }
}

// Men set near another board's (a position a move or more away, or any other) know their
// squares as men sorted afresh do, whether either board knew its squares before.
TEST_F(CBoardTest, MenSetNearAnotherBoardKnowTheirSquares) {
    CBoard near(&tracer);
    std::mt19937 rng(20270101);
    static constexpr char kMen[] = "KkQqRrBbNnPp  ";
    BoardArray men = BStatic::ImageToBoardArray(kStart);
    for (int step = 0; step < 2000; ++step) {
        near.Let_BoardArray(men);
        if (rng() % 4) near.Holding('K'); // the near board knows its squares
        // A few squares changed, or every one.
        const int changes = rng() % 8 == 0 ? 64 : static_cast<int>(rng() % 5);
        for (int c = 0; c < changes; ++c)
            men[rng() % 64 + 1] = kMen[rng() % (sizeof kMen - 1)];
        if (rng() % 3 == 0) board->Holding('K');
        board->Let_BoardArrayNear(men, near);
        ASSERT_EQ(board->Get_BoardArray(), men) << "step " << step;
        for (const char man : std::string_view(kMen, sizeof kMen - 2)) {
            const int32_t code = man;
            uint64_t expected = 0;
            for (int32_t s = 1; s <= 64; ++s)
                if (men[s] == code) expected |= uint64_t{1} << (s - 1);
            ASSERT_EQ(board->Holding(code), expected) << "step " << step << " code " << code;
        }
    }
    near.FreeObjects();
}

// A man moved as a move plays it, with the kings asked for before and after: the kings are
// followed when a side's only king moves, and found again in every other case.
TEST_F(CBoardTest, KingSquaresFollowAMovedKing) {
    struct Case {
        std::string image; // 64 men, a1 first
        int32_t to, toCode, from, fromCode;
    };
    const std::string empty(64, ' ');
    const auto at = [&](std::string image, int32_t square, char man) {
        image[static_cast<size_t>(square - 1)] = man;
        return image;
    };
    const Case cases[] = {
        {at(at(empty, 5, 'K'), 61, 'k'), 13, 'K', 5, ' '},             // the only king steps
        {at(at(empty, 5, 'K'), 13, 'k'), 13, 'K', 5, ' '},             // ... onto the other king
        {at(at(at(empty, 5, 'K'), 7, 'K'), 61, 'k'), 13, 'K', 5, ' '}, // one of two kings
        {at(at(empty, 5, 'K'), 61, 'k'), 13, 'K', 5, 'k'},             // a king left behind
        {at(at(empty, 5, 'K'), 61, 'k'), 62, 'k', 61, ' '},            // the other side's
        {at(at(empty, 5, 'K'), 61, 'k'), 5, 'K', 5, ' '},              // no move at all
    };
    for (const Case& c : cases) {
        board->Let_BoardImage(c.image);
        bool single = false;
        board->KingSquare(1, single);
        board->KingSquare(2, single);
        board->Let_IXCodes(c.to, c.toCode, c.from, c.fromCode);
        const BoardArray men = board->Get_BoardArray();
        for (int32_t color : {1, 2}) {
            const int32_t king = color == 1 ? 'K' : 'k';
            const auto first = std::find(men.begin() + 1, men.end(), king);
            EXPECT_EQ(board->KingSquare(color, single),
                      first == men.end() ? 0 : first - men.begin())
                << c.to << " " << c.from << " " << color;
            EXPECT_EQ(single, std::count(men.begin() + 1, men.end(), king) == 1);
        }
    }
}

// A man moved in one step (MoveMan) leaves the men, the squares of every man and the facts
// as the two codes of Let_IXCodes leave them, with the squares made or let go of, and with the
// board known hidden or asked whether it shows.
TEST_F(CBoardTest, AManMovedInOneStepLeavesWhatTwoCodesLeave) {
    struct Case {
        const char* image;
        int32_t from, to;
    };
    const std::string start = kStart;
    const std::string kings = "    K" + std::string(51, ' ') + "    k   ";
    const std::string rook = "R" + std::string(63, ' ');
    const Case cases[] = {
        {start.c_str(), 13, 29}, // a pawn's double step
        {start.c_str(), 7, 22},  // a knight's jump
        {start.c_str(), 12, 60}, // a pawn takes the king's neighbour
        {kings.c_str(), 5, 13},  // the only king steps
        {kings.c_str(), 5, 61},  // a king takes the other
        {rook.c_str(), 1, 64},   // no king at all
    };
    std::unique_ptr<CBoard> twin = std::make_unique<CBoard>(&tracer);
    for (const Case& c : cases) {
        for (const auto& [made, hidden] : {std::pair{false, false}, std::pair{true, false},
                                           std::pair{false, true}, std::pair{true, true}}) {
            SCOPED_TRACE(std::string(c.image) + " " + std::to_string(c.from) + "-" +
                         std::to_string(c.to) + (made ? " made" : " at rest") +
                         (hidden ? " hidden" : ""));
            for (CBoard* b : {board.get(), twin.get()}) {
                b->Let_BoardImage(c.image);
                bool single = false;
                b->KingSquare(1, single); // the squares of the men known
                if (made)
                    b->Get_IXSquare(1);
                else
                    b->RestSquares();
                b->Facts().Let_KingSafe(1);
            }
            ASSERT_EQ(board->SquaresMade(), made);
            board->MoveMan(c.from, c.to, hidden);
            twin->Let_IXCodes(c.to, twin->ManCodes()[c.from], c.from, 32);
            EXPECT_EQ(board->ManCodes(), twin->ManCodes());
            EXPECT_FALSE(board->Facts().KingSafe(1));
            for (const char code : std::string_view("KQRBNPkqrbnp "))
                EXPECT_EQ(board->Holding(code), twin->Holding(code)) << code;
            EXPECT_EQ(board->Get_BoardImage(), twin->Get_BoardImage());
            EXPECT_EQ(board->Get_IXSquare(c.to)->Get_Man(), twin->Get_IXSquare(c.to)->Get_Man());
            EXPECT_EQ(board->Get_IXSquare(c.from)->Get_Man(), " ");
        }
    }
    twin->FreeObjects();
}

// A stored position taken in place leaves what the editor's general steps leave: nothing
// where the board holds it already (element 0 too), else Let_BoardArray of its entries (the
// set counted, the facts dropped only where a man changes), the store's entries made nowhere
// on the way.
TEST_F(CBoardTest, StoredMenTakenInPlaceLeaveWhatTheGeneralStepsLeave) {
    struct Case {
        const char* name;
        int32_t moves; // moves kept as moves on the start (two: a chain)
        bool zero;     // element 0 of the store differs from the board's
    };
    const Case cases[] = {
        {"held", 0, false},
        {"element 0 only", 0, true},
        {"one move", 1, false},
        {"two moves", 2, false},
    };
    std::unique_ptr<CBoard> twin = std::make_unique<CBoard>(&tracer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardArray men = BStatic::ImageToBoardArray(kStart);
        men[0] = c.zero ? 7 : 0;
        BoardStore start, out, back;
        start.assign(men);
        out.assign_moved(start, 7, 22); // Ng1-f3
        back.assign_moved(out, 63, 46); // Ng8-f6
        const BoardStore& store = c.moves == 0 ? start : c.moves == 1 ? out : back;
        for (CBoard* b : {board.get(), twin.get()}) {
            b->Let_BoardImage(kStart);
            b->RestSquares();
            ASSERT_FALSE(b->SquaresMade());
        }
        const uint64_t sets = board->ArraySets(), version = board->Facts().Version();
        ASSERT_TRUE(board->ShowStoredMen(store));
        const BoardArray target = store.get();
        if (!std::ranges::equal(twin->ManCodes(), target)) twin->Let_BoardArray(target);
        EXPECT_EQ(board->ManCodes(), twin->ManCodes());
        EXPECT_EQ(board->ArraySets() - sets, twin->ArraySets() - sets);
        EXPECT_EQ(board->Facts().Version() - version, twin->Facts().Version() - version);
        EXPECT_EQ(board->Get_BoardImage(), twin->Get_BoardImage());
    }
    EXPECT_EQ(board->ArraySets(), twin->ArraySets());
    twin->FreeObjects();
}

// Where the squares are made or keep man objects, the board traces or the array is not a
// whole board, nothing is taken: the caller takes the general steps.
TEST_F(CBoardTest, StoredMenAreNotTakenInPlaceWhereTheGeneralStepsDoMore) {
    BoardStore whole, part;
    whole.assign(BStatic::ImageToBoardArray(kStart));
    part.assign(BoardArray(40, ' '));
    for (const char* why : {"squares made", "man objects kept", "traced", "short"}) {
        SCOPED_TRACE(why);
        board->ClearBoard();
        if (std::string_view(why) == "man objects kept") {
            board->Let_ANMan("g1", "N");
            board->Get_IXSquare(7)->ExecuteMove(*board->Get_IXSquare(22));
            ASSERT_NE(board->Get_IXSquare(7)->Get_ManObject(), nullptr);
        }
        board->RestSquares();
        if (std::string_view(why) == "squares made") board->Get_IXSquare(1);
        if (std::string_view(why) == "traced") {
            tracer.Let_TraceName("storedtrace");
            tracer.TraceOn = true;
            tracer.TraceLevel = 1;
        }
        const uint64_t sets = board->ArraySets(), version = board->Facts().Version();
        const BoardArray before(board->ManCodes().begin(), board->ManCodes().end());
        EXPECT_FALSE(board->ShowStoredMen(std::string_view(why) == "short" ? part : whole));
        tracer.TraceOn = false;
        EXPECT_EQ(board->ArraySets(), sets);
        EXPECT_EQ(board->Facts().Version(), version);
        EXPECT_TRUE(std::ranges::equal(board->ManCodes(), before));
    }
    tracer.reset_trace();
}

TEST_F(CBoardTest, BoardArraysAreCopies) {
    board->SetStartingPosition();
    BoardArray saved = board->Get_BoardArray();
    board->Let_ANMan("e2", "");
    board->Let_ANMan("e4", "P");
    EXPECT_EQ(saved[13], 'P');
    EXPECT_EQ(saved[29], 32);
    board->Let_BoardArray(saved);
    EXPECT_EQ(board->Get_BoardImage(), kStart);
    EXPECT_EQ(board->Get_IXSquare(13)->Get_Man(), "P");
    EXPECT_EQ(board->Get_IXSquare(29)->Get_Man(), " ");
}

TEST_F(CBoardTest, ShortBoardArrayIsReportedAfterSettingWhatItHas) {
    BoardArray men(11, 'Q');
    board->Let_BoardArray(men);
    ASSERT_EQ(abends.Calls.size(), 1u);
    EXPECT_EQ(abends.Calls[0], "CBoard.Let_BoardArray 9");
    EXPECT_EQ(board->Get_BoardImage(), std::string(10, 'Q') + std::string(54, ' '));
}

TEST_F(CBoardTest, CapturedMen) {
    board->SetStartingPosition();
    EXPECT_EQ(board->Get_CapturedManString(1), "");
    EXPECT_EQ(board->Get_CapturedManString(2), "");
    board->Let_ANMan("b1", "");
    board->Let_ANMan("a2", "");
    board->Let_ANMan("h2", "");
    EXPECT_EQ(board->Get_CapturedManString(1), "NPP");
    board->Let_ANMan("d8", "");
    EXPECT_EQ(board->Get_CapturedManString(2), "q");
    EXPECT_EQ(board->Get_CapturedManString(0), "");
    EXPECT_EQ(board->Get_CapturedManString(3), "");

    // A pawn promoted to a second queen: the pawn is missing, the queen matches nothing.
    board->SetStartingPosition();
    board->Let_ANMan("a2", "");
    board->Let_ANMan("e4", "Q");
    EXPECT_EQ(board->Get_CapturedManString(1), "P");
}

TEST_F(CBoardTest, NormalSquareColours) {
    struct Case {
        const char* name;
        int32_t color;
    } cases[] = {{"a1", 12632256}, {"a2", 16777215}, {"h1", 16777215}, {"h8", 12632256},
                 {"E4", 16777215}, {"d4", 12632256}, {"i1", 0},        {"z5", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(board->norm_square_color(c.name), c.color) << c.name;
}

TEST_F(CBoardTest, StateTexts) {
    struct Case {
        int32_t state;
        const char* text;
    } cases[] = {
        {0, "Valid position"},        {1, "No white king"},        {2, "No black king"},
        {3, "Too many kings"},        {4, "Too many white pawns"}, {5, "Too many black pawns"},
        {6, "Too many white men"},    {7, "Too many black men"},   {8, "Pawn(s) on 1st rank"},
        {9, "White is checkmated"},   {10, "Black is checkmated"}, {11, "White is stalemated."},
        {12, "Black is stalemated."}, {13, "(Unknown)"},           {-1, "(Unknown)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board->WhyInvalid(c.state), c.text);
}

TEST_F(CBoardTest, MoveQualifierPrefersFileThenRankThenSquare) {
    struct Case {
        const char *from, *others, *qualifier;
    } cases[] = {
        {"b1", "f3", "b"}, {"b1", "b3", "1"},    {"b1", "b3d1", "b1"}, {"b1", "B3", "1"},
        {"G1", "e2", "g"}, {"b1", "", "b"},      {"d4", "d2f4", "d4"}, {"a1", "a5", "1"},
        {"a1", "h1", "a"}, {"a1", "a3c1", "a1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board->MoveQualifier(c.from, "d2", c.others), c.qualifier)
            << c.from << " " << c.others;
}

TEST_F(CBoardTest, ManObjectsAndRelease) {
    struct Case {
        ichessman* man;
        const char* module;
    } cases[] = {{board->Get_King(), "cking"},     {board->Get_Queen(), "cqueen"},
                 {board->Get_Rook(), "crook"},     {board->Get_Bishop(), "cbishop"},
                 {board->Get_Knight(), "cknight"}, {board->Get_Pawn(), "cpawn"}};
    for (const Case& c : cases) {
        ASSERT_NE(c.man, nullptr);
        EXPECT_EQ(c.man->Module(), c.module);
    }
    board->SetStartingPosition();
    board->FreeObjects();
    EXPECT_EQ(board->Get_IXSquare(1), nullptr);
    EXPECT_EQ(board->Get_King(), nullptr);
    // The man codes still answer.
    EXPECT_EQ(board->Get_ANMan("e1"), "K");
    board->Let_ANMan("e4", "P");
    EXPECT_EQ(board->Get_BoardImage()[28], 'P');
    board->FreeObjects();
}

// ---- bound boards: repaints, highlight, lock, chess font ----

TEST_F(BoundBoardTest, CurrentLineRepaintsItsLabels) {
    board->SetStartingPosition();
    EXPECT_EQ(Label("e1").Caption, "k");
    EXPECT_EQ(Label("e8").Caption, "l");
    board->Let_ANMan("e4", "P");
    EXPECT_EQ(Label("e4").Caption, "p");
    board->Let_ANMan("e4", "");
    EXPECT_EQ(Label("e4").Caption, "");
}

TEST_F(BoundBoardTest, NoRepaintWhileLoadingOrOffTheCurrentLine) {
    struct Case {
        bool loading, current;
    } cases[] = {{true, true}, {false, false}, {true, false}};
    for (const Case& c : cases) {
        game->PGNLoading = c.loading;
        line.IsCurrent = c.current;
        int writes = Label("e4").CaptionWrites;
        board->Let_ANMan("e4", "P");
        BoardArray men = board->Get_BoardArray();
        men[BStatic::ANSquareIndex("d4")] = 'q';
        board->Let_BoardArray(men);
        EXPECT_EQ(board->Get_ANMan("e4"), "P");
        EXPECT_EQ(board->Get_ANMan("d4"), "q");
        EXPECT_EQ(Label("e4").CaptionWrites, writes);
        EXPECT_EQ(Label("d4").Caption, "");
        board->ClearBoard();
    }
}

// A board that shows its line takes no stored position in place, its squares made or not: it
// paints what it is set to. Under a load it takes it once its squares are let go of.
TEST_F(BoundBoardTest, StoredMenAreNotTakenInPlaceByABoardThatShows) {
    BoardStore whole;
    whole.assign(BStatic::ImageToBoardArray(kStart));
    line.IsCurrent = true;
    // Eight boards that keep their squares after this one make it let go of its own.
    std::vector<std::unique_ptr<CBoard>> others;
    board->KeepSquaresInTurn();
    for (int i = 0; i < 8; ++i) {
        others.push_back(std::make_unique<CBoard>(&tracer));
        ASSERT_NE(others.back()->SquareAt(1), nullptr);
        others.back()->KeepSquaresInTurn();
    }
    ASSERT_FALSE(board->SquaresMade());
    for (const bool loading : {false, true}) {
        game->PGNLoading = loading;
        const uint64_t sets = board->ArraySets();
        EXPECT_EQ(board->ShowStoredMen(whole), loading);
        EXPECT_EQ(board->ArraySets(), sets + (loading ? 1 : 0));
        EXPECT_EQ(Label("e1").Caption, "");
    }
    EXPECT_EQ(board->Get_BoardImage(), kStart);
    for (auto& other : others)
        other->FreeObjects();
}

TEST_F(BoundBoardTest, ScratchBoardPaintsNothing) {
    CBoard scratch(&tracer);
    scratch.SetStartingPosition();
    scratch.Let_ANMan("e4", "P");
    for (int32_t i = 1; i <= 64; ++i)
        EXPECT_EQ(tbl.Board.Labels[i].CaptionWrites, 0);
    scratch.FreeObjects();
}

TEST_F(BoundBoardTest, BindingPaintsBackColoursAndEmptiesSquares) {
    EXPECT_TRUE(board->Get_ControlsBound());
    EXPECT_EQ(Label("a1").BackColor, kDarkSquareColor);
    EXPECT_EQ(Label("h1").BackColor, kLightSquareColor);
    EXPECT_EQ(Sq("e4").Get_SquareControl(), &Label("e4"));
}

TEST_F(BoundBoardTest, HighlightOfAMove) {
    board->HighlightMoveSquares("e2", "e4");
    for (int32_t i = 1; i <= 64; ++i) {
        bool lit = i == 13 || i == 29;
        EXPECT_EQ(board->Get_IXSquare(i)->Get_HighlightSquare(), lit) << i;
        EXPECT_EQ(tbl.Board.Labels[i].BackColor,
                  lit ? tbl.Board.HighlightColor : board->Get_IXSquare(i)->Get_SquareColor());
    }
    // Reset only clears the flags: the labels keep the old highlight until the next repaint.
    board->ResetHighlight();
    EXPECT_FALSE(Sq("e2").Get_HighlightSquare());
    EXPECT_EQ(Label("e2").BackColor, tbl.Board.HighlightColor);
    board->HighlightMoveSquares("", "");
    EXPECT_EQ(Label("e2").BackColor, kLightSquareColor);
    EXPECT_EQ(Label("e4").BackColor, kLightSquareColor);
    // Repainting a colour a label already shows writes nothing.
    int writes = Label("a1").BackColorWrites;
    board->HighlightMoveSquares("", "");
    EXPECT_EQ(Label("a1").BackColorWrites, writes);
}

TEST_F(BoundBoardTest, HighlightOfNoSquareIsReportedWithoutRepaint) {
    board->HighlightMoveSquares("e2", "e4");
    board->HighlightMoveSquares("e2", "x9");
    ASSERT_EQ(abends.Calls.size(), 1u);
    EXPECT_EQ(abends.Calls[0].rfind("CBoard.HighlightMoveSquares", 0), 0u);
    EXPECT_TRUE(Sq("e2").Get_HighlightSquare());
    EXPECT_FALSE(Sq("e4").Get_HighlightSquare());
    EXPECT_EQ(Label("e4").BackColor, tbl.Board.HighlightColor);
}

// A board a game keeps for its next line answers as a new one, whatever it was used for.
TEST_F(BoundBoardTest, RecycledBoardIsAsNew) {
    board->SetStartingPosition();
    board->HighlightMoveSquares("e2", "e4");
    EXPECT_EQ(Judge("e2", "e4"), (std::pair<std::string, int32_t>("e4", mtStandard)));
    Sq("g1").Get_EligibleSquares();
    board->Let_FastLoad(true);
    board->Let_AbstractionType(atCyber + 1);
    board->Get_BoardImage();
    ASSERT_TRUE(board->Recycle());
    CBoard fresh(&tracer);
    EXPECT_EQ(board->Get_BoardImage(), fresh.Get_BoardImage());
    EXPECT_EQ(board->Get_BoardArray(), fresh.Get_BoardArray());
    EXPECT_EQ(board->Get_FastLoad(), fresh.Get_FastLoad());
    EXPECT_EQ(board->Get_Locked(), fresh.Get_Locked());
    EXPECT_EQ(board->Get_AbstractionType(), fresh.Get_AbstractionType());
    EXPECT_EQ(board->Get_ControlsBound(), fresh.Get_ControlsBound());
    EXPECT_EQ(board->Get_Gameline(), nullptr);
    EXPECT_EQ(board->Get_Game(), nullptr);
    for (int32_t i = 1; i <= 64; ++i) {
        csquare* a = board->Get_IXSquare(i);
        csquare* b = fresh.Get_IXSquare(i);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Get_Board(), board.get());
        EXPECT_EQ(a->Get_SquareIndex(), b->Get_SquareIndex());
        EXPECT_EQ(a->Get_ANSquare(), b->Get_ANSquare());
        EXPECT_EQ(a->Get_Module(), b->Get_Module());
        EXPECT_EQ(a->Get_SquareColor(), b->Get_SquareColor());
        EXPECT_EQ(a->Get_Man(), b->Get_Man());
        EXPECT_EQ(a->Get_AscMan(), b->Get_AscMan());
        EXPECT_EQ(a->Get_HighlightSquare(), b->Get_HighlightSquare());
        EXPECT_EQ(a->Get_ShortMove(), b->Get_ShortMove());
        EXPECT_EQ(a->Get_MoveType(), b->Get_MoveType());
        EXPECT_EQ(a->Get_SquareControl(), nullptr);
        EXPECT_EQ(a->Get_ManObject(), nullptr);
    }
    const std::pair<ichessman*, ichessman*> men[] = {
        {board->Get_King(), fresh.Get_King()},     {board->Get_Queen(), fresh.Get_Queen()},
        {board->Get_Rook(), fresh.Get_Rook()},     {board->Get_Bishop(), fresh.Get_Bishop()},
        {board->Get_Knight(), fresh.Get_Knight()}, {board->Get_Pawn(), fresh.Get_Pawn()}};
    for (const auto& [a, b] : men) {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->ShortMove(), b->ShortMove());
        EXPECT_EQ(a->MoveType(), b->MoveType());
    }
    // Made new for a line, it is set up for it as Setup does, and plays as a new board does.
    board->SetStartingPosition();
    ASSERT_TRUE(board->Recycle(&line));
    EXPECT_EQ(board->Get_Gameline(), &line);
    EXPECT_EQ(board->Get_Game(), game);
    EXPECT_EQ(board->Get_BoardImage(), std::string(64, ' '));
    board->InitControls();
    board->SetStartingPosition();
    EXPECT_EQ(Label("e1").Caption, "k");
    board->Let_ANMan("e4", "P");
    EXPECT_EQ(Label("e4").Caption, "p");
    EXPECT_EQ(Judge("g1", "f3"), (std::pair<std::string, int32_t>("Nf3", mtStandard)));
    EXPECT_EQ(Sq("e4").Get_SquareControl(), &Label("e4"));
    // A released board is not taken back.
    board->FreeObjects();
    EXPECT_FALSE(board->Recycle());
    fresh.FreeObjects();
}

TEST_F(BoundBoardTest, LockReachesTheTable) {
    board->Let_Locked(true);
    EXPECT_TRUE(board->Get_Locked());
    EXPECT_TRUE(tbl.Board.LineLocked);
    board->Let_Locked(false);
    EXPECT_FALSE(tbl.Board.LineLocked);

    CBoard unbound(&tracer);
    unbound.Let_Locked(true);
    EXPECT_TRUE(unbound.Get_Locked());
    EXPECT_EQ(abends.Calls.size(), 1u);
    unbound.FreeObjects();
}

TEST_F(BoundBoardTest, ChessFontChangeRepaintsEvenWhileLoading) {
    board->SetStartingPosition();
    Label("e1").Caption = "?";
    game->PGNLoading = true;
    board->ChessFontChanged();
    EXPECT_EQ(Label("e1").Caption, "k");
    EXPECT_EQ(Label("e4").Caption, "");

    CBoard unbound(&tracer);
    unbound.ChessFontChanged();
    EXPECT_TRUE(abends.Calls.empty());
    unbound.FreeObjects();
}

TEST_F(BoundBoardTest, AbstractionTypeAndFastLoadAreStored) {
    EXPECT_EQ(board->Get_AbstractionType(), atCyber);
    board->Let_AbstractionType(atVisual);
    EXPECT_EQ(board->Get_AbstractionType(), atVisual);
    EXPECT_FALSE(board->Get_FastLoad());
    board->Let_FastLoad(true);
    EXPECT_TRUE(board->Get_FastLoad());
    EXPECT_EQ(board->Get_Gameline(), &line);
}

// ---- position state and king status, from the position object ----

TEST_F(BoundBoardTest, PositionStates) {
    struct Case {
        const char* men;
        int32_t toMove;
        int32_t state;
    } cases[] = {
        {"", 1, psNoWhiteKing},
        {"ke8", 1, psNoWhiteKing},
        {"Ke1", 1, psNoBlackKing},
        {"Ke1 Kd1 ke8", 1, psTooManyKings},
        {"Ke1 ke8 Pa2 Pb2 Pc2 Pd2 Pe2 Pf2 Pg2 Ph2 Pa3", 1, psTooManyWhitePawns},
        {"Ke1 ke8 pa7 pb7 pc7 pd7 pe7 pf7 pg7 ph7 pa6", 1, psTooManyBlackPawns},
        {"Ke1 ke8 Pe4", 1, psValid},
        {"Ke1 ke8 Pa8", 1, psPawnOnX1},
        {"Ke1 ke8 pa1", 2, psPawnOnX1},
        {"Kh1 kf2 qg2", 1, psWhiteMate},
        {"Kh1 kf3 qg2", 2, psWhiteMate},
        {"ka8 Kb6 Qb7", 1, psBlackMate},
        {"ka8 Kb6 Qc7", 2, psBlackStalemate},
        {"Ka1 kc2 qb3", 1, psWhiteStalemate},
    };
    for (const Case& c : cases) {
        board->ClearBoard();
        Place(c.men);
        line.FirstMoveColor = c.toMove;
        EXPECT_EQ(board->Get_PositionState(), c.state) << c.men;
        EXPECT_EQ(board->WhyInvalid(board->Get_PositionState()), board->WhyInvalid(c.state));
    }
}

TEST_F(BoundBoardTest, KingStatusOnKnownPositions) {
    struct Case {
        const char* men;
        int32_t king, mover, status;
    } cases[] = {
        {"Ke1 ke8 re5", 1, 2, ksCheck},
        {"Ke1 ke8 re5 Pe2", 1, 2, ksSafe},
        {"Kh1 kf3 qg2", 1, 2, ksMate},
        {"Kg1 Pf2 Pg2 Ph2 ke8 ra1", 1, 2, ksMate},
        {"Kg1 Pf2 Pg2 Ph2 ke8 ra1 Be2", 1, 2, ksCheck},
        {"Ka1 kc2 qb3", 1, 2, ksDraw},
        {"Ka1 kc2 qb3", 1, 1, ksSafe},
        {"Ke1 ke8 nd3", 1, 2, ksCheck},
        {"Ke1 ke8 pd2", 1, 2, ksCheck},
        {"Ke1 ke8 Qe7", 2, 1, ksCheck},
        {"Ke6 ke8 Qe7", 2, 1, ksMate},
    };
    for (const Case& c : cases) {
        board->ClearBoard();
        Place(c.men);
        std::string before = board->Get_BoardImage();
        int writes = Label("e4").CaptionWrites + Label("e7").CaptionWrites;
        EXPECT_EQ(board->Get_KingStatus(c.king, c.mover), c.status) << c.men;
        // The men stand as before and no trial position was shown.
        EXPECT_EQ(board->Get_BoardImage(), before);
        EXPECT_EQ(Label("e4").CaptionWrites + Label("e7").CaptionWrites, writes);
    }
    board->Let_FastLoad(true);
    EXPECT_EQ(board->Get_KingStatus(1, 2), ksSafe); // mated, but not looked at
}

} // namespace
} // namespace chess::testing

namespace chess::testing {
namespace {

TEST_F(BoardTest, PositionStateOfAnUnboundBoardIsReported) {
    Place("Ke1");
    EXPECT_EQ(board->Get_PositionState(), psValid);
    ASSERT_EQ(abends.Calls.size(), 1u);
    EXPECT_EQ(abends.Calls[0], "CBoard.Get_PositionState 91");
}

// Trace lines carry each object's name: the board, the square with its number, the man.
TEST_F(BoardTest, TraceLinesNameTheObjects) {
    tracer.Let_TraceName("chesstrace");
    tracer.Let_TraceFiles(2);
    tracer.Let_TraceSizeKB(64);
    tracer.TraceOn = true;
    tracer.TraceLevel = 1;
    board->Let_IXMan(29, "Q");
    board->Get_IXSquare(29)->Get_EligibleSquares();
    board->Get_ANMan("e4");
    tracer.TraceOn = false;
    std::ifstream in(tracer.trace_file_path(1));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("CBoard.Let_IXMan[29][Q]"), std::string::npos) << text;
    EXPECT_NE(text.find("csquare(29).Get_EligibleSquares"), std::string::npos);
    EXPECT_NE(text.find("cqueen.Get_EligibleSquares exits"), std::string::npos);
    EXPECT_NE(text.find("BStatic.ANSquareIndex"), std::string::npos);
    tracer.reset_trace();
}

// A board its thread destroys after the thread's own objects (held by a thread_local made
// before the board first lets go of its squares) frees its squares without the spare blocks.
TEST(CBoardSquares, ABoardOutlivingItsThreadsSpareBlocksFreesItsOwnSquares) {
    std::thread([] {
        thread_local std::unique_ptr<CBoard> held;
        held = std::make_unique<CBoard>();
        ASSERT_NE(held->SquareAt(1), nullptr);
        held->Recycle(); // the spare blocks are made here, after the holder
        EXPECT_NE(held->SquareAt(64), nullptr);
    }).join();
}

// The eight boards that kept their squares last keep them; the one pushed out lets go. A board
// that keeps again moves to the front without pushing one out, and a board gone is forgotten.
TEST(CBoardSquares, BoardsKeepTheirSquaresInTurn) {
    std::vector<std::unique_ptr<CBoard>> boards;
    const auto keep = [](CBoard& b) {
        ASSERT_NE(b.SquareAt(1), nullptr);
        b.KeepSquaresInTurn();
    };
    const auto made = [&] {
        std::string text;
        for (const auto& b : boards)
            text += b->SquaresMade() ? '+' : '-';
        return text;
    };
    for (int i = 0; i < 9; ++i) {
        boards.push_back(std::make_unique<CBoard>());
        keep(*boards.back());
    }
    EXPECT_EQ(made(), "-++++++++");
    keep(*boards[1]);
    EXPECT_EQ(made(), "-++++++++");
    boards.push_back(std::make_unique<CBoard>());
    keep(*boards.back());
    EXPECT_EQ(made(), "-+-+++++++");
    keep(*boards[0]);
    EXPECT_EQ(made(), "++--++++++");
    {
        CBoard gone;
        keep(gone);
        EXPECT_EQ(made(), "++---+++++");
    }
    for (int i = 5; i < 10; ++i)
        keep(*boards[i]);
    keep(*boards[2]);
    EXPECT_EQ(made(), "+-+--+++++");
    keep(*boards[3]);
    EXPECT_EQ(made(), "--++-+++++");
}

} // namespace
} // namespace chess::testing
