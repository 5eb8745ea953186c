// The display form of a program version and the reading of a version text.
#include "programs/validate/versions.h"

#include <gtest/gtest.h>

#include <string>

namespace validate::test {
namespace {

// The third part becomes 0 and the last part is cut or padded to four digits: 12345 gives 2345, 4
// gives 0004. With five parts the fifth is used; fewer than three give "no version".
TEST(Versions, TheDisplayFormKeepsMajorMinorAndFourDigitsOfTheRevision) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3.4", "1.2.0.0004"},   {"5.1.2600.2180", "5.1.0.2180"}, {"1.2.3", "1.2.0.0003"},
        {"1.2.3.4.5", "1.2.0.0005"}, {"1.2.3.12345", "1.2.0.2345"},   {"  1.0.0.1 ", "1.0.0.0001"},
        {"", "no version"},          {"1.2", "no version"},
    };
    for (auto& [text, shown] : cases)
        EXPECT_EQ(format_version(text), shown) << text;
}

TEST(Versions, ABufferIsReadUpToItsFirstNul) {
    EXPECT_EQ(trim_at_nul("  1.0.0.1"), "1.0.0.1");
    // The explicit length keeps the embedded NUL, at which a plain literal would already end.
    EXPECT_EQ(trim_at_nul(std::string("1.2\0  ", 6)), "1.2");
    EXPECT_EQ(trim_at_nul(std::string("\0abc", 4)), "");
    EXPECT_EQ(file_version("/no/such/file.so"), "");
}

// Other tests address list rows by position, so reordering a table breaks them: entry 9, validate,
// is row 10.
TEST(Versions, TheListsKeepTheirOrder) {
    ASSERT_EQ(ProgramTable().size(), 10u);
    EXPECT_STREQ(ProgramTable()[3].Title, "Game Editor");
    EXPECT_STREQ(ProgramTable()[3].File, "gamescribe");
    EXPECT_STREQ(ProgramTable()[9].File, "validate");
    ASSERT_EQ(ControlFiles().size(), 6u);
    EXPECT_STREQ(ControlFiles()[4].File, "libquillpad.so");
    EXPECT_EQ(LibraryFiles().back(), "libsysaid.so");
}

} // namespace
} // namespace validate::test
