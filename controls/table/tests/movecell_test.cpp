// The move cell: change tracking, null moves, kinds that drop the record, writing into the
// grid, copies, and the viewer's variation marks.
#include "controls/table/cmovecell.h"

#include "controls/table/cmovelist.h"

#include "chess/cmovedetail.h"
#include "grid/gridmodel.h"

#include <gtest/gtest.h>

namespace table {
namespace {

// Pins down how CMovecell tracks changes, decides what counts as a null move, keeps or drops its
// move record, and writes itself into a grid. Each test builds its own cells, and Move supplies a
// record that carries only its move text. Describe flattens a cell's getters into one string, so
// that a recycled cell can be compared whole with a new one, and a one-step write with the single
// setters it stands for. The grid tests size a ui::FlexGridModel first and then check which calls
// write to it and which leave it alone.
std::shared_ptr<chess::CMoveDetail> Move(const std::string& san) {
    auto m = std::make_shared<chess::CMoveDetail>();
    m->Let_PGNMove(san);
    return m;
}

TEST(MoveCell, NewCell) {
    CMovecell c;
    EXPECT_EQ(c.Get_CellType(), ctEmpty);
    // A new cell lies outside the grid at -1, -1, whereas a copy made by CopyObject reports 0, 0.
    EXPECT_EQ(c.Get_Row(), -1);
    EXPECT_EQ(c.Get_Col(), -1);
    EXPECT_EQ(c.Get_Text(), "");
    EXPECT_FALSE(c.Get_Bold());
    EXPECT_FALSE(c.Get_Changed());
    EXPECT_FALSE(c.Get_MoveDetail());
    EXPECT_EQ(c.Get_TextColor(), 0);
    EXPECT_FALSE(c.Get_HasVariations());
    EXPECT_EQ(c.Get_Module(), "CMovecell");
}

// Everything a cell tells of itself.
std::string Describe(const CMovecell& c) {
    // The record counts only as present or absent, and the list only as set or null. Two cells
    // with different records therefore read alike, and a test that cares which record is held must
    // compare Get_MoveDetail as well.
    return std::to_string(c.Get_CellType()) + '|' + std::to_string(c.Get_Row()) + '|' +
           std::to_string(c.Get_Col()) + '|' + c.Get_Text() + '|' + std::to_string(c.Get_Bold()) +
           std::to_string(c.Get_Changed()) + std::to_string(bool(c.Get_MoveDetail())) +
           std::to_string(c.Get_IsNullMove()) + std::to_string(c.Get_IsThreat()) +
           std::to_string(c.Get_HasVariations()) + std::to_string(c.Get_Expanded()) + '|' +
           std::to_string(c.Get_TextColor()) + '|' + std::to_string(c.Get_MoveList() != nullptr);
}

TEST(MoveCell, ARecycledCellIsANewCellWithoutItsRecord) {
    CMovelist list;
    CMovecell c;
    c.Place(3, 2, &list);
    c.Let_CellType(ctMove);
    c.Let_Text("a rather long move text with its opinion!?");
    c.Let_Bold(true);
    c.Let_IsThreat(true);
    c.Let_TextColor(192);
    c.Let_HasVariations(true);
    c.Let_Expanded(true);
    auto record = Move("Nf3");
    c.Let_MoveDetail(record);
    c.Recycle();
    EXPECT_EQ(Describe(c), Describe(CMovecell()));
    // Only the local pointer is left: Recycle must let go of the cell's share of the record, or
    // pooled cells would keep old moves alive.
    EXPECT_EQ(record.use_count(), 1);
    // The null-move flag must still be worked out from the text after recycling.
    c.Let_Text("nul");
    EXPECT_TRUE(c.Get_IsNullMove());
}

TEST(MoveCell, SettersMarkOnlyRealChanges) {
    CMovecell c;
    c.Let_Row(2);
    c.Let_Col(1);
    c.Let_CellType(ctMove);
    c.Let_Text("e4");
    c.Let_Bold(true);
    EXPECT_TRUE(c.Get_Changed());
    // From this clean state the same five values are set again, and none of them may mark the
    // cell.
    c.Let_Changed(false);
    c.Let_Row(2);
    c.Let_Col(1);
    c.Let_CellType(ctMove);
    c.Let_Text("e4");
    c.Let_Bold(true);
    // The threat flag is set here for the first time and the record is new to the cell, yet
    // neither marks it as changed.
    c.Let_IsThreat(true);
    c.Let_MoveDetail(Move("e4"));
    EXPECT_FALSE(c.Get_Changed());
}

TEST(MoveCell, NullMoveIsExactlyNul) {
    struct Case {
        const char* text;
        bool isNull;
    };
    // Case, blanks and a trailing opinion all matter: "nul!" is an ordinary move text, not a null
    // move.
    for (Case k : {Case{"nul", true}, Case{"Nul", false}, Case{" nul", false}, Case{"nul!", false},
                   Case{"e4", false}}) {
        CMovecell c;
        c.Let_Text(k.text);
        EXPECT_EQ(c.Get_IsNullMove(), k.isNull) << k.text;
    }
    CMovecell c;
    c.Let_Text("nul");
    // The flag follows the latest text and does not stick once set.
    c.Let_Text("e4");
    EXPECT_FALSE(c.Get_IsNullMove());
}

// The one-step writes leave a cell as the single setters leave it, from cells of every kind,
// with or without a record, changed or clean, and for texts that differ in any part.
TEST(MoveCell, OneStepWritesLeaveWhatTheSingleSettersLeave) {
    struct Start {
        int32_t kind;
        const char* text;
        bool bold, record, changed;
    };
    const Start starts[] = {
        {ctEmpty, "", false, false, false},    {ctMove, "e4", false, true, false},
        {ctMove, "e4!", true, true, true},     {ctDots, "...", false, false, false},
        {ctNumber, "12.", false, false, true}, {ctSpawn, "???", true, true, false},
        {ctMove, "nul", false, true, false},   {ctResult, "1-0", false, true, false}};
    // Let_Changed comes last because the setters before it can mark the cell themselves. The
    // starts that ask for a record use ctMove, ctSpawn or ctResult, kinds that keep one.
    auto make = [](const Start& s) {
        auto c = std::make_unique<CMovecell>();
        c->Place(2, 1, nullptr);
        c->Let_CellType(s.kind);
        c->Let_Text(s.text);
        c->Let_Bold(s.bold);
        if (s.record) c->Let_MoveDetail(Move("x"));
        c->Let_Changed(s.changed);
        return c;
    };
    struct Write {
        const char* san;
        const char* opinion;
        bool bold;
    };
    // "e4" with "!", "e" with "4!" and "e4!" with "" all join to "e4!". Let_Move has to judge the
    // joined text, since comparing move and opinion apart would see a difference where there is
    // none.
    const Write moves[] = {{"e4", "", false},   {"e4", "!", true},  {"e", "4!", true},
                           {"e4!", "", false},  {"nul", "", false}, {"", "", false},
                           {"Nf3", "?!", false}};
    for (const Start& s : starts)
        for (const Write& w : moves) {
            auto record = Move(w.san);
            auto oneStep = make(s), single = make(s);
            oneStep->Let_Move(w.san, w.opinion, record, w.bold);
            single->Let_Text(std::string(w.san) + w.opinion);
            single->Let_CellType(ctMove);
            single->Let_MoveDetail(record);
            single->Let_Bold(w.bold);
            EXPECT_EQ(Describe(*oneStep), Describe(*single))
                << s.text << " <- " << w.san << w.opinion;
            // Describe shows only that a record is there, so its identity is checked here.
            EXPECT_EQ(oneStep->Get_MoveDetail(), record);
        }
    const std::pair<const char*, int32_t> texts[] = {{"12.", ctNumber}, {"...", ctDots},
                                                     {"", ctEmpty},     {"e4", ctMove},
                                                     {"nul", ctSpawn},  {"1-0", ctResult}};
    for (const Start& s : starts)
        for (const auto& [text, kind] : texts) {
            auto oneStep = make(s), single = make(s);
            // Taken before the write, because the new kind may drop the record. Afterwards the
            // cell holds either none or this same one, never a replacement.
            const auto kept = oneStep->Get_MoveDetail();
            oneStep->Let_TextAndType(text, kind);
            single->Let_Text(text);
            single->Let_CellType(kind);
            EXPECT_EQ(Describe(*oneStep), Describe(*single)) << s.text << " <- " << text;
            if (oneStep->Get_MoveDetail()) {
                EXPECT_EQ(oneStep->Get_MoveDetail(), kept);
            }
        }
}

TEST(MoveCell, KindsWithoutAMoveDropTheRecord) {
    struct Case {
        int32_t kind;
        bool keeps;
    };
    // A result or spawn cell keeps its record when the kind changes; number, dots, empty and
    // header cells lose it.
    for (Case k : {Case{ctNumber, false}, Case{ctDots, false}, Case{ctEmpty, false},
                   Case{ctHeader, false}, Case{ctResult, true}, Case{ctSpawn, true}}) {
        CMovecell c;
        c.Let_CellType(ctMove);
        c.Let_MoveDetail(Move("e4"));
        c.Let_CellType(k.kind);
        EXPECT_EQ(bool(c.Get_MoveDetail()), k.keeps) << k.kind;
    }
}

TEST(MoveCell, AlignmentByKind) {
    // Indexed by the numeric value of the kind, so renumbering the kinds means reordering this
    // table.
    const int16_t expected[] = {caLeftTop,    caCenterCenter, caRightCenter, caLeftCenter,
                                caLeftCenter, caLeftCenter,   caCenterCenter};
    for (int32_t kind = 0; kind <= 6; ++kind)
        EXPECT_EQ(CellAlignmentOf(kind), expected[kind]);
    // Kinds just outside 0 to 6 fall back to caLeftTop instead of reading past a table.
    EXPECT_EQ(CellAlignmentOf(7), caLeftTop);
    EXPECT_EQ(CellAlignmentOf(-1), caLeftTop);
}

TEST(MoveCell, UpdateWritesOnlyAChangedCell) {
    ui::FlexGridModel grid;
    grid.SetCols(3);
    grid.SetRows(3);
    CMovecell c;
    c.Let_Row(2);
    c.Let_Col(1);
    c.Let_CellType(ctNumber);
    c.Let_Text("12.");
    c.Let_Bold(true);
    c.Update(grid);
    EXPECT_FALSE(c.Get_Changed());
    EXPECT_EQ(grid.TextMatrix(2, 1), "12.");
    // Update leaves the grid's current cell on the row it wrote, and the alignment and bold checks
    // below read that current cell.
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.CellAlignment(), caRightCenter);
    EXPECT_TRUE(grid.CellFontBold());
    // A clean cell leaves the grid alone, even its current cell.
    grid.SetTextMatrix(2, 1, "x");
    // Both the text and the current row are moved away from what the cell would write, so a stray
    // write by the second Update would show.
    grid.SetRow(1);
    c.Update(grid);
    EXPECT_EQ(grid.TextMatrix(2, 1), "x");
    EXPECT_EQ(grid.Row(), 1);
    // Restore writes even though the cell is clean; the changed flag holds back only Update.
    c.Restore(grid);
    EXPECT_EQ(grid.TextMatrix(2, 1), "12.");
}

TEST(MoveCell, AFailedWriteLeavesTheCellDirty) {
    ui::FlexGridModel grid;
    grid.SetCols(3);
    grid.SetRows(2);
    CMovecell c;
    c.Let_Row(5); // no such grid row
    c.Let_Col(1);
    // The error does not leave Update, and the flag stays set, so a later Update will try the
    // write again.
    c.Update(grid);
    EXPECT_TRUE(c.Get_Changed());
}

TEST(MoveCell, CopyObjectOwnsItsRecordCopyShares) {
    CMovecell source;
    source.Let_CellType(ctMove);
    source.Let_Text("e4");
    source.Let_MoveDetail(Move("e4"));
    source.Let_Changed(false);
    std::shared_ptr<CMovecell> copy = source.CopyObject(nullptr, 4, 2);
    // The 4 and 2 passed in do not become the copy's place, so a caller that needs a position has
    // to set it.
    EXPECT_EQ(copy->Get_Row(), 0);
    EXPECT_EQ(copy->Get_Col(), 0);
    EXPECT_EQ(copy->Get_MoveList(), nullptr);
    EXPECT_EQ(copy->Get_Text(), "e4");
    EXPECT_TRUE(copy->Get_Changed()); // its text is not empty
    // Changing the copy's record must not reach the source: CopyObject duplicates the record,
    // while Copy below hands over the same pointer.
    copy->Get_MoveDetail()->Let_Opinion("!");
    EXPECT_EQ(source.Get_MoveDetail()->Get_Opinion(), "");
    CMovecell target;
    source.Copy(target);
    EXPECT_EQ(target.Get_MoveDetail(), source.Get_MoveDetail());
    EXPECT_EQ(target.Get_Text(), "e4");
}

TEST(MoveCell, FreeObjectsDropsListAndRecord) {
    CMovecell c;
    // Not a real list, only a non-null address. FreeObjects may clear this pointer but must not
    // follow or delete it.
    c.Let_MoveList(reinterpret_cast<CMovelist*>(&c));
    c.FreeObjects();
    EXPECT_EQ(c.Get_MoveList(), nullptr);
    // The second call runs with no list set, so FreeObjects must cope with a cell that is already
    // partly emptied.
    c.Let_MoveDetail(Move("e4"));
    c.FreeObjects();
    EXPECT_FALSE(c.Get_MoveDetail());
}

TEST(MoveCell, HasVariationsMarksTheNumber) {
    struct Case {
        const char* text;
        const char* marked;
    };
    // The mark is added once: "12." becomes "+ 12.", a marked number stays as it is, and an empty
    // text gets no mark. Setting the flag also folds the row, so Expanded goes back to false.
    for (Case k : {Case{"12.", "+ 12."}, Case{"+ 12.", "+ 12."}, Case{"", ""}}) {
        CMovecell c;
        c.Let_Text(k.text);
        c.Let_Expanded(true);
        c.Let_HasVariations(true);
        EXPECT_EQ(c.Get_Text(), k.marked);
        EXPECT_FALSE(c.Get_Expanded());
    }
    CMovecell c;
    c.Let_Text("3.");
    c.Let_HasVariations(true);
    c.Let_Expanded(true);
    // Clearing the flag undoes neither effect: the "+ " stays in the text and Expanded keeps its
    // value.
    c.Let_HasVariations(false);
    EXPECT_EQ(c.Get_Text(), "+ 3.");
    EXPECT_TRUE(c.Get_Expanded());
}

TEST(MoveCell, RestoreRawWritesWhatDiffers) {
    ui::FlexGridModel grid;
    grid.SetCols(3);
    grid.SetRows(3);
    CMovecell c;
    c.Let_Row(1);
    c.Let_Col(2);
    c.Let_CellType(ctMove);
    c.Let_Text("Nf3");
    // The grid's cell is still blank, so the text differs and must be written.
    c.RestoreRaw(grid);
    EXPECT_EQ(grid.TextMatrix(1, 2), "Nf3");
    EXPECT_EQ(grid.CellAlignment(), caLeftCenter);
    EXPECT_FALSE(grid.CellFontBold());
}

} // namespace
} // namespace table
