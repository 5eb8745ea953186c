// The game line: keys, castling state and start captures, comments, the first-row relabel,
// the new-game steps, the records its moves hand over, null moves and men set by hand.
#include "game_fixture.h"

#include <array>
#include <fstream>
#include <functional>
#include <iterator>

namespace chess::gametest {
namespace {

class LineTest : public GameTest {
protected:
    void SetUp() override {
        Bind();
        game->SetStartingPosition();
    }
    // The record in a cell of the main line.
    std::shared_ptr<CMoveDetail> At(int32_t r, int32_t c) { return List(Main()).Rows[r][c].Md; }
    // The main line of a cleared game at the standard start, in play mode.
    cgameline& StartPlaying() {
        game->ClearGame();
        game->SetStartingPosition();
        game->Let_GameMode(pqxgmPlay);
        return *Main();
    }
};

// A named change made to a line between two steps of a test.
struct LineStep {
    const char* name;
    std::function<void(cgameline&)> step;
};

TEST_F(LineTest, KeysAreTrimmedAndUpperCased) {
    auto line = game->CreateGameLine("  main ");
    EXPECT_EQ(line->Get_GamelineKey(), "MAIN");
    EXPECT_TRUE(line->Get_IsMain());
    line->Let_GamelineKey("0042");
    EXPECT_FALSE(line->Get_IsMain());
    EXPECT_EQ(line->Get_Module(), "cgameline");
}

TEST_F(LineTest, CastlingTextAndRightsMoveInStep) {
    struct {
        const char* Set;
        const char* Strike;
        const char* After;
    } rows[] = {
        {"", "K", "-"},       {"qK", "x", "Kq"},    {"-", "q", "-"},
        {"KQkq", "Q", "Kkq"}, {"KQkq", "k", "KQq"},
    };
    for (auto& r : rows) {
        Main()->Let_CastlingFlags(r.Set);
        EXPECT_EQ(Main()->Get_CastlingFlags(), r.Set);
        Main()->StrikeCastlingFlag(r.Strike);
        EXPECT_EQ(Main()->Get_CastlingFlags(), r.After) << r.Set << " " << r.Strike;
    }
    Main()->Let_CastlingFlags("");
    for (char c : std::string("KQkq"))
        EXPECT_FALSE(Main()->Get_CastlingRight(c));
}

TEST_F(LineTest, StartCapturesTheFirstReadAndKeepsIt) {
    auto line = game->CreateGameLine("0001");
    EXPECT_EQ(line->Get_StartingFlags(), "KQkq");
    line->Let_CastlingFlags("k");
    EXPECT_EQ(line->Get_StartingFlags(), "KQkq");
    line->Let_EPSquare("e3");
    EXPECT_EQ(line->Get_StartingEP(), "e3");
    line->Let_EPSquare("");
    EXPECT_EQ(line->Get_EPSquare(), "-");
    EXPECT_EQ(line->Get_StartingEP(), "e3");
    line->Let_Comment("  word  ");
    EXPECT_EQ(line->Get_Comment(), "word");
    line->Let_PGNBuffer(" text ");
    EXPECT_EQ(line->Get_PGNBuffer(), "text");
}

TEST_F(LineTest, ATakenCommentIsStoredAsAGivenOne) {
    auto given = game->CreateGameLine("0001");
    auto taken = game->CreateGameLine("0002");
    for (const std::string text : {"  word  ", "", "   ", "a  b", "\r\n{x}\t", "x"}) {
        given->Let_Comment(text);
        taken->Let_Comment("old");
        taken->TakeComment(std::string(text));
        EXPECT_EQ(taken->Get_Comment(), given->Get_Comment()) << '"' << text << '"';
    }
}

TEST_F(LineTest, TheFirstRowIsRelabelledOnTheMainLineOnly) {
    Main()->Let_FirstMoveNumber(12);
    EXPECT_EQ(List(Main()).Rows[1][0].Txt, "12.");
    auto v = game->CreateGameLine("0001");
    List(v).InitFirstRow();
    v->Let_FirstMoveNumber(12);
    EXPECT_EQ(v->Get_FirstMoveNumber(), 12);
    EXPECT_EQ(List(v).Rows[1][0].Txt, "1.");
    EXPECT_EQ(v->Get_BackLine(), nullptr);
    v->Let_BackLine(Main());
    EXPECT_EQ(v->Get_BackLine(), Main());
}

TEST_F(LineTest, NewGameInBoardOnlyModeIsTheStandardStartInPlay) {
    Main()->NewGame();
    EXPECT_EQ(control.Dialog.Shown, 0);
    EXPECT_EQ(Main()->Get_BoardImage(), kStartImage);
    EXPECT_EQ(game->Get_GameMode(), pqxgmPlay);
    EXPECT_EQ(tables->Log.back(), "LineUnlocked");
}

TEST_F(LineTest, AMoveHandsOverItsRecord) {
    game->Let_GameMode(pqxgmPlay);
    ASSERT_EQ(Main()->MovePiece("e2", "e4", "", "note", "!", 2), 0);
    auto md = At(1, 1);
    EXPECT_EQ(md->Get_MoveColor(), 1);
    EXPECT_EQ(md->Get_PGNMove(), "e4");
    EXPECT_EQ(md->Get_CastlingFlags(mdbaBefore), "KQkq");
    EXPECT_EQ(md->Get_CastlingFlags(mdbaAfter), "KQkq");
    EXPECT_EQ(md->Get_EPSquare(mdbaBefore), "-");
    EXPECT_EQ(md->Get_EPSquare(mdbaAfter), "e3");
    EXPECT_EQ(md->Get_Comment(), "note");
    EXPECT_EQ(md->Get_Opinion(), "!");
    EXPECT_EQ(md->Get_KingStatus(), ksSafe); // the executor's, not the one given
    EXPECT_EQ(md->Get_MoveSquare(mdbaBefore), "e2");
    // An illegal move records nothing.
    EXPECT_EQ(Main()->MovePiece("e7", "e4", "", "", "", 0), 1);
    EXPECT_EQ(List(Main()).LastColor, 1);
    // The other side's turn: the list refuses, the board goes back.
    EXPECT_EQ(Main()->MovePiece("d2", "d4", "", "", "", 0), 1);
    EXPECT_EQ(prompts.Messages.back().Prompt, "Black to move.");
    EXPECT_EQ(Main()->Get_Man(std::string("d2")), "P");
}

// The record holds the boards before and after the move, traced or not; with tracing on
// the board reads show in the trace.
TEST_F(LineTest, AMoveRecordsBothBoardsTracedOrNot) {
    game->Let_GameMode(pqxgmPlay);
    ASSERT_EQ(Main()->MovePiece("e2", "e4", "", "", "", 0), 0);
    tracer.Let_TraceName("linetrace");
    tracer.Let_TraceFiles(2);
    tracer.Let_TraceSizeKB(256);
    tracer.TraceOn = true;
    tracer.TraceLevel = 1;
    ASSERT_EQ(Main()->MovePiece("e7", "e5", "", "", "", 0), 0);
    tracer.TraceOn = false;
    std::ifstream in(tracer.trace_file_path(1));
    std::string text((std::istreambuf_iterator<char>(in)), {});
    tracer.reset_trace();
    size_t reads = 0;
    for (size_t at = text.find("CBoard.Get_BoardArray exits"); at != std::string::npos;
         at = text.find("CBoard.Get_BoardArray exits", at + 1))
        ++reads;
    EXPECT_EQ(reads, 3u) << text; // before, after, and the executor's own
    EXPECT_NE(text.find("cgameline.MovePiece[e7][e5][][0]"), std::string::npos) << text;
    const std::string start = kStartImage;
    std::string afterE4 = start, afterE5;
    std::swap(afterE4[12], afterE4[28]);
    afterE5 = afterE4;
    std::swap(afterE5[52], afterE5[36]);
    EXPECT_EQ(At(1, 1)->Get_BeforeImage(), start);
    EXPECT_EQ(At(1, 1)->Get_AfterImage(), afterE4);
    EXPECT_EQ(At(1, 2)->Get_BeforeImage(), afterE4);
    EXPECT_EQ(At(1, 2)->Get_AfterImage(), afterE5);
    EXPECT_EQ(At(1, 2)->Get_BeforeBoard().size(), kBoardArraySize);
}

// The list may set the line's castling text while it places a record (the editor's list
// does as it selects cells): the line is left the text the move left.
TEST_F(LineTest, AMoveLeavesItsCastlingTextWhateverTheListSetsMeanwhile) {
    const LineStep cases[] = {
        {"nothing", [](cgameline&) {}},
        {"set", [](cgameline& l) { l.Let_CastlingFlags("q"); }},
        {"set twice",
         [](cgameline& l) {
             l.Let_CastlingFlags("k");
             l.Let_CastlingFlags("Kq");
         }},
        {"struck", [](cgameline& l) { l.StrikeCastlingFlag("k"); }},
        {"set back",
         [](cgameline& l) {
             l.Let_CastlingFlags("");
             l.Let_CastlingFlags("kq");
         }},
    };
    for (const LineStep& m : cases) {
        game->ClearGame();
        game->SetStartingPosition();
        game->Let_GameMode(pqxgmPlay);
        ASSERT_EQ(Main()->MovePiece("e2", "e4", "", "", "", 0), 0);
        ASSERT_EQ(Main()->MovePiece("e7", "e5", "", "", "", 0), 0);
        cgameline& line = *Main();
        List(Main()).OnAdd = [&] { m.step(line); };
        ASSERT_EQ(Main()->MovePiece("e1", "e2", "", "", "", 0), 0) << m.name;
        List(Main()).OnAdd = nullptr;
        EXPECT_EQ(Main()->Get_CastlingFlags(), "kq") << m.name;
    }
}

// A found move's record takes the board, e.p. square and rights the line holds as it is
// played, whatever changed them since the found move before it.
TEST_F(LineTest, AFoundMoveRecordsWhatTheLineHoldsBeforeIt) {
    const LineStep cases[] = {
        {"nothing", [](cgameline&) {}},
        {"a man put by hand", [](cgameline& l) { l.PlacePiece("N", "c3"); }},
        {"a man taken and put back",
         [](cgameline& l) {
             l.RemovePiece("a2");
             l.PlacePiece("P", "a2");
         }},
        {"the board set", [](cgameline& l) { l.Let_BoardArray(l.Board()->Get_BoardArray()); }},
        {"the board of another position",
         [](cgameline& l) {
             BoardArray men = l.Board()->Get_BoardArray();
             men[16] = BStatic::EmptySquareCode; // h2
             l.Let_BoardArray(men);
         }},
        {"rights set", [](cgameline& l) { l.Let_CastlingFlags("Kq"); }},
        {"a right struck", [](cgameline& l) { l.StrikeCastlingFlag("Q"); }},
        {"e.p. square set", [](cgameline& l) { l.Let_EPSquare("d3"); }},
        {"e.p. square cleared", [](cgameline& l) { l.Let_EPSquare(""); }},
    };
    for (const LineStep& b : cases) {
        SCOPED_TRACE(b.name);
        cgameline& line = StartPlaying();
        ASSERT_EQ(line.MoveFoundPiece(13, 29, true, nullptr), 0); // e2-e4
        const std::string afterE4 = line.Get_BoardImage();
        b.step(line);
        const std::string image = line.Get_BoardImage(), ep = line.Get_EPSquare(),
                          flags = line.Get_CastlingFlags();
        ASSERT_EQ(line.MoveFoundPiece(53, 37, true, nullptr), 0); // e7-e5
        auto first = At(1, 1), second = At(1, 2);
        EXPECT_EQ(first->Get_AfterImage(), afterE4);
        EXPECT_EQ(first->Get_EPSquare(mdbaAfter), "e3");
        EXPECT_EQ(first->Get_CastlingFlags(mdbaAfter), "KQkq");
        EXPECT_EQ(second->Get_BeforeImage(), image);
        EXPECT_EQ(second->Get_EPSquare(mdbaBefore), ep);
        EXPECT_EQ(second->Get_CastlingFlags(mdbaBefore), flags);
        EXPECT_EQ(second->Get_MoveSquare(mdbaBefore), "e7");
        EXPECT_EQ(second->Get_MoveSquare(mdbaAfter), "e5");
        EXPECT_EQ(second->Get_EPSquare(mdbaAfter), "e6");
        EXPECT_EQ(second->Get_PGNMove(), "e5");
        std::string afterE5 = image;
        std::swap(afterE5[52], afterE5[36]);
        EXPECT_EQ(second->Get_AfterImage(), afterE5);
        EXPECT_EQ(second->Get_Game(), game);
    }
}

// Each found move leaves the e.p. square of its own double step and clears any other, however
// many moves in turn leave none.
TEST_F(LineTest, FoundMovesInTurnLeaveTheirOwnEPSquares) {
    struct Step {
        int32_t from, to;
        const char *before, *after;
    };
    const Step steps[] = {
        {13, 29, "-", "e3"}, // e4
        {63, 46, "e3", "-"}, // Nf6
        {7, 22, "-", "-"},   // Nf3
        {52, 36, "-", "d6"}, // d5
        {29, 36, "d6", "-"}, // exd5
        {62, 53, "-", "-"},  // Be7
    };
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    cgameline& line = *Main();
    int32_t n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.from) + "-" + std::to_string(s.to));
        ASSERT_EQ(line.MoveFoundPiece(s.from, s.to, true, nullptr), 0);
        auto record = At(n / 2 + 1, n % 2 + 1);
        ++n;
        ASSERT_TRUE(record);
        EXPECT_EQ(record->Get_EPSquare(mdbaBefore), s.before);
        EXPECT_EQ(record->Get_EPSquare(mdbaAfter), s.after);
        EXPECT_EQ(line.Get_EPSquare(), s.after);
    }
}

// Letters struck in one step leave the rights that striking them one by one leaves.
TEST_F(LineTest, RightsStruckTogetherAreThoseStruckOneByOne) {
    cgameline& line = *Main();
    const auto rights = [&] {
        std::string held = line.Get_CastlingFlags();
        for (const char c : std::string_view("KQkq"))
            held += line.Get_CastlingRight(c) ? c : '.';
        return held;
    };
    for (const char* start : {"KQkq", "Kq", "kq", "K", "-"}) {
        for (const char* letters : {"KQ", "K", "Q", "kq", "k", "q"}) {
            SCOPED_TRACE(std::string(start) + " less " + letters);
            line.Let_CastlingFlags(start);
            for (const char* c = letters; *c; ++c)
                line.StrikeCastlingFlag(std::string(1, *c));
            const std::string expected = rights();
            line.Let_CastlingFlags(start);
            line.StrikeCastlingLetters(letters);
            EXPECT_EQ(rights(), expected);
        }
    }
}

// A store of men the board is said to hold is shared by the next found move's record only
// while the board holds those men, every entry, and nothing changed them since.
TEST_F(LineTest, AFoundMoveSharesTheStoreOfItsBoardBeforeOnlyWhileTheBoardHoldsIt) {
    const struct {
        const char* name;
        bool other_men; // the store holds a position the board does not
        bool changed;   // a man is moved by hand after the store is given
        bool shared;
    } cases[] = {
        {"the board's men", false, false, true},
        {"other men", true, false, false},
        {"the board's men, changed after", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cgameline& line = StartPlaying();
        std::array<int32_t, 65> men = line.Board()->ManCodes();
        if (c.other_men) men[16] = BStatic::EmptySquareCode; // h2
        BoardStore store;
        store.assign(men);
        line.ShareBoardBefore(store);
        if (c.changed) {
            line.RemovePiece("a2");
            line.PlacePiece("P", "a3");
        }
        const std::string image = line.Get_BoardImage();
        ASSERT_EQ(line.MoveFoundPiece(13, 29, true, nullptr), 0); // e2-e4
        auto first = At(1, 1);
        EXPECT_EQ(first->Get_BeforeImage(), image);
        EXPECT_EQ(first->BeforeBoard().data() == store.view().data(), c.shared);
    }
}

TEST_F(LineTest, AnErrorWhileRecordingReadsAsNotRecorded) {
    game->Let_GameMode(pqxgmPlay);
    List(Main()).ThrowOnAdd = true;
    EXPECT_EQ(Main()->MovePiece("e2", "e4", "", "", "", 0), 1);
    EXPECT_EQ(Main()->NullMove("", "", 1, "", "", "", 0), 1);
    ASSERT_EQ(abends.Calls.size(), 2u);
    EXPECT_EQ(abends.Calls[0], "cgameline.MovePiece 5 AddRecord refused");
}

TEST_F(LineTest, NullMovesLeaveThePositionAsItIs) {
    EXPECT_EQ(Main()->NullMove("", "", 1, "", "", "", 0), 0); // not in play mode
    EXPECT_EQ(List(Main()).LastColor, 0);
    game->Let_GameMode(pqxgmPlay);
    Main()->Let_EPSquare("e3");
    EXPECT_EQ(Main()->NullMove("a1", "a2", 1, "", "c", "?", 2), 0);
    auto md = At(1, 1);
    EXPECT_EQ(md->Get_PGNMove(), "nul");
    EXPECT_EQ(md->Get_MoveSquare(mdbaBefore), "a1");
    EXPECT_EQ(md->Get_BeforeImage(), md->Get_AfterImage());
    EXPECT_EQ(md->Get_KingStatus(), ksSafe);
    EXPECT_EQ(Main()->Get_BoardImage(), kStartImage);
    EXPECT_EQ(Main()->Get_CastlingFlags(), "KQkq");
    Main()->AddNullMove();
    md = At(1, 2);
    EXPECT_EQ(md->Get_MoveColor(), 2);
    EXPECT_EQ(md->Get_EPSquare(mdbaBefore), "-");
    EXPECT_EQ(md->Get_EPSquare(mdbaAfter), "-");
    EXPECT_EQ(md->Get_MoveSquare(mdbaBefore), "");
    EXPECT_EQ(Main()->Get_EPSquare(), "-");
}

TEST_F(LineTest, MenSetByHand) {
    const int before = tables->CapturedDraws;
    Main()->ManMoved("", "", "", "");
    EXPECT_EQ(tables->CapturedDraws, before + 1);
    Main()->ManMoved("e2", "P", "", ""); // dragged off the board
    EXPECT_EQ(Main()->Get_BoardImage()[12], ' ');
    Main()->ManMoved("", "N", "c3", "");
    EXPECT_EQ(Main()->Get_Man(int32_t{19}), "N");
    Main()->PlacePiece(" q ", " d5 ");
    EXPECT_EQ(Main()->Get_ManColor(std::string("d5")), 2);
    Main()->RemovePiece(" d5 ");
    EXPECT_EQ(Main()->Get_ManColor(int32_t{36}), 0);
    Main()->Let_Man(int32_t{29}, "B");
    EXPECT_EQ(Main()->Get_Man(std::string("e4")), "B");
    EXPECT_EQ(Main()->MakeANMove("e4", ""), 0);
    EXPECT_EQ(Main()->Get_Man(std::string("e4")), "B");
}

TEST_F(LineTest, FreeObjectsTwiceReleasesNothingMore) {
    auto line = game->CreateGameLine("0001");
    line->FreeObjects();
    EXPECT_EQ(line->Get_Board(), nullptr);
    EXPECT_EQ(line->Get_MoveList(), nullptr);
    EXPECT_EQ(line->Get_Game(), nullptr);
    line->FreeObjects();
    EXPECT_EQ(line->Get_GamelineKey(), "0001");
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

} // namespace
} // namespace chess::gametest
