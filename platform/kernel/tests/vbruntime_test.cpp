/*
 * Checks the C++ versions of the Visual Basic runtime functions: number parsing and rounding,
 * division, numbers and dates as text, random numbers and text helpers. Most tests walk a table of
 * inputs with the expected results, and ErrorOf turns a raised runtime error into its number for
 * comparison. Dates are doubles whose whole part counts days and whose fraction is the time of
 * day. The random generator keeps its state between calls, so the order of the calls in its test
 * matters.
 */
#include "kernel/vbruntime.h"

#include "kernel/runtime_error.h"
#include "kernel/tests/raised.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kernel::vb;

namespace {} // namespace

TEST(VbRuntime, Val) {
    // Blanks, tabs and line feeds are skipped even between digits, so "1 2 3" is 123, and reading
    // stops at the first character that does not fit. Hex of up to 16 bits is a signed 16-bit
    // number: &HFFFF is -1, but with a closing & it is 65535. &H10000 needs more bits and is
    // 65536. "&" without H or with O is octal, so &17 is 15.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"  12abc", 12},    {"1 2 3", 123},
        {"-3.5e2x", -350},  {".5", 0.5},
        {"1.2.3", 1.2},     {"1e", 1},
        {"1d2", 100},       {"+7", 7},
        {"--5", 0},         {"1,000", 1},
        {"\t\n42", 42},     {"- 5", -5},
        {"abc", 0},         {"", 0},
        {"&HFF", 255},      {"&hff", 255},
        {"&HFFFF", -1},     {"&HFFFF&", 65535},
        {"&H8000&", 32768}, {"&H8000", -32768},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1},
        {"&O17", 15},       {"&17", 15},
        {"&", 0},           {"&HG", 0},
        {"1e-2", 0.01},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    // Too large is an error and not a cut-off number: 1e400 exceeds a double, and the nine hex
    // digits in the next line exceed 32 bits.
    EXPECT_EQ(kernel::test::ErrorOf([] { Val("1e400"); }), kErrOverflow);
    EXPECT_EQ(kernel::test::ErrorOf([] { Val("&H100000000"); }), kErrOverflow);
}

TEST(VbRuntime, BankersRounding) {
    struct Case {
        double x;
        int32_t i;
    } cases[] = {
        {2.5, 2}, {3.5, 4},     {-2.5, -2},   {-3.5, -4},       {0.5, 0},
        {1.5, 2}, {1.49999, 1}, {2.50001, 3}, {32767.4, 32767}, {-32768.5, -32768},
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding comes before the
    // range check, so -32768.5 becomes -32768 and still fits an Integer.
    for (const Case& c : cases) {
        EXPECT_EQ(CInt(c.x), c.i) << c.x;
        EXPECT_EQ(CLng(c.x), c.i) << c.x;
    }
    // The lower end takes a half because its even neighbour is INT32_MIN itself; at the upper end
    // 2147483647.5 rounds to 2147483648 and overflows.
    EXPECT_EQ(CLng(-2147483648.5), INT32_MIN);
    EXPECT_EQ(CByte(254.5), 254);
    // 32767.5 goes to the even 32768, one too many. NAN compares false with every number, so a
    // range test that asks only whether x is too small or too large would let it pass.
    const double overflowInt[] = {32767.5, -32769, 1e10, NAN};
    for (double x : overflowInt)
        EXPECT_EQ(kernel::test::ErrorOf([x] { CInt(x); }), kErrOverflow) << x;
    EXPECT_EQ(kernel::test::ErrorOf([] { CLng(2147483647.5); }), kErrOverflow);
    EXPECT_EQ(kernel::test::ErrorOf([] { CByte(-0.6); }), kErrOverflow);
    try {
        CInt(40000);
    } catch (const kernel::RuntimeError& e) {
        EXPECT_EQ(e.Description, "Overflow");
    }
}

TEST(VbRuntime, IntModAndDivision) {
    // Int goes down to the next whole number, Fix drops the fraction; they differ for negative
    // numbers.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.5), 2);
    EXPECT_EQ(Fix(-2.5), -2);
    struct Case {
        double a, b;
        int32_t mod, div;
    } cases[] = {
        {10, 3, 1, 3},   {-10, 3, -1, -3}, {10, -3, 1, -3}, {10.5, 3, 1, 3},
        {11.5, 3, 0, 4}, {7, 2, 1, 3},     {-7, 2, -1, -3}, {-2147483648.0, -1, 0, 0},
    };
    // Both operands are rounded to whole numbers first: 11.5 becomes 12, which gives remainder 0
    // and quotient 4, while 10.5 becomes 10 and leaves 1. The quotient is cut toward zero and the
    // remainder takes the sign of the left operand: -7 and 2 give -3 and -1.
    for (const Case& c : cases) {
        EXPECT_EQ(Mod(c.a, c.b), c.mod) << c.a << " Mod " << c.b;
        // The quotient of the row with -1 would be 2147483648, which does not fit; its 0 in the
        // table is a filler, and the overflow is checked below.
        if (c.b != -1) {
            EXPECT_EQ(IntDiv(c.a, c.b), c.div) << c.a << " \\ " << c.b;
        }
    }
    // In C++ this remainder is undefined and stops the program on some processors, so Mod cannot
    // simply hand it to the % operator.
    EXPECT_EQ(Mod(INT32_MIN, -1), 0);
    EXPECT_EQ(kernel::test::ErrorOf([] { Mod(5, 0); }), kErrDivisionByZero);
    EXPECT_EQ(kernel::test::ErrorOf([] { IntDiv(5, 0.4); }), kErrDivisionByZero); // 0.4 rounds to 0
    EXPECT_EQ(kernel::test::ErrorOf([] { IntDiv(-2147483648.0, -1); }), kErrOverflow);
}

TEST(VbRuntime, NumbersAsText) {
    struct DoubleCase {
        double x;
        const char* str;
        const char* cstr;
    } doubles[] = {
        {0.5, " .5", "0.5"},
        {-0.5, "-.5", "-0.5"},
        {12, " 12", "12"},
        {-12, "-12", "-12"},
        {0, " 0", "0"},
        {-0.0, " 0", "0"},
        {1e15, " 1E+15", "1E+15"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {0.0001, " .0001", "0.0001"},
        {0.00001, " 1E-05", "1E-05"},
        {1.0 / 3, " .333333333333333", "0.333333333333333"},
        {2.5e-10, " 2.5E-10", "2.5E-10"},
        {1e100, " 1E+100", "1E+100"},
        {-1234.5678, "-1234.5678", "-1234.5678"},
    };
    // Str keeps a place for the sign, a blank when there is no minus, and drops the zero before
    // the point; CStr does neither. Both show at most 15 significant digits, so 1e15 with its 16
    // digits changes to an exponent, as does 0.00001, while 0.0001 stays plain. Negative zero
    // shows no sign.
    for (const DoubleCase& c : doubles) {
        EXPECT_EQ(Str(c.x), c.str) << c.x;
        EXPECT_EQ(CStr(c.x), c.cstr) << c.x;
    }
    struct SingleCase {
        float x;
        const char* text;
    } singles[] = {
        {0.5f, ".5"},
        {-0.5f, "-.5"},
        {0.1f, ".1"},
        {1.0f / 3, ".3333333"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {3.14159265f, "3.141593"},
        {100.0f, "100"},
        {1e-5f, "1E-05"},
        {0.0f, "0"},
        {-1.5f, "-1.5"},
        {8.25f, "8.25"},
        {0.7055475f, ".7055475"},
    };
    // A Single shows at most seven digits: 1234567 stays whole and 12345678 becomes 1.234568E+07.
    // As with Str the leading zero is dropped, but no blank is put in front.
    for (const SingleCase& c : singles)
        EXPECT_EQ(SingleToText(c.x), c.text) << c.x;
    EXPECT_EQ(Str(0.5f), " .5");
    EXPECT_EQ(Str(-0.1f), "-.1");
    EXPECT_EQ(CStr(0.5f), "0.5");
    EXPECT_EQ(CStr(int32_t{-7}), "-7");
}

TEST(VbRuntime, DayNumbers) {
    struct Case {
        int32_t y, m, d;
        double serial;
        int32_t weekday;
    } cases[] = {
        {1899, 12, 30, 0, 7},   {1899, 12, 31, 1, 1},    {1900, 1, 1, 2, 2},
        {2000, 1, 1, 36526, 7}, {2024, 2, 29, 45351, 5}, {2023, 13, 1, 45292, 2},
        {2024, 3, 0, 45351, 5}, {24, 1, 1, 45292, 2},    {99, 1, 1, 36161, 6},
        {2024, 0, 1, 45261, 6}, {2024, -1, 1, 45231, 4}, {1899, 12, 29, -1, 6},
    };
    // Day 0 is 30 December 1899, a Saturday, and Weekday counts from Sunday as 1. Months and days
    // out of range carry over: month 13 of 2023 is January 2024, month -1 of 2024 is November
    // 2023, and day 0 of March 2024 is 29 February. Years of two digits get a century: 24 is 2024,
    // 99 is 1999.
    for (const Case& c : cases) {
        EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(Weekday(c.serial), c.weekday) << c.serial;
    }
    EXPECT_DOUBLE_EQ(TimeSerial(12, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(TimeSerial(0, 90, 0), 1.5 / 24);
    double d = DateSerial(2024, 2, 29) + TimeSerial(18, 30, 15);
    EXPECT_EQ(Year(d), 2024);
    EXPECT_EQ(Month(d), 2);
    EXPECT_EQ(Day(d), 29);
    EXPECT_EQ(Hour(d), 18);
    EXPECT_EQ(Minute(d), 30);
    EXPECT_EQ(Second(d), 15);
    // Before day 0 the whole days count back and the time still runs forward.
    EXPECT_EQ(Day(-1.25), 29);
    // -1.25 is day -1, 29 December, plus a quarter of a day: 6 in the morning, not 18 hours.
    EXPECT_EQ(Hour(-1.25), 6);
    // The time is rounded to whole seconds: 0.99999999 of 86400 is 86399.999, which becomes 86400.
    // Date and hour have to roll over together, or the result would be midnight of the wrong day.
    EXPECT_EQ(Hour(0.99999999), 0); // rounds to the next midnight
    EXPECT_EQ(Day(0.99999999), 31);
    EXPECT_EQ(kernel::test::ErrorOf([] { DateSerial(10000, 1, 1); }), 5);

    double now = Now();
    EXPECT_EQ(now, std::floor(now * 86400 + 0.5) / 86400); // whole seconds
    double today = Date();
    EXPECT_TRUE(today == std::floor(now) || today == std::floor(now) + 1); // midnight may pass
    // The clock may tick between the two calls, hence the leeway of two seconds.
    EXPECT_NEAR(Now(), FromTimeT(time(nullptr)), 2.0 / 86400);
    EXPECT_EQ(ToTimeT(FromTimeT(1700000000)), 1700000000);
}

TEST(VbRuntime, DateFormats) {
    double d = DateSerial(2024, 2, 29) + TimeSerial(15, 5, 9);
    struct Case {
        double date;
        const char* pattern;
        const char* text;
    } cases[] = {
        {d, "hh:mm:ss", "15:05:09"},
        {d, "mmm d, yyyy", "Feb 29, 2024"},
        {d, "h:mmampm", "3:05PM"},
        {d, "mmm d, yyyy h:mmampm", "Feb 29, 2024 3:05PM"},
        {d, "mmm d, yyyy hh:mm", "Feb 29, 2024 15:05"},
        {d, "Short Date", "2/29/2024"},
        {d, "m/d/yyyy", "2/29/2024"},
        {d, "dddd, mmmm dd", "Thursday, February 29"},
        {d, "ddd yy", "Thu 24"},
        {d, "h:mm AM/PM", "3:05 PM"},
        {d, "h:mm am/pm", "3:05 pm"},
        {d, "h a/p", "3 p"},
        {d, "\"Day\" d \\m", "Day 29 m"},
        {d, "mm:ss", "05:09"},
        {d, "m", "2"},
        {d, "y q", "60 1"},
        {d, "Long Time", "3:05:09 PM"},
        {d, "Short Time", "15:05"},
        {d, "Medium Date", "29-Feb-24"},
        {d, "Long Date", "Thursday, February 29, 2024"},
        {d, "General Date", "2/29/2024 3:05:09 PM"},
        {DateSerial(2024, 1, 5) + TimeSerial(0, 5, 0), "h:mmampm", "12:05AM"},
        {DateSerial(2024, 1, 5) + TimeSerial(12, 0, 0), "hh:mm AMPM", "12:00 PM"},
    };
    // "m" means minutes after an hour or before seconds and the month elsewhere: "mm:ss" gives
    // 05:09, "m" alone gives 2. An AM/PM mark anywhere in the pattern turns the hour to the
    // 12-hour clock, where midnight shows as 12, and the mark follows the case of the pattern. "y"
    // is the day of the year: 31 + 29 = 60.
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.date, c.pattern), c.text) << c.pattern;

    struct TextCase {
        double date;
        const char* text;
    } texts[] = {
        {DateSerial(2024, 2, 29), "2/29/2024"},
        {d, "2/29/2024 3:05:09 PM"},
        {0.5, "12:00:00 PM"},
        {0, "12:00:00 AM"},
        {DateSerial(1999, 12, 31) + TimeSerial(23, 59, 59), "12/31/1999 11:59:59 PM"},
    };
    // A date at midnight is shown without its time, and a time on day 0 without its date; 0 itself
    // shows as a time. Reading the text back must give the same number.
    for (const TextCase& c : texts) {
        EXPECT_EQ(DateText(c.date), c.text);
        EXPECT_DOUBLE_EQ(CDate(c.text), c.date) << c.text;
    }
    EXPECT_DOUBLE_EQ(CDate("2024-02-29 15:05"), DateSerial(2024, 2, 29) + TimeSerial(15, 5, 0));
    EXPECT_DOUBLE_EQ(CDate("Feb 29, 2024"), DateSerial(2024, 2, 29));
    EXPECT_DOUBLE_EQ(CDate(" 1/2/99 "), DateSerial(1999, 1, 2));
    // Month 13 is not taken as a day with the order turned round, 30 February does not roll over
    // into March as it would in DateSerial, and a lone number is no date.
    const char* notDates[] = {
        "hello", "2/30/2024", "13/1/2024", "1/1/2024 25:00", "1/1/2024 1:00 XM", "", "12"};
    for (const char* t : notDates) {
        EXPECT_FALSE(IsDate(t)) << t;
        EXPECT_EQ(kernel::test::ErrorOf([t] { CDate(t); }), kErrTypeMismatch) << t;
    }
}

TEST(VbRuntime, RandomNumbers) {
    // The generator's known sequence after a reseed with -1.
    EXPECT_FLOAT_EQ(Rnd(-1), 0.224007f);
    // A result is a 24-bit number divided by 16777216, 2 to the power 24, so it can reach 0 but
    // not 1.
    EXPECT_FLOAT_EQ(Rnd(), 601393.0f / 16777216);
    EXPECT_FLOAT_EQ(Rnd(0), 601393.0f / 16777216); // repeats the last
    EXPECT_FLOAT_EQ(Rnd(1), 1448752.0f / 16777216);

    // Randomize keeps the low byte of the seed: Rnd(-1) first makes a sequence repeatable.
    Rnd(-1);
    // Randomize alone does not restart the sequence, because part of the generator's earlier state
    // stays in use; both runs therefore begin with the same Rnd(-1).
    Randomize(12345.5);
    float a1 = Rnd(), a2 = Rnd();
    Rnd(-1);
    Randomize(12345.5);
    EXPECT_EQ(Rnd(), a1);
    EXPECT_EQ(Rnd(), a2);
    Rnd(-1);
    Randomize(777);
    EXPECT_NE(Rnd(), a1);
    // Without an argument the sequence cannot be foretold, so just the range is checked.
    Randomize();
    for (int i = 0; i < 1000; ++i) {
        float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(VbRuntime, TextHelpers) {
    // Windows-1252 and UTF-8 texts: a UTF-8 character changes case whole or stays as it is.
    struct Cased {
        // Where a letter that is also a hex digit follows an escape, the literal is split, or "a"
        // would be read as part of the escape. In the last row a bytewise change of case would
        // spoil the times sign: C3 alone is a Windows-1252 capital.
        std::string lower, upper;
    } cased[] = {
        {"abc \xE9\x9A\xFF", "ABC \xC9\x8A\x9F"},
        {"r\xC3\xA9ti \xC3\xBF", "R\xC3\x89TI \xC5\xB8"}, // réti ÿ
        {"ljubojevi\xC4\x87 \xC5\xA1"
         "ah \xC5\xBE",
         "LJUBOJEVI\xC4\x86 \xC5\xA0"
         "AH \xC5\xBD"},                                                              // ć š ž
        {"\xE2\x80\x93 \xE2\x99\x94 \xC3\x97", "\xE2\x80\x93 \xE2\x99\x94 \xC3\x97"}, // – ♔ ×
    };
    for (const Cased& c : cased) {
        EXPECT_EQ(UCase(c.lower), c.upper) << c.lower;
        EXPECT_EQ(LCase(c.upper), c.lower);
        EXPECT_EQ(StrCompText(c.lower, c.upper), 0) << c.lower;
    }
    // D7 lies among the capitals, whose small letters stand 20 (hex) higher; shifted like them it
    // would become F7, the division sign.
    EXPECT_EQ(LCase("ABC \xC9\x8A\x9F\xD7"), "abc \xE9\x9A\xFF\xD7"); // the times sign stays
    EXPECT_EQ(LCase("R\xC3\x89TI LJUBOJEVI\xC4\x86"), "r\xC3\xA9ti ljubojevi\xC4\x87");
    EXPECT_EQ(InStr(1, "Game of Ljubojevi\xC4\x87", "LJUBOJEVI\xC4\x86", true), 9);
    EXPECT_NE(StrCompText("R\xC3\xA9ti", "R\xC3\xA8ti"), 0);
    // Blanks alone are trimmed. The tab stays and ends the trimming on its side.
    EXPECT_EQ(Trim("  a b \t "), "a b \t");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    struct Case {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {"abc", "ABC", 0}, {"abc", "abd", -1}, {"b", "A", 1},
        {"ab", "abc", -1}, {"", "", 0},        {"\xE9t\xE9", "\xC9T\xC9", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrCompText(c.a, c.b), c.result) << c.a << " " << c.b;
    EXPECT_TRUE(EqualsText("WindowStates", "windowstates"));
    EXPECT_EQ(InStr(1, "a[EVENT b", "[event", true), 2);
    // Without the last argument the comparison heeds case, so nothing is found and the result is
    // 0.
    EXPECT_EQ(InStr(1, "a[EVENT b", "[event"), 0);
    EXPECT_EQ(InStr(3, "abcabc", "a"), 4);
    // Empty text is found where the search starts, even one place past the six characters. From
    // place 8 on the result is 0, and a start below 1 is an error.
    EXPECT_EQ(InStr(7, "abcabc", ""), 7);
    EXPECT_EQ(InStr(8, "abcabc", "a"), 0);
    EXPECT_EQ(kernel::test::ErrorOf([] { InStr(0, "a", "a"); }), 5);
}
