// The move list on the chess model's games and lines: moves made on a line's board enter
// its list, variations become lines of the game, results reach the main line.
#include "controls/table/cmovelist.h"

#include "chess/tests/game_fixture.h"
#include "grid/gridmodel.h"
#include "pgn/cpgnfile.h"
#include "pgn/testing/pgntesting.h"
#include "pgn/testing/pinsupport.h"

#include "controls/table/ctbl.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "controls/table/testing/gridface.h"
#include "grid/flexgrid.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/textbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <new>
#include <sstream>

namespace table {
namespace {

using chess::gametest::Control;
using chess::gametest::Tables;
using Rows = std::vector<std::string>;

// The control face: the display tables of the chess fixture with a move grid, a comment box
// and an opinion dialog.
struct Face : Tables, imlface, imlopinion {
    Face() {
        grid.SetCols(3);
        grid.SetRows(1);
    }
    ui::FlexGridModel* Get_MoveGrid() override { return &grid; }
    bool Get_HighlightMoves() override { return true; }
    bool Get_DisplayOff() override { return displayOff; }
    std::string Get_CommentBoxText() override { return box; }
    void Let_CommentBoxText(const std::string& text) override { box = text; }
    bool Get_CommentChanged() override { return boxChanged; }
    void Let_CommentChanged(bool changed) override { boxChanged = changed; }
    std::string GetOpinionString(const std::string&, bool onTop) override {
        askedOnTop = onTop;
        return answer;
    }
    ui::FlexGridModel grid;
    std::string box, answer;
    bool boxChanged = false, askedOnTop = false;
    // The control's display updates off (the grid left as it is).
    bool displayOff = false;
};

// A progress display that cancels the load at its given step.
struct CancellingProgress : pgn::testing::RecordingProgress {
    void ShowProgress(int32_t i, int32_t n) override {
        RecordingProgress::ShowProgress(i, n);
        if (shows == cancelAt && game) game->CancelPGNLoad();
    }
    chess::CGame* game = nullptr;
    int32_t cancelAt = 0;
};

struct ListControl : Control {
    std::shared_ptr<chess::imovelist> NewMovelist() override {
        if (keptLists) return CMovelist::Make();
        return std::make_shared<CMovelist>();
    }
    // The lists made as the editor makes them: lists freed before taken again.
    bool keptLists = false;
    std::shared_ptr<chess::iprogress> NewProgress() override { return progress; }
    std::shared_ptr<CancellingProgress> progress;
};

class GameLines : public ::testing::Test {
protected:
    GameLines() : tracer(::testing::TempDir()) {
        tracer.SetAbendNotify(&abends);
        kernel::SetPrompts(&prompts);
        chess::BStatic::Tracer = &tracer;
        control.Tracer = &tracer;
        auto f = std::make_unique<Face>();
        face = f.get();
        game = chess::CGame::Create(&tracer, std::move(f));
        game->Initialize(&control);
        game->SetStartingPosition();
        game->Let_GameMode(chess::pqxgmPlay);
    }
    ~GameLines() override {
        game->ClearGame();
        game.reset();
        chess::BStatic::Tracer = nullptr;
        kernel::SetPrompts(nullptr);
    }
    void Play(std::initializer_list<const char*> moves) {
        for (const char* m : moves) {
            std::string s = m;
            EXPECT_EQ(game->Get_CurrentGameLine()->MovePiece(s.substr(0, 2), s.substr(2, 2), "", "",
                                                             "", 0),
                      0)
                << s;
        }
    }
    CMovelist& List(const std::string& key = "") {
        auto line = key.empty() ? game->Get_CurrentGameLine() : game->GamelineKeyToLine(key);
        return *static_cast<CMovelist*>(line->Get_MoveList().get());
    }
    Rows Texts(CMovelist& list) {
        Rows rows;
        for (int32_t r = 0; r < list.Get_GridRows(); ++r) {
            std::string row;
            for (int32_t c = 0; c <= 2; ++c) {
                if (c) row += "|";
                if (CMovecell* cell = list.MoveCell(r, c)) row += cell->Get_Text();
            }
            rows.push_back(row);
        }
        return rows;
    }
    Rows Grid() {
        Rows rows;
        for (int32_t r = 0; r < face->grid.Rows(); ++r)
            rows.push_back(face->grid.TextMatrix(r, 0) + "|" + face->grid.TextMatrix(r, 1) + "|" +
                           face->grid.TextMatrix(r, 2));
        return rows;
    }

    chess::gametest::AbendLog abends;
    kernel::ScriptedPrompts prompts;
    common::cdebug tracer;
    ListControl control;
    Face* face = nullptr;
    std::shared_ptr<chess::CGame> game;
};

TEST_F(GameLines, MovesOnTheBoardFillTheGrid) {
    Play({"e2e4", "e7e5", "g1f3"});
    EXPECT_EQ(Texts(List()), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|"}));
    EXPECT_EQ(Grid(), Texts(List()));
    EXPECT_EQ(control.Selections.back(), "2,1");
    EXPECT_TRUE(game->Get_Changed());
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

TEST_F(GameLines, AVariationBecomesALineOfTheGame) {
    Play({"e2e4", "e7e5", "g1f3", "b8c6"});
    CMovelist& main = List();
    main.SelectCell(2, 1);
    main.InsertVariation();
    Play({"b1c3", "g8f6"});
    ASSERT_EQ(game->Get_GameLines(), 2);
    EXPECT_EQ(game->Get_CurrentGameLine()->Get_GamelineKey(), "0001");
    EXPECT_EQ(Texts(List()), (Rows{"[Back]|White|Black", "2.|Nc3|Nf6"}));
    EXPECT_EQ(Texts(List("MAIN")), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|...",
                                         "--->2.|Nc3|...", "2.|...|Nc6"}));
    EXPECT_EQ(Grid(), Texts(List()));
    // Back to the main line at the spawn cell, then the variation goes with its line.
    List().SelectCell(0, 0);
    EXPECT_EQ(game->Get_CurrentGameLine()->Get_GamelineKey(), "MAIN");
    EXPECT_EQ(List().CurrentRow(), 3);
    List().DeleteVariation();
    EXPECT_EQ(game->Get_GameLines(), 1);
    EXPECT_EQ(Texts(List()), (Rows{"[Home]|White|Black", "1.|e4|e5", "2.|Nf3|Nc6"}));
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// Cleared lines give their cells up for new ones: a record still held elsewhere keeps its
// move but no longer its game.
TEST_F(GameLines, ARecordHeldPastAClearedLineLosesItsGame) {
    Play({"e2e4", "e7e5"});
    std::shared_ptr<chess::CMoveDetail> kept = List().MoveCell(1, 2)->Get_MoveDetail();
    ASSERT_TRUE(kept && kept->Get_Game());
    game->ClearGame();
    EXPECT_FALSE(kept->Get_Game());
    EXPECT_EQ(kept->Get_PGNMove(), "e5");
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

TEST_F(GameLines, AMoveOfTheWrongSideIsRefused) {
    Play({"e2e4"});
    CMovelist& main = List();
    main.SelectCell(1, 1);
    auto record = main.MoveCell(1, 1)->Get_MoveDetail()->CopyObject();
    EXPECT_EQ(main.AddRecord(*record), 1);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "Black to move.");
}

TEST_F(GameLines, ResultsAndOpinionsThroughTheGame) {
    Play({"e2e4", "e7e5"});
    game->Let_Result("1-0");
    EXPECT_EQ(Texts(List()), (Rows{"[Home]|White|Black", "1.|e4|e5", "|1-0|"}));
    game->Let_Result("");
    EXPECT_EQ(Texts(List()), (Rows{"[Home]|White|Black", "1.|e4|e5"}));
    game->Let_AlwaysOnTop(true);
    face->answer = "!?";
    List().EditOpinion();
    EXPECT_TRUE(face->askedOnTop);
    EXPECT_EQ(List().MoveCell(1, 2)->Get_Text(), "e5!?");
    EXPECT_EQ(Grid()[1], "1.|e4|e5!?");
}

TEST_F(GameLines, ALoadedGameFillsItsLines) {
    control.PGNFile = std::make_shared<pgn::cpgnfile>();
    game->Initialize(&control);
    const std::string text =
        "[Event \"Test\"]\r\n[Result \"1-0\"]\r\n\r\n"
        "1. e4 e5 (1... c5 2. Nf3 {Sicilian}) 2. Nf3! Nc6 3. Bb5 (3. Bc4 Bc5) 1-0\r\n";
    EXPECT_EQ(game->LoadPGNFromBuffer(text), 0) << game->Get_PGNErrorText();
    EXPECT_EQ(Texts(List("MAIN")), (Rows{"[Home]|White|Black", "1.|e4|e5", "--->1.|...|c5",
                                         "2.|Nf3!|Nc6", "3.|Bb5|1-0", "--->3.|Bc4|..."}));
    // The grid shows the main line once the load is over.
    EXPECT_EQ(Grid().size(), 6u);
    ASSERT_EQ(game->Get_GameLines(), 3);
    CMovelist& sicilian = List(game->Get_GamelineKey(2));
    EXPECT_EQ(Texts(sicilian), (Rows{"[Back]|White|Black", "1.|...|c5", "2.|Nf3|"}));
    EXPECT_TRUE(sicilian.MoveCell(2, 1)->Get_Bold());
    EXPECT_EQ(Texts(List(game->Get_GamelineKey(3))), (Rows{"[Back]|White|Black", "3.|Bc4|Bc5"}));
}

// The comments that open a variation belong to its line: the editor's list keeps them through
// the load, shows them when the spawn cell is selected and writes them as the plain list does,
// whether the load traces or not and takes its shortcuts or not.
TEST_F(GameLines, CommentsThatOpenAVariationStayWithItsLine) {
    struct Case {
        const char* movetext;
        std::vector<std::string> comments;
        // Whether the plain list writes the game alike: it numbers a threat from the move it
        // hangs on, the editor's list from the next move pair.
        bool plain = true;
    };
    const Case cases[] = {
        {"1. e4 e5 2. Nf3 ({Also good is} 2. d4 exd4) 2... Nc6 *", {"Also good is"}},
        {"1. e4 e5 2. Nf3 ({one} {two} 2. d4 exd4) 2... Nc6 *", {"one two"}},
        {"1. e4 e5 2. Nf3 ({outer} 2. d4 ({inner} 2. c4 Nf6) 2... exd4) 2... Nc6 *",
         {"outer", "inner"}},
        {"1. e4 e5 2. Nf3 ({first} 2. d4 exd4) ({second} 2. Nc3) 2... Nc6 *", {"first", "second"}},
        {"1. e4 e5 ({Black to move} 1... c5 2. Nf3) 2. Nf3 *", {"Black to move"}},
        {"1. e4 e5 2. Nf3 (; to the line's end\r\n2. d4 exd4) 2... Nc6 *", {"to the line's end"}},
        {"1. e4 e5 2. Nf3 (* {threat} 3. Ng5) 2... Nc6 *", {"threat"}, false},
        // The shape annotrim writes: the variation's comment on a line of its own after "(".
        {"1. e4 {B00} e5 2. Nf3 {Much better is d4.}\r\n(\r\n{Much better. A tempo.}\r\nd4!! "
         "2...exd4 3.Qxd4\r\n) Nc6 3. Bb5 {Keeps the pin.}\r\n(\r\n{Keeps the pin.}\r\nBb5 "
         "3...a6 4.Ba4\r\n) a6 {} *",
         {"Much better. A tempo.", "Keeps the pin."}},
    };
    const std::string head = "[Event \"Notes\"]\r\n[Result \"*\"]\r\n\r\n";
    // The plain list's lines and saves: what the editor's list must keep and write.
    auto saves = [](chess::CGame& g) {
        std::string all;
        for (int32_t format : {chess::pqxpfImport, chess::pqxpfExport}) {
            std::string text;
            EXPECT_EQ(g.GetSaveBuffer(text, 0, 0, false, format), 0);
            all += text + "\n";
        }
        for (int32_t i = 1; i <= g.Get_GameLines(); ++i)
            all += g.Get_GameLine(i)->Get_GamelineKey() + " '" + g.Get_GameLine(i)->Get_Comment() +
                   "' " + g.VariationBuffer(i) + "\n";
        return all;
    };
    control.PGNFile = std::make_shared<pgn::cpgnfile>();
    game->Initialize(&control);
    tracer.Let_TraceName("openingcomments");
    tracer.Let_TraceFiles(2);
    tracer.Let_TraceSizeKB(256);
    tracer.TraceLevel = 1;
    for (const Case& c : cases) {
        const std::string text = head + c.movetext + "\r\n";
        pgn::testing::TestControl plainControl;
        auto plain = chess::CGame::Create(nullptr, nullptr);
        plain->Initialize(&plainControl);
        ASSERT_EQ(plain->LoadPGNFromBuffer(text), 0) << plain->Get_PGNErrorText();
        std::string expected = c.plain ? saves(*plain) : std::string();
        for (bool traced : {false, true})
            for (bool shortcuts : {true, false}) {
                const std::string mode = std::string(c.movetext) + " traced " +
                                         std::to_string(traced) + " shortcuts " +
                                         std::to_string(shortcuts);
                CMovelist::Let_LoadShortcuts(shortcuts);
                tracer.TraceOn = traced;
                game->ClearGame();
                EXPECT_EQ(game->LoadPGNFromBuffer(text), 0) << game->Get_PGNErrorText();
                tracer.TraceOn = false;
                CMovelist::Let_LoadShortcuts(true);
                const std::string saved = saves(*game);
                for (const std::string& comment : c.comments)
                    EXPECT_NE(saved.find("{" + comment + "}"), std::string::npos) << mode << saved;
                if (expected.empty()) expected = saved;
                EXPECT_EQ(saved, expected) << mode;
                // A spawn cell selected shows its variation's comment.
                CMovelist& main = List("MAIN");
                int32_t spawns = 0;
                for (int32_t r = 1; r < main.Get_GridRows(); ++r)
                    for (int32_t col = 1; col <= 2; ++col) {
                        CMovecell* cell = main.MoveCell(r, col);
                        if (!cell || cell->Get_CellType() != chess::ctSpawn) continue;
                        auto line = cell->Get_MoveDetail()->Get_VaryLine();
                        ASSERT_TRUE(line) << mode;
                        ASSERT_LT(static_cast<size_t>(spawns), c.comments.size()) << mode;
                        main.SelectCell(r, col);
                        EXPECT_EQ(face->box, c.comments[spawns]) << mode;
                        EXPECT_TRUE(cell->Get_Bold()) << mode;
                        ++spawns;
                    }
                EXPECT_GE(spawns, 1) << mode;
            }
    }
    game->ClearGame();
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// A stalemate ends the main line's game in its list whether the line stops there or goes on
// with a move its side cannot make (the load then fails on that move).
TEST_F(GameLines, AStalemateEndsTheGameAlsoBeforeARefusedMove) {
    control.PGNFile = std::make_shared<pgn::cpgnfile>();
    game->Initialize(&control);
    const std::string start = "[FEN \"kn6/p5p1/P7/6P1/8/8/8/4K2R w - - 0 1\"]\r\n\r\n"
                              "1. Kd1 g6 2. Rh8 ";
    for (const char* rest : {"1/2-1/2", "Nc6 *", "{pinned} Kb7 3. Rh7 *"}) {
        const std::string text = start + rest + "\r\n";
        EXPECT_EQ(game->LoadPGNFromBuffer(text), *rest == '1' ? 0 : 3) << text;
        const Rows rows = Texts(List("MAIN"));
        ASSERT_EQ(rows.size(), 3u) << text;
        EXPECT_EQ(rows[2], "2.|Rh8|1/2-1/2") << text;
        EXPECT_EQ(game->Get_Result(), "1/2-1/2") << text;
        EXPECT_EQ(List("MAIN").MoveCell(2, 1)->Get_MoveDetail()->Get_KingStatus(), chess::ksDraw)
            << text;
    }
}

TEST_F(GameLines, ClearGameFreesEveryLine) {
    Play({"e2e4", "e7e5"});
    List().SelectCell(1, 2);
    List().InsertVariation();
    Play({"c7c5"});
    ASSERT_EQ(game->Get_GameLines(), 2);
    game->ClearGame();
    EXPECT_EQ(game->Get_GameLines(), 0);
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// What a load leaves behind, the lines and their lists as the grid, board and comment box;
// with flags, also which cells a repaint of changed cells would write.
std::string Describe(chess::CGame& game, Face& face, bool flags = false) {
    std::ostringstream out;
    out << "lines " << game.Get_GameLines() << " current " << game.Get_CurrentKey() << " mode "
        << game.Get_GameMode() << " result '" << game.Get_Result() << "'\n";
    for (int32_t i = 1; i <= game.Get_GameLines(); ++i) {
        auto line = game.Get_GameLine(i);
        auto* list = static_cast<CMovelist*>(line->Get_MoveList().get());
        out << line->Get_GamelineKey() << " '" << line->Get_Comment() << "' board "
            << line->Get_Board()->BoardImage() << " locked " << line->Get_Board()->Get_Locked()
            << " at " << list->CurrentRow() << ',' << list->CurrentCol() << " top "
            << list->Get_SavedTopRow() << '\n';
        for (int32_t r = 0; r < list->Get_GridRows(); ++r)
            for (int32_t c = 0; c <= 2; ++c)
                if (CMovecell* cell = list->MoveCell(r, c)) {
                    out << ' ' << cell->Get_CellType() << ':' << cell->Get_Text() << ':'
                        << cell->Get_Bold();
                    if (flags) out << (cell->Get_Changed() ? "*" : "");
                    if (auto d = cell->Get_MoveDetail()) pgn::testing::DescribeRecord(out, *d);
                }
        out << '\n';
    }
    ui::FlexGridModel& grid = face.grid;
    out << "grid " << grid.Rows() << " at " << grid.Row() << ',' << grid.Col() << " top "
        << grid.TopRow() << '\n';
    const int32_t row = grid.Row(), col = grid.Col();
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < grid.Cols(); ++c) {
            grid.SetRow(r);
            grid.SetCol(c);
            out << ' ' << grid.Text() << '~' << grid.CellAlignment() << grid.CellFontBold();
        }
    grid.SetRow(row);
    grid.SetCol(col);
    out << "\nbox '" << face.box << "' labels";
    for (int32_t i = 1; i <= 64; ++i)
        out << ' ' << face.Labels[i].Caption << face.Labels[i].Back;
    out << '\n';
    return out.str();
}

// The game reads PGN and reports its progress to a display that can cancel the load.
void UseCancellingLoader(chess::CGame& game, ListControl& control) {
    control.PGNFile = std::make_shared<pgn::cpgnfile>();
    control.progress = std::make_shared<CancellingProgress>();
    control.progress->game = &game;
    game.Initialize(&control);
}

// A load with the shortcuts on or off, cancelled at progress step cancelAt (0: never): its
// result and error, the cells the host was told of, and what it left (change flags too).
std::string CutLoad(chess::CGame& game, Face& face, ListControl& control, const std::string& text,
                    int32_t cancelAt, bool shortcuts) {
    CMovelist::Let_LoadShortcuts(shortcuts);
    control.progress->shows = 0;
    control.progress->cancelAt = cancelAt;
    control.Selections.clear();
    const int32_t result = game.LoadPGNFromBuffer(text);
    CMovelist::Let_LoadShortcuts(true);
    std::string seen = std::to_string(result) + " '" + game.Get_PGNErrorText() + "' selected";
    for (const std::string& s : control.Selections)
        seen += ' ' + s;
    // The board table's line lock as the last lock written left it.
    const auto lock = std::find_if(face.Log.rbegin(), face.Log.rend(), [](const std::string& s) {
        return s == "LineLocked" || s == "LineUnlocked";
    });
    seen += " table " + (lock == face.Log.rend() ? std::string("-") : *lock);
    return seen + '\n' + Describe(game, face, true);
}

// Loads cancelled at many steps of generated games (and the same games loaded whole), each
// load on what the one before left: what each left, as Describe gives it.
std::string CancelledLoads(chess::CGame& game, Face& face, ListControl& control) {
    std::ifstream in(CANCEL_PIN_GAMES_FILE, std::ios::binary);
    EXPECT_TRUE(in) << CANCEL_PIN_GAMES_FILE;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::vector<std::string> games = pgn::testing::SplitGames(bytes.str());
    EXPECT_EQ(games.size(), 30u);
    UseCancellingLoader(game, control);
    std::string dump;
    const int32_t steps[] = {1,   3,   8,   21,  55,  89,  100, 110, 120,
                             130, 140, 150, 160, 175, 190, 210, 0};
    for (size_t g = 0; g < games.size(); ++g)
        for (int32_t step : steps) {
            control.progress->shows = 0;
            control.progress->cancelAt = step;
            control.Selections.clear();
            const int32_t result = game.LoadPGNFromBuffer(games[g]);
            dump += "game " + std::to_string(g) + " step " + std::to_string(step) + " result " +
                    std::to_string(result) + " '" + game.Get_PGNErrorText() + "' selected";
            for (const std::string& s : control.Selections)
                dump += ' ' + s;
            dump += '\n' + Describe(game, face);
        }
    return dump;
}

// Those loads leave the lines, the grid, the boards and the comment box as they stood when
// the load stopped.
TEST_F(GameLines, ACancelledLoadLeavesWhatItHadShown) {
    const std::string dump = CancelledLoads(*game, *face, control);
    if (const char* path = std::getenv("ORVANTA_PIN_DUMP")) std::ofstream(path) << dump;
    EXPECT_EQ(pgn::testing::Fnv1a(dump), 17198433454770262382ULL);
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// The lists a clear frees are taken again by the next loads' lines: they load as new ones.
TEST_F(GameLines, KeptListsLoadAsNewOnes) {
    control.keptLists = true;
    EXPECT_EQ(pgn::testing::Fnv1a(CancelledLoads(*game, *face, control)), 17198433454770262382ULL);
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// A list its holder keeps after freeing it stays its holder's: no line is given it.
TEST_F(GameLines, AListHeldPastItsFreeIsNotGivenAgain) {
    std::shared_ptr<CMovelist> held = CMovelist::Make();
    held->FreeObjects();
    std::shared_ptr<CMovelist> next = CMovelist::Make();
    EXPECT_NE(next.get(), held.get());
    held->FreeObjects();
    held.reset();
    next->FreeObjects();
}

// The shortcuts a load takes in the move list leave the lines, grid, boards, comment box and
// the host's selections as the general steps leave them, for loads run whole or cancelled,
// with the control's display updates on and off.
TEST_F(GameLines, LoadShortcutsLeaveWhatTheGeneralStepsLeave) {
    std::ifstream in(CANCEL_PIN_GAMES_FILE, std::ios::binary);
    ASSERT_TRUE(in) << CANCEL_PIN_GAMES_FILE;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::vector<std::string> games = pgn::testing::SplitGames(bytes.str());
    UseCancellingLoader(*game, control);
    auto load = [&](const std::string& text, int32_t cancelAt, bool shortcuts) {
        return CutLoad(*game, *face, control, text, cancelAt, shortcuts);
    };
    // The same loads one after another both ways, each on what the load before left.
    const int32_t steps[] = {0, 2, 13, 60, 125};
    for (bool off : {false, true}) {
        face->displayOff = off;
        std::vector<std::string> general;
        game->ClearGame();
        for (const std::string& text : games)
            for (int32_t step : steps)
                general.push_back(load(text, step, false));
        size_t i = 0;
        game->ClearGame();
        for (size_t g = 0; g < games.size(); ++g)
            for (int32_t step : steps)
                EXPECT_EQ(load(games[g], step, true), general[i++])
                    << "display off " << off << " game " << g << " step " << step;
    }
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// Games the generated ones do not hold: a set-up start with Black to move at a later move,
// variations on the first moves of either side, nested ones, several on one move, one at
// the end, with comments and opinions. Their loads number, fill and show the rows the
// same with the shortcuts as with the general steps, display updates on or off.
TEST_F(GameLines, LoadShortcutsFillUnusualGamesAsTheGeneralStepsDo) {
    const char* head = "[Event \"Odd\"]\r\n[Result \"*\"]\r\n";
    const char* setUp = "[SetUp \"1\"]\r\n[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b "
                        "KQkq e3 0 30\"]\r\n";
    const std::string games[] = {
        std::string(head) + setUp +
            "\r\n30... e5 (30... c5 31. Nf3 (31. c3 d5) 31... d6) 31. Nf3 "
            "Nc6 (31... d6 {solid} 32. d4) 32. Bb5 a6 *\r\n",
        std::string(head) + setUp + "\r\n30... c5 31. Nf3 *\r\n",
        std::string(head) + "\r\n1. e4 (1. d4 d5 (1... Nf6 2. c4) 2. c4) (1. c4) 1... e5 (1... c5) "
                            "(1... e6 2. d4) 2. Nf3 Nc6 3. Bb5 (3. Bc4 Bc5 (3... Nf6)) *\r\n",
        std::string(head) + "\r\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 (4. Bxc6 dxc6) *\r\n",
        std::string(head) + "\r\n1. e4! {first} e5?! 2. Nf3 (2. f4 exf4 (2... d5 3. exd5) 3. Nf3) "
                            "2... Nc6 (2... d6 3. d4 (3. Bc4)) 3. Bb5 *\r\n",
    };
    UseCancellingLoader(*game, control);
    for (bool off : {false, true})
        for (const std::string& text : games) {
            face->displayOff = off;
            game->ClearGame();
            const std::string general = CutLoad(*game, *face, control, text, 0, false);
            EXPECT_EQ(general.rfind("0 ''", 0), 0u) << general;
            game->ClearGame();
            EXPECT_EQ(CutLoad(*game, *face, control, text, 0, true), general)
                << "display off " << off << ' ' << text;
        }
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// After a load with nested variations and several at one move, each line shown in turn and
// stepped through cell by cell, then a move played at the main line's end (which writes only
// the cells changed since the line was shown): the cells, their change flags and the grid
// at every step as after the general steps' load, display updates on or off.
TEST_F(GameLines, LinesSteppedThroughAfterALoadShowWhatTheGeneralStepsShow) {
    const std::string text =
        "[Event \"Steps\"]\r\n[Result \"*\"]\r\n\r\n1. e4 (1. d4 d5 (1... Nf6 2. c4 (2. Nf3 "
        "g6) 2... e6) 2. c4) (1. c4 e5) 1... e5 (1... c5 2. Nf3 (2. c3 d5)) 2. Nf3 Nc6 (2... d6 "
        "{solid} 3. d4 (3. Bc4 Be7)) 3. Bb5 (3. Bc4) a6 *\r\n";
    UseCancellingLoader(*game, control);
    auto walk = [&](bool shortcuts) {
        game->ClearGame();
        std::string seen = CutLoad(*game, *face, control, text, 0, shortcuts);
        for (int32_t i = 1; i <= game->Get_GameLines(); ++i) {
            game->SelectGameLineByIndex(i);
            seen += Describe(*game, *face, true);
            for (int32_t step = 0; step < 12; ++step) {
                List().MoveNextAny();
                seen += Describe(*game, *face, true);
            }
        }
        game->SelectGameLineByIndex(1);
        List().MoveLast();
        Play({"b5a4"});
        return seen + Describe(*game, *face, true);
    };
    for (bool off : {false, true}) {
        face->displayOff = off;
        const std::string general = walk(false);
        EXPECT_NE(general.find("Ba4"), std::string::npos);
        EXPECT_EQ(walk(true), general) << "display off " << off;
    }
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// A long main line (the knights out and back, a hundred rows) with variations at most moves
// of either side, nested ones and several at one move, most of them opening on a move with
// an opinion: the cells each variation starts from are found and named as the general steps
// find them, display updates on or off.
TEST_F(GameLines, LoadShortcutsFindTheStartsOfManyVariationsInALongLine) {
    std::string text = "[Event \"Long\"]\r\n[Result \"*\"]\r\n\r\n";
    for (int32_t n = 1; n <= 100; ++n) {
        const std::string white = std::to_string(n) + ". ", black = std::to_string(n) + "... ";
        if (n % 2) {
            text += white + "Nf3 ";
            if (n % 3)
                text += "(" + white + "Nc3! Nc6 (" + black + "Nh6?!) " + std::to_string(n + 1) +
                        ". Nb1) ";
            if (n % 5 == 0) text += "(" + white + "Nh3?) ";
            text += black + "Nf6 ";
            if (n % 4 == 1) text += "(" + black + "Nc6!? " + std::to_string(n + 1) + ". Ng1) ";
        } else {
            text += white + "Ng1 ";
            if (n % 3 == 0) text += "(" + white + "Nd4 {centre} Nd5) ";
            text += black + "Ng8 ";
            if (n % 4 == 2) text += "(" + black + "Nh5) (" + black + "Ne4!!) ";
        }
    }
    text += "*\r\n";
    UseCancellingLoader(*game, control);
    for (bool off : {false, true}) {
        face->displayOff = off;
        game->ClearGame();
        const std::string general = CutLoad(*game, *face, control, text, 0, false);
        EXPECT_EQ(general.rfind("0 ''", 0), 0u) << general.substr(0, 200);
        EXPECT_GT(game->Get_GameLines(), 100);
        game->ClearGame();
        EXPECT_EQ(CutLoad(*game, *face, control, text, 0, true), general) << "display off " << off;
    }
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// Each step of a run that takes the shortcuts leaves what the same step of the general run
// leaves.
void ExpectSameSteps(const std::vector<std::string>& shortcuts,
                     const std::vector<std::string>& general) {
    ASSERT_EQ(shortcuts.size(), general.size());
    for (size_t i = 0; i < general.size(); ++i)
        EXPECT_EQ(shortcuts[i], general[i]) << "step " << i;
}

// A variation's start under a load takes its shortcut (the spawn opened and filled, the
// line visited, in fewer steps); loads cut off at every step leave what the general steps
// leave: variations at White and Black moves, several at one move, nested ones, threats,
// comments, a line starting with Black, a variation at the last move and errors; with the
// display updates on and off.
TEST_F(GameLines, VariationStartsLeaveWhatTheGeneralStepsLeave) {
    const char* texts[] = {
        "1. e4 (1. d4 d5 2. c4) (1. c4) e5 2. Nf3 (2. f4 exf4 3. Nf3) Nc6 3. Bb5 *",
        "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5) d6 (2... Nc6)) (1... e6 {French}) 2. Nf3 *",
        "1. e4 e5 2. Nf3 (* 3. Ng5) Nc6 (2... d6 (* 3. d4)) 3. Bc4 (3. Bb5 a6) 1-0",
        "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n\n"
        "1... e5 (1... c5 2. Nf3) 2. Nf3 (2. Nc3 (2. f4)) *",
        "1. d4 {start} (1. e4 {king pawn} e5 (1... e6) 2. Nf3) 1... d5 (1... Nf6 2. c4) 2. c4 *",
        "1. e4 e5 2. Nf3 Nc6 (2... Nf6) *",
        "1. e4 (1. d4 (1. c4 (1. Nf3 (1. g3)))) e5 *",
        "1. e4 e5 (1... Ke7 2. Qh5 (2. Ke2)) (1... Qxh8) 2. Nf3 *",
        // Lines whose variations open before a refused move, and one that opens with a null.
        "1. e4 (1. d4 d5) (1. c4) e5 2. Ke3 *",
        "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5)) 2. Nf3 (2. Nc3) Nc6 (2... Ke6) 3. Bb5 *",
        "1. e4 (1. -- d5 2. d4) e5 2. Nf3 (2. -- Nc6) *",
    };
    UseCancellingLoader(*game, control);
    auto load = [&](const std::string& text, int32_t cancelAt, bool shortcuts) {
        return CutLoad(*game, *face, control, text, cancelAt, shortcuts);
    };
    // Every step each load shows, then the whole load: all of them one way, then the other,
    // each on what the load before left.
    auto run = [&](bool shortcuts) {
        std::vector<std::string> seen;
        game->ClearGame();
        for (const char* text : texts) {
            load(text, 0, true);
            const int32_t steps = control.progress->shows;
            EXPECT_GT(steps, 3) << text;
            for (int32_t step = 1; step <= steps + 1; ++step)
                seen.push_back(text + (" step " + std::to_string(step)) + '\n' +
                               load(text, step % (steps + 1), shortcuts));
        }
        return seen;
    };
    for (bool off : {false, true}) {
        face->displayOff = off;
        const std::vector<std::string> general = run(false);
        ExpectSameSteps(run(true), general);
    }
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// The generated games of the cancel pin, one text each; none when the file is missing.
std::vector<std::string> cancel_pin_games() {
    std::ifstream in(CANCEL_PIN_GAMES_FILE, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return pgn::testing::SplitGames(bytes.str());
}

// A host that hears no selection is not told of the home cell again when a game is cleared:
// the clear's second selection of it, which would show nothing new, is left out, and the
// board that selection paints whole is not cleared before. Loads (whole and cancelled) and
// clears, after walks into variations and their lines, along the main line and with a
// comment typed, leave
// the lines, grid, boards, labels, comment box and its edit flag as the general steps leave
// them for a host that hears; that host is told of both selections.
TEST_F(GameLines, AnUnheardClearLeavesWhatTheGeneralStepsLeave) {
    std::vector<std::string> games = cancel_pin_games();
    ASSERT_FALSE(games.empty());
    // Games without moves to show: none at all, a refused first move, a set-up start.
    for (const char* text :
         {"[Event \"No moves\"]\r\n\r\n*\r\n", "1. e5 e4 *\r\n",
          "[SetUp \"1\"]\r\n[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 1\"]\r\n\r\n*\r\n"})
        games.insert(games.begin() + 2, text);
    // Main lines that end on a pawn's double step, in a move and in a variation's.
    games.insert(games.begin() + 1, "1. e4 c6 2. d4 d5 *\r\n");
    games.insert(games.begin() + 1, "1. e4 e5 2. Nf3 (2. d4 exd4) (2. f4) *\r\n");
    UseCancellingLoader(*game, control);
    // The main line's rights and e.p. square too: the selections after a load leave them.
    auto state = [&] {
        std::shared_ptr<chess::cgameline> main = game->Get_GameLine(1);
        return Describe(*game, *face, true) + "box changed " + std::to_string(face->boxChanged) +
               (main ? " rights " + main->Get_CastlingFlags() + " ep " + main->Get_EPSquare()
                     : std::string()) +
               '\n';
    };
    // Heard, every general step is taken; unheard, every shortcut.
    auto run = [&](bool heard) {
        control.HearsSelections = heard;
        CMovelist::Let_LoadShortcuts(!heard);
        std::vector<std::string> seen;
        game->ClearGame();
        for (size_t g = 0; g < games.size(); ++g) {
            control.progress->shows = 0;
            control.progress->cancelAt = g % 7 == 3 ? 40 : g % 5 == 4 ? 1 + g % 3 : 0;
            const int32_t result = game->LoadPGNFromBuffer(games[g]);
            seen.push_back(std::to_string(result) + " '" + game->Get_PGNErrorText() + "'\n" +
                           state());
            CMovelist& main = List("MAIN");
            if (g % 4 == 1) main.MoveLast();
            // Into the first variation, whichever side's move it starts at.
            for (int32_t r = 1; g % 4 == 2 && r < main.Get_GridRows(); ++r)
                if (CMovecell* cell = main.MoveCell(r, 1 + r % 2);
                    cell && cell->Get_CellType() == chess::ctSpawn) {
                    main.SelectCell(r, 1 + r % 2);
                    break;
                }
            // Into a variation's own line, which its clear shows before the main line's.
            if (g % 4 == 3 && game->Get_GameLines() > 1) game->SelectGameLine(2);
            if (g % 3 == 0) {
                face->box = "typed " + std::to_string(g);
                face->boxChanged = true;
            }
            seen.push_back("walked\n" + state());
            game->ClearGame();
            seen.push_back("cleared\n" + state());
        }
        // A main line that shows men on its board but has neither moves nor a start to show:
        // its home cell paints nothing, so its board is cleared.
        std::shared_ptr<chess::cgameline> line = game->CreateGameLine("MAIN");
        line->Let_StartingBoard("");
        line->Let_BoardImage(std::string(4, 'k') + std::string(60, 'Q'));
        seen.push_back("set\n" + state());
        game->ClearGame();
        seen.push_back("cleared\n" + state());
        CMovelist::Let_LoadShortcuts(true);
        control.HearsSelections = true;
        return seen;
    };
    const std::vector<std::string> general = run(true);
    ExpectSameSteps(run(false), general);
    CutLoad(*game, *face, control, games[0], 0, true);
    control.Selections.clear();
    game->ClearGame();
    EXPECT_EQ(control.Selections, (std::vector<std::string>{"0,0", "0,0"}));
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// A traced game takes every general step of making, showing and clearing lines and their
// boards; an untraced one takes the shortcuts. Loads and clears leave the same behind.
TEST_F(GameLines, TracedLoadsAndClearsLeaveWhatUntracedOnesLeave) {
    const std::vector<std::string> games = cancel_pin_games();
    ASSERT_FALSE(games.empty()) << CANCEL_PIN_GAMES_FILE;
    control.PGNFile = std::make_shared<pgn::cpgnfile>();
    game->Initialize(&control);
    auto run = [&](bool traced) {
        tracer.Let_TraceName("tracedloads");
        tracer.Let_TraceFiles(2);
        tracer.Let_TraceSizeKB(256);
        tracer.TraceLevel = 1;
        tracer.TraceOn = traced;
        std::vector<std::string> seen;
        // What the game shows and the cells the host was told of, after each step.
        auto look = [&](std::string head) {
            for (const std::string& s : control.Selections)
                head += ' ' + s;
            control.Selections.clear();
            seen.push_back(head + '\n' + Describe(*game, *face));
        };
        game->ClearGame();
        control.Selections.clear();
        for (size_t g = 0; g < games.size(); g += 5) {
            look(std::to_string(game->LoadPGNFromBuffer(games[g])));
            game->ClearGame();
            look("cleared");
        }
        tracer.TraceOn = false;
        return seen;
    };
    const std::vector<std::string> general = run(true);
    ExpectSameSteps(run(false), general);
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

// A control that is the face of its game's move lists itself.
struct FaceControl : ListControl, testing::GridFace {};

// The face the lists of a game found is taken again only for the same game bound to the same
// control: a control made where another one stood, for a later game, is asked anew (here it
// is no face, and its lists write into no grid).
TEST(GameFace, AControlWhereAnotherStoodIsAskedAnew) {
    common::cdebug tracer(::testing::TempDir());
    chess::gametest::AbendLog abends;
    tracer.SetAbendNotify(&abends);
    chess::BStatic::Tracer = &tracer;
    alignas(FaceControl) alignas(
        ListControl) unsigned char room[sizeof(FaceControl) + sizeof(ListControl)];
    auto play = [&](ListControl& control) {
        control.Tracer = &tracer;
        std::shared_ptr<chess::CGame> game = chess::CGame::Create(&tracer);
        game->Initialize(&control);
        game->SetStartingPosition();
        game->Let_GameMode(chess::pqxgmPlay);
        EXPECT_EQ(game->Get_CurrentGameLine()->MovePiece("e2", "e4", "", "", "", 0), 0);
        auto& list = *static_cast<CMovelist*>(game->Get_CurrentGameLine()->Get_MoveList().get());
        const std::string row = list.MoveCell(1, 0)->Get_Text() + list.MoveCell(1, 1)->Get_Text();
        game->ClearGame();
        return row;
    };
    for (int round = 0; round < 3; ++round) {
        auto* face = new (room) FaceControl;
        EXPECT_EQ(play(*face), "1.e4");
        EXPECT_EQ(face->grid.Rows(), 2);
        face->~FaceControl();
        auto* plain = new (room) ListControl;
        EXPECT_EQ(play(*plain), "1.e4");
        plain->~ListControl();
    }
    // The boards have no tables to paint: only the move lists' reports count.
    for (auto& c : abends.Calls)
        if (c.rfind("CMove", 0) == 0) ADD_FAILURE() << c;
    chess::BStatic::Tracer = nullptr;
}

// The control's own tables: the move grid and the comment box come from the table root.
TEST(GameOnTables, TheGridAndCommentBoxOfTheRoot) {
    ui::StartApp();
    common::cdebug tracer(::testing::TempDir());
    chess::gametest::AbendLog abends;
    tracer.SetAbendNotify(&abends);
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    ui::Form form("fTest");
    ui::FlexGrid grid(form, "kMoveGrid");
    ui::TextBox box(form, "kComment");
    box.SetMultiLine(true);
    auto root = std::make_unique<ctbl>(&tracer);
    ctbl& tables = *root;
    ListControl control;
    control.Tracer = &tracer;
    {
        std::shared_ptr<chess::CGame> game = chess::CGame::Create(&tracer, std::move(root));
        tables.Get_TblComments()->Let_kCommentText(&box);
        game->Initialize(&control);
        game->SetStartingPosition();
        // The grid is bound after the main line and its list were made.
        tables.Get_TblGrid()->Let_kMoveGrid(&grid);
        game->Let_GameMode(chess::pqxgmPlay);
        auto line = game->Get_CurrentGameLine();
        EXPECT_EQ(line->MovePiece("e2", "e4", "", "first", "", 0), 0);
        EXPECT_EQ(line->MovePiece("e7", "e5", "", "", "", 0), 0);
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.TextMatrix(1, 0) + "|" + grid.TextMatrix(1, 1) + "|" + grid.TextMatrix(1, 2),
                  "1.|e4|e5");
        auto& list = *static_cast<CMovelist*>(line->Get_MoveList().get());
        list.SelectCell(1, 1);
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), 1);
        EXPECT_EQ(box.Text(), "first");
        EXPECT_EQ(control.Selections.back(), "1,1");
        game->ClearGame();
    }
    // The board's labels and the divider are not bound here: only the move list's reports count.
    for (auto& c : abends.Calls)
        if (c.rfind("CMove", 0) == 0) ADD_FAILURE() << c;
}

} // namespace
} // namespace table
