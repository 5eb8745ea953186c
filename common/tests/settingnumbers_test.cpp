/*
 * Checks how text from a settings file becomes a number or a flag. Unreadable or out-of-range text
 * gives the caller's default and is not pulled to the nearest limit.
 */
#include "common/settingnumbers.h"

#include <gtest/gtest.h>

#include <string>

using namespace BGenUtil;

namespace {

// Whatever a settings file holds, a number read from it is the default or lies in range.
TEST(SettingNumbers, AWordAnEmptyValueOrANumberOutOfRangeGivesTheDefault) {
    // The default is 7 in every case, so an expected 7 means the text was refused. Leading digits
    // are enough, as in "12abc", and 2.5 gives 2. Both 99.6 and 0.4 are refused for the range 1 to
    // 99.
    struct Case {
        const char* text;
        int32_t low, high, expected;
    };
    // 400 digits exceed the largest double, about 1.8e308.
    const std::string kManyNines(400, '9');
    const Case cases[] = {
        {"12", 1, 99, 12},
        {" 12 ", 1, 99, 12},
        {"12abc", 1, 99, 12},
        {"2.5", 1, 99, 2},
        {"abc", 1, 99, 7},
        {"", 1, 99, 7},
        {"   ", 1, 99, 7},
        {"-", 1, 99, 7},
        {".", 1, 99, 7},
        {"-7", 1, 99, 7},
        {"-7", -9, 9, -7},
        {"999999999", 1, 99, 7},
        {"1e300", 1, 99, 7},
        {"99999999999999999999", INT32_MIN, INT32_MAX, 7},
        {"1", 1, 99, 1},
        {"99", 1, 99, 99},
        {"99.6", 1, 99, 7},
        {"0.4", 1, 99, 7},
        {"+3", 1, 99, 3},
        {".5e1", 1, 99, 5},
        {"1e309", 1, 99, 7},
        {"-1e400", INT32_MIN, INT32_MAX, 7},
        {"-2147483649", INT32_MIN, INT32_MAX, 7},
        {"-1e10", INT32_MIN, INT32_MAX, 7},
        {"-1e10", -9, 9, 7},
        {"-2147483648", INT32_MIN, INT32_MAX, INT32_MIN},
        {kManyNines.c_str(), INT32_MIN, INT32_MAX, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingLong(c.text, 7, c.low, c.high), c.expected) << "'" << c.text << "'";
}

TEST(SettingNumbers, SinglesAndBooleansFollowTheSameRule) {
    EXPECT_FLOAT_EQ(SettingSingle("5300.5", 1.f, 0, 19200), 5300.5f);
    EXPECT_FLOAT_EQ(SettingSingle("999999999", 1.f, 0, 19200), 1.f);
    EXPECT_FLOAT_EQ(SettingSingle("-7", 1.f, 0, 19200), 1.f);
    EXPECT_FLOAT_EQ(SettingSingle("abc", 1.f), 1.f);
    // Fits a double but not a float, whose largest value is about 3.4e38.
    EXPECT_FLOAT_EQ(SettingSingle("1e39", 1.f), 1.f);
    EXPECT_FLOAT_EQ(SettingSingle("1e309", 1.f), 1.f);
    EXPECT_FLOAT_EQ(SettingSingle("-1e10", 1.f), 1.f);
    // One below the smallest 32-bit integer is refused even though no range is given.
    EXPECT_FLOAT_EQ(SettingSingle("-2147483649", 1.f), 1.f);
    struct Case {
        const char* text;
        bool def, expected;
    };
    // Words match in any case and with a blank behind them; a number is true unless it is 0. -1e10
    // is not 0, yet it gives the default, as both its cases show.
    const Case flags[] = {
        {"True", false, true}, {"false", true, false},  {"TRUE ", false, true},
        {"0", true, false},    {"-1", false, true},     {"abc", true, true},
        {"", false, false},    {"yes", false, false},   {"1e309", true, true},
        {"-1e10", true, true}, {"-1e10", false, false}, {"-2147483649", false, false}};
    for (const Case& c : flags)
        EXPECT_EQ(SettingBool(c.text, c.def), c.expected) << "'" << c.text << "'";
}

} // namespace
