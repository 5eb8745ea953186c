// A host without a MoveSelected handler lets the control leave out what only such a handler
// could see (a clear's second selection of the home cell, a board cleared just before it is
// painted whole). Its control must show and keep what the control of a host that hears the
// selections shows and keeps.
#include "controls/quillpad/tests/fixture.h"

#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/ipgnfile.h"
#include "com/propertybag.h"
#include "controls/table/cmovelist.h"
#include "pgn/testing/pinsupport.h"
#include "ui/app.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quillpad::test {
namespace {

// The lines, their cells and boards; the grid, the labels, the comment box.
std::string describe(quillpad& pad) {
    std::ostringstream out;
    chess::CGame& game = *pad.Get_Game();
    out << "lines " << game.Get_GameLines() << " key " << game.Get_CurrentKey() << '\n';
    for (int32_t i = 1; i <= game.Get_GameLines(); ++i) {
        auto line = game.Get_GameLine(i);
        out << line->Get_GamelineKey() << ' ' << line->Get_BoardImage() << " '"
            << line->Get_Comment() << "'";
        if (auto* list = dynamic_cast<table::CMovelist*>(line->Get_MoveList().get())) {
            out << " at " << list->CurrentRow() << ',' << list->CurrentCol();
            for (int32_t r = 0; r < list->Get_GridRows(); ++r)
                for (int32_t c = 0; c <= 2; ++c)
                    if (table::CMovecell* cell = list->MoveCell(r, c))
                        out << ' ' << cell->Get_CellType() << ':' << cell->Get_Text();
        }
        out << '\n';
    }
    ui::FlexGrid& grid = pad.kMoveGrid;
    const int32_t row = grid.Row(), col = grid.Col();
    out << "grid " << grid.Rows() << " at " << row << ',' << col << " top " << grid.TopRow();
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < grid.Cols(); ++c) {
            grid.SetRow(r);
            grid.SetCol(c);
            out << (c ? "|" : "\n") << grid.Text() << '~' << grid.CellAlignment()
                << grid.CellFontBold();
        }
    grid.SetRow(row);
    grid.SetCol(col);
    out << "\nboard";
    for (int16_t i = 1; i <= 64; ++i)
        if (pad.kSquareLabel.Exists(i))
            out << ' ' << pad.kSquareLabel[i].Caption() << ':' << pad.kSquareLabel[i].BackColor();
    out << "\ntaken";
    for (int16_t i = pad.kTakenLabel.LBound(); i <= pad.kTakenLabel.UBound(); ++i)
        if (pad.kTakenLabel.Exists(i))
            out << ' ' << pad.kTakenLabel[i].Caption() << pad.kTakenLabel[i].Visible();
    out << "\ncomment '" << pad.kComment.Text() << "' changed " << pad.Get_GameChanged() << '\n';
    return out.str();
}

// A second shown control whose host has no MoveSelected handler.
struct DeafHost {
    DeafHost() : form("fDeaf") {
        form.Move(0, 0, 15000, 9600);
        pad = std::make_unique<quillpad>(form, "quillpad2");
        com::LoadProperties(*pad, nullptr);
        form.Show();
        pad->Move(0, 0, 14000, 8400);
        pad->UserControl_Show();
        ui::DoEvents();
    }
    ~DeafHost() { pad.reset(); }
    ui::Form form;
    std::unique_ptr<quillpad> pad;
};

// No game at all, a game whose second move is not legal, a file that is not there.
struct FailingLoad {
    const char* text;
    bool file;
};
constexpr FailingLoad kFailingLoads[] = {{"no game here\n", false},
                                         {"[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n", false},
                                         {"/nonexistent/orvanta/none.pgn", true}};

TEST_F(PadHost, AHostThatHearsNoSelectionSeesWhatAHearingHostSees) {
    const std::vector<std::string> games = pgn::testing::GamesOfFile(UNHEARD_GAMES_FILE);
    ASSERT_GE(games.size(), 20u) << UNHEARD_GAMES_FILE;
    DeafHost deaf;
    ASSERT_FALSE(deaf.pad->Get_MoveSelectedHeard());
    ASSERT_TRUE(pad->Get_MoveSelectedHeard());
    chess::CGame& other = *deaf.pad->Get_Game();
    for (size_t g = 0; g < games.size(); ++g) {
        for (chess::CGame* each : {&game(), &other}) {
            each->Let_GameMode(chess::pqxgmPlay);
            each->LoadPGNFromBuffer(games[g]);
            // Along the main line before the next game clears it.
            if (g % 3 == 1)
                if (auto* list = dynamic_cast<table::CMovelist*>(
                        each->Get_GameLine(1)->Get_MoveList().get()))
                    list->MoveLast();
        }
        ui::DoEvents();
        ASSERT_EQ(describe(*deaf.pad), describe(*pad)) << "game " << g;
        // A load that fails, straight after a game: the clear it starts with shows what it
        // shows in both hosts.
        if (g % 4 == 1) {
            for (const FailingLoad& failing : kFailingLoads) {
                const char* text = failing.text;
                const auto load = [&](chess::CGame& each) {
                    return failing.file ? each.LoadPGNFile(text) : each.LoadPGNFromBuffer(text);
                };
                const int32_t heard = load(game());
                ASSERT_EQ(load(other), heard) << text;
                ASSERT_NE(heard, chess::lrSuccess) << text;
                ui::DoEvents();
                ASSERT_EQ(describe(*deaf.pad), describe(*pad))
                    << "failed load after game " << g << ": " << text;
                game().LoadPGNFromBuffer(games[g]);
                other.LoadPGNFromBuffer(games[g]);
            }
        }
        if (g % 4 == 3) {
            game().ClearGame();
            other.ClearGame();
            ASSERT_EQ(describe(*deaf.pad), describe(*pad)) << "cleared after game " << g;
        }
    }
    EXPECT_TRUE(abends.empty()) << abends.front();
}

// The spawns of the main line, each record held: a clear lets the records go of their lines'
// keys in either host, whether it deletes each variation or drops every line at once.
TEST_F(PadHost, AClearLeavesNoSpawnRecordNamingALine) {
    DeafHost deaf;
    const std::string text = "1. e4 (1. d4 d5 (1... Nf6 2. c4) 2. c4) e5 (1... c5 2. Nf3) "
                             "2. Nf3 Nc6 (2... d6) 3. Bb5 *";
    for (quillpad* each : {pad.get(), deaf.pad.get()}) {
        chess::CGame& game = *each->Get_Game();
        ASSERT_EQ(game.LoadPGNFromBuffer(text), chess::lrSuccess);
        auto* list = dynamic_cast<table::CMovelist*>(game.Get_GameLine(1)->Get_MoveList().get());
        ASSERT_NE(list, nullptr);
        std::vector<std::shared_ptr<chess::CMoveDetail>> spawns;
        for (int32_t r = 1; r < list->Get_GridRows(); ++r)
            for (int32_t c = 1; c <= 2; ++c)
                if (table::CMovecell* cell = list->MoveCell(r, c);
                    cell && cell->Get_CellType() == table::ctSpawn)
                    spawns.push_back(cell->Get_MoveDetail());
        ASSERT_EQ(spawns.size(), 3u);
        for (const auto& spawn : spawns)
            ASSERT_FALSE(spawn->Get_VaryLineKey().empty());
        game.ClearGame();
        EXPECT_EQ(game.Get_GameLines(), 0);
        for (const auto& spawn : spawns)
            EXPECT_EQ(spawn->Get_VaryLineKey(), "")
                << spawn->Get_PGNMove() << (each == pad.get() ? " heard" : " unheard");
    }
}

} // namespace
} // namespace quillpad::test
