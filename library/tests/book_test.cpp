/*
 * Exercises the book object first in memory (id normal form, chapter table) and then through
 * files. The fixture's fill builds one known book of three chapters, which the file tests save,
 * reload, cut short, lock or try to replace. make_library writes through covb1cgl directly, so
 * that rows and format tags of any content can be put before LoadBook. The failure tests check the
 * result code and also what must survive: the book already in the object, or the bytes already on
 * disk.
 */
#include "common/bgenutil.h"
#include "gamefile_fixture.h"
#include "library/covb1.h"
#include "library/covb1cgl.h"
#include "library/tests/damaged_book.h"
#include "stores/gamestore/gamestore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

using library::covb1;
using library::covb1cgl;
using library::fvxx1file;
using namespace gamefiletest;

namespace {

// An id is trimmed, upper-cased, cut to its last four characters and filled with zeros on the
// left: "abcde" loses its a and gives "BCDE", " ab " gives "00AB".
TEST(BookIds, NormalForm) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{" 7 ", "0007"},
                 {"abcde", "BCDE"},
                 {"a-b", "0A-B"},
                 {"", "0000"},
                 {"12", "0012"},
                 {" ab ", "00AB"},
                 {"12345", "2345"},
                 // UTF-8 letters count one each and are never split
                 {"\xC3\xA9t\xC3\xA9", "0\xC3\x89T\xC3\x89"},
                 {"\xC4\x87"
                  "abcd",
                  "ABCD"},
                 {"a\xC4\x87"
                  "bc",
                  "A\xC4\x86"
                  "BC"}};
    for (const Case& c : cases)
        EXPECT_EQ(fvxx1file::IdNormalForm(c.in), c.out) << c.in;
    fvxx1file f;
    EXPECT_EQ(f.Get_FileId1(), "0000");
    f.TakeEdited("12", "x", " 1.0 ", "  two\r\nlines  ");
    // The order of these three checks matters: the edited id is held as typed, "12", until
    // Get_FileId1 is called, which also stores the normal form "0012" it returns.
    EXPECT_EQ(f.HeldId1(), "12");
    EXPECT_EQ(f.Get_FileId1(), "0012");
    EXPECT_EQ(f.HeldId1(), "0012");
    EXPECT_EQ(f.Get_FileId2(), "000X");
    EXPECT_EQ(f.Get_Version(), "1.0");
    EXPECT_EQ(f.Get_Remarks(), "two\r\nlines");
}

TEST(BookChapters, Table) {
    covb1 b;
    // Without a book there is no entry 0 to name, yet "" still resolves to 0; a key that is not
    // found gives -1.
    EXPECT_EQ(b.Get_Chapters(), 0);
    EXPECT_EQ(b.Get_NodeKey(0), "");
    EXPECT_EQ(b.ChapterIndex(""), 0);
    EXPECT_EQ(b.ChapterIndex("B0000001"), -1);
    b.NewBook();
    EXPECT_EQ(b.Get_NodeKey(0), "B0000001");
    EXPECT_EQ(b.Get_BookTitle(), "[New Book]");
    EXPECT_EQ(b.AddChapter(""), "C0000001");
    EXPECT_EQ(b.ChapterIndex("C0000001"), 1);
    EXPECT_EQ(b.Get_ChapterTitle(1), "[New Chapter]");
    // The new chapter goes right after the one designated, and "" stands for the book entry, so it
    // inserts in front. The keys then run 3, 1, 2.
    EXPECT_EQ(b.AddChapter("C0000001"), "C0000002"); // appended
    EXPECT_EQ(b.AddChapter(""), "C0000003");         // first
    EXPECT_EQ(b.Get_NodeKey(1), "C0000003");
    EXPECT_EQ(b.Get_NodeKey(2), "C0000001");
    // An unknown key is treated like "": the chapter is inserted in front, and the keys run 4, 3,
    // 1, 2. The two deletions below take out 4 and then 1, leaving 3, 2.
    EXPECT_EQ(b.AddChapter("no such key"), "C0000004");
    EXPECT_EQ(b.Get_NodeKey(1), "C0000004");
    b.DeleteChapter(1);
    b.DeleteChapter(2); // C0000001
    EXPECT_EQ(b.Get_Chapters(), 2);
    EXPECT_EQ(b.Get_NodeKey(1), "C0000003");
    EXPECT_EQ(b.Get_NodeKey(2), "C0000002");
    EXPECT_EQ(b.AddChapter(2), "C0000005"); // never a deleted number
    // Designations that resolve to nothing are ignored.
    b.DeleteChapter("gone");
    b.DeleteChapter(0);
    b.ProtoSub("gone", "C0000002");
    b.Let_ChapterTitle("gone", "x");
    b.Let_ChapterGamesBuffer("gone", "1. e4 *");
    EXPECT_EQ(b.Get_Chapters(), 3);
    EXPECT_EQ(b.Get_ChapterTitle("gone"), "");
    EXPECT_EQ(b.Get_NodeKey("gone"), "");
    // Keys are compared with their case, and a number given as text is not taken as an index.
    EXPECT_EQ(b.ChapterIndex("c0000002"), -1);
    EXPECT_EQ(b.ChapterIndex("1"), -1);
    // A number past the last chapter falls back to the book entry, index 0, unlike an unknown key,
    // which gives -1.
    EXPECT_EQ(b.ChapterIndex(4), 0);
    EXPECT_EQ(b.Get_NodeKey(4), "B0000001");
    // Blanks at both ends are dropped but line ends are kept, so the stored text still ends in a
    // line break.
    b.Let_ChapterGamesBuffer(1, "  [Event \"x\"]\r\n1. e4 *\r\n  ");
    // Chapter C0000003 goes from place 1 to place 2 and takes its games along; its key stays
    // valid, so callers may hold keys across a move. A move onto its own place, below, changes
    // nothing.
    b.ProtoSub(2, 1);
    EXPECT_EQ(b.Get_NodeKey(2), "C0000003");
    EXPECT_EQ(b.Get_ChapterGamesBuffer(2), "[Event \"x\"]\r\n1. e4 *\r\n");
    EXPECT_EQ(b.Get_ChapterGamesBuffer("C0000003"), "[Event \"x\"]\r\n1. e4 *\r\n");
    b.ProtoSub(1, 1);
    EXPECT_EQ(b.Get_NodeKey(1), "C0000002");
    b.Let_ChapterGamesBuffer(2, "   ");
    EXPECT_EQ(b.Get_ChapterGamesBuffer(2), "");
    // The book entry holds no games: the text given to it is dropped without an error.
    b.Let_ChapterGamesBuffer("", "1. d4 *");
    EXPECT_EQ(b.Get_ChapterGamesBuffer("B0000001"), "");
    // The adds, deletes, moves and games above leave the book unmarked; a new chapter title marks
    // it. A title equal to the one held does not.
    EXPECT_FALSE(b.Get_Changed());
    b.Let_ChapterTitle(1, "  Openings ");
    EXPECT_EQ(b.Get_ChapterTitle("C0000002"), "Openings");
    EXPECT_TRUE(b.Get_Changed());
    b.Let_Changed(false);
    b.Let_ChapterTitle(1, "Openings");
    EXPECT_FALSE(b.Get_Changed());
    // In a book not loaded from a file, the title of entry 0 and the book title are held apart:
    // setting either leaves the other as it was.
    b.Let_ChapterTitle(0, "Book entry");
    EXPECT_EQ(b.Get_BookTitle(), "[New Book]");
    b.Let_BookTitle("  T  ");
    EXPECT_EQ(b.Get_BookTitle(), "T");
    EXPECT_EQ(b.Get_ChapterTitle(0), "Book entry");
    // Clear takes the chapters and the book entry but keeps the book title. The key counter runs
    // on as well, so the next chapter after NewBook is C0000006 and not C0000001.
    b.Clear();
    EXPECT_EQ(b.Get_Chapters(), 0);
    EXPECT_EQ(b.Get_NodeKey(0), "");
    EXPECT_EQ(b.Get_BookTitle(), "T");
    b.NewBook();
    EXPECT_EQ(b.AddChapter(""), "C0000006");
    b.FreeObjects();
    EXPECT_EQ(b.Get_Book(), nullptr);
    EXPECT_EQ(b.Get_Chapters(), 0);
}

class BookFile : public ::testing::Test {
protected:
    // A book of three chapters of fixture games (one without games) and all its fields.
    void fill(covb1& b) {
        b.NewBook();
        b.Let_BookTitle("Club games");
        b.Let_Copyright("(c) 2026 Orvanta\r\nAll rights reserved.");
        b.Let_FileRemarks("  first remark\r\nsecond  ");
        b.Get_Book()->Let_Authors(" A. Author ");
        b.Get_Book()->Let_ISBN("978-0");
        b.Get_Book()->Let_Revision("2nd");
        b.Get_Book()->Let_Companion(true);
        b.Get_File()->Let_FileId1("ab");
        b.Get_File()->Let_FileId2("12345");
        b.Get_File()->Let_Version("1.2");
        b.Get_Publisher()->Let_PubName("Press");
        for (int i = 1; i <= 4; ++i)
            b.Get_Publisher()->Let_Address(i, "Line " + std::to_string(i));
        b.Get_Publisher()->Let_Phone("555");
        // AddChapter returns the new chapter's key, which serves directly as the designation. Its
        // arguments 0, 1 and 2 each name the last entry so far, so the chapters stay in this
        // order.
        b.Let_ChapterTitle(b.AddChapter(0), "Many");
        b.Let_ChapterGamesBuffer(1, Read(Fixture("many.pgn")));
        b.Let_ChapterTitle(b.AddChapter(1), "");
        b.Let_ChapterTitle(b.AddChapter(2), "Latin");
        b.Let_ChapterGamesBuffer(3, Read(Fixture("latin1.pgn")));
    }
    std::string path(const std::string& name) { return dir.File(name); }

    TestFolder dir;
};

TEST_F(BookFile, SaveAndLoadEveryField) {
    covb1 b;
    fill(b);
    ASSERT_EQ(b.SaveBook(path("club.ovb")), 0) << b.Get_ErrorText();
    EXPECT_EQ(b.Get_BookFile(), path("club.ovb"));
    covb1 c;
    c.AddChapter(""); // a used object continues its keys
    ASSERT_EQ(c.LoadBook(path("club.ovb")), 0) << c.Get_ErrorText();
    EXPECT_EQ(c.Get_FileName(), path("club.ovb"));
    EXPECT_EQ(c.Get_BookTitle(), "Club games");
    EXPECT_EQ(c.Get_Copyright(), "(c) 2026 Orvanta\r\nAll rights reserved.");
    EXPECT_EQ(c.Get_FileRemarks(), "first remark\r\nsecond");
    EXPECT_FALSE(c.Get_ReadOnly());
    EXPECT_EQ(c.Get_Book()->Get_Title(), "Club games");
    EXPECT_EQ(c.Get_Book()->Get_Copyright(), c.Get_Copyright());
    EXPECT_EQ(c.Get_Book()->Get_Authors(), "A. Author");
    EXPECT_EQ(c.Get_Book()->Get_ISBN(), "978-0");
    EXPECT_EQ(c.Get_Book()->Get_Revision(), "2nd");
    EXPECT_TRUE(c.Get_Book()->Get_Companion());
    EXPECT_EQ(c.Get_File()->Get_FileId1(), "00AB");
    EXPECT_EQ(c.Get_File()->Get_FileId2(), "2345");
    EXPECT_EQ(c.Get_File()->Get_Version(), "1.2");
    EXPECT_EQ(c.Get_File()->Get_Remarks(), "first remark\r\nsecond");
    EXPECT_EQ(c.Get_Publisher()->Get_PubName(), "Press");
    EXPECT_EQ(c.Get_Publisher()->Get_Address(4), "Line 4");
    EXPECT_EQ(c.Get_Publisher()->Get_Phone(), "555");
    ASSERT_EQ(c.Get_Chapters(), 3);
    EXPECT_EQ(c.Get_NodeKey(0), "B0000001");
    // The chapter added before the load used up C0000001, so the first loaded chapter gets the
    // next number.
    EXPECT_EQ(c.Get_NodeKey(1), "C0000002");
    EXPECT_EQ(c.Get_ChapterTitle(0), "Club games");
    // The second chapter was saved with an empty title, which comes back as the placeholder.
    const char* titles[] = {"Many", "[No title]", "Latin"};
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(c.Get_ChapterTitle(i), titles[i - 1]);
        EXPECT_EQ(c.Get_ChapterGamesBuffer(i), b.Get_ChapterGamesBuffer(i)) << i;
    }
    EXPECT_EQ(c.Get_ChapterGamesBuffer(1), BGenUtil::Trim(Read(Fixture("many.pgn"))));
    EXPECT_EQ(c.Get_ChapterGamesBuffer(2), "");

    // Saved again unchanged, the file loads to the same book.
    ASSERT_EQ(c.SaveBook(""), 0);
    covb1 d;
    ASSERT_EQ(d.LoadBook(path("club.ovb")), 0);
    for (int32_t i = 0; i <= 3; ++i)
        EXPECT_EQ(d.Get_ChapterGamesBuffer(i), c.Get_ChapterGamesBuffer(i));
    // One entry in the folder means that neither save left a temporary file beside the book.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(BookFile, NewBookSavedAtOnce) {
    covb1 b;
    // With neither a name given nor a file loaded there is nowhere to save, and a result of its
    // own says so.
    EXPECT_EQ(b.SaveBook(""), covb1::kNoFileName);
    b.NewBook();
    ASSERT_EQ(b.SaveBookFromRLV(path("new.ovb")), 0);
    // The storage class reads the rows as they are stored, where covb1 would show them already
    // parsed and trimmed.
    covb1cgl s;
    ASSERT_EQ(s.OpenCGL(path("new.ovb"), "", true), 0);
    EXPECT_EQ(s.Get_CGLFormat(), "OVB1");
    EXPECT_EQ(s.Get_BookTitle(), "[New Book]");
    EXPECT_EQ(s.Get_CpyHash(), 0);
    s.Let_Col("Data");
    s.Let_Row("book");
    std::string row = s.Get_DataString();
    EXPECT_NE(row.find("[Chapters]\r\nChapters=0\r\n"), std::string::npos);
    // The book row is followed by 2000 blanks, and empty remarks are stored as 500 blanks. An
    // empty remark is thus a cell that exists, unlike the chapter cell asked for below.
    EXPECT_EQ(row.substr(row.size() - 2000), std::string(2000, ' '));
    s.Let_Row("Remarks");
    EXPECT_EQ(s.Get_DataString(), std::string(500, ' '));
    s.Let_Row("CHAP0001");
    EXPECT_EQ(s.Get_MsrString(), "");
    // A missing cell reads as "", the same as an empty one; the status of the last call tells them
    // apart.
    EXPECT_EQ(s.Get_LastStatus(), CGLA_NO_CELL);
}

TEST_F(BookFile, CopyrightNormalForm) {
    covb1cgl s;
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"\r\n\r\n x \r\n", "x"}, {" \r\nx", "\r\nx"}, {"\r\n  \r\n", ""}};
    // Line ends are stripped from both ends first and blanks after them, once each. So " \r\nx"
    // keeps its line end: the blank in front of it shields it from the first step.
    for (const Case& c : cases) {
        s.Let_Copyright(c.in);
        EXPECT_EQ(s.Get_Copyright(), c.out);
        EXPECT_EQ(s.Get_CpyHash() == 0, *c.out == 0);
    }
    EXPECT_EQ(covb1cgl::CpyHash("abc"), covb1cgl::CpyHash("abc"));
    EXPECT_NE(covb1cgl::CpyHash("abc"), covb1cgl::CpyHash("abd"));
}

// Books made by hand: the info block and a book row as given.
std::string make_library(const std::string& file, const std::string& format,
                         const std::string* bookRow) {
    covb1cgl s;
    s.Let_CGLFormat(format);
    s.Let_BookTitle("Hand made");
    // EXPECT is used because gtest's ASSERT macros need a function that returns void.
    EXPECT_EQ(s.CreateCGL(file, ""), 0);
    EXPECT_EQ(s.AddColumn("Data"), 0);
    s.Let_Col("Data");
    // A null bookRow gives a library with the column but no book row at all.
    if (bookRow) {
        s.Let_Row("Book");
        s.Let_DataString(*bookRow);
    }
    s.CloseCGL();
    // CloseCGL returns nothing, so a failure while closing shows only in this status.
    EXPECT_EQ(s.Get_CloseStatus(), 0);
    return file;
}

TEST_F(BookFile, DamagedBooksFailWithAClearResult) {
    const std::string good = "[Chapters]\r\nChapters=1\r\nTitle0001=x\r\n";
    // Each count must be refused before it is used to walk the chapters. Titles are numbered with
    // four digits, as in Title0001, which 10000 would exceed; 99999999999 does not fit in 32 bits.
    const std::string counts[] = {"-1", "10000", "abc", "99999999999", "1.5"};
    struct Case {
        std::string file;
        int32_t result;
    };
    std::vector<Case> cases;
    for (const std::string& n : counts) {
        std::string row = "[Chapters]\r\nChapters=" + n + "\r\n";
        cases.push_back({make_library(path("count" + n + ".ovb"), "OVB1", &row), 2});
    }
    cases.push_back({make_library(path("norow.ovb"), "OVB1", nullptr), 2});
    // The format tag is compared with its case: "ovb1" is not "OVB1".
    cases.push_back({make_library(path("ovb1.ovb"), "ovb1", &good), 2});
    cases.push_back({make_library(path("noformat.ovb"), "", &good), 2});
    Write(path("text.ovb"), "not a library at all");
    cases.push_back({path("text.ovb"), 2});
    Write(path("empty.ovb"), "");
    // An empty file gives the same result 1 as a missing one; a file with unusable content gives
    // 2.
    cases.push_back({path("empty.ovb"), 1});
    cases.push_back({path("missing.ovb"), 1});
    covb1 saved;
    fill(saved);
    ASSERT_EQ(saved.SaveBook(path("whole.ovb")), 0);
    std::string whole = Read(path("whole.ovb"));
    // The cuts run from a few bytes of the file to a loss of the last byte alone.
    for (size_t cut : {size_t(9), size_t(200), whole.size() / 2, whole.size() - 1}) {
        std::string name = path("cut" + std::to_string(cut) + ".ovb");
        Write(name, whole.substr(0, cut));
        cases.push_back({name, 2});
    }
    for (const Case& c : cases) {
        covb1 b;
        // The object holds a book before the load, so that a failed load can be seen to leave
        // title, chapters and even the same holder object in place.
        fill(b);
        auto book = b.Get_Book();
        int32_t result = b.LoadBook(c.file);
        if (result == 0) {
            // A cut that still opens must hold a whole book.
            EXPECT_EQ(b.Get_Chapters(), 3) << c.file;
            continue;
        }
        EXPECT_EQ(result, c.result) << c.file;
        EXPECT_FALSE(b.Get_ErrorText().empty()) << c.file;
        EXPECT_EQ(b.Get_BookTitle(), "Club games") << c.file;
        EXPECT_EQ(b.Get_Chapters(), 3) << c.file;
        EXPECT_EQ(b.Get_Book(), book) << c.file;
    }
    covb1 ok;
    std::string zero = "[Chapters]\r\nChapters=0\r\n";
    EXPECT_EQ(ok.LoadBook(make_library(path("zero.ovb"), "OVB1", &zero)), 0);
    // Two chapters are announced but one title and no games are stored. The load accepts this: the
    // absent title becomes the placeholder and absent games read as "".
    std::string row = "[Chapters]\r\nChapters=2\r\nTitle0001=One\r\n";
    ASSERT_EQ(ok.LoadBook(make_library(path("two.ovb"), "OVB1", &row)), 0);
    EXPECT_EQ(ok.Get_ChapterTitle(2), "[No title]");
    EXPECT_EQ(ok.Get_ChapterGamesBuffer(1), "");
}

// 8 KB of a book zeroed in its middle: the book still opens, with every chapter whose
// record survived as it was saved, the others by title and without games; the load names
// the lost chapters and the book is read-only (a save would store them empty).
TEST_F(BookFile, ABookZeroedInItsMiddleKeepsWhatStillReadsAndSaysWhatIsLost) {
    const std::vector<std::string> titles{"Open", "Semi-open", "Closed", "Flank", "Gambits"};
    const std::string file = path("zeroed.ovb");
    const std::vector<std::string> saved = booktest::MakeBook(file, titles, 150);
    ASSERT_EQ(saved.size(), titles.size());
    booktest::ZeroTheMiddle(file, 8192);

    covb1 b;
    // A partly readable book counts as loaded and leaves the error text empty; the loss is
    // reported through Get_DamageText and Get_UnreadChapters instead.
    ASSERT_EQ(b.LoadBook(file), covb1::kLoaded) << b.Get_ErrorText();
    EXPECT_EQ(b.Get_ErrorText(), "");
    EXPECT_EQ(b.Get_BookTitle(), "Repertoire");
    EXPECT_TRUE(b.Get_ReadOnly());
    ASSERT_EQ(b.Get_Chapters(), 5);
    const std::vector<int32_t>& lost = b.Get_UnreadChapters();
    ASSERT_FALSE(lost.empty());
    // The first and the last chapter lie outside the zeroed stretch.
    EXPECT_NE(lost.front(), 1);
    EXPECT_NE(lost.back(), 5);
    std::string named;
    // Builds the list of lost chapters as the message words it. If 2, 3 and 4 were lost it would
    // read 2 "Semi-open", 3 "Closed" and 4 "Flank". The empty check comes first so that a single
    // lost chapter gets no "and".
    for (int32_t c = 1; c <= 5; ++c) {
        EXPECT_EQ(b.Get_ChapterTitle(c), titles[size_t(c - 1)]);
        const bool isLost = std::find(lost.begin(), lost.end(), c) != lost.end();
        EXPECT_EQ(b.Get_ChapterGamesBuffer(c), isLost ? "" : saved[size_t(c - 1)]) << c;
        if (isLost)
            named += (named.empty()      ? ""
                      : c == lost.back() ? " and "
                                         : ", ") +
                     std::to_string(c) + " \"" + titles[size_t(c - 1)] + "\"";
    }
    EXPECT_EQ(b.Get_DamageText(), "The book " + file + " is damaged: the games of chapter" +
                                      (lost.size() > 1 ? "s " : " ") + named +
                                      " could not be read. The rest of the book reads; it "
                                      "opens read-only.");

    // A whole book loaded after it says nothing of the damage.
    ASSERT_FALSE(booktest::MakeBook(path("whole.ovb"), titles, 2).empty());
    // The same object is used again, so damage left over from the first load would show here.
    ASSERT_EQ(b.LoadBook(path("whole.ovb")), covb1::kLoaded);
    EXPECT_EQ(b.Get_DamageText(), "");
    EXPECT_TRUE(b.Get_UnreadChapters().empty());
    EXPECT_FALSE(b.Get_ReadOnly());
}

TEST_F(BookFile, AReadOnlyBookOpensReadOnlyAndRefusesSaving) {
    covb1 b;
    fill(b);
    ASSERT_EQ(b.SaveBook(path("ro.ovb")), 0);
    const std::string old = Read(path("ro.ovb"));
    chmod(path("ro.ovb").c_str(), 0444);
    covb1 c;
    ASSERT_EQ(c.LoadBook(path("ro.ovb")), 0);
    EXPECT_TRUE(c.Get_ReadOnly());
    // Bit 1 of the attribute tells of the file itself. Below, where a writable file is opened
    // read-only on request, Get_ReadOnly is true but this bit is 0.
    EXPECT_EQ(c.Get_FileAttribute() & 1, 1);
    EXPECT_FALSE(c.Get_CanInsert());
    EXPECT_FALSE(c.Get_CanDelete());
    EXPECT_FALSE(c.Get_CanExtract());
    c.Let_ChapterTitle(1, "changed");
    EXPECT_EQ(c.SaveBook(""), CGLA_FILE_EXISTS);
    EXPECT_NE(c.Get_ErrorText().find("read-only"), std::string::npos);
    // A refused save keeps the changed mark, so the edit is not taken for saved.
    EXPECT_TRUE(c.Get_Changed());
    EXPECT_EQ(Read(path("ro.ovb")), old);
    chmod(path("ro.ovb").c_str(), 0644);
    covb1 d;
    ASSERT_EQ(d.LoadBook(path("ro.ovb"), true), 0);
    EXPECT_TRUE(d.Get_ReadOnly());
    EXPECT_EQ(d.Get_FileAttribute() & 1, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(BookFile, AFailedSaveKeepsTheOldBook) {
    covb1 b;
    fill(b);
    ASSERT_EQ(b.SaveBook(path("full.ovb")), 0);
    const std::string old = Read(path("full.ovb"));
    std::string big;
    for (int i = 0; i < 400; ++i)
        big += Read(Fixture("many.pgn"));
    for (int i = 0; i < 5; ++i)
        b.Let_ChapterGamesBuffer(b.AddChapter(3), big + std::to_string(i));
    // A disk full before the new library's first bytes, and one full in the middle: the
    // message says so.
    for (rlim_t room : {rlim_t(100), rlim_t(old.size() + 2000)}) {
        SCOPED_TRACE(room);
        {
            // The limit ends with this block, so it covers the save alone and not the checks that
            // follow.
            FileSizeLimit limit(room);
            EXPECT_NE(b.SaveBook(""), 0);
        }
        EXPECT_EQ(b.Get_ErrorText(), "The book " + path("full.ovb") +
                                         " could not be saved: " + std::strerror(EFBIG) +
                                         ". The file on disk was not changed.");
        EXPECT_EQ(Read(path("full.ovb")), old);
        // The partly written new library must be gone too, leaving the old book alone in the
        // folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    }
    covb1 c;
    EXPECT_EQ(c.LoadBook(path("full.ovb")), 0);
    EXPECT_EQ(c.Get_Chapters(), 3);
    // With the limit lifted the same object saves all 8 chapters: the failed saves cost nothing in
    // memory.
    ASSERT_EQ(b.SaveBook(""), 0);
    ASSERT_EQ(c.LoadBook(path("full.ovb")), 0);
    EXPECT_EQ(c.Get_Chapters(), 8);
}

TEST_F(BookFile, ALongInfoBlockIsRefused) {
    covb1 b;
    fill(b);
    ASSERT_EQ(b.SaveBook(path("info.ovb")), 0);
    const std::string old = Read(path("info.ovb"));
    std::string text;
    // Steps 15 letters on each time, as 7919 leaves 15 when divided by 26: a, p, e, t and so on.
    // The 3000 letters exceed the 2048 named in the message.
    for (int i = 0; i < 3000; ++i)
        text += char('a' + (i * 7919) % 26);
    b.Let_Copyright(text);
    EXPECT_EQ(b.SaveBook(""), covb1cgl::kInfoBlockTooLarge);
    EXPECT_NE(b.Get_ErrorText().find("2048"), std::string::npos);
    EXPECT_EQ(Read(path("info.ovb")), old);
}

} // namespace
