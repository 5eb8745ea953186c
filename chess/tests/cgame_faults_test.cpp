// Faults mended in the game and its lines: castling rights kept in step by the New Game
// dialog, the start's FEN in every field, one set-up pair when saving from a move, a failed
// reload of DeletePrevious, moves that change nothing and null moves on an empty list.
#include "game_fixture.h"
#include "pgn_standin.h"

namespace chess::gametest {
namespace {

// Adds a substring counter to the shared fixture, for checks on how often a tag is written.
class Mended : public PGNGameTest {
protected:
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        // The search starts again one character after the last hit, so overlapping hits count too:
        // "aa" in "aaa" gives 2.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST_F(Mended, EditBoardSetupKeepsTheFourRightsInStepWithTheText) {
    game->SetStartingPosition();
    control.Dialog.Flags = "Kq";
    Main()->EditBoardSetup();
    EXPECT_EQ(Main()->Get_CastlingFlags(), "Kq");
    EXPECT_TRUE(Main()->Get_CastlingRight('K'));
    EXPECT_FALSE(Main()->Get_CastlingRight('Q'));
    EXPECT_FALSE(Main()->Get_CastlingRight('k'));
    EXPECT_TRUE(Main()->Get_CastlingRight('q'));
    // A letter that is not in the text leaves it as it was; K then takes out its own letter, so
    // "Kq" becomes "q".
    Main()->StrikeCastlingFlag("x");
    EXPECT_EQ(Main()->Get_CastlingFlags(), "Kq");
    Main()->StrikeCastlingFlag("K");
    EXPECT_EQ(Main()->Get_CastlingFlags(), "q");
    EXPECT_TRUE(game->Get_Changed());
}

TEST_F(Mended, TheStartsFenIsWrittenWhenAnyFieldDiffersFromTheStandardStart) {
    game->SetStartingPosition();
    const std::string board = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
    EXPECT_EQ(Main()->Get_FENString(), "");
    // Each row departs from the standard start in one field while the men stay the same, so a
    // comparison of the board alone would miss them.
    struct {
        int32_t Color, Number;
        const char* Flags;
        const char* EP;
        const char* Fen;
    } rows[] = {
        {2, 1, "KQkq", "-", " b KQkq - 0 1"},
        {1, 5, "KQkq", "-", " w KQkq - 0 5"},
        {1, 1, "Kk", "-", " w Kk - 0 1"},
        {1, 1, "KQkq", "e3", " w KQkq e3 0 1"},
    };
    for (auto& r : rows) {
        game->SetStartingPosition();
        control.Dialog.Color = r.Color;
        control.Dialog.Number = r.Number;
        control.Dialog.Flags = r.Flags;
        // The rows write "-" as the FEN does, while the dialog takes an empty square for none. The
        // std::string makes == compare characters; two plain pointers would compare addresses.
        control.Dialog.EP = r.EP == std::string("-") ? "" : r.EP;
        Main()->EditBoardSetup();
        EXPECT_EQ(Main()->Get_FENString(), "[FEN \"" + board + r.Fen + "\"]");
    }
}

TEST_F(Mended, TheStartsFenTakesTheRightsTheFirstMoveWasMadeWith) {
    control.Dialog.Setup = 1;
    control.Dialog.Flags = "K";
    game->Let_GameMode(pqxgmSetup);
    game->NewGame();
    // An empty square to come from means the man is put on the board from outside it.
    for (auto [man, sq] : {std::pair{"K", "e1"}, {"R", "h1"}, {"k", "e8"}})
        game->ManMoved("", man, sq, "");
    game->Let_GameMode(pqxgmPlay);
    Play({"e1f1", "e8e7"});
    // Kf1 costs White the one right there was, so the current flags are "-", while the FEN
    // describes the position before the first move and keeps K.
    EXPECT_EQ(Main()->Get_CastlingFlags(), "-");
    EXPECT_EQ(Main()->Get_FENString(), "[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 1\"]");
}

// Boxes left ticked give no right the set-up position cannot have: a king and its rook on
// their squares for each one kept.
TEST_F(Mended, ASetUpPositionKeepsOnlyTheRightsItsKingsAndRooksAllow) {
    struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> men;
        const char* fen;
    } rows[] = {
        {"no king or rook at home",
         {{"k", "h8"}, {"P", "b7"}, {"K", "a1"}},
         "7k/1P6/8/8/8/8/8/K7 w - - 0 1"},
        {"white's king-side only",
         {{"K", "e1"}, {"R", "h1"}, {"R", "a2"}, {"k", "e8"}},
         "4k3/8/8/8/8/8/R7/4K2R w K - 0 1"},
        {"black's both sides",
         {{"K", "d1"}, {"k", "e8"}, {"r", "a8"}, {"r", "h8"}},
         "r3k2r/8/8/8/8/8/8/3K4 w kq - 0 1"},
        {"all four",
         {{"K", "e1"}, {"R", "a1"}, {"R", "h1"}, {"k", "e8"}, {"r", "a8"}, {"r", "h8"}},
         "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"},
    };
    for (auto& r : rows) {
        control.Dialog.Setup = 1;
        // Every box is ticked for each row, so the rights left depend on the men alone. In the
        // second row K stays, with rook on h1, and Q goes, as the other rook is on a2 and a1 is
        // empty.
        control.Dialog.Flags = "KQkq";
        game->Let_GameMode(pqxgmSetup);
        game->NewGame();
        for (auto [man, sq] : r.men)
            game->ManMoved("", man, sq, "");
        game->Let_GameMode(pqxgmPlay);
        EXPECT_EQ(Main()->Get_FENString(), std::string("[FEN \"") + r.fen + "\"]") << r.name;
    }
}

TEST_F(Mended, SavingFromAMoveOfASetUpGameWritesOneSetupPair) {
    control.Dialog.Setup = 1;
    control.Dialog.Color = 2;
    control.Dialog.Number = 12;
    control.Dialog.Flags = "-";
    game->Let_GameMode(pqxgmSetup);
    game->NewGame();
    for (auto [man, sq] : {std::pair{"K", "e1"}, {"k", "e8"}})
        game->ManMoved("", man, sq, "");
    game->Let_GameMode(pqxgmPlay);
    // Black starts at move 12, so the moves are 12...Kd7 13.Kd2 Kc7, and the cell at row 2, column
    // 1 holds 13.Kd2.
    Play({"e8d7", "e1d2", "d7c7"});
    for (int32_t format : {pqxpfImport, pqxpfExport}) {
        const std::string text = Save(format, 2, 1);
        EXPECT_EQ(count(text, "[Setup \"1\"]"), 1) << text;
        EXPECT_EQ(count(text, "[FEN \"8/3k4/8/8/8/8/8/4K3 w - - 0 13\"]"), 1) << text;
        // Counts FEN tags of whatever content: there is one, and it is the new start, so the
        // game's own first position was not written beside it.
        EXPECT_EQ(count(text, "[FEN "), 1) << text;
    }
    EXPECT_EQ(Save(pqxpfExport, 2, 1).substr(Save(pqxpfExport, 2, 1).find("\r\n")), "\r\nKd2 Kc7 ");
    // And the text reads back as the game from that move.
    ASSERT_EQ(game->LoadPGNFromBuffer(Save(pqxpfImport, 2, 1)), lrSuccess) << pgn->Error;
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfImport), "\r\n13.Kd2 Kc7");
}

TEST_F(Mended, DeletePreviousKeepsTheGameWhenTheShortenedTextDoesNotLoad) {
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    Play({"e2e4", "e7e5", "g1f3", "b8c6"});
    List(Main()).SelectCell(2, 1);
    const std::string before = Save(pqxpfExport);
    control.Changed = false;
    pgn->FailLoads = 1;
    game->DeletePrevious(0, 0);
    EXPECT_EQ(Save(pqxpfExport), before);
    EXPECT_FALSE(game->Get_Changed());
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "The moves before the selected move could not be "
                                          "deleted: refused\r\n\r\nThe game is unchanged.");

    List(Main()).SelectCell(2, 1);
    // With 5 and 7 passed in, the cut still falls at the selected cell, and e4 e5 go into the new
    // start: Black's pawn has just moved two squares, hence e6 and move 2 in the FEN.
    game->DeletePrevious(5, 7);
    EXPECT_TRUE(game->Get_Changed());
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfExport), "Nf3 Nc6");
    EXPECT_EQ(Main()->Get_FENString(),
              "[FEN \"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2\"]");
    EXPECT_EQ(prompts.Messages.size(), 1u);
}

TEST_F(Mended, APiecePutBackOnItsSquareChangesNothing) {
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmSetup);
    EXPECT_EQ(Main()->MovePiece("e2", "e2", "", "", "", 0), 0);
    EXPECT_EQ(game->Get_Man(std::string("e2")), "P");
    game->Let_GameMode(pqxgmPlay);
    // The same call answers 1 in play mode and 0 in set-up mode. MakeANMove answers 0 even for a
    // move it does not record, so the list is checked as well.
    EXPECT_EQ(Main()->MovePiece("e2", "e2", "", "", "", 0), 1);
    EXPECT_EQ(game->MakeANMove("e2", "e2"), 0);
    EXPECT_EQ(game->Get_Man(std::string("e2")), "P");
    EXPECT_EQ(List(Main()).LastColor, 0);
    EXPECT_TRUE(prompts.Messages.empty());
    // Outside play mode a man moves without rules.
    game->Let_GameMode(pqxgmSetup);
    EXPECT_EQ(Main()->MovePiece("e2", "e5", "", "", "", 0), 0);
    EXPECT_EQ(game->Get_Man(std::string("e5")), "P");
    // The image counts from zero at a1, so e2 is (2 - 1) * 8 + 4 = 12, now empty.
    EXPECT_EQ(game->Get_BoardImage()[12], ' ');
}

TEST_F(Mended, ANullMoveOnAnEmptyListIsTheFirstMoveColours) {
    control.Dialog.Color = 2;
    game->Let_GameMode(pqxgmSetup);
    control.Dialog.Setup = 0;
    game->NewGame(); // the standard start, Black to move
    EXPECT_EQ(game->Get_GameMode(), pqxgmPlay);
    game->AddNullMove();
    EXPECT_TRUE(prompts.Messages.empty());
    ASSERT_EQ(List(Main()).LastColor, 2);
    // Black's move goes to column 2 of row 1 though White has made none there, which the import
    // text shows as "1...nul".
    auto md = List(Main()).Rows[1][2].Md;
    EXPECT_EQ(md->Get_PGNMove(), "nul");
    EXPECT_EQ(md->Get_EPSquare(mdbaBefore), "-");
    EXPECT_EQ(md->Get_BeforeImage(), md->Get_AfterImage());
    game->AddNullMove();
    EXPECT_EQ(List(Main()).Rows[2][1].Md->Get_MoveColor(), 1);
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfImport), "\r\n1...nul\r\n2.nul");
}

TEST_F(Mended, ALoadOrSaveAskedForWhileALoadRunsIsRefused) {
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    Play({"e2e4", "e7e5"});
    const std::string text = Save(pqxpfImport);
    // Start values that differ from the expected ones, so the checks fail if the callback is not
    // run at all.
    int32_t second = -1, saved = -1;
    std::string during = "kept";
    pgn->DuringLoad = [&] {
        second = game->LoadPGNFromBuffer("1.d4 *");
        saved = game->SavePGNFile(::testing::TempDir() + "/during.pgn");
        game->GetSaveBuffer(during, 0, 0, false);
    };
    // The callback asks for a load, a file save and a buffer save from inside this load. Each is
    // turned away, the buffer is left as it was, and the outer load runs to its end.
    EXPECT_EQ(game->LoadPGNFromBuffer(text), lrSuccess);
    EXPECT_EQ(second, lrLoadCancelled);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(during, "kept");
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfExport), "e4 e5");
}

TEST_F(Mended, AGameWithoutDisplayTablesPlaysAndClears) {
    auto bare = CGame::Create(&tracer);
    bare->Initialize(&control);
    bare->SetStartingPosition();
    bare->Let_GameMode(pqxgmPlay);
    EXPECT_EQ(bare->Get_CurrentGameLine()->MovePiece("g1", "f3", "", "", "", 0), 0);
    EXPECT_EQ(bare->Get_CurrentGameLine()->Get_MoveText(0, 0, pqxpfExport), "Nf3");
    // A board someone else holds reads empty once the game is cleared; one the game keeps for
    // its next line comes back empty, and then shows that line's position.
    const std::string empty(64, ' ');
    // This extra owner keeps the board alive past ClearGame, so that its contents can still be
    // read.
    std::shared_ptr<CBoard> held = bare->Get_CurrentGameLine()->Get_Board();
    bare->ClearGame();
    EXPECT_EQ(bare->Get_GameLines(), 0);
    EXPECT_EQ(held->Get_BoardImage(), empty);
    held.reset();
    for (int round = 0; round < 2; ++round) {
        bare->SetStartingPosition();
        bare->Let_GameMode(pqxgmPlay);
        EXPECT_EQ(bare->Get_CurrentGameLine()->MovePiece("e2", "e4", "", "", "", 0), 0);
        bare->ClearGame();
        // CreateGameLine sets up no men, so a pawn left on e4 from the game just cleared would
        // show here.
        std::shared_ptr<cgameline> next = bare->CreateGameLine("MAIN");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->Get_Board()->Get_BoardImage(), empty) << round;
        bare->ClearGame();
    }
    // front() is evaluated just when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

} // namespace
} // namespace chess::gametest
