// Books damaged on disk in the ways that matter: what still reads opens read-only, the load
// names what is lost, and a book of which nothing reads is refused as damaged.
#include "library/covb1.h"
#include "library/tests/damaged_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using library::covb1;

// Writes a whole book to a temporary folder before a test and keeps both its bytes and its chapter
// texts, so that damaged copies can be made from the one and compared with the other. The process
// id in the folder name keeps runs at the same time apart.
class DamagedBook : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("damaged_book_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        saved = booktest::MakeFixtureBook((dir / "whole.ovb").string());
        // The list comes back empty when the book could not be saved, which ends the set-up before
        // the file is read.
        ASSERT_EQ(saved.size(), booktest::FixtureTitles().size());
        whole = booktest::ReadBytes((dir / "whole.ovb").string());
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::vector<std::string> saved;
    std::string whole;
};

TEST_F(DamagedBook, WhatStillReadsOpensReadOnlyAndTheLoadNamesWhatIsLost) {
    const auto& titles = booktest::FixtureTitles();
    for (const booktest::Damage& d : booktest::Damages()) {
        SCOPED_TRACE(d.name);
        const std::string file = (dir / "damaged.ovb").string();
        // Starts from the undamaged bytes, so that the damages do not add up from pass to pass.
        std::string bytes = whole;
        d.apply(bytes);
        booktest::WriteBytes(file, bytes);
        covb1 b;
        const int32_t result = b.LoadBook(file);
        // A refused book sets Damaged and gives the reason in ErrorText. One that opens in part
        // returns kLoaded, leaves Damaged false and gives its account in DamageText.
        if (!d.opens) {
            EXPECT_EQ(result, covb1::kNotABook);
            EXPECT_TRUE(b.Get_Damaged());
            EXPECT_EQ(b.Get_ErrorText(), "The book " + file + " is damaged: " + d.said);
            continue;
        }
        ASSERT_EQ(result, covb1::kLoaded) << b.Get_ErrorText();
        EXPECT_FALSE(b.Get_Damaged());
        EXPECT_EQ(b.Get_DamageText(), "The book " + file + " is damaged: " + d.said);
        EXPECT_TRUE(b.Get_ReadOnly());
        EXPECT_EQ(b.Get_BookTitle(), d.titleLost ? "[No title]" : "Repertoire");
        EXPECT_EQ(b.Get_UnreadChapters(), d.lost);
        ASSERT_EQ(b.Get_Chapters(), int32_t(titles.size()));
        for (int32_t c = 1; c <= b.Get_Chapters(); ++c) {
            // Losing its games does not remove a chapter: it keeps its number and title, and its
            // games read as an empty text.
            EXPECT_EQ(b.Get_ChapterTitle(c), titles[size_t(c - 1)]);
            const bool lost = std::count(d.lost.begin(), d.lost.end(), c) > 0;
            EXPECT_EQ(b.Get_ChapterGamesBuffer(c), lost ? "" : saved[size_t(c - 1)]) << c;
        }
    }
}

// A chapter without games is saved as an empty record: with its index lost, a book finds
// every chapter by the order of its records, the empty one too, and loses none.
TEST_F(DamagedBook, AChapterWithoutGamesKeepsItsPlaceWhenTheIndexIsLost) {
    const std::string file = (dir / "empty_chapter.ovb").string();
    covb1 b;
    ASSERT_EQ(b.LoadBook((dir / "whole.ovb").string()), covb1::kLoaded);
    b.Let_ChapterGamesBuffer(2, "");
    ASSERT_EQ(b.SaveBook(file), covb1::kSaved) << b.Get_ErrorText();
    std::string bytes = booktest::ReadBytes(file);
    for (bool headerToo : {false, true}) {
        SCOPED_TRACE(headerToo ? "index and header lost" : "index lost");
        std::string damaged = bytes;
        // DataEnd reads a header field, so it is given the intact bytes; cutting there takes the
        // index away. The second pass then zeroes the 2104 bytes of header as well.
        damaged.resize(booktest::DataEnd(bytes));
        if (headerToo) booktest::Overwrite(damaged, 0, 2104, 0);
        booktest::WriteBytes(file, damaged);
        covb1 back;
        ASSERT_EQ(back.LoadBook(file), covb1::kLoaded) << back.Get_ErrorText();
        // An empty chapter and a lost one both read as an empty text, so this list is what tells
        // them apart.
        EXPECT_EQ(back.Get_UnreadChapters(), std::vector<int32_t>{});
        EXPECT_TRUE(back.Get_ReadOnly());
        ASSERT_EQ(back.Get_Chapters(), int32_t(saved.size()));
        for (int32_t c = 1; c <= back.Get_Chapters(); ++c)
            EXPECT_EQ(back.Get_ChapterGamesBuffer(c), c == 2 ? "" : saved[size_t(c - 1)]) << c;
    }
}

} // namespace
