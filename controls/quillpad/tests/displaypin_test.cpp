// Pins what the editor control shows and keeps after loading a fixed generated file of games,
// on a shown control and on a hidden one (the scan program's host): every load result and
// error, every cell of every line's move list with its move record, the selected cells, the
// move grid's texts, formats and cursor, the board's men and highlights, the captured men,
// the comment box, the events raised and the saved text; then the same after a walk through
// the moves and into and out of a variation. Folded into one checksum recorded from the
// control as it stood, so that any change of what a load leaves behind shows here.
// ORVANTA_PIN_DUMP=FILE writes the text the checksum is taken over, for comparing two builds.
#include "controls/quillpad/tests/fixture.h"

#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/igamecontrol.h"
#include "com/propertybag.h"
#include "controls/table/cmovelist.h"
#include "pgn/testing/pinsupport.h"
#include "ui/app.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quillpad::test {
namespace {

constexpr uint64_t kFileChecksum = 3462518457701682640ULL;
constexpr uint64_t kPinChecksum = 4257694850806535706ULL;

table::CMovelist* list_of(chess::CGame& game, int32_t line) {
    return dynamic_cast<table::CMovelist*>(game.Get_GameLine(line)->Get_MoveList().get());
}

// The lines and their move lists.
void describe_lines(std::ostream& out, chess::CGame& game) {
    out << "game result '" << game.Get_Result() << "' mode " << game.Get_GameMode() << " key "
        << game.Get_CurrentKey() << " lines " << game.Get_GameLines() << '\n';
    for (int32_t i = 1; i <= game.Get_GameLines(); ++i) {
        auto line = game.Get_GameLine(i);
        out << line->Get_GamelineKey() << ' ' << line->Get_FirstMoveNumber() << ' '
            << line->Get_FirstMoveColor() << ' ' << line->Get_IsThreat() << " '"
            << line->Get_Comment() << "'";
        table::CMovelist* list = list_of(game, i);
        if (!list) {
            out << " no list\n";
            continue;
        }
        out << " at " << list->CurrentRow() << ',' << list->CurrentCol() << " rows "
            << list->Get_GridRows() << " last " << list->Get_LastMoveNumber() << '/'
            << list->Get_LastMoveColor() << " first " << list->Get_FirstMoveColor() << ' '
            << list->Get_FirstMoveAdded() << " result '" << list->Get_Result() << "' top "
            << list->Get_SavedTopRow() << '\n';
        for (int32_t row = 0; row < list->Get_GridRows(); ++row)
            for (int32_t col = 0; col <= 2; ++col) {
                table::CMovecell* cell = list->MoveCell(row, col);
                if (!cell) continue;
                out << ' ' << row << ',' << col << ':' << cell->Get_CellType() << ':'
                    << cell->Get_Text() << ':' << cell->Get_Bold() << cell->Get_IsThreat();
                if (auto d = cell->Get_MoveDetail()) pgn::testing::DescribeRecord(out, *d);
            }
        out << '\n';
    }
}

// What the control shows: grid, board, captured men, comment box.
void describe_face(std::ostream& out, quillpad& pad) {
    ui::FlexGrid& grid = pad.kMoveGrid;
    const int32_t row = grid.Row(), col = grid.Col();
    out << "grid " << grid.Rows() << 'x' << grid.Cols() << " at " << row << ',' << col << " top "
        << grid.TopRow() << '\n';
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        for (int32_t c = 0; c < grid.Cols(); ++c) {
            grid.SetRow(r);
            grid.SetCol(c);
            out << (c ? "|" : " ") << grid.Text() << '~' << grid.CellAlignment()
                << grid.CellFontBold();
        }
        out << '\n';
    }
    grid.SetRow(row);
    grid.SetCol(col);
    // The men the labels show, whichever chess font the control found.
    const std::string font = pad.Get_ChessFontString();
    auto men = [&](const std::string& caption) {
        std::string text;
        for (char c : caption) {
            size_t k = font.find(c);
            text += k != std::string::npos && k < 12 ? "KQRBNPkqrbnp"[k] : c;
        }
        return text;
    };
    out << "board";
    for (int16_t i = 1; i <= 64; ++i)
        if (pad.kSquareLabel.Exists(i))
            out << ' ' << men(pad.kSquareLabel[i].Caption()) << ':'
                << pad.kSquareLabel[i].BackColor();
    out << "\ntaken";
    for (int16_t i = pad.kTakenLabel.LBound(); i <= pad.kTakenLabel.UBound(); ++i)
        if (pad.kTakenLabel.Exists(i))
            out << ' ' << men(pad.kTakenLabel[i].Caption()) << pad.kTakenLabel[i].Visible();
    out << "\ncomment '" << pad.kComment.Text() << "' changed " << pad.Get_GameChanged() << '\n';
}

std::string describe(quillpad& pad, std::vector<std::string>& events) {
    std::ostringstream out;
    describe_lines(out, *pad.Get_Game());
    describe_face(out, pad);
    out << "events";
    for (const std::string& e : events)
        out << ' ' << e;
    events.clear();
    out << '\n';
    return out.str();
}

// A hidden host as the scan program has it: the control on a form that is never shown.
struct HiddenPad {
    HiddenPad() : form("fHidden"), pad(form, "kPgn") {
        com::LoadProperties(pad, nullptr);
        pad.Get_Game()->Let_AllowLoadRetry(false);
        pad.OnMoveSelected = [this](int32_t r, int32_t c) {
            events.push_back("MoveSelected " + std::to_string(r) + "," + std::to_string(c));
        };
        pad.OnGameModeChanged = [this](int32_t m) {
            events.push_back("GameModeChanged " + std::to_string(m));
        };
        pad.OnGameChanged = [this] { events.push_back("GameChanged"); };
    }
    std::vector<std::string> events;
    ui::Form form;
    quillpad pad;
};

class DisplayPin : public PadHost {
protected:
    std::vector<std::string> games() {
        std::ifstream in(PIN_GAMES_FILE, std::ios::binary);
        EXPECT_TRUE(in) << PIN_GAMES_FILE;
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        EXPECT_EQ(pgn::testing::Fnv1a(text), kFileChecksum) << "the generator wrote another file";
        return pgn::testing::SplitGames(text);
    }

    // The first spawn cell of the main line's list, or none.
    bool first_spawn(int32_t& row, int32_t& col) {
        table::CMovelist* list = list_of(game(), 1);
        for (row = 1; list && row < list->Get_GridRows(); ++row)
            for (col = 1; col <= 2; ++col)
                if (table::CMovecell* c = list->MoveCell(row, col))
                    if (c->Get_CellType() == chess::ctSpawn) return true;
        return false;
    }

    // A walk a user makes on the shown control after a load.
    std::string walk() {
        std::string out;
        if (table::CMovelist* list = list_of(game(), 1)) {
            list->MoveLast();
            list->MovePrevAny();
            list->MovePrevAny();
            out += "walked\n" + describe(*pad, events);
        }
        int32_t row = 0, col = 0;
        if (first_spawn(row, col)) {
            ClickCell(row, col);
            out += "into " + std::to_string(row) + "," + std::to_string(col) + "\n" +
                   describe(*pad, events);
            ClickCell(0, 0);
            out += "back\n" + describe(*pad, events);
        }
        return out;
    }
};

TEST_F(DisplayPin, GeneratedGamesShowAsRecorded) {
    const std::vector<std::string> all = games();
    ASSERT_EQ(all.size(), 240u);
    game().Let_AllowLoadRetry(false);
    HiddenPad hidden;
    std::string dump;
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string text = pgn::testing::PinVariant(all[i], i);
        game().Let_GameMode(chess::pqxgmPlay);
        events.clear();
        int32_t result = game().LoadPGNFromBuffer(text);
        ui::DoEvents();
        dump += "game " + std::to_string(i) + " shown " + std::to_string(result) + " '" +
                game().Get_PGNErrorText() + "'\n" + describe(*pad, events);
        if (i % 4 == 0) dump += walk();
        std::string saved;
        game().GetSaveBuffer(saved, 0, 0, false, chess::pqxpfExport);
        dump += "saved\n" + saved + '\n';

        hidden.pad.Get_Game()->ClearGame();
        result = hidden.pad.Get_Game()->LoadPGNFromBuffer(text);
        dump += "hidden " + std::to_string(result) + " '" +
                hidden.pad.Get_Game()->Get_PGNErrorText() + "'\n" +
                describe(hidden.pad, hidden.events);
        hidden.pad.Get_Game()->ClearGame();
        dump += "cleared\n" + describe(hidden.pad, hidden.events);
    }
    EXPECT_TRUE(abends.empty()) << abends.front();
    if (const char* path = std::getenv("ORVANTA_PIN_DUMP")) std::ofstream(path) << dump;
    EXPECT_EQ(pgn::testing::Fnv1a(dump), kPinChecksum);
}

// A hidden control with its display updates off loads every game to the same lines, moves,
// cells, results and errors as one with them on, and leaves its face alone while it does;
// on again, its face is that of the other control.
TEST_F(DisplayPin, WithoutDisplayUpdatesGamesLoadAlikeAndShowWhenTheyAreOnAgain) {
    const std::vector<std::string> all = games();
    HiddenPad shown, quiet;
    EXPECT_TRUE(quiet.pad.Get_DisplayUpdates());
    quiet.pad.Let_DisplayUpdates(false);
    EXPECT_FALSE(quiet.pad.Get_DisplayUpdates());
    auto face = [](quillpad& pad) {
        std::ostringstream out;
        describe_face(out, pad);
        return out.str() + (pad.kProgress.Visible() ? "strip shown" : "") +
               (pad.kBoard.Enabled() ? "" : " board locked");
    };
    std::string untouched = face(quiet.pad);
    for (size_t i = 0; i < all.size(); i += 3) {
        const std::string text = pgn::testing::PinVariant(all[i], i);
        chess::CGame& a = *shown.pad.Get_Game();
        chess::CGame& b = *quiet.pad.Get_Game();
        const int32_t ra = a.LoadPGNFromBuffer(text), rb = b.LoadPGNFromBuffer(text);
        ASSERT_EQ(ra, rb) << "game " << i;
        EXPECT_EQ(a.Get_PGNErrorText(), b.Get_PGNErrorText()) << "game " << i;
        std::ostringstream la, lb;
        describe_lines(la, a);
        describe_lines(lb, b);
        ASSERT_EQ(la.str(), lb.str()) << "game " << i;
        std::string sa, sb;
        a.GetSaveBuffer(sa, 0, 0, false, chess::pqxpfExport);
        b.GetSaveBuffer(sb, 0, 0, false, chess::pqxpfExport);
        EXPECT_EQ(sa, sb) << "game " << i;
        ASSERT_EQ(face(quiet.pad), untouched) << "game " << i;
        if (i % 30 == 0) {
            quiet.pad.Let_DisplayUpdates(true);
            EXPECT_EQ(face(quiet.pad), face(shown.pad)) << "game " << i;
            quiet.pad.Let_DisplayUpdates(false);
            untouched = face(quiet.pad);
        }
    }
    EXPECT_TRUE(abends.empty()) << abends.front();
}

} // namespace
} // namespace quillpad::test
