/*
 * Checks that the book, file and publisher holders can append their sections to one shared INI
 * string and then pick their own values out of the whole. The test fills three holders, saves them
 * in turn, loads fresh ones from the result, and goes on to missing sections, bad address indexes
 * and copying.
 */
#include "kernel/runtime_error.h"
#include "library/fvxx1book.h"
#include "library/fvxx1file.h"
#include "library/fvxx1pub.h"

#include <gtest/gtest.h>

using namespace library;

namespace {

TEST(BookHolders, IniSectionsRoundTrip) {
    fvxx1book book;
    book.Let_Authors("  A  ");
    book.Let_ISBN(" 1 ");
    // Longer than what survives the round trip: 199 characters come back.
    book.Let_Revision(std::string(250, 'r'));
    book.Let_Companion(true);
    book.Let_Title("  kept  ");
    book.Let_Copyright("  kept  ");
    fvxx1file file;
    file.Let_FileId1("x");
    file.Let_Version(" v ");
    fvxx1pub pub;
    pub.Let_PubName(" P ");
    pub.Let_Address(2, " second ");
    pub.Let_Phone("1");
    std::string ini;
    book.SaveIniProperties(ini);
    file.SaveIniProperties(ini);
    pub.SaveIniProperties(ini);
    // 19 is the 8 characters of the section line plus the 11 of the trimmed Authors line.
    EXPECT_EQ(ini.substr(0, 19), "[Book]\r\nAuthors=A\r\n");
    EXPECT_NE(ini.find("Companion=True\r\n[File]\r\nId1=000X\r\nId2=0000\r\nVersion=v\r\n"),
              std::string::npos);
    EXPECT_EQ(book.Get_Title(), "  kept  ");

    fvxx1book book2;
    fvxx1file file2;
    fvxx1pub pub2;
    book2.LoadIniProperties(ini);
    file2.LoadIniProperties(ini);
    pub2.LoadIniProperties(ini);
    EXPECT_EQ(book2.Get_Authors(), "A");
    EXPECT_EQ(book2.Get_Revision(), std::string(199, 'r'));
    EXPECT_TRUE(book2.Get_Companion());
    // The title does not travel through the INI text, whereas CopyPropertiesFrom below does carry
    // it.
    EXPECT_EQ(book2.Get_Title(), "");
    EXPECT_EQ(file2.Get_FileId1(), "000X");
    EXPECT_EQ(file2.Get_Version(), "v");
    EXPECT_EQ(pub2.Get_PubName(), "P");
    EXPECT_EQ(pub2.Get_Address(2), "second");
    EXPECT_EQ(pub2.Get_Address(1), "");
    EXPECT_FALSE(book2.Get_Changed());

    // Missing sections read as defaults.
    fvxx1book book3;
    // Set beforehand to prove that loading resets it.
    book3.Let_Companion(true);
    book3.LoadIniProperties("[Other]\r\nx=1\r\n");
    EXPECT_FALSE(book3.Get_Companion());
    fvxx1file file3;
    file3.LoadIniProperties("");
    EXPECT_EQ(file3.Get_FileId2(), "0000");
    EXPECT_THROW(pub2.Get_Address(5), kernel::RuntimeError);
    EXPECT_THROW(pub2.Let_Address(-1, "x"), kernel::RuntimeError);

    fvxx1book copy;
    copy.CopyPropertiesFrom(book);
    EXPECT_EQ(copy.Get_Title(), "  kept  ");
    EXPECT_TRUE(copy.Get_Companion());
}

} // namespace
