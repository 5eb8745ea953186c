/*
 * Checks how a drill book is written, read and refused. The tests write a book into the fixture's
 * folder, either through the book writer or cell by cell, load it with cgndbook, and ask its
 * chapters for titles and game texts by number or by title. Failures show up in two ways, as a
 * thrown RuntimeError or as an entry in the fixture's crash list, and the tests tell the two
 * apart. The last test checks the key, number and layout helpers without any file.
 */
#include "drills/notequiz/cgndbook.h"
#include "drills/notequiz/cgndchapter.h"
#include "drills/notequiz/drillbookwriter.h"
#include "drills/notequiz/tests/bookfixture.h"
#include "kernel/runtime_error.h"

#include <gtest/gtest.h>

namespace notequiz::test {
namespace {

using NotequizDrillBook = BookFolder;

// A chapter's index cell is its head, "[title] count", then a NUL, then one "[title] offset
// length" entry for each game. The NUL is added as a string of length 1 because a plain literal
// would end at it.
std::string chapter_index(const std::string& head, const std::string& list) {
    return head + std::string(1, '\0') + list;
}

TEST_F(NotequizDrillBook, LoadsHeadChaptersAndGamesByTitleAndNumber) {
    std::string file =
        write_book({{"gnbx.pgn", Game("1. e4 e5 *")}, {"gnb101.pgn", Game("1. d4 *")}},
                   {Game("1. c4 *"), Game("1. Nf3 d5 *")});
    cgndbook book;
    // Blanks around the file name are trimmed, and LoadBook leaves the book closed with its
    // chapters in memory, unlike OpenBook in the next test.
    book.LoadBook("  " + file + "  ");
    EXPECT_EQ(book.CGLFileName(), file);
    EXPECT_EQ(book.Title(), "Test book");
    ASSERT_EQ(book.Chapters(), 2);
    EXPECT_FALSE(book.IsOpen());
    EXPECT_EQ(book.Copyright(), "");
    cgndchapter& one = book.Chapters(1);
    EXPECT_EQ(one.Title(), "Basic games");
    EXPECT_EQ(one.Games(), 2);
    EXPECT_EQ(one.Title(2), "gnb101.pgn");
    // The std::string argument picks the lookup by title, which ignores letter case and outer
    // blanks; an integer picks the lookup by number.
    EXPECT_EQ(one.PGNString(std::string(" GNB101.PGN ")), TrimBlanks(Game("1. d4 *")));
    EXPECT_EQ(book.Chapters(2).PGNString(2), TrimBlanks(Game("1. Nf3 d5 *")));
    EXPECT_EQ(book.Chapters(2).RowKey(), "CH000002");
    EXPECT_TRUE(crashes.empty());
    book.CloseBook();
    EXPECT_EQ(book.Chapters(), 2); // the count stays; the chapters are gone
}

TEST_F(NotequizDrillBook, HeadAndChapterLayoutEdges) {
    // Blanks around the parts, text before "[", a word after the count, repeated blanks
    // between the numbers, a last entry without a blank, entries beyond the count.
    std::string games = "   first game   second game  ";
    std::string file = write_cells(
        "edges.fil",
        {{"BOOK", "Index", " x [ My  Book ]  2 words "},
         {"ACOPYRIGHT", "Index", "  (c) us  "},
         {"CH000001", "Index", chapter_index(" [One] 2 ", "[a b]  0   15 [a b] 15 12 [c] 0 1")},
         {"CH000001", "PGN", games},
         {"CH000002", "Index", chapter_index("[]1", "[z] 2 500")},
         {"CH000002", "PGN", games}});
    cgndbook book;
    book.OpenBook(file);
    EXPECT_TRUE(book.IsOpen());
    EXPECT_EQ(book.Title(), " My  Book ");
    ASSERT_EQ(book.Chapters(), 2);
    EXPECT_EQ(book.Copyright(), "  (c) us  ");
    cgndchapter& one = book.Chapters(1);
    EXPECT_EQ(one.Games(), 2);
    EXPECT_EQ(one.Title(1), "a b");
    EXPECT_EQ(one.PGNString(std::string("A B")), "first game"); // the first of two equal titles
    EXPECT_EQ(one.PGNString(2), "second game");
    EXPECT_EQ(book.Chapters(2).Title(), "");
    // The entry asks for 500 characters from offset 2, and the text is cut at its end instead of
    // raising an error.
    EXPECT_EQ(book.Chapters(2).PGNString(1), TrimBlanks(games.substr(2))); // runs past the end
    book.CloseBook();
    EXPECT_FALSE(book.IsOpen());
    EXPECT_TRUE(crashes.empty());
}

TEST_F(NotequizDrillBook, MissingAndDamagedBooksGoToTheErrorReport) {
    cgndbook missing;
    missing.LoadBook(path("nothing.fil"));
    EXPECT_TRUE(crashes.empty()); // a missing file is no message by itself
    EXPECT_EQ(missing.Chapters(), 0);
    EXPECT_THROW(missing.Chapters(1), kernel::RuntimeError);

    // Each case breaks one rule of the layout: a count after the book title, a NUL after the
    // chapter head, a title in brackets, at least one game, and as many entries as the count says.
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> cells;
    } cases[] = {
        {"nocount", {{"BOOK", "Index", "[Title]"}}},
        {"nonul", {{"BOOK", "Index", "[T] 1"}, {"CH000001", "Index", "[One] 1 [a] 0 1"}}},
        {"nobracket",
         {{"BOOK", "Index", "[T] 1"}, {"CH000001", "Index", chapter_index("One 1", "")}}},
        {"empty",
         {{"BOOK", "Index", "[T] 1"}, {"CH000001", "Index", chapter_index("[One] 0", "")}}},
        {"short",
         {{"BOOK", "Index", "[T] 1"}, {"CH000001", "Index", chapter_index("[One] 2", "[a] 0 1")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = write_cells(std::string(c.name) + ".fil", c.cells);
        cgndbook unreported;
        // LoadBookUnreported lets the error through to the caller, while LoadBook below catches it
        // and files a crash report.
        EXPECT_THROW(unreported.LoadBookUnreported(file), kernel::RuntimeError);
    }
    // The program reports its first error only: the reported load comes once.
    cgndbook book;
    book.LoadBook(path("short.fil"));
    EXPECT_EQ(crashes.size(), 1u);
}

TEST_F(NotequizDrillBook, UnknownGamesAndBadEntriesRaise) {
    // Loading accepts the negative offset of "b"; it matters only when the text of that game is
    // asked for.
    std::string file =
        write_cells("bad.fil", {{"BOOK", "Index", "[T] 1"},
                                {"CH000001", "Index", chapter_index("[One] 2", "[a] 0 3 [b] -1 2")},
                                {"CH000001", "PGN", "abc"}});
    cgndbook book;
    book.LoadBook(file);
    cgndchapter& one = book.Chapters(1);
    EXPECT_EQ(one.GameNumber(std::string("2")), 0); // a title, not a number
    EXPECT_EQ(one.GameNumber(std::string(" B ")), 2);
    EXPECT_EQ(one.GameNumber(2), 2);
    EXPECT_EQ(one.PGNString(1), "abc");
    EXPECT_TRUE(crashes.empty());
    // The error is reported and an empty text comes back, whereas a game or chapter number out of
    // range throws to the caller.
    EXPECT_EQ(one.PGNString(2), ""); // offset below 0: the error report
    EXPECT_EQ(crashes.size(), 1u);
    EXPECT_THROW(one.Title(3), kernel::RuntimeError);
    EXPECT_THROW(book.Chapters(0), kernel::RuntimeError);
    EXPECT_THROW(book.Chapters(2), kernel::RuntimeError);
}

TEST(NotequizBookLayout, KeysNumbersAndGameSplitting) {
    EXPECT_EQ(cgndchapter::ChapterKey(1), "CH000001");
    EXPECT_EQ(cgndchapter::ChapterKey(12), "CH000012");
    // Only the last six digits go into the key, so 1234567 becomes 234567 and keys are unique up
    // to 999999.
    EXPECT_EQ(cgndchapter::ChapterKey(1234567), "CH234567");
    EXPECT_EQ(cgndbook::ReadNumber("  42 words"), 42);
    EXPECT_EQ(cgndbook::ReadNumber("words"), 0);
    // A number too large to hold gives 0, the same as a text without a number.
    EXPECT_EQ(cgndbook::ReadNumber("99999999999"), 0);
    std::vector<std::string> games =
        SplitPgnGames("[Event \"a\"]\n\n1. e4 *\n\n[EVENT \"b\"]\n[Eventful \"x\"]\n1. d4 *\n");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1], "[EVENT \"b\"]\n[Eventful \"x\"]\n1. d4 *\n");
    DrillBookChapter c{"C", {{"t1", "ab"}, {"t 2", "cde"}}};
    std::string index, text;
    ChapterCells(c, index, text);
    // The length 24 is given because the literal holds a NUL. Each game text gets a line break
    // that its length leaves out: "ab" is 0 2, the break sits at 2, and "cde" starts at 3.
    EXPECT_EQ(index, std::string("[C] 2\0[t1] 0 2 [t 2] 3 3", 24));
    EXPECT_EQ(text, "ab\ncde\n");
}

} // namespace
} // namespace notequiz::test
