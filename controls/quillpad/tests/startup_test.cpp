// Start-up, the stored properties and their defaults, the public members and events.
#include "controls/quillpad/tests/fixture.h"

#include "chess/cgame.h"
#include "com/propertybag.h"
#include "controls/table/cchessfont.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "ui/font.h"
#include "ui/testing.h"

namespace quillpad::test {
namespace {

using Rows = std::vector<std::string>;

// Pins what a freshly loaded control reports before any host has set a property; the bag test
// below starts from the same state.
TEST_F(PadHost, ANewInstanceTakesTheDefaults) {
    EXPECT_EQ(pad->Get_BackColor(), 12632256);
    EXPECT_EQ(pad->Get_BoardColor(), 128);
    EXPECT_EQ(pad->Get_HighlightColor(), 8454016);
    EXPECT_EQ(pad->Get_LabelColor(), 16777215);
    EXPECT_TRUE(pad->Get_Enabled());
    EXPECT_FALSE(pad->Get_GameChanged());
    EXPECT_EQ(pad->Get_GameMode(), chess::pqxgmBoardOnly);
    // The font file lies beside the control: the chess font is taken.
    EXPECT_EQ(pad->Get_ChessFontName(), "Chess Cases");
    EXPECT_EQ(pad->Get_ChessFontString(), "kqrbnplwtvmo");
    // The streamed text is evaluated only when the expectation fails, so front() is not reached
    // while the list is empty.
    EXPECT_TRUE(abends.empty()) << abends.front();
}

// Covers both directions of the property bag: what a save writes, then what a load applies and
// what it passes over.
TEST_F(PadHost, TheBagHoldsTheKeysInOrderAndEnabledOnlyWhenFalse) {
    com::PropertyBag bag = com::SaveProperties(*pad);
    Rows keys;
    for (auto& [k, v] : bag.Entries())
        keys.push_back(k);
    // Enabled is still true here, so its key is missing from the list; the order compared is the
    // order of the bag's entries.
    EXPECT_EQ(keys, (Rows{"BackColor", "BoardColor", "ChessFontName", "ChessFontString",
                          "HighlightColor", "LabelColor"}));
    EXPECT_EQ(com::ToString(bag.ReadProperty("ChessFontName")), "Chess Cases");

    pad->Let_Enabled(false);
    // The bag is filled by the save itself, so the changed Enabled needs a second one. The ASSERT
    // below stops the test before a missing key is read.
    bag = com::SaveProperties(*pad);
    ASSERT_TRUE(bag.Contains("Enabled"));
    EXPECT_FALSE(com::ToBool(bag.ReadProperty("Enabled")));

    // A stored form with other colours and a stored font: the colours come back, the font
    // stays the one start-up chose.
    com::PropertyBag stored;
    stored.WriteProperty("BackColor", int32_t{255});
    stored.WriteProperty("ChessFontName", std::string("Courier New"));
    stored.WriteProperty("ChessFontString", std::string("KQRBNPkqrbnp"));
    stored.WriteProperty("Enabled", false);
    ui::Form other("fOther");
    quillpad loaded(other, "quillpad2");
    com::LoadProperties(loaded, &stored);
    EXPECT_EQ(loaded.Get_BackColor(), 255);
    EXPECT_EQ(loaded.Get_BoardColor(), 0); // missing keys are applied as 0
    EXPECT_EQ(loaded.Get_HighlightColor(), 0);
    EXPECT_FALSE(loaded.Get_Enabled());
    // The stored False has to reach the move table inside the control, not just the property.
    EXPECT_FALSE(loaded.kTable.Enabled());
    EXPECT_EQ(loaded.Get_ChessFontName(), "Chess Cases");
    EXPECT_EQ(loaded.Get_ChessFontString(), "kqrbnplwtvmo");
}

// A let that takes effect sends the property's name to OnPropertyChanged; one that is refused
// sends nothing.
TEST_F(PadHost, PropertyLetsTellTheHost) {
    Rows changed;
    pad->OnPropertyChanged = [&](const std::string& p) { changed.push_back(p); };
    pad->Let_BackColor(0x00FF00);
    EXPECT_EQ(pad->BackColor(), 0x00FF00);
    EXPECT_EQ(pad->kTable.BackColor(), 0x00FF00);
    std::string font = "courier new";
    pad->Let_ChessFontName(font);
    // The name comes back in the face's own spelling, not in the case it was given.
    EXPECT_EQ(pad->Get_ChessFontName(), "Courier New");
    std::string missing = "No Such Face At All";
    pad->Let_ChessFontName(missing);
    // An unknown face leaves the font as it was, and no second "ChessFontName" shows up in the
    // list checked at the end.
    EXPECT_EQ(pad->Get_ChessFontName(), "Courier New");
    std::string text = "((75))QRBNPkqrbnp";
    pad->Let_ChessFontString(text);
    // A number in double brackets stands for the character with that code: ((75)) becomes K, which
    // completes the twelve men.
    EXPECT_EQ(pad->Get_ChessFontString(), "KQRBNPkqrbnp");
    // Four lets, three notices: the missing face is the one left out.
    EXPECT_EQ(changed, (Rows{"BackColor", "ChessFontName", "ChessFontString"}));
}

TEST_F(PadHost, PlainMembers) {
    pad->Let_NewArrowKeys(true);
    // The write just above is accepted without an error but has no effect: the property still
    // reads False.
    EXPECT_FALSE(pad->Get_NewArrowKeys());
    const std::string v = pad->Get_Version();
    EXPECT_EQ(v, "0.0.0.0000") << "the test program carries no version record";
    EXPECT_EQ(pad->Get_MoveList(), pad->Get_Game()->Get_Tables()->Get_TblGrid());
    EXPECT_GT(pad->Get_MinWidth(), 0);
    EXPECT_GT(pad->Get_MinHeight(), 0);
    // The square labels are numbered from 1 to 64, so index 0 has no label.
    EXPECT_EQ(pad->kSquareLabel.Exists(0), false);
    EXPECT_TRUE(pad->kSquareLabel.Exists(64));
    EXPECT_TRUE(pad->kBoxLabel.Exists(11));
    EXPECT_TRUE(pad->kTakenLabel.Exists(1));
    // Late-bound access by name.
    std::vector<com::Variant> none;
    // Names are matched without regard to case; 128 is the board colour's default.
    EXPECT_EQ(com::ToLong(pad->Invoke("boardcolor", none)), 128);
    pad->LetProperty("ManualVariations", true);
    EXPECT_TRUE(pad->Get_ManualVariations());
}

// Writing the control's own GameMode tells the host but leaves the mode alone, so the getter still
// gives the board-only mode afterwards.
TEST_F(PadHost, GameModeWritesRaiseTheEventOnly) {
    pad->Let_GameMode(chess::pqxgmSetup);
    EXPECT_EQ(TakeEvents(), (Rows{"GameModeChanged 1"}));
    EXPECT_EQ(pad->Get_GameMode(), chess::pqxgmBoardOnly);
    game().NewGame();
    // Drops whatever NewGame raised, so that the last check sees just the effect of writing the
    // mode it already has.
    TakeEvents();
    int32_t mode = game().Get_GameMode();
    game().Let_GameMode(mode);
    EXPECT_TRUE(TakeEvents().empty());
}

// The fixture game has a main line and one variation, hence two lines. The test follows it from
// the load to a click on its last move.
TEST_F(PadHost, ALoadedGameWithVariationsFillsGridAndBoard) {
    ASSERT_TRUE(Load(kVariationGame));
    EXPECT_FALSE(pad->Get_GameChanged());
    EXPECT_EQ(game().Get_GameLines(), 2);
    Rows grid = Grid();
    // An ASSERT, because the checks below index into the rows and would read past the end of a
    // shorter grid.
    ASSERT_GE(grid.size(), 5u);
    EXPECT_EQ(grid[0], "[Home]|White|Black");
    EXPECT_EQ(grid[1], "1.|e4|e5");
    // The variation's row comes between White's second move and Black's reply, so dots fill
    // Black's cell here and the reply moves to a later row.
    EXPECT_EQ(grid[2], "2.|Nf3|...");
    EXPECT_EQ(grid[3].substr(0, 4), "--->");
    // A load leaves the start position on the board although the grid already lists the moves.
    EXPECT_EQ(Board(), "rnbqkbnr/pppppppp/......../......../......../......../PPPPPPPP/RNBQKBNR");
    // A click on the last move shows its position, on the board's labels too.
    ClickCell(5, 2);
    EXPECT_EQ(Board(), "r.bqkbnr/.ppp.ppp/p.n...../.B..p.../....P.../.....N../PPPP.PPP/RNBQK..R");
    // The captions are characters of the font string kqrbnplwtvmo, White's six men first: the
    // white bishop is the fourth, b, and the black pawn on a6 the twelfth, o.
    EXPECT_EQ(Square("b5").Caption(), "b");
    EXPECT_EQ(Square("a6").Caption(), "o");
    EXPECT_EQ(TakeEvents(), (Rows{"MoveSelected 5,2"}));
    EXPECT_TRUE(abends.empty()) << abends.front();
}

} // namespace
} // namespace quillpad::test
