// Damaged library files are refused at open, never read outside the file.
#include "gamestore_fixture.h"

#include <cstring>
#include <functional>

using namespace gamestore_test;

namespace {

// The stored form of a cell record's offset or length field.
void put_scrambled(Bytes& f, size_t at, int32_t value) {
    // The bytes are shuffled and two of them inverted: 2200 is 98 08 00 00 in hexadecimal, lowest
    // byte first, and is stored as FF 98 F7 00.
    uint8_t b[4];
    std::memcpy(b, &value, 4);
    f[at] = uint8_t(~b[2]);
    f[at + 1] = b[0];
    f[at + 2] = uint8_t(~b[1]);
    f[at + 3] = b[3];
}

int32_t get_scrambled(const Bytes& f, size_t at) {
    // Undoes put_scrambled byte by byte: FF 98 F7 00 gives 98 08 00 00 again, which is 2200. The
    // two must change together.
    uint8_t b[4] = {f[at + 1], uint8_t(~f[at + 2]), uint8_t(~f[at]), f[at + 3]};
    int32_t v;
    std::memcpy(&v, b, 4);
    return v;
}

} // namespace

class GamestoreDamage : public LibraryFixture {
protected:
    // A library of two cells with a hole between them, its indexes stored plain.
    void SetUp() override {
        LibraryFixture::SetUp();
        int16_t id = create_open("good.cgl");
        ASSERT_EQ(cgla_AddColumn(id, "Data", nullptr), 0);
        for (const char* k : {"a", "b", "c"})
            ASSERT_EQ(put_text(id, k, "Data", std::string(300, *k)), 0);
        // Deleting the middle cell leaves a hole that cannot return to the end of data, because c
        // lies behind it. The cases on the free list need that one entry.
        ASSERT_EQ(cgla_PccrToPrl(id, "b", "Data", 0), 0);
        ASSERT_EQ(cgla_ClosePrl(id), 0);
        good_ = read_file(file("good.cgl"));
        // The cases patch fixed places, so they mean what they say only if the file has exactly
        // two cells and one free entry. A change in how cells are stored stops here instead of
        // damaging the wrong bytes.
        ASSERT_EQ(header32(good_, 32), 2);
        ASSERT_EQ(header16(good_, 42), 1);
    }

    // The index offset stands at header offset 16; 64 bytes precede the first record and each
    // record takes 56, so record 1 begins 120 bytes into the index. n counts from 0, unlike cell
    // numbers. Within a record the cases use the key at 0, the column at 41, the scrambled offset
    // and length at 44 and 48, and the plain header length at 52.
    size_t record(int n) const { return size_t(header32(good_, 16)) + 64 + 56 * size_t(n); }
    // The first entry of the free list, which follows the data and both indexes.
    size_t free_entry() const {
        return size_t(header32(good_, 52)) + size_t(header32(good_, 20)) +
               size_t(header32(good_, 28));
    }

    Bytes good_;
};

TEST_F(GamestoreDamage, TheUndamagedFileOpens) {
    int16_t id = 0;
    ASSERT_EQ(cgla_OpenPrl(file("good.cgl").c_str(), "", 1, &id), 0);
    std::string text;
    EXPECT_EQ(get_text(id, "c", "Data", text), 0);
    EXPECT_EQ(text, std::string(300, 'c'));
}

TEST_F(GamestoreDamage, DamagedFilesAreRefused) {
    const int32_t size = int32_t(good_.size());
    const int32_t eod = header32(good_, 52);
    const int32_t start = 2104 + header32(good_, 12);
    // Records are sorted by key, so r0 is cell a and r1 is cell c.
    const size_t r0 = record(0), r1 = record(1), fe = free_entry();
    // Each case breaks one rule and leaves the rest of the file as it was, so that one check has
    // to catch it. "cells twice" copies only the first 44 bytes, key and column: both records keep
    // their own places, and the refusal cannot come from an overlap. "cells overlap" moves c to 8
    // bytes behind the start of a, inside a's image. 32001 is one more than the 32000 cells a
    // library takes.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"header cut", [](Bytes& f) { f.resize(2000); }},
        {"data cut", [&](Bytes& f) { f.resize(size_t(eod) - 1); }},
        {"free list cut", [&](Bytes& f) { f.resize(f.size() - 4); }},
        {"cell count too high", [](Bytes& f) { set32(f, 32, 32001); }},
        {"cell count negative", [](Bytes& f) { set32(f, 32, -1); }},
        {"more cells than the index holds", [](Bytes& f) { set32(f, 32, 3); }},
        {"row index beyond the file", [&](Bytes& f) { set32(f, 16, size); }},
        {"row index offset negative", [](Bytes& f) { set32(f, 16, -8); }},
        {"row index huge", [](Bytes& f) { set32(f, 20, 0x7FFFFFFF); }},
        {"row index tiny", [](Bytes& f) { set32(f, 20, 10); }},
        {"row index inside the data", [&](Bytes& f) { set32(f, 16, start); }},
        {"more columns than stored", [](Bytes& f) { set16(f, 36, 2); }},
        {"columns without an index", [](Bytes& f) { set32(f, 28, 0); }},
        {"column count negative", [](Bytes& f) { set16(f, 36, -1); }},
        {"end of data beyond the file", [&](Bytes& f) { set32(f, 52, size + 1); }},
        {"end of data inside the header", [](Bytes& f) { set32(f, 52, 2000); }},
        {"end of data negative", [](Bytes& f) { set32(f, 52, -1); }},
        {"password record empty", [](Bytes& f) { set32(f, 12, 0); }},
        {"password record huge", [](Bytes& f) { set32(f, 12, 0x7FFFFFF0); }},
        {"password record shifted", [](Bytes& f) { set32(f, 12, header32(f, 12) + 1); }},
        {"password record garbled", [](Bytes& f) { std::memset(&f[2104], 0xFF, 8); }},
        {"free count too high", [](Bytes& f) { set16(f, 42, 1000); }},
        {"free count negative", [](Bytes& f) { set16(f, 42, -1); }},
        {"builder record too long", [](Bytes& f) { set32(f, 48, 2048); }},
        {"builder length negative", [](Bytes& f) { set32(f, 48, -1); }},
        {"key width", [](Bytes& f) { set16(f, 44, 41); }},
        {"title width", [](Bytes& f) { set16(f, 46, 0); }},
        {"row index garbled", [&](Bytes& f) { std::memset(&f[size_t(header32(f, 16))], 0xFF, 8); }},
        {"column index garbled", [&](Bytes& f) { std::memset(&f[size_t(header32(f, 24))], 0, 8); }},
        {"cell of no column", [&](Bytes& f) { f[r0 + 41] = 2; }},
        {"cell beyond the data", [&](Bytes& f) { put_scrambled(f, r1 + 44, eod - 10); }},
        {"cell before the data", [&](Bytes& f) { put_scrambled(f, r1 + 44, 100); }},
        {"cell length negative", [&](Bytes& f) { put_scrambled(f, r1 + 48, -5); }},
        {"cell length too small", [&](Bytes& f) { put_scrambled(f, r1 + 48, 10); }},
        {"cells overlap",
         [&](Bytes& f) { put_scrambled(f, r1 + 44, get_scrambled(f, r0 + 44) + 8); }},
        {"header longer than image", [&](Bytes& f) { set32(f, int(r0) + 52, 100000); }},
        {"cells out of order", [&](Bytes& f) { std::swap(f[r0], f[r1]); }},
        {"cells twice", [&](Bytes& f) { std::memcpy(&f[r1], &f[r0], 44); }},
        {"free entry over a cell", [&](Bytes& f) { set32(f, int(fe), start); }},
        {"free entry beyond the data", [&](Bytes& f) { set32(f, int(fe), eod); }},
        {"free entry empty", [&](Bytes& f) { set32(f, int(fe) + 4, 0); }},
        {"free entry negative", [&](Bytes& f) { set32(f, int(fe) + 4, -300); }},
        {"free list without cells", [&](Bytes& f) { set32(f, 32, 0); }},
    };
    for (const Case& c : cases) {
        Bytes f = good_;
        c.damage(f);
        write_file(file("bad.cgl"), f);
        // Starts at a value other than 0, so the check below shows that a refused open sets the id
        // itself.
        int16_t id = 9;
        EXPECT_EQ(cgla_OpenPrl(file("bad.cgl").c_str(), "", 1, &id), 75) << c.what;
        EXPECT_EQ(id, 0) << c.what;
    }
    // Ids start at 1, so a library left behind by one of the refused opens would show up here; the
    // record count does the same for records made while loading.
    EXPECT_EQ(cgla_CheckFenloId(1), 82);
    EXPECT_EQ(msr_MsrCount(), 0);
}

TEST_F(GamestoreDamage, ACutImageFailsToReadButTheRestWorks) {
    // The header says nothing of the image contents: they are tested when read.
    Bytes f = good_;
    // The place of the image is taken from the scrambled offset in the record of c. Overwriting
    // its start changes no header or index field, so the open has nothing to object to, and only
    // reading c fails.
    size_t at = size_t(get_scrambled(f, record(1) + 44));
    std::memset(&f[at], 0xFF, 8); // the second cell's prefix
    write_file(file("bad.cgl"), f);
    int16_t id = 0;
    ASSERT_EQ(cgla_OpenPrl(file("bad.cgl").c_str(), "", 1, &id), 0);
    std::string text;
    EXPECT_EQ(get_text(id, "c", "Data", text), 122);
    EXPECT_EQ(get_text(id, "a", "Data", text), 0);
    EXPECT_EQ(text, std::string(300, 'a'));
}

// A library of three cells written one after the other, damaged in the ways a disk damages
// it: the salvage opens it read-only with every cell that still reads, by its key while an
// index reads, else by its place in the file; a file that shows no sign of a library is
// refused.
TEST_F(LibraryFixture, SalvageOpensWhatStillReadsOfADamagedLibrary) {
    int16_t id = create_open("three.cgl");
    ASSERT_EQ(cgla_AddColumn(id, "Data", nullptr), 0);
    // Letters and lengths differ, so that a cell given back under the wrong number cannot pass for
    // another.
    const std::vector<std::string> texts{std::string(900, 'a'), std::string(700, 'b'),
                                         std::string(800, 'c')};
    for (size_t i = 0; i < texts.size(); ++i)
        ASSERT_EQ(put_text(id, std::string(1, char('k' + i)).c_str(), "Data", texts[i]), 0);
    ASSERT_EQ(cgla_ClosePrl(id), 0);
    const Bytes good = read_file(file("three.cgl"));
    // Taken from the good file before any damage, as some cases wipe the header that holds it.
    const int32_t dataEnd = header32(good, 52);
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        int32_t lost;                   // CGLA_LOST_* flags
        int32_t stated;                 // the header's count of cells
        std::vector<std::string> cells; // what reads, in the store's order
    };
    auto zero = [](Bytes& b, size_t from, size_t count) {
        for (size_t i = from; i < from + count && i < b.size(); ++i)
            b[i] = 0;
    };
    // The indexes lie behind the data, so cutting at dataEnd removes them and keeps all images,
    // and 100 bytes less also cuts into the last image, leaving two cells. Zeroing the header
    // leaves the indexes in place, so the cells still come with their keys; only the stated count
    // is unknown, given as -1.
    const std::vector<Case> cases{
        {"undamaged", [](Bytes&) {}, 0, 3, texts},
        {"header zeroed", [&](Bytes& b) { zero(b, 0, 2104); }, CGLA_LOST_HEADER | CGLA_LOST_BUILDER,
         -1, texts},
        {"cut at the end of its data", [&](Bytes& b) { b.resize(size_t(dataEnd)); },
         CGLA_LOST_INDEX, 3, texts},
        {"cut inside the last cell",
         [&](Bytes& b) { b.resize(size_t(dataEnd) - 100); },
         CGLA_LOST_INDEX | CGLA_LOST_STRETCH,
         3,
         {texts[0], texts[1]}},
        {"header zeroed and cut short",
         [&](Bytes& b) {
             b.resize(size_t(dataEnd));
             zero(b, 0, 2104);
         },
         CGLA_LOST_HEADER | CGLA_LOST_BUILDER | CGLA_LOST_INDEX, -1, texts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = good;
        c.damage(bytes);
        write_file(file("damaged.cgl"), bytes);
        EXPECT_EQ(cgla_IsPrlFile(file("damaged.cgl").c_str()), 0);
        PrlSalvage report{};
        int16_t sid = 0;
        ASSERT_EQ(cgla_SalvagePrl(file("damaged.cgl").c_str(), "", &sid, &report), 0);
        // The builder flag is masked out on both sides, so this line does not test whether it is
        // reported.
        EXPECT_EQ(report.lost & ~CGLA_LOST_BUILDER, c.lost & ~CGLA_LOST_BUILDER);
        EXPECT_EQ(report.stated_cells, c.stated);
        ASSERT_EQ(cell_count(sid), int32_t(c.cells.size()));
        // Without an index neither keys nor columns are known: the cells then carry made-up keys
        // starting with "@" and belong to no column, so they are read with an empty title. They
        // still come in the order of the file, here the same as the order of the keys.
        const bool keyed = (c.lost & CGLA_LOST_INDEX) == 0;
        for (int32_t n = 1; n <= int32_t(c.cells.size()); ++n) {
            CellShortInfo info{};
            ASSERT_EQ(cgla_GetCellShortInfo(sid, n, &info), 0);
            // The key is blank-filled to 40 characters and goes into the lookup as it is, since
            // blanks at the end do not count there.
            const std::string key(info.key, 40);
            std::string text;
            EXPECT_EQ(get_text(sid, key.c_str(), keyed ? "Data" : "", text), 0) << key;
            EXPECT_EQ(text, c.cells[size_t(n - 1)]) << key;
            if (keyed) EXPECT_EQ(key[0], char('k' + n - 1));
            if (!keyed) EXPECT_EQ(key[0], '@');
        }
        // Read-only: nothing is written to a damaged library.
        EXPECT_EQ(put_text(sid, "new", "", "x"), CGLA_READ_ONLY);
        EXPECT_EQ(cgla_ClosePrl(sid), 0);
        EXPECT_EQ(read_file(file("damaged.cgl")), bytes);
    }
    // No library at all, and no file.
    write_file(file("text.cgl"), Bytes(5000, 'x'));
    // 5000 bytes are more than a whole header, so the refusal with 75 rests on the contents and
    // not on the length. A file that does not exist gives 72 instead.
    int16_t none = 0;
    EXPECT_EQ(cgla_IsPrlFile(file("text.cgl").c_str()), 75);
    EXPECT_EQ(cgla_SalvagePrl(file("text.cgl").c_str(), "", &none, nullptr), 75);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(cgla_IsPrlFile(file("missing.cgl").c_str()), 72);
    EXPECT_EQ(cgla_SalvagePrl(file("missing.cgl").c_str(), "", &none, nullptr), 72);
}
