// The game's registry of lines: keys, the current line, selection, deleting lines with their
// sublines, clearing and starting afresh, and the moves routed to the current line.
#include "game_fixture.h"
#include "pgn_standin.h"

#include <functional>
#include <vector>

namespace chess::gametest {
namespace {

using LinesTest = PGNGameTest;

TEST_F(LinesTest, AFreshGameHasNoLineUntilOneIsMade) {
    EXPECT_EQ(game->Get_GameLines(), 0);
    EXPECT_EQ(game->Get_CurrentLineIndex(), 0);
    EXPECT_EQ(game->Get_Orientation(), 1);
    // Without a line the getters answer null or an empty string and a move answers 0, so callers
    // can ask before SetStartingPosition makes MAIN. Line indexes count from 1, and 0 means no
    // line.
    EXPECT_EQ(game->Get_Board(), nullptr);
    EXPECT_EQ(game->Get_MoveList(), nullptr);
    EXPECT_EQ(game->Get_BoardImage(), "");
    EXPECT_EQ(game->MakeANMove("e2", "e4"), 0);
    EXPECT_EQ(tables->Bound, game.get());
    game->SetStartingPosition();
    EXPECT_EQ(game->Get_GameLines(), 1);
    EXPECT_EQ(game->Get_CurrentLineIndex(), 1);
    EXPECT_EQ(game->Get_GamelineKey(1), "MAIN");
    EXPECT_EQ(game->Get_BoardImage(), kStartImage);
    EXPECT_EQ(game->VariationBuffer(1), "\r\n");
    // Look-ups take a key as it is written; trimming and capitals belong to CreateGameLine, so
    // "main" finds nothing here.
    EXPECT_EQ(game->GamelineKeyToObject("main"), nullptr);
    EXPECT_EQ(game->GamelineKeyToObject("MAIN"), Main());
    EXPECT_EQ(Main()->Get_BackLine(), nullptr);
}

TEST_F(LinesTest, KeysCountOnFromTheLinesInUseAndStopAfter9999) {
    game->SetStartingPosition();
    // Each call uses up a number even when no line is made with it, so two calls on a game with
    // MAIN alone give 0001 and 0002. ClearGame starts the count again.
    EXPECT_EQ(game->Get_UniqueKey(), "0001");
    EXPECT_EQ(game->Get_UniqueKey(), "0002");
    game->ClearGame();
    game->SetStartingPosition();
    EXPECT_EQ(game->Get_UniqueKey(), "0001");
    game->ClearGame();
    // A loaded game of five flattened lines.
    for (const char* key : {"MAIN", "0002", "0003", "0004", "0005"})
        game->CreateGameLine(key);
    // No key was asked for since the clearing, so the count goes on from the highest key of the
    // lines made: 0005 gives 0006.
    EXPECT_EQ(game->Get_UniqueKey(), "0006");
    EXPECT_EQ(LineKey(42), "0042");
    EXPECT_EQ(LineKey(10000), "");

    // This 9999 goes with the clearing. If it still counted, the next key would already be
    // refused, whereas MAIN and 9998 give 9999.
    game->CreateGameLine("9999");
    game->ClearGame();
    game->CreateGameLine("MAIN");
    game->CreateGameLine("9998");
    EXPECT_EQ(game->Get_UniqueKey(), "9999");
    EXPECT_TRUE(abends.Calls.empty());
    // With 9999 handed out the answer is an empty string and one logged error. CreateGameLine
    // refuses an empty key and one of five characters, so a failed key makes no line and the count
    // stays at 2.
    EXPECT_EQ(game->Get_UniqueKey(), "");
    ASSERT_EQ(abends.Calls.size(), 1u);
    EXPECT_EQ(
        abends.Calls[0],
        "CGame.Get_UniqueKey 6 No more variations: the game has used all line keys up to 9999");
    EXPECT_EQ(game->CreateGameLine(LineKey(10000)), nullptr);
    EXPECT_EQ(game->CreateGameLine("10000"), nullptr);
    EXPECT_EQ(game->Get_GameLines(), 2);
}

TEST_F(LinesTest, KeysAreFourDigitsAndLinesTakeThemTrimmedInCapitals) {
    const struct {
        int32_t n;
        const char* key;
    } numbers[] = {{1, "0001"},    {9, "0009"},    {10, "0010"}, {100, "0100"},
                   {1000, "1000"}, {9999, "9999"}, {0, ""},      {-5, ""}};
    for (const auto& c : numbers)
        EXPECT_EQ(LineKey(c.n), c.key) << c.n;

    const struct {
        const char* given;
        const char* key; // empty: no line is made
        bool main;
    } keys[] = {{" main ", "MAIN", true}, {"Main", "MAIN", true}, {"  0012", "0012", false},
                {"ab7 ", "AB7", false},   {"x-y", "X-Y", false},  {"   ", "", false},
                {" 10000 ", "", false},   {"", "", false},        {"MAIN", "MAIN", true},
                {"0007", "0007", false},  {"A0b", "A0B", false}};
    for (const auto& c : keys) {
        game->ClearGame();
        std::shared_ptr<cgameline> line = game->CreateGameLine(c.given);
        // An empty expected key marks a refusal: " 10000 " trims to five characters, one more than
        // a key may have, and "   " trims to nothing.
        if (!*c.key) {
            EXPECT_EQ(line, nullptr) << '"' << c.given << '"';
            EXPECT_EQ(game->Get_GameLines(), 0) << '"' << c.given << '"';
            continue;
        }
        ASSERT_NE(line, nullptr) << '"' << c.given << '"';
        EXPECT_EQ(line->Get_GamelineKey(), c.key);
        EXPECT_EQ(line->Get_IsMain(), c.main) << '"' << c.given << '"';
        EXPECT_EQ(game->GamelineKeyToObject(c.key), line) << '"' << c.given << '"';
    }
}

TEST_F(LinesTest, KeysFindTheirFirstLineAfterEveryChangeOfTheLines) {
    for (const char* key : {"MAIN", "0002", "0003"})
        game->CreateGameLine(key);
    // Each step, then the index each key finds ("" the MAIN, 0002, 0003, 0004 indexes).
    struct Step {
        std::function<void()> change;
        std::vector<int32_t> found;
    };
    const std::vector<Step> steps = {
        {[] {}, {1, 2, 3, 0}},
        {[&] { game->CreateGameLine("0004"); }, {1, 2, 3, 4}},
        // A key given twice finds the first line that has it.
        {[&] { game->CreateGameLine("0003"); }, {1, 2, 3, 4}},
        {[&] { game->Get_GameLine(3)->Let_GamelineKey("0009"); }, {1, 2, 5, 4}},
        {[&] { game->DeleteGameLine(game->Get_GameLine(2)); }, {1, 0, 4, 3}},
        {[&] { game->Get_GameLine(4)->Let_GamelineKey("0002"); }, {1, 4, 0, 3}},
        {[&] { game->ClearGame(); }, {0, 0, 0, 0}},
        {[&] { game->CreateGameLine("0003"); }, {0, 0, 1, 0}},
    };
    for (size_t n = 0; n < steps.size(); ++n) {
        steps[n].change();
        std::vector<int32_t> found;
        for (const char* key : {"MAIN", "0002", "0003", "0004"}) {
            found.push_back(game->GamelineKeyToIndex(key));
            cgameline* line = game->LineOfKey(key);
            EXPECT_EQ(line, found.back() ? game->Get_GameLine(found.back()).get() : nullptr)
                << "step " << n << " " << key;
        }
        EXPECT_EQ(found, steps[n].found) << "step " << n;
    }
}

// Many lines and look-ups, so that the keys are indexed: each key finds the first line that
// has it, as a look through the lines finds it, after every change of the lines.
TEST_F(LinesTest, ManyLinesFindTheirKeysAsALookThroughThemDoes) {
    game->CreateGameLine("MAIN");
    for (int32_t n = 2; n <= 40; ++n)
        game->CreateGameLine(LineKey(n));
    const auto first_of = [&](const std::string& key) {
        for (int32_t i = 1; i <= game->Get_GameLines(); ++i)
            if (game->Get_GameLine(i)->Get_GamelineKey() == key) return i;
        return 0;
    };
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] { game->CreateGameLine("0007"); },
        [&] { game->CreateGameLine("0041"); },
        [&] { game->Get_GameLine(7)->Let_GamelineKey("0100"); },
        [&] { game->DeleteGameLine(game->Get_GameLine(3)); },
        [&] { game->Get_GameLine(1)->Let_GamelineKey("0002"); },
        [&] { game->CreateGameLine("MAIN"); },
        [&] { game->CreateGameLine("9999"); },
    };
    // Besides keys in use, these hold ones that must find nothing in any round: lower case, five
    // digits, an unused number, an empty key and one of two digits.
    const std::vector<std::string> keys = {"MAIN", "main", "0002",  "0003", "0007", "0041",
                                           "0100", "9999", "10000", "0042", "",     "07"};
    for (size_t n = 0; n < changes.size(); ++n) {
        changes[n]();
        // Enough look-ups that the index is made, then looked in.
        for (int round = 0; round < 3; ++round)
            for (const std::string& key : keys) {
                const int32_t i = game->GamelineKeyToIndex(key);
                EXPECT_EQ(i, first_of(key)) << "change " << n << " key '" << key << "'";
                EXPECT_EQ(game->LineOfKey(key), i ? game->Get_GameLine(i).get() : nullptr);
            }
    }
}

// A numbered line's key is its number in four digits, at every change of a digit's count;
// while every line stands at its number, a key of four characters that are not all digits
// finds no line.
TEST_F(LinesTest, NumberedLinesTakeTheirNumbersAsKeys) {
    for (int32_t n = 1; n <= 1002; ++n)
        game->CreateNumberedLine(n);
    for (int32_t n = 1; n <= 1002; ++n) {
        const std::string key = n == 1 ? "MAIN" : chess::LineKey(n);
        ASSERT_EQ(game->Get_GameLine(n)->Get_GamelineKey(), key) << n;
        ASSERT_EQ(game->GamelineKeyToIndex(key), n) << key;
    }
    EXPECT_EQ(chess::LineKey(1001), "1001");
    for (const char* key : {"00/2", "00:2", "0a02", " 002", "1003", "0001", "MAIM", "main"})
        EXPECT_EQ(game->GamelineKeyToIndex(key), 0) << key;
    game->ClearGame();
    game->CreateNumberedLine(1);
    // With 4711 at place 2 and 9999 at place 3, the key comes from the number given and the index
    // from the place, so one cannot be worked out from the other.
    game->CreateNumberedLine(4711);
    game->CreateNumberedLine(9999);
    EXPECT_EQ(game->Get_GameLine(2)->Get_GamelineKey(), "4711");
    EXPECT_EQ(game->Get_GameLine(3)->Get_GamelineKey(), "9999");
    EXPECT_EQ(game->GamelineKeyToIndex("9999"), 3);
}

// Lines numbered by their places are found by key without a look through them; once a key
// or a place changes, each key still finds the first line that has it.
TEST_F(LinesTest, NumberedLinesFindTheirKeysAsALookThroughThemDoes) {
    const auto number = [&](std::initializer_list<int32_t> numbers) {
        for (int32_t n : numbers)
            game->CreateNumberedLine(n);
    };
    const auto first_of = [&](const std::string& key) {
        for (int32_t i = 1; i <= game->Get_GameLines(); ++i)
            if (game->Get_GameLine(i)->Get_GamelineKey() == key) return i;
        return 0;
    };
    // The lists 1 to 5, 1 to 3 and 1 to 4 begin with number and place alike, and the step after
    // each breaks that: a double 0002 (2 is still found), a rename (0005 finds 2), a deletion
    // (0003 moves to 2). In 1, 3, 4 and in 2, 3 they differ from the start: 0004 is at 3 in the
    // one, 0002 at 1 in the other.
    const std::vector<std::function<void()>> changes = {
        [&] {
            number({1, 2, 3, 4, 5});
        },
        [&] { game->CreateGameLine("0002"); },
        [&] { game->ClearGame(); },
        [&] {
            number({1, 2, 3});
        },
        [&] { game->Get_GameLine(2)->Let_GamelineKey("0005"); },
        [&] { game->ClearGame(); },
        [&] {
            number({1, 3, 4});
        },
        [&] { game->ClearGame(); },
        [&] {
            number({1, 2, 3, 4});
        },
        [&] { game->DeleteGameLine(game->Get_GameLine(2)); },
        [&] { game->ClearGame(); },
        [&] {
            number({2, 3});
        },
    };
    const std::vector<std::string> keys = {"MAIN", "0001", "0002", "0003", "0004",
                                           "0005", "0000", "9999", "00a1", ""};
    for (size_t n = 0; n < changes.size(); ++n) {
        changes[n]();
        for (const std::string& key : keys) {
            const int32_t i = first_of(key);
            EXPECT_EQ(game->GamelineKeyToIndex(key), i) << "change " << n << " key '" << key << "'";
            EXPECT_EQ(game->LineOfKey(key), i ? game->Get_GameLine(i).get() : nullptr)
                << "change " << n << " key '" << key << "'";
        }
    }
}

TEST_F(LinesTest, DeletingALineKeepsTheCurrentOneByKey) {
    for (const char* key : {"MAIN", "0002", "0003", "0004"})
        game->CreateGameLine(key);
    game->SelectGameLineByKey("0003");
    // The current line goes from index 3 to 2 when 0002 ahead of it is deleted; its key stays
    // 0003, and the key is what tells which line is current.
    game->DeleteGameLine(game->GamelineKeyToLine("0002"));
    EXPECT_EQ(game->Get_GameLines(), 3);
    EXPECT_EQ(game->Get_CurrentLineIndex(), 2);
    EXPECT_EQ(game->Get_GamelineKey(2), "0003");
    // Deleting the current line picks no other: the key stays while the line it names is gone, so
    // the caller gets null and has to select one.
    game->DeleteGameLine(game->Get_CurrentGameLine());
    EXPECT_EQ(game->Get_CurrentGameLine(), nullptr);
    EXPECT_EQ(game->Get_CurrentKey(), "0003");
    game->DeleteGameLine(nullptr);
    EXPECT_EQ(game->Get_GameLines(), 2);
}

TEST_F(LinesTest, DeletingAVariationTakesItsSublinesAndTheirBackLinksGo) {
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    Play({"e2e4", "e7e5"});
    // The new variation becomes the current line, so the moves played next go into it, beginning
    // with c5 in place of Black's e5.
    auto v = List(Main()).InsertVariation(1, 2, false);
    Play({"c7c5", "g1f3"});
    // A line inside a line, marked as a threat by the last argument. Deleting v has to take this
    // one too, which is why the count falls from 3 to 1.
    auto inner = List(v).InsertVariation(1, 2, true);
    Play({"g8f6"});
    EXPECT_EQ(game->Get_GameLines(), 3);
    EXPECT_EQ(inner->Get_BackLine(), v);
    EXPECT_TRUE(inner->Get_IsThreat());
    game->SelectGameLineByObject(Main());
    game->DeleteGameLine(v);
    EXPECT_EQ(game->Get_GameLines(), 1);
    EXPECT_EQ(game->Get_CurrentGameLine(), Main());
    // The test's own pointer keeps the object alive, so its missing board shows that the line was
    // emptied and not just dropped from the list.
    EXPECT_EQ(inner->Get_Board(), nullptr); // freed
    // The record still names the line; the name leads nowhere now.
    EXPECT_EQ(List(Main()).Rows[2][2].Md->Get_VaryLine(), nullptr);
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfExport), "e4 e5");
}

TEST_F(LinesTest, SelectingOutsideTheLinesChangesNothingAndShowsTheBoardAgain) {
    game->SetStartingPosition();
    game->CreateGameLine("0001");
    for (int32_t i : {0, -1, 3}) {
        tables->Log.clear();
        game->SelectGameLine(i);
        EXPECT_EQ(game->Get_CurrentLineIndex(), 1);
        EXPECT_EQ(tables->Log, (std::vector<std::string>{"BoardHidden", "BoardShown"}));
    }
    game->SelectGameLine(2);
    EXPECT_EQ(game->Get_CurrentLineIndex(), 2);
    EXPECT_EQ(List(Main()).TopRowSaves, 4); // the current list remembers its top row each time
    EXPECT_FALSE(game->Get_CanSaveFromMove());
    EXPECT_FALSE(Main()->Get_IsCurrent());
}

TEST_F(LinesTest, ClearGameEmptiesTablesAndTagsOnAnEmptyGameToo) {
    pgn->TagSet.Let_TagValue("Event", "Club");
    game->ClearGame();
    EXPECT_FALSE(tables->GridVisible);
    EXPECT_FALSE(tables->DividerVisible);
    EXPECT_EQ(tables->Comment, "");
    EXPECT_EQ(tables->Log, (std::vector<std::string>{"CapturedCleared"}));
    // The name is matched without regard to capitals. The value set above is gone, while the seven
    // standard tags stay in the list.
    EXPECT_EQ(game->Get_TagValue("event"), "");
    EXPECT_EQ(pgn->TagSet.List.size(), 7u);
}

TEST_F(LinesTest, SetBoardImageStartsAClearedGameWhoseStartSurvivesASave) {
    game->SetStartingPosition();
    game->CreateGameLine("0001");
    // The image runs from a1 to h8, eight characters a rank. K at index 4 is e1, k at 60 is e8 and
    // r at 63 is h8, so k is the one castling right the men allow.
    const std::string image = "    K   " + std::string(48, ' ') + "    k  r";
    game->SetBoardImage(image);
    EXPECT_EQ(game->Get_GameLines(), 1);
    EXPECT_EQ(game->Get_CurrentGameLine(), Main());
    EXPECT_EQ(game->Get_BoardImage(), image);
    EXPECT_EQ(Main()->Get_FirstMoveColor(), 2);
    EXPECT_EQ(Main()->Get_FirstMoveNumber(), 1);
    EXPECT_EQ(Main()->Get_FENString(), "[FEN \"4k2r/8/8/8/8/8/8/4K3 b k - 0 1\"]");
    std::string text;
    // This start is not the standard one, so the saved text has to carry it, or the reload would
    // show other men.
    game->GetSaveBuffer(text, 0, 0, false, pqxpfImport);
    ASSERT_EQ(game->LoadPGNFromBuffer(text), lrSuccess) << pgn->Error;
    EXPECT_EQ(game->Get_BoardImage(), image);
    // A short image is refused before anything is cleared.
    game->SetBoardImage("K");
    EXPECT_EQ(game->Get_BoardImage(), image);
    EXPECT_EQ(abends.Calls.size(), 1u);
}

TEST_F(LinesTest, MovesGoToTheCurrentLine) {
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    // 0 comes back for legal and illegal moves alike, so the message and the move text are what
    // tell them apart.
    EXPECT_EQ(game->MakeANMove("e2", "e5"), 0); // illegal: nothing recorded
    EXPECT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(game->MakeANMove("e2", "e4"), 0);
    game->ManMoved("e7", "p", "e5", "");
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfExport), "e4 e5");
    game->AddNullMove();
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfExport), "e4 e5 nul");
    // After e4 e5 it is White's turn, so the null move goes to row 2, column 1, and the control is
    // told that cell as "2,1".
    EXPECT_EQ(List(Main()).Rows[2][1].Md->Get_MoveColor(), 1);
    EXPECT_EQ(control.Selections.back(), "2,1");
}

TEST_F(LinesTest, OneMoveOnlyCountsTheMovesOfRowOne) {
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    EXPECT_FALSE(Main()->OneMoveOnly());
    Play({"e2e4"});
    EXPECT_TRUE(Main()->OneMoveOnly());
    Play({"e7e5"});
    EXPECT_FALSE(Main()->OneMoveOnly());
    auto v = List(Main()).InsertVariation(1, 2, false);
    Play({"c7c5"});
    EXPECT_TRUE(v->OneMoveOnly()); // Black's single move after the dots
}

} // namespace
} // namespace chess::gametest
