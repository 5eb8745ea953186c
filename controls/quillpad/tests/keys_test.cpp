// Keys on the move list, opinions typed, the comment box, and the game saved in both formats.
#include "controls/quillpad/tests/fixture.h"

#include "chess/cgame.h"
#include "common/lineends.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblcomments.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillpad::test {
namespace {

using Rows = std::vector<std::string>;

enum : int16_t {
    kBack = 8,
    kEnter = 13,
    kEsc = 27,
    kEnd = 35,
    kHome = 36,
    kUp = 38,
    kDown = 40,
    kInsert = 45
};

class KeyGame : public PadHost {
protected:
    KeyGame() { EXPECT_TRUE(Load(kVariationGame)); }
    void Key(int16_t code) {
        ui::test::PressKey(pad->kTable, code);
        ui::DoEvents();
    }
    std::string Cell(int32_t row, int32_t col) { return pad->kMoveGrid.TextMatrix(row, col); }
    std::string Save(int32_t format) {
        std::string text;
        EXPECT_EQ(game().GetSaveBuffer(text, 0, 0, false, format), 0);
        return text;
    }
};

TEST_F(KeyGame, OpinionsByKeys) {
    ClickCell(1, 1);
    ui::test::Type(pad->kTable, "1");
    EXPECT_EQ(Cell(1, 1), "e4!");
    ui::test::Type(pad->kTable, "/");
    EXPECT_EQ(Cell(1, 1), "e4!?");
    ui::test::Type(pad->kTable, "!!!!!!");
    EXPECT_EQ(Cell(1, 1), "e4!!!!!") << "five characters at most";
    Key(kBack);
    EXPECT_EQ(Cell(1, 1), "e4!!!!");
    ui::test::Type(pad->kTable, "x");
    EXPECT_EQ(Cell(1, 1), "e4!!!!");
    Rows e = TakeEvents();
    EXPECT_NE(std::find(e.begin(), e.end(), "GameChanged"), e.end());
    EXPECT_TRUE(pad->kTable.HasFocus());
}

TEST_F(KeyGame, MovingThroughTheMoves) {
    ClickCell(1, 1);
    TakeEvents();
    Key(kHome);
    Key(kDown);
    Key(kDown);
    Key(kDown);
    Key(kUp);
    EXPECT_EQ(TakeEvents(), (Rows{"MoveSelected 0,0", "MoveSelected 1,1", "MoveSelected 1,2",
                                  "MoveSelected 2,1", "MoveSelected 1,2"}));
    EXPECT_EQ(Board(), "rnbqkbnr/pppp.ppp/......../....p.../....P.../......../PPPP.PPP/RNBQKBNR");
    // Shift does not change an arrow; other keys do nothing.
    ui::test::PressKey(pad->kTable, kDown, 1);
    ui::test::PressKey(pad->kTable, 46);
    EXPECT_EQ(TakeEvents(), (Rows{"MoveSelected 2,1"}));
}

TEST_F(KeyGame, EndGoesToTheLastMoveBeforeTheResult) {
    ClickCell(1, 1);
    TakeEvents();
    Key(kEnd); // the result "*" stands in a row of its own below a6
    Key(kUp);
    EXPECT_EQ(TakeEvents(), (Rows{"MoveSelected 5,2", "MoveSelected 5,1"}));
    EXPECT_EQ(pad->kMoveGrid.Row(), 5);
    EXPECT_EQ(pad->kMoveGrid.Col(), 1);
    EXPECT_EQ(Board(), "r.bqkbnr/pppp.ppp/..n...../.B..p.../....P.../.....N../PPPP.PPP/RNBQK..R");
}

TEST_F(KeyGame, VariationsByKeys) {
    // Enter on the spawn cell opens the variation, Esc goes back to the main line.
    ClickCell(3, 1);
    Key(kEnter);
    EXPECT_EQ(Grid(), (Rows{"[Back]|White|Black", "2.|Nc3|Nf6"}));
    Key(kHome);
    EXPECT_EQ(TakeEvents().back(), "MoveSelected 1,1");
    Key(kEsc);
    EXPECT_EQ(Grid()[0], "[Home]|White|Black");
    Key(kEsc); // on the main line: nothing
    EXPECT_EQ(Grid()[0], "[Home]|White|Black");
    // Insert on a move opens a variation there.
    ClickCell(5, 2);
    Key(kInsert);
    EXPECT_EQ(Grid()[6], "--->3.|...|???");
}

TEST_F(KeyGame, BackspaceTakesBackTheLastMoveOnly) {
    ClickCell(5, 1);
    Key(kBack);
    EXPECT_EQ(Cell(5, 1), "Bb5");
    EXPECT_EQ(Cell(5, 2), "a6");
    ClickCell(5, 2);
    Key(kBack);
    EXPECT_EQ(Grid().back(), "3.|Bb5|");
}

TEST_F(KeyGame, NullMovesTakeOnlyTheEqualsSign) {
    game().Let_Result(""); // a line with a result takes no more moves
    ClickCell(5, 2);
    ui::test::Click(Square("h3")); // a null move after the last move
    EXPECT_EQ(Grid().back(), "4.|nul|");
    ui::test::Type(pad->kTable, "!");
    EXPECT_EQ(Cell(6, 1), "nul");
    ui::test::Type(pad->kTable, "=");
    EXPECT_EQ(Cell(6, 1), "nul=");
}

TEST_F(KeyGame, ACommentTypedIsStoredWhenTheBoxIsLeft) {
    pad->Get_Comments()->Let_Style(table::pqxcsNormal);
    ClickCell(2, 1);
    pad->kComment.SetFocus();
    ui::DoEvents();
    ASSERT_TRUE(pad->kComment.HasFocus());
    TakeEvents();
    // Keys typed into the box stay there: no opinion, no move.
    ui::test::Type(pad->kComment, "Good 1");
    ui::test::PressKey(pad->kComment, kDown);
    EXPECT_EQ(Cell(2, 1), "Nf3");
    Rows e = TakeEvents();
    EXPECT_GE(std::count(e.begin(), e.end(), "GameChanged"), 6) << "each character typed";
    ui::test::PressKey(pad->kComment, kEsc);
    ui::DoEvents();
    EXPECT_FALSE(pad->kComment.HasFocus());
    EXPECT_NE(Save(chess::pqxpfExport).find(" Nf3 {Good 1} "), std::string::npos)
        << Save(chess::pqxpfExport);
    // Back on the move, the box shows the comment again.
    ClickCell(1, 1);
    ClickCell(2, 1);
    EXPECT_EQ(pad->kComment.Text(), "Good 1");
}

TEST_F(KeyGame, EnterEndsTheEditUnlessCommentsAreFormatted) {
    pad->Get_Comments()->Let_Style(table::pqxcsNormal);
    ClickCell(1, 1);
    pad->kComment.SetFocus();
    ui::DoEvents();
    ui::test::Type(pad->kComment, "a");
    ui::test::PressKey(pad->kComment, kEnter);
    ui::DoEvents();
    EXPECT_FALSE(pad->kComment.HasFocus());
    EXPECT_NE(Save(chess::pqxpfExport).find("e4 {a} e5"), std::string::npos)
        << Save(chess::pqxpfExport);

    pad->Let_FormattedComments(true);
    ClickCell(1, 2);
    pad->kComment.SetFocus();
    ui::DoEvents();
    ui::test::Type(pad->kComment, "b");
    ui::test::PressKey(pad->kComment, kEnter);
    ui::test::Type(pad->kComment, "c");
    EXPECT_TRUE(pad->kComment.HasFocus());
    ui::test::PressKey(pad->kComment, kEsc);
    ui::DoEvents();
    EXPECT_NE(Save(chess::pqxpfExport).find("e5 {b\\nlc}"), std::string::npos)
        << Save(chess::pqxpfExport);
}

TEST_F(KeyGame, ALockedGameKeepsItsComments) {
    pad->Get_Comments()->Let_Style(table::pqxcsNormal);
    game().Let_Locked(true);
    pad->kComment.SetFocus();
    ui::DoEvents();
    EXPECT_FALSE(pad->kComment.HasFocus());
    EXPECT_TRUE(pad->kTable.HasFocus());
}

TEST_F(KeyGame, SavedInBothFormats) {
    const std::string exported = Save(chess::pqxpfExport);
    const std::string imported = Save(chess::pqxpfImport);
    const std::string tags[] = {"[Event \"Fixture\"]", "[Site \"Here\"]",   "[Date \"2026.01.02\"]",
                                "[Round \"1\"]",       "[White \"White\"]", "[Black \"Black\"]",
                                "[Result \"*\"]"};
    std::string oneLine, lines;
    for (const std::string& t : tags) {
        oneLine += (oneLine.empty() ? "" : " ") + t;
        lines += t + "\r\n";
    }
    EXPECT_EQ(exported, oneLine + "\r\ne4 e5 Nf3 (Nc3 Nf6) Nc6 {a comment} Bb5 a6 *");
    EXPECT_EQ(imported, lines + "\r\n1.e4 e5\r\n2.Nf3\r\n(\r\n2.Nc3 Nf6\r\n)\r\n"
                                "2...Nc6 {a comment}\r\n3.Bb5 a6 *\r\n");
    // The files written hold the same texts, in the LF line ends the game was read with.
    for (int32_t format : {int32_t(chess::pqxpfExport), int32_t(chess::pqxpfImport)}) {
        std::string path = (std::filesystem::path(::testing::TempDir()) /
                            ("quillpad_save_" + std::to_string(format) + ".pgn"))
                               .string();
        ASSERT_EQ(game().SavePGNFile(path, format), 0);
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // The export form's file ends with a line end, as the import form's text does.
        EXPECT_EQ(bytes.str(),
                  common::WithLineEnds(format == chess::pqxpfExport ? exported + "\r\n" : imported,
                                       "\n"));
        std::filesystem::remove(path);
    }
    EXPECT_FALSE(pad->Get_GameChanged());
}

} // namespace
} // namespace quillpad::test
