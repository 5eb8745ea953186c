// The public game: changed flag, modes, lock, tags and result, board access, load and save
// entry points with their round trips, set-up games and the moves that change nothing.
#include "game_fixture.h"
#include "pgn_standin.h"

#include <cstdio>
#include <fstream>
#include <functional>

namespace chess::gametest {
namespace {

class PublicGame : public PGNGameTest {
protected:
    // A game set up by hand: Black to move at move 12, no castling, men placed from the box.
    void SetUpGame(const std::string& flags = "-") {
        // NewGame shows the dialog and takes these answers, so they are set first. The men are
        // placed in set-up mode, before play mode puts the rules in force.
        control.Dialog.Setup = 1;
        control.Dialog.Color = 2;
        control.Dialog.Number = 12;
        control.Dialog.Flags = flags;
        game->Let_GameMode(pqxgmSetup);
        game->NewGame();
        for (auto [man, sq] : {std::pair{"K", "e1"}, {"k", "e8"}, {"R", "a1"}, {"R", "h1"}})
            game->ManMoved("", man, sq, "");
        game->Let_GameMode(pqxgmPlay);
    }
};

TEST_F(PublicGame, ChangedFlagModesLockAndLoadingSwitch) {
    game->Let_Changed(true);
    EXPECT_TRUE(game->Get_Changed());
    EXPECT_EQ(control.ChangedEvents, 1);
    // Loading also stops the grid's redraw, which comes back when the switch is turned off.
    game->Let_PGNLoading(true);
    EXPECT_FALSE(tables->GridRedraw);
    game->Let_Changed(false);
    EXPECT_TRUE(game->Get_Changed()); // dropped while loading
    game->Let_PGNLoading(false);
    EXPECT_TRUE(tables->GridRedraw);

    game->Let_GameMode(pqxgmBoardOnly);
    EXPECT_TRUE(control.ModeEvents.empty());
    game->Let_GameMode(pqxgmSetup);
    game->Let_GameMode(pqxgmPlay); // no line: tables arranged, event raised
    EXPECT_EQ(control.ModeEvents, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(tables->Log, (std::vector<std::string>{"HideMoveGrid", "ShowChessBox", "ShowMoveGrid",
                                                     "HideChessBox"}));
    EXPECT_EQ(tables->Draws, 3);

    game->Let_FastLoad(true);
    EXPECT_FALSE(game->Get_FastLoad());
    game->Let_Locked(true);
    EXPECT_TRUE(tables->GameLocked && tables->CommentLocked);
    game->Let_AppName("  gamescribe ");
    EXPECT_EQ(game->Get_AppName(), "GAMESCRIBE");
    game->Let_Orientation(2);
    EXPECT_EQ(game->Get_Orientation(), 2);
    EXPECT_EQ(tables->Log.back(), "Orientation 2");
}

TEST_F(PublicGame, TagsAndResult) {
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    Play({"e2e4"});
    // The quotes are taken off the value, and the name is found whatever its spaces and capitals.
    // With the seven standard tags this makes eight; asking for the absent ECO adds none.
    game->Let_TagValue("Annotator", "\"Ann\"");
    EXPECT_EQ(game->Get_TagValue("  annotator "), "Ann");
    EXPECT_EQ(game->Get_TagValue("ECO"), "");
    EXPECT_EQ(pgn->TagSet.List.size(), 8u);
    game->Let_Result("  1-0  ");
    EXPECT_EQ(game->Get_Result(), "1-0");
    // One move was played, so the result takes the next free cell, Black's in row 1; an empty
    // result empties that cell again.
    EXPECT_EQ(List(Main()).Rows[1][2].Type, ctResult);
    EXPECT_EQ(List(Main()).Rows[1][2].Txt, "1-0");
    EXPECT_EQ(Save(pqxpfExport).substr(Save(pqxpfExport).find("\r\n")), "\r\ne4 1-0");
    game->Let_Result("");
    EXPECT_EQ(game->Get_TagValue("Result"), "");
    EXPECT_EQ(List(Main()).Rows[1][2].Type, ctEmpty);

    // A locked game shows the tags for viewing, so nothing is edited and the flag stays down;
    // unlocked, the same call edits them and sets the flag.
    game->Let_Locked(true);
    control.Changed = false;
    pgn->TagSet.ChangeOnEdit = true;
    game->ShowPGNTags(true);
    EXPECT_EQ(pgn->TagSet.Views, 1);
    EXPECT_FALSE(game->Get_Changed());
    game->Let_Locked(false);
    game->ShowPGNTags(true);
    EXPECT_EQ(pgn->TagSet.Edits, 1);
    EXPECT_TRUE(game->Get_Changed());
}

TEST_F(PublicGame, MenAndBoardOfTheCurrentLine) {
    game->SetStartingPosition();
    // A square may be text, trimmed and in either case, or a number of either type counted from 1
    // at a1: e2 is (2 - 1) * 8 + 5 = 13.
    for (BStatic::SquareValue sq :
         {BStatic::SquareValue{std::string("e2")}, {std::string(" E2 ")}, {int32_t{13}}, {13.0}})
        EXPECT_EQ(game->Get_Man(sq), "P");
    for (BStatic::SquareValue sq : {BStatic::SquareValue{std::string("e9")},
                                    {std::string("i1")},
                                    {std::string("e44")},
                                    {int32_t{0}},
                                    {int32_t{65}}})
        EXPECT_EQ(game->Get_Man(sq), "");
    EXPECT_EQ(game->Get_ManColor(std::string("e7")), 2);
    game->Let_Man(std::string("e4"), " N ");
    EXPECT_EQ(game->Get_Man(int32_t{29}), "N");
    game->Let_GameMode(pqxgmPlay);
    Play({"e2e3"});
    // Setting the image changes the board and not the moves, so e3 stays on record over an empty
    // board. A short image is logged and leaves the board as it was.
    game->Let_BoardImage(std::string(64, ' '));
    EXPECT_EQ(game->Get_BoardImage(), std::string(64, ' '));
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfExport), "e3");
    game->Let_BoardImage("short");
    EXPECT_EQ(abends.Calls.size(), 1u);
    EXPECT_EQ(game->Get_BoardImage(), std::string(64, ' '));
}

TEST_F(PublicGame, SaveFromMoveOnlyFromAMoveCellOfTheMainLine) {
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    EXPECT_FALSE(game->Get_CanSaveFromMove()); // home cell
    Play({"e2e4", "e7e5"});
    EXPECT_TRUE(game->Get_CanSaveFromMove());
    List(Main()).InsertVariation(1, 2, false);
    Play({"c7c5"});
    EXPECT_FALSE(game->Get_CanSaveFromMove());
    game->SelectGameLine(1);
    // Row 1 is full, so the result lands at row 2, column 1. That cell holds no move, so there is
    // nothing to save from.
    game->Let_Result("*");
    List(Main()).SelectCell(2, 1);
    EXPECT_FALSE(game->Get_CanSaveFromMove()); // the result cell
}

TEST_F(PublicGame, GetSaveBufferResetsTheFlagWithoutAnEvent) {
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    Play({"d2d4"});
    EXPECT_TRUE(game->Get_Changed());
    const int events = control.ChangedEvents;
    std::string text;
    EXPECT_EQ(game->GetSaveBuffer(text, 0, 0, false), 0);
    EXPECT_TRUE(game->Get_Changed());
    // The last argument lowers the flag once the text is taken; the event count stays the same, so
    // the control hears nothing of it.
    EXPECT_EQ(game->GetSaveBuffer(text, 0, 0, true), 0);
    EXPECT_FALSE(game->Get_Changed());
    EXPECT_EQ(control.ChangedEvents, events);
    EXPECT_EQ(text, "[Event \"\"] [Site \"\"] [Date \"\"] [Round \"\"] [White \"\"] [Black \"\"] "
                    "[Result \"\"]\r\nd4 ");
}

TEST_F(PublicGame, FilesSavedAndLoaded) {
    const std::string path = ::testing::TempDir() + "/cgame_test.pgn";
    game->SetStartingPosition();
    game->Let_GameMode(pqxgmPlay);
    Play({"e2e4", "c7c5"});
    EXPECT_EQ(game->SavePGNFile(path), 0);
    EXPECT_EQ(game->Get_PGNFileType(), pqxpfExport);
    EXPECT_FALSE(game->Get_Changed());
    EXPECT_EQ(game->SaveFromMove(path, 0, 0, 0), 0);
    EXPECT_EQ(game->Get_PGNFileType(), 0);
    // The save lowered the flag. It is raised again to show that a failed save leaves it up, as
    // the game is still unsaved.
    game->Let_Changed(true);
    EXPECT_EQ(game->SavePGNFile("/no/such/folder/x.pgn"), 1);
    EXPECT_TRUE(game->Get_Changed());
    EXPECT_EQ(game->Get_PGNFileType(), 0);

    EXPECT_EQ(game->LoadPGNFile(path), lrSuccess);
    EXPECT_FALSE(game->Get_Changed());
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfExport), "e4 c5");
    EXPECT_EQ(game->Get_GameMode(), pqxgmPlay);
    // A missing file still empties the game: the lines loaded before are gone afterwards, so a
    // caller cannot fall back on them.
    EXPECT_EQ(game->LoadPGNFile(path + ".missing"), lrFileNotFound);
    EXPECT_EQ(game->Get_GameLines(), 0);
    std::remove(path.c_str());
}

TEST_F(PublicGame, AGameWithoutLinesSavesNothing) {
    std::string text = "kept";
    // 0 comes back though nothing is written: the text is left as it was, and no file is made
    // below.
    EXPECT_EQ(game->GetSaveBuffer(text, 0, 0, true), 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(game->SaveFromMove(::testing::TempDir() + "/none.pgn", 2, 1), 0);
    EXPECT_FALSE(std::ifstream(::testing::TempDir() + "/none.pgn").good());
}

TEST_F(PublicGame, ASetUpGameBlackToMoveAtMove12) {
    SetUpGame();
    ASSERT_EQ(control.Dialog.Shown, 1);
    EXPECT_FALSE(game->Get_Changed());
    EXPECT_EQ(Main()->Get_BoardSetup(), 1);
    EXPECT_EQ(Main()->Get_StartingBoard(), Main()->Get_BoardImage());
    Play({"e8d7", "a1a7"});
    // The FEN keeps the start, with the king on e8, though two moves have been played. Ra7 then
    // checks along the seventh rank, as the king stands on d7.
    EXPECT_EQ(Main()->Get_FENString(), "[FEN \"4k3/8/8/8/8/8/8/R3K2R b - - 0 12\"]");
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfExport), "Kd7 Ra7+");
    EXPECT_EQ(Main()->Get_MoveText(0, 0, pqxpfImport), "\r\n12...Kd7\r\n13.Ra7+");
    EXPECT_EQ(Save(pqxpfImport),
              "[Event \"\"]\r\n[Site \"\"]\r\n[Date \"\"]\r\n[Round \"\"]\r\n[White "
              "\"\"]\r\n[Black \"\"]\r\n"
              "[Result \"\"]\r\n[Setup \"1\"]\r\n[FEN \"4k3/8/8/8/8/8/8/R3K2R b - - 0 12\"]\r\n"
              "\r\n12...Kd7\r\n13.Ra7+ \r\n");
}

TEST_F(PublicGame, ErrorsGoToTheTraceWriterOfTheGamesControl) {
    // Locals go in reverse order, so the record and the game are destroyed before the control and
    // the trace writer they use.
    common::cdebug own(::testing::TempDir());
    AbendLog ownAbends;
    own.SetAbendNotify(&ownAbends);
    Control other;
    other.Tracer = &own;
    // Made without a trace writer, the game takes the one of its control, and the record below
    // takes its game's. Both errors reach the new log and none reaches the fixture's.
    auto second = CGame::Create(nullptr);
    second->Initialize(&other);
    EXPECT_EQ(second->Get_Tracer(), &own);
    second->SetStartingPosition();
    second->Get_CurrentGameLine()->Let_BackLine(nullptr); // refused: no line
    CMoveDetail record;
    record.Let_Game(second);
    record.Get_CastlingFlags(7); // subscript out of range
    ASSERT_EQ(ownAbends.Calls.size(), 2u);
    EXPECT_EQ(ownAbends.Calls[0].substr(0, 26), "cgameline.Let_BackLine 91 ");
    EXPECT_EQ(ownAbends.Calls[1].substr(0, 34), "CMoveDetail.Get_CastlingFlags 9 Su");
    EXPECT_TRUE(abends.Calls.empty());
}

// Save, load, save again: the same text, in both forms.
struct RoundTrip {
    const char* Name;
    // Takes the base class because RoundTrips is declared after this struct; the builders cast
    // back to it, which holds since RoundTrips::Build passes its own object.
    std::function<void(PublicGame&, std::shared_ptr<CGame>&)> Build;
};

class RoundTrips : public PublicGame, public ::testing::WithParamInterface<RoundTrip> {
public:
    // The builders are functions outside the class and cannot reach protected members such as
    // SetUpGame, so these wrappers open them up.
    void Build() { GetParam().Build(*this, game); }
    void PlayMoves(std::initializer_list<const char*> m) { Play(m); }
    GridList& ListOf(const std::shared_ptr<cgameline>& l) { return List(l); }
    void SetUpByHand(const std::string& flags) { SetUpGame(flags); }
};

void standard(std::shared_ptr<CGame>& g) {
    g->SetStartingPosition();
    g->Let_GameMode(pqxgmPlay);
}

const RoundTrip kTrips[] = {
    {"CommentsVariationsResult",
     [](PublicGame& t, std::shared_ptr<CGame>& g) {
         auto& x = static_cast<RoundTrips&>(t);
         standard(g);
         g->Let_TagValue("White", "Anna");
         x.PlayMoves({"e2e4", "e7e5", "g1f3", "b8c6"});
         x.ListOf(g->Get_GameLine(1)).Rows[2][1].Md->Let_Comment("Good");
         x.ListOf(g->Get_GameLine(1)).InsertVariation(2, 2, false);
         x.PlayMoves({"d7d6"});
         // The variation is still the current line after d6, so the main line is chosen again
         // before Bb5 goes on from Nc6.
         g->SelectGameLine(1);
         x.PlayMoves({"f1b5"});
         g->Let_Result("1-0");
     }},
    {"NestedThreatsBracesEnPassant",
     [](PublicGame& t, std::shared_ptr<CGame>& g) {
         auto& x = static_cast<RoundTrips&>(t);
         standard(g);
         // In PGN the first closing brace ends a brace comment, so one inside the text puts both
         // saving and loading to the test.
         g->Get_GameLine(1)->Let_Comment("Start } here");
         x.PlayMoves({"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"});
         auto v = x.ListOf(g->Get_GameLine(1)).InsertVariation(2, 1, false);
         x.PlayMoves({"d2d4", "h7h6"});
         x.ListOf(v).InsertVariation(1, 2, true);
         x.PlayMoves({"b8c6"});
         g->SelectGameLine(1);
         x.ListOf(g->Get_GameLine(1)).Rows[1][2].Md->Let_Comment("a {b} c");
         x.ListOf(g->Get_GameLine(1)).Rows[1][2].Md->Let_Opinion("?!");
     }},
    {"LongComments",
     [](PublicGame& t, std::shared_ptr<CGame>& g) {
         auto& x = static_cast<RoundTrips&>(t);
         standard(g);
         x.PlayMoves({"c2c4", "g8f6"});
         // 330 characters of short words, 30 times 11, then 90 letters with no space: text that
         // can be broken between words, followed by a piece that cannot.
         std::string words;
         for (int i = 0; i < 30; ++i)
             words += "long words ";
         x.ListOf(g->Get_GameLine(1))
             .Rows[1][1]
             .Md->Let_Comment(words + std::string(90, 'w') + " end");
     }},
    {"SetUpBlackToMove",
     [](PublicGame& t, std::shared_ptr<CGame>&) {
         auto& x = static_cast<RoundTrips&>(t);
         // Both white rights hold with the king on e1 and rooks on a1 and h1; e1g1 castles and
         // needs K, which the reload must get from the FEN.
         x.SetUpByHand("KQ");
         x.PlayMoves({"e8d8", "e1g1", "d8c7"});
     }},
};

TEST_P(RoundTrips, SaveLoadSaveGivesTheSameText) {
    Build();
    // The second form starts from the game just loaded, so a loss in the first would carry on into
    // it.
    for (int32_t format : {pqxpfImport, pqxpfExport}) {
        const std::string first = Save(format);
        ASSERT_EQ(game->LoadPGNFromBuffer(first), lrSuccess) << pgn->Error << "\n" << first;
        EXPECT_EQ(Save(format), first);
        EXPECT_FALSE(game->Get_Changed());
    }
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

INSTANTIATE_TEST_SUITE_P(Games, RoundTrips, ::testing::ValuesIn(kTrips),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace chess::gametest
