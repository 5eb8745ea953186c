// Columns and cells: storing, finding, reading, replacing and deleting, and the free space.
#include "common/tests/file_size_limit.h"
#include "gamestore_fixture.h"

#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <random>

using namespace gamestore_test;

namespace {

struct Region {
    int32_t offset, length;
    bool operator==(const Region&) const = default;
};

// The free list of a library file, and its end of data.
std::vector<Region> free_list(const Bytes& f, int32_t* end_of_data = nullptr) {
    int32_t eod = header32(f, 52);
    if (end_of_data) *end_of_data = eod;
    // Behind the data come the row index and the column index, whose lengths stand at header
    // offsets 20 and 28; the free list follows them. Its entries take 8 bytes each, the offset
    // first and then the length, and their count is the 16-bit value at 42.
    int64_t at = int64_t(eod) + header32(f, 20) + header32(f, 28);
    std::vector<Region> out;
    for (int i = 0; i < header16(f, 42); ++i)
        out.push_back({header32(f, int(at) + 8 * i), header32(f, int(at) + 8 * i + 4)});
    return out;
}

// Incompressible text, so that image sizes follow the text length.
std::string noise(size_t n, unsigned seed) {
    // The generator starts from the given seed, so a test can call noise again with the same
    // arguments to get the expected text instead of keeping it. The characters run from 33 to 122,
    // so no blank occurs.
    std::mt19937 gen(seed);
    std::string s(n, ' ');
    for (char& c : s)
        c = char(33 + gen() % 90);
    return s;
}

// Tests measure stored images rather than compute their sizes. The length comes from the library's
// state in memory, so it is also right for a cell that no commit has written yet. The key must
// exist, or the expectations here fail.
int32_t image_length(int16_t id, const char* key, const char* title) {
    int32_t n = 0;
    EXPECT_EQ(cgla_CellToNumber(id, key, title, &n), 0);
    CellShortInfo info{};
    EXPECT_EQ(cgla_GetCellShortInfo(id, n, &info), 0);
    return info.image_length;
}

} // namespace

class GamestoreCells : public LibraryFixture {};

TEST_F(GamestoreCells, ColumnsAreFoundWithoutCaseAndBlanks) {
    int16_t id = create_open("a.cgl");
    int16_t col = -1;
    EXPECT_EQ(cgla_AddColumn(id, "Data", &col), 0);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(cgla_AddColumn(id, "  Chapter   Notes ", &col), 0);
    EXPECT_EQ(col, 2);
    // Adding a title that exists is no error: it gives back the number of the existing column. An
    // empty or blank title stands for column 0, the cells without a title, and adds nothing, which
    // is why the count below is 3.
    struct Case {
        const char* title;
        int16_t column;
        int32_t status;
    } cases[] = {
        {"DATA", 1, 0}, {" data ", 1, 0}, {"chapter notes", 2, 0}, {"", 0, 0}, {"   ", 0, 0},
    };
    for (const Case& c : cases) {
        col = -1;
        EXPECT_EQ(cgla_AddColumn(id, c.title, &col), c.status) << c.title;
        EXPECT_EQ(col, c.column) << c.title;
        EXPECT_EQ(cgla_CheckColName(id, c.title), 0) << c.title;
    }
    EXPECT_EQ(cgla_CheckColName(id, "Remarks"), 84);
    EXPECT_EQ(cgla_AddColumn(id, std::string(81, 't').c_str(), &col), 84);
    EXPECT_EQ(cgla_CheckColName(id, std::string(81, 't').c_str()), 84);
    EXPECT_EQ(cgla_AddColumn(id, std::string(80, 't').c_str(), &col), 0);
    EXPECT_EQ(col, 3);
    int16_t count = 0;
    EXPECT_EQ(cgla_ColCount(id, &count), 0);
    EXPECT_EQ(count, 3);
    // The title comes back as 80 characters filled up with blanks and without a terminator, hence
    // the explicit length in the comparison. "Chapter Notes" has 13 characters, so 67 blanks
    // follow; the outer blanks and the doubled inner ones went when the column was added, while
    // the case stayed.
    char title[80];
    ASSERT_EQ(cgla_ColIndexTitle(id, 1, title), 0);
    EXPECT_EQ(std::string(title, 80), "Chapter Notes" + std::string(67, ' '));
    // This call counts from 0, unlike the column numbers: index 1 gave column 2 above, and with
    // three columns index 3 is already past the end.
    EXPECT_EQ(cgla_ColIndexTitle(id, 3, title), 84);
    EXPECT_EQ(cgla_ColIndexTitle(id, -1, title), 84);
    // Columns reach the file with the close.
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    EXPECT_EQ(cgla_ColCount(id, &count), 0);
    EXPECT_EQ(count, 3);
}

TEST_F(GamestoreCells, ColumnNumbersStopAt255) {
    int16_t id = create_open("a.cgl");
    int16_t col = 0;
    for (int i = 1; i <= 255; ++i)
        ASSERT_EQ(cgla_AddColumn(id, std::to_string(i).c_str(), &col), 0);
    EXPECT_EQ(col, 255);
    EXPECT_EQ(cgla_AddColumn(id, "256", &col), 84);
    // The highest number must also work in a cell, not just in the list of columns.
    EXPECT_EQ(put_text(id, "k", "255", "x"), 0);
    std::string text;
    EXPECT_EQ(get_text(id, "K", "255", text), 0);
}

TEST_F(GamestoreCells, CellsAcrossKeysAndColumns) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(cgla_AddColumn(id, "Data", nullptr), 0);
    ASSERT_EQ(cgla_AddColumn(id, "Notes", nullptr), 0);
    // The cells are stored out of order on purpose, so that the numbers expected below can only
    // come from sorting.
    struct Put {
        const char *key, *title, *text;
    } puts[] = {
        {"Remarks", "Data", "remarks"}, {"Book", "Notes", "book notes"},
        {"Book", "Data", "book data"},  {"Book", "", "book plain"},
        {"BOOK 2", "Data", "second"},
    };
    for (const Put& p : puts)
        ASSERT_EQ(put_text(id, p.key, p.title, p.text), 0) << p.key;
    EXPECT_EQ(cell_count(id), 5);
    PrlStdInfo std_info;
    ASSERT_EQ(cgla_GetStdPrlInfo(id, &std_info), 0);
    EXPECT_EQ(std_info.row_count, 3); // distinct keys
    // Two named columns, and one more for the cells without a title.
    EXPECT_EQ(std_info.column_count_plus_one, 3);
    // Sorted by key without case, then by column number.
    const std::string too_long(41, 'x');
    // A miss (86) still sets the number, to that of the last cell sorting before the one sought:
    // Remarks/Notes would follow cell 5, so it gives 5, and "A" comes before all cells, so it
    // gives 0. An unknown column (84) gives 0 too. A key that is empty or over 40 characters is
    // simply not found here, while storing under it is refused with 83.
    struct Find {
        const char *key, *title;
        int32_t status, number;
    } finds[] = {
        {"book", "", 0, 1},        {"  BOOK ", "data", 0, 2},     {"Book", "NOTES", 0, 3},
        {"book  2", "Data", 0, 4}, {"remarks", "data", 0, 5},     {"Remarks", "Notes", 86, 5},
        {"A", "Data", 86, 0},      {"Zebra", "", 86, 5},          {"Book", "Other", 84, 0},
        {"", "Data", 86, 0},       {too_long.c_str(), "", 86, 0},
    };
    for (const Find& f : finds) {
        int32_t n = -1;
        EXPECT_EQ(cgla_CellToNumber(id, f.key, f.title, &n), f.status) << f.key << "/" << f.title;
        EXPECT_EQ(n, f.number) << f.key << "/" << f.title;
    }
    EXPECT_EQ(cgla_CellToNumber(id, "book", "", nullptr), 0);
    std::string text;
    for (const Put& p : puts) {
        ASSERT_EQ(get_text(id, p.key, p.title, text), 0);
        EXPECT_EQ(text, p.text);
    }
    EXPECT_EQ(get_text(id, "Book", "Other", text), 84);
    EXPECT_EQ(get_text(id, "Nothing", "", text), 86);

    // The same key in other case and blanks replaces the cell.
    ASSERT_EQ(put_text(id, "  bOOk  ", "DATA", "replaced"), 0);
    // The count stays at 5, which tells a replacement from a second cell beside the old one.
    EXPECT_EQ(cell_count(id), 5);
    EXPECT_EQ(get_text(id, "Book", "Data", text), 0);
    EXPECT_EQ(text, "replaced");
    // A title that is no column stores nothing.
    EXPECT_EQ(put_text(id, "New", "Other", "x"), 84);
    EXPECT_EQ(cell_count(id), 5);

    CellShortInfo info{};
    ASSERT_EQ(cgla_GetCellShortInfo(id, 1, &info), 0);
    // Key and title are blank-filled to 40 and 80 characters with no terminator. Cell 1 is Book
    // without a title, so its title is all blanks.
    EXPECT_EQ(std::string(info.key, 40), "Book" + std::string(36, ' '));
    EXPECT_EQ(std::string(info.title, 80), std::string(80, ' '));
    EXPECT_EQ(info.number, 1);
    CellLongInfo long_info{};
    ASSERT_EQ(cgla_GetCellLongInfo(id, 4, &long_info), 0);
    EXPECT_EQ(std::string(long_info.info.key, 6), "BOOK 2");
    EXPECT_EQ(std::string(long_info.info.title, 5), "Data ");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(long_info.msr_header) + 12, 8), "CGL     ");
    // Cell numbers run from 1 to the count, so with five cells both 0 and 6 are refused.
    EXPECT_EQ(cgla_GetCellShortInfo(id, 6, &info), 85);
    EXPECT_EQ(cgla_GetCellShortInfo(id, 0, &info), 85);
    EXPECT_EQ(cgla_CheckCellNumber(id, 5), 0);
    EXPECT_EQ(cgla_CheckCellNumber(id, 6), 85);

    // Deleting: by key with handle 0, by number.
    EXPECT_EQ(cgla_PccrToPrl(id, "Remarks", "Data", 0), 0);
    EXPECT_EQ(cgla_PccrToPrl(id, "Remarks", "Data", 0), 0); // absent: still 0
    EXPECT_EQ(cgla_PccrToPrl(id, "Remarks", "Other", 0), 84);
    // Numbers close up after a deletion. Four cells are left once Remarks is gone; deleting number
    // 1, Book without a title, leaves three, so number 4 no longer exists.
    EXPECT_EQ(cgla_DeleteCell(id, 1), 0);
    EXPECT_EQ(cgla_DeleteCell(id, 4), 85);
    EXPECT_EQ(cell_count(id), 3);
    EXPECT_EQ(get_text(id, "Book", "", text), 86);
    EXPECT_EQ(get_text(id, "Book", "Notes", text), 0);
    EXPECT_EQ(text, "book notes");
}

TEST_F(GamestoreCells, KeysUpToFortyCharacters) {
    int16_t id = create_open("a.cgl");
    std::string forty(40, 'k');
    // Blanks at the ends go before the key is measured: 44 characters are passed and 40 count. One
    // more real character, or nothing but blanks, gives 83.
    EXPECT_EQ(put_text(id, ("  " + forty + "  ").c_str(), "", "x"), 0);
    EXPECT_EQ(put_text(id, (forty + "k").c_str(), "", "x"), 83);
    EXPECT_EQ(put_text(id, "   ", "", "x"), 83);
    EXPECT_EQ(put_text(id, "", "", "x"), 83);
    EXPECT_EQ(cell_count(id), 1);
}

TEST_F(GamestoreCells, LoadModesGiveThePartsOfTheImage) {
    int16_t id = create_open("a.cgl");
    int32_t h = make_msr(std::string(5000, 'a'), true, "short text");
    ASSERT_EQ(cgla_PccrToPrl(id, "Book", "", h), 0);
    msr_ReleaseMsr(h);
    // Mode 0 loads both segments, mode 1 only segment 0, and mode 2 neither of them; reading a
    // segment that was not loaded gives 133. Each load makes a record of its own, to be released
    // before the count at the end can be 0.
    for (int16_t mode : {0, 1, 2}) {
        int32_t out = -1;
        ASSERT_EQ(cgla_LoadPccr(id, 1, mode, &out), 0) << mode;
        char seg0[10];
        EXPECT_EQ(msr_ReadData(out, 0, 0, 0, 10, seg0, 0), mode == 2 ? 133 : 0) << mode;
        char seg1[4];
        EXPECT_EQ(msr_ReadData(out, 0, 1, 0, 4, seg1, 0), mode == 0 ? 0 : 133) << mode;
        if (mode == 0) {
            EXPECT_EQ(msr_text(out), std::string(5000, 'a'));
        }
        msr_ReleaseMsr(out);
    }
    int32_t out = -1;
    EXPECT_EQ(cgla_LoadPccr(id, 2, 0, &out), 85);
    // A refused load sets the handle to 0 instead of leaving the caller's -1, so a caller never
    // goes on with a stale value.
    EXPECT_EQ(out, 0);
    EXPECT_EQ(cgla_LoadPccr(id, 1, 3, &out), 122);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(msr_MsrCount(), 0);
}

// A stored image that the record library refuses: the block read for it is freed once (the
// sanitizers would see a second free).
TEST_F(GamestoreCells, RefusedReadFreesItsBlockOnce) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(put_text(id, "Book", "", "text"), 0);
    ASSERT_EQ(cgla_ClosePrl(id), 0);
    Bytes f = read_file(file("a.cgl"));
    // The data area starts behind the 2104 header bytes and the password record, whose length
    // stands at header offset 12. The only cell was stored first, so its image begins there. The
    // library is closed before the patch and opened again after it; the open succeeds because it
    // does not look into images.
    f[size_t(2104 + header32(f, 12))] = 2; // the image's version word
    write_file(file("a.cgl"), f);
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    int32_t out = -1;
    EXPECT_EQ(cgla_PrlToPccr(id, "Book", "", 0, &out), 122);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(cgla_LoadPccr(id, 1, 1, &out), 122);
    EXPECT_EQ(msr_MsrCount(), 0);
}

TEST_F(GamestoreCells, StoreRefusesABadRecordAndKeepsTheCell) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(put_text(id, "Book", "", "kept"), 0);
    Bytes before = read_file(file("a.cgl"));
    // 4711 is no live record. It is tried on an existing and on a new key, since a refusal must
    // neither harm the old cell nor leave an empty new one.
    EXPECT_EQ(cgla_PccrToPrl(id, "Book", "", 4711), 122);
    EXPECT_EQ(cgla_PccrToPrl(id, "New", "", 4711), 122);
    int32_t locked = 0; // a record with a password number other than 0 cannot be read
    ASSERT_EQ(msr_CreateMsr("LOCKED", 7, 0, 2, &locked), 0);
    EXPECT_EQ(cgla_PccrToPrl(id, "Book", "", locked), 132);
    msr_ReleaseMsr(locked);
    EXPECT_EQ(cell_count(id), 1);
    std::string text;
    EXPECT_EQ(get_text(id, "Book", "", text), 0);
    EXPECT_EQ(text, "kept");
    // Comparing whole files shows that the refusals come before anything is written, not just that
    // the old text can still be read.
    EXPECT_EQ(read_file(file("a.cgl")), before);
}

TEST_F(GamestoreCells, FreeSpaceIsReusedFirstFit) {
    int16_t id = create_open("a.cgl");
    for (const char* k : {"a", "b", "c", "d", "e"})
        ASSERT_EQ(put_text(id, k, "", noise(1000, k[0])), 0);
    int32_t la = image_length(id, "a", ""), lb = image_length(id, "b", "");
    int32_t lc = image_length(id, "c", ""), ld = image_length(id, "d", "");
    Bytes f = read_file(file("a.cgl"));
    // s is where the data area begins. The five images lie there in the order of storing, without
    // gaps, so the end of data is s plus the sum of their lengths.
    int32_t s = 2104 + header32(f, 12), eod = 0;
    EXPECT_TRUE(free_list(f, &eod).empty());
    EXPECT_EQ(eod, s + la + lb + lc + ld + image_length(id, "e", ""));

    ASSERT_EQ(cgla_PccrToPrl(id, "b", "", 0), 0);
    // Image b began right behind a, so its hole is at s + la. The free list is read from the file
    // while the library is still open, which works because each change is committed at once as
    // long as the synch index is on.
    EXPECT_EQ(free_list(read_file(file("a.cgl"))), (std::vector<Region>{{s + la, lb}}));
    PrlStdInfo info;
    ASSERT_EQ(cgla_GetStdPrlInfo(id, &info), 0);
    EXPECT_EQ(info.free_space, lb);
    ASSERT_EQ(cgla_PccrToPrl(id, "d", "", 0), 0);
    EXPECT_EQ(free_list(read_file(file("a.cgl"))),
              (std::vector<Region>{{s + la, lb}, {s + la + lb + lc, ld}}));
    // An image between two holes: all three become one.
    ASSERT_EQ(cgla_PccrToPrl(id, "c", "", 0), 0);
    EXPECT_EQ(free_list(read_file(file("a.cgl"))), (std::vector<Region>{{s + la, lb + lc + ld}}));
    // The last image: the hole before it returns to the end of data with it.
    ASSERT_EQ(cgla_PccrToPrl(id, "e", "", 0), 0);
    f = read_file(file("a.cgl"));
    EXPECT_TRUE(free_list(f, &eod).empty());
    EXPECT_EQ(eod, s + la);

    ASSERT_EQ(put_text(id, "b", "", noise(500, 'b')), 0); // no hole: at the end of data
    int32_t lb2 = image_length(id, "b", "");
    // A smaller replacement takes the start of its own old place.
    ASSERT_EQ(put_text(id, "a", "", noise(200, 'x')), 0);
    int32_t la2 = image_length(id, "a", "");
    f = read_file(file("a.cgl"));
    EXPECT_EQ(free_list(f, &eod), (std::vector<Region>{{s + la2, la - la2}}));
    // The new b went to s + la, the end of data after the deletions, so the shrinking of a moves
    // nothing: its rest, la - la2 bytes, becomes a hole between a and b.
    EXPECT_EQ(eod, s + la + lb2);
    // A new image goes to the first hole that holds it.
    ASSERT_EQ(put_text(id, "c", "", noise(100, 'c')), 0);
    int32_t lc2 = image_length(id, "c", "");
    // c fits into the hole behind a and takes its start, so the hole begins lc2 bytes later and is
    // that much shorter, and the end of data stays.
    EXPECT_EQ(free_list(read_file(file("a.cgl"))),
              (std::vector<Region>{{s + la2 + lc2, la - la2 - lc2}}));
    std::string text;
    ASSERT_EQ(get_text(id, "b", "", text), 0);
    EXPECT_EQ(text, noise(500, 'b'));

    for (const char* k : {"a", "b", "c"})
        ASSERT_EQ(cgla_PccrToPrl(id, k, "", 0), 0);
    f = read_file(file("a.cgl"));
    EXPECT_TRUE(free_list(f, &eod).empty());
    EXPECT_EQ(eod, s);
    // With no cells, columns or holes left, nothing follows the password record: the file shrinks
    // back to s bytes.
    EXPECT_EQ(f.size(), size_t(s));
    EXPECT_EQ(header32(f, 32), 0);
}

TEST_F(GamestoreCells, LargerReplacementOfTheLastImageKeepsItsPlace) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(put_text(id, "a", "", noise(1000, 1)), 0);
    ASSERT_EQ(put_text(id, "b", "", noise(1000, 2)), 0);
    int32_t la = image_length(id, "a", "");
    ASSERT_EQ(put_text(id, "b", "", noise(3000, 3)), 0);
    Bytes f = read_file(file("a.cgl"));
    int32_t start = 2104 + header32(f, 12), eod = 0;
    EXPECT_TRUE(free_list(f, &eod).empty());
    // The new b starts where the old one did. Had it gone behind the old image, the end of data
    // would lie further on and the old place would be in the free list.
    EXPECT_EQ(eod, start + la + image_length(id, "b", ""));
    std::string text;
    ASSERT_EQ(get_text(id, "b", "", text), 0);
    EXPECT_EQ(text, noise(3000, 3));
}

TEST_F(GamestoreCells, FullTableRefusesNewCellsOnly) {
    int16_t id = create_open("a.cgl");
    // With the synch index off a store only marks the library as changed; otherwise each of the
    // 32000 stores would write the growing indexes again.
    ASSERT_EQ(cgla_SetSynchIndex(id, 0), 0);
    int32_t h = make_msr("x");
    char key[16];
    for (int i = 0; i < 32000; ++i) {
        std::snprintf(key, sizeof key, "k%05d", i);
        ASSERT_EQ(cgla_PccrToPrl(id, key, "", h), 0) << i;
    }
    // The limit counts cells, not stores: a new key gets 88, while k00017, which exists, can still
    // be replaced.
    EXPECT_EQ(cgla_PccrToPrl(id, "another", "", h), 88);
    msr_ReleaseMsr(h);
    EXPECT_EQ(put_text(id, "k00017", "", "replaced"), 0);
    ASSERT_EQ(cgla_ClosePrl(id), 0);
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    EXPECT_EQ(cell_count(id), 32000);
    std::string text;
    EXPECT_EQ(get_text(id, "K00017", "", text), 0);
    EXPECT_EQ(text, "replaced");
    EXPECT_EQ(get_text(id, "k31999", "", text), 0);
    EXPECT_EQ(text, "x");
}

TEST_F(GamestoreCells, BulkChangesWaitForTheCommit) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(put_text(id, "kept", "", "committed"), 0);
    Bytes committed = read_file(file("a.cgl"));
    ASSERT_EQ(cgla_SetSynchIndex(id, 0), 0);
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(put_text(id, std::to_string(i).c_str(), "", "x"), 0);
    ASSERT_EQ(cgla_PccrToPrl(id, "kept", "", 0), 0);
    // The images stored since then must not show in the file either, so the whole file is compared
    // and not only its indexes. Reads through the open library already see the new cells.
    EXPECT_EQ(read_file(file("a.cgl")), committed); // the file holds the last commit
    std::string text;
    EXPECT_EQ(get_text(id, "7", "", text), 0);
    ASSERT_EQ(cgla_ClosePrl(id), 0);
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    // The 20 new cells are there and "kept" is not: the close committed the deletion together with
    // the stores.
    EXPECT_EQ(cell_count(id), 20);
    EXPECT_EQ(get_text(id, "kept", "", text), 86);
    EXPECT_EQ(entries(), 1);
}

TEST_F(GamestoreCells, FailedStoreLeavesTheOldCellIntact) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(put_text(id, "a", "", noise(1000, 1)), 0);
    ASSERT_EQ(put_text(id, "b", "", noise(1000, 2)), 0);
    Bytes committed = read_file(file("a.cgl"));
    {
        // The file may grow by 500 bytes, while the texts of 4000 characters hardly shrink and
        // need far more. The limit applies to this block only, so the stores after it can succeed.
        FileSizeLimit limit(committed.size() + 500);
        EXPECT_EQ(put_text(id, "b", "", noise(4000, 3)), 73); // larger: it grows the file
        EXPECT_EQ(put_text(id, "c", "", noise(4000, 4)), 73);
    }
    EXPECT_EQ(cell_count(id), 2);
    std::string text;
    ASSERT_EQ(get_text(id, "b", "", text), 0);
    EXPECT_EQ(text, noise(1000, 2));
    // A failed store takes back whatever it had placed: the cell, the count and the file are as
    // before the attempt.
    EXPECT_EQ(read_file(file("a.cgl")), committed);
    // The library goes on working, placing images as before.
    ASSERT_EQ(put_text(id, "c", "", "small"), 0);
    ASSERT_EQ(cgla_ClosePrl(id), 0);
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    EXPECT_EQ(get_text(id, "b", "", text), 0);
    EXPECT_EQ(text, noise(1000, 2));
    EXPECT_EQ(get_text(id, "c", "", text), 0);
    EXPECT_EQ(text, "small");
}

// End of data of a library holding the cells, as the next image would be placed.
int32_t data_end(int16_t id, const Bytes& f, std::initializer_list<const char*> keys) {
    // This holds only while the images lie without holes, as nothing is added for free regions.
    // The file is used just for the length of its password record, so an older copy serves even
    // when it lacks some of the cells.
    int32_t end = 2104 + header32(f, 12);
    for (const char* k : keys)
        end += image_length(id, k, "");
    return end;
}

TEST_F(GamestoreCells, FailedCommitIsReportedAndKeepsTheLastCommit) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(put_text(id, "a", "", noise(1000, 1)), 0);
    Bytes committed = read_file(file("a.cgl"));
    ASSERT_EQ(cgla_SetSynchIndex(id, 0), 0);
    ASSERT_EQ(put_text(id, "b", "", noise(3000, 2)), 0);
    int32_t end = data_end(id, committed, {"a", "b"});
    {
        // Room for one more small image, none for the indexes behind it.
        FileSizeLimit limit(rlim_t(end) + 100);
        EXPECT_EQ(cgla_SetCompressIndex(id, -1), 0); // synch off: nothing is written yet
        // Turning the synch index on reports nothing, even though the pending changes could not be
        // written now; the next change is the first to try the commit.
        ASSERT_EQ(cgla_SetSynchIndex(id, -1), 0);
        // Here 73 comes from the commit and not from placing the image, so the cell stays in the
        // open library and is found after the reopening below. A store that fails for want of room
        // for its image, as in FailedStoreLeavesTheOldCellIntact, leaves no cell.
        EXPECT_EQ(put_text(id, "c", "", "x"), 73);
        int16_t mode = 0;
        EXPECT_EQ(cgla_ReopenFenlo(id, &mode), 73);
        EXPECT_EQ(mode, 2);
        EXPECT_EQ(read_file(file("a.cgl")), committed);
    }
    // Still marked changed: the close commits it all.
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    // The 16-bit value at header offset 10 is the compress index, set while nothing could be
    // written; it must reach the file with the late commit.
    EXPECT_EQ(header16(read_file(file("a.cgl")), 10), -1);
    std::string text;
    EXPECT_EQ(get_text(id, "b", "", text), 0);
    EXPECT_EQ(text, noise(3000, 2));
    EXPECT_EQ(get_text(id, "c", "", text), 0);
    EXPECT_EQ(text, "x");
    EXPECT_EQ(entries(), 1);
}

TEST_F(GamestoreCells, CloseReportsAFailedCommitAndKeepsTheFile) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(put_text(id, "a", "", "first"), 0);
    Bytes committed = read_file(file("a.cgl"));
    ASSERT_EQ(cgla_SetSynchIndex(id, 0), 0);
    ASSERT_EQ(put_text(id, "b", "", noise(3000, 2)), 0);
    int32_t end = data_end(id, committed, {"a", "b"});
    {
        // Both images fit below the limit, but 20 bytes are too few for the indexes behind them,
        // so it is the commit in the close that fails.
        FileSizeLimit limit(rlim_t(end) + 20);
        EXPECT_EQ(cgla_ClosePrl(id), 73);
    }
    // The close gives up the id even when its commit fails, so there is no second try: cell b is
    // lost and the file stays at the last commit.
    EXPECT_EQ(cgla_CheckFenloId(id), 82);
    EXPECT_EQ(read_file(file("a.cgl")), committed);
    EXPECT_EQ(entries(), 1);
}
