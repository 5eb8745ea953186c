/*
 * Provides the Visual Basic runtime functions for numbers, dates, random numbers and texts in
 * standard C++. Dates are doubles: the whole part counts days from 1899-12-30 and the fraction is
 * the time of day. DateSerial and DaysFromCivil build them, split and civil_from_days take them
 * apart, and Format writes the parts out by way of tokenize. Failures leave through Raise with an
 * error number. The date parser and Format lean on the caseless text comparison at the end. The
 * random generator is the only state that changes between calls, and a mutex guards it.
 */
#include "vbruntime.h"

#include "clock.h"
#include "runtime_error.h"
#include "textcode.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace kernel::vb {
namespace {

// Never returns, and the converters rely on this: the casts behind their range checks would be
// undefined for a value out of range.
[[noreturn]] void overflow() {
    Raise(kErrOverflow, "", "Overflow");
}
[[noreturn]] void invalid_call() {
    Raise(5, "", "Invalid procedure call or argument");
}

// ---- numbers as text ----

// The shortest form of x with at most `digits` significant digits, in fixed notation
// unless the exponent is below -4 or reaches `digits`.
std::string number_text(double x, int digits, bool leadingZero) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
    if (x == 0) return "0";
    char buf[64];
    // Rounds once to the wanted number of digits, then works on the text alone. 1234.5 with 7
    // digits gives "1.234500e+03": mant becomes "12345" after its zeros are cut, exp is 3, and the
    // point goes in after 4 digits.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, x);
    std::string s = buf;
    bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    size_t e = s.find('e');
    // Read after the rounding, so 9999999.9 with 7 digits has exponent 7 and comes out as "1E+07".
    int exp = std::atoi(s.c_str() + e + 1);
    std::string mant;
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') mant += s[i];
    while (mant.size() > 1 && mant.back() == '0')
        mant.pop_back();
    std::string out = negative ? "-" : "";
    if (exp >= digits || exp < -4) {
        out += mant[0];
        if (mant.size() > 1) out += "." + mant.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        out += eb;
    } else if (exp >= 0) {
        size_t whole = static_cast<size_t>(exp) + 1;
        if (mant.size() <= whole) {
            out += mant + std::string(whole - mant.size(), '0');
        } else {
            out += mant.substr(0, whole) + "." + mant.substr(whole);
        }
    } else {
        // For 0.05 the exponent is -2, which puts one zero between the point and the 5.
        if (leadingZero) out += "0";
        out += "." + std::string(static_cast<size_t>(-exp - 1), '0') + mant;
    }
    return out;
}

// ---- calendar ----

void civil_from_days(int64_t z, int32_t& y, int32_t& m, int32_t& d) {
    // Moves day 0 to 1 March of year 0. With years starting in March the leap day comes last, so
    // the month lengths follow one formula. An era is 400 years or 146097 days. Input 0 becomes
    // 719468, which is era 4, yoe 369, doy 306, and comes out as 1 January 1970.
    z += 719468;
    // Subtracting 146096 makes the division round down for negative days: -1 belongs to era -1,
    // not 0.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

constexpr int64_t kEpochShift = 25569; // day number of 1970-01-01

struct Parts {
    int32_t year, month, day, hour, minute, second, weekday, dayOfYear;
};

// Negative day numbers count whole days backwards; the time part always runs forwards.
Parts split(double date) {
    // The limits are 1 January 100 and the end of 31 December 9999. The finite test is needed
    // because NaN would slip through both comparisons.
    if (!std::isfinite(date) || date < -657434.0 || date >= 2958466.0) overflow();
    double whole = std::trunc(date);
    int64_t days = static_cast<int64_t>(whole);
    // The size of the fraction counts, not its sign: -1.25 is day -1 at 06:00.
    int64_t secs = std::llround(std::fabs(date - whole) * 86400.0);
    // A time within half a second of midnight rounds up to 86400 and becomes 00:00:00 of the
    // following day.
    if (secs >= 86400) {
        secs -= 86400;
        ++days;
    }
    Parts p{};
    civil_from_days(days - kEpochShift, p.year, p.month, p.day);
    p.hour = static_cast<int32_t>(secs / 3600);
    p.minute = static_cast<int32_t>(secs / 60 % 60);
    p.second = static_cast<int32_t>(secs % 60);
    // Day 0 is a Saturday: (0 + 6) % 7 + 1 is 7, and Sunday is 1. Adding 7 and taking % 7 again
    // keeps earlier days from giving a negative remainder.
    p.weekday = static_cast<int32_t>(((days + 6) % 7 + 7) % 7) + 1;
    p.dayOfYear = static_cast<int32_t>(days - kEpochShift - DaysFromCivil(p.year, 1, 1)) + 1;
    return p;
}

const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
const char* const kDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                              "Thursday", "Friday", "Saturday"};

std::string num(int32_t n, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", width, n);
    return buf;
}

bool starts_text(std::string_view s, size_t at, std::string_view what) {
    return s.size() - at >= what.size() && EqualsText(s.substr(at, what.size()), what);
}

// ---- the random generator: a 24-bit linear congruential sequence ----

struct Random {
    // Guards seed and last together; next_rnd expects the caller to hold it.
    std::mutex mutex;
    uint32_t seed = 0x50000;
    float last = 0;
};

Random& rnd() {
    static Random r;
    return r;
}

float next_rnd(Random& r) {
    // The 32-bit product may wrap without harm because only the low 24 bits are kept. Those fit a
    // float exactly, so the result is at least 0 and below 1.
    r.seed = (r.seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    r.last = static_cast<float>(r.seed) / 16777216.0f;
    return r.last;
}

} // namespace

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The inverse of civil_from_days, on the same March-based year. The month must be 1 to 12, but
    // the day is not checked and simply counts on: 30 February 2023 gives the day number of 2
    // March, which is how valid_ymd spots it.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// ---- numbers ----

double Val(std::string_view text) {
    // Blanks, tabs and line feeds are dropped anywhere, so "1 2 3" reads as 123.
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    size_t i = 0;
    if (!s.empty() && s[0] == '&') {
        int base = 0;
        i = 1;
        if (i < s.size() && (s[i] == 'H' || s[i] == 'h')) {
            base = 16;
            ++i;
        } else if (i < s.size() && (s[i] == 'O' || s[i] == 'o')) {
            base = 8;
            ++i;
        } else if (i < s.size() && s[i] >= '0' && s[i] <= '7') {
            base = 8;
        } else {
            return 0;
        }
        uint64_t v = 0;
        for (; i < s.size(); ++i) {
            char c = s[i];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                               : 99;
            if (digit >= base) break;
            v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
            if (v > 0xFFFFFFFFull) overflow();
        }
        bool isLong = i < s.size() && s[i] == '&'; // the Long suffix: "&HFFFF&" is 65535
        // Without the suffix, values up to 0xFFFF become a signed 16-bit number, so "&HFFFF" is
        // -1. Larger ones are taken as signed 32-bit, so "&HFFFFFFFF" is -1 as well.
        if (v <= 0xFFFF && !isLong) return static_cast<int16_t>(static_cast<uint16_t>(v));
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }
    std::string clean;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            clean += s[i];
            digits = true;
        } else if (s[i] == '.' && !point) {
            clean += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    // D counts as an exponent letter and is passed on as e: "1D3" is 1000. An exponent without
    // digits is ignored, so "12E+" is 12.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        size_t firstDigit = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            exp += s[j++];
        if (j > firstDigit) clean += exp;
    }
    double v = std::strtod(clean.c_str(), nullptr);
    if (std::isinf(v)) overflow();
    return v;
}

double RoundHalfEven(double x) {
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(x);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The limits are tested after the
// rounding, so 32767.4 passes and 32767.5 overflows. The negated test also stops NaN.
int16_t CInt(double x) {
    double r = RoundHalfEven(x);
    if (!(r >= -32768.0 && r <= 32767.0)) overflow();
    return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
    double r = RoundHalfEven(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) overflow();
    return static_cast<int32_t>(r);
}

uint8_t CByte(double x) {
    double r = RoundHalfEven(x);
    if (!(r >= 0.0 && r <= 255.0)) overflow();
    return static_cast<uint8_t>(r);
}

double Int(double x) {
    return std::floor(x);
}
double Fix(double x) {
    return std::trunc(x);
}

int32_t Mod(int32_t a, int32_t b) {
    if (b == 0) Raise(kErrDivisionByZero, "", "Division by zero");
    // The remainder is 0 anyway, and INT32_MIN % -1 is undefined in C++. Other remainders take the
    // sign of a.
    if (b == -1) return 0;
    return a % b;
}

// Both operands are rounded before the division: Mod(7.5, 2.0) works on 8 and gives 0.
int32_t Mod(double a, double b) {
    return Mod(CLng(a), CLng(b));
}

int32_t IntDiv(double a, double b) {
    int32_t x = CLng(a), y = CLng(b);
    if (y == 0) Raise(kErrDivisionByZero, "", "Division by zero");
    if (x == INT32_MIN && y == -1) overflow();
    return x / y;
}

// A number that is not negative gets a blank where the sign would be, and the zero before the
// point is left out: 0.5 gives " .5" here and "0.5" from CStr.
std::string Str(double x) {
    return (x < 0 ? "" : " ") + number_text(x, 15, false);
}
std::string Str(float x) {
    return (x < 0 ? "" : " ") + number_text(x, 7, false);
}
std::string SingleToText(float x) {
    return number_text(x, 7, false);
}
std::string CStr(double x) {
    return number_text(x, 15, true);
}
std::string CStr(float x) {
    return number_text(x, 7, true);
}
std::string CStr(int32_t x) {
    return std::to_string(x);
}

// ---- dates ----

double DateSerial(int32_t year, int32_t month, int32_t day) {
    int64_t y = year;
    if (y >= 0 && y < 30)
        y += 2000;
    else if (y >= 30 && y < 100)
        y += 1900;
    // Months outside 1 to 12 carry into the year. Month 0 gives m = -1, so the year drops by one
    // and the month becomes 12; month 14 is February of the next year.
    int64_t m = static_cast<int64_t>(month) - 1;
    y += m >= 0 ? m / 12 : (m - 11) / 12;
    m = ((m % 12) + 12) % 12 + 1;
    // The day is added as a plain offset, so day 0 of March is the last day of February.
    int64_t days = DaysFromCivil(y, m, 1) + kEpochShift + (static_cast<int64_t>(day) - 1);
    if (days < -657434 || days > 2958465) invalid_call();
    return static_cast<double>(days);
}

double TimeSerial(int32_t hour, int32_t minute, int32_t second) {
    // Computed in 64 bits so that large hours cannot overflow. Parts out of range just add up: 6
    // hours give 0.25 and 30 hours give 1.25.
    int64_t secs = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
    return static_cast<double>(secs) / 86400.0;
}

double Now() {
    // One reading serves both halves; two readings around midnight could pair the old day with the
    // new time.
    SystemTime t = LocalTime();
    return DateSerial(t.Year, t.Month, t.Day) + TimeSerial(t.Hour, t.Minute, t.Second);
}

double Date() {
    SystemTime t = LocalTime();
    return DateSerial(t.Year, t.Month, t.Day);
}

float Timer() {
    SystemTime t = LocalTime();
    return static_cast<float>(t.Hour * 3600 + t.Minute * 60 + t.Second) +
           static_cast<float>(t.Milliseconds / 10) / 100.0f;
}

int32_t Year(double date) {
    return split(date).year;
}
int32_t Month(double date) {
    return split(date).month;
}
int32_t Day(double date) {
    return split(date).day;
}
int32_t Hour(double date) {
    return split(date).hour;
}
int32_t Minute(double date) {
    return split(date).minute;
}
int32_t Second(double date) {
    return split(date).second;
}
int32_t Weekday(double date) {
    return split(date).weekday;
}

double FromTimeT(time_t t) {
    SystemTime s = ToSystemTime(t, true);
    return DateSerial(s.Year, s.Month, s.Day) + TimeSerial(s.Hour, s.Minute, s.Second);
}

time_t ToTimeT(double date) {
    Parts p = split(date);
    struct tm tm {};
    tm.tm_year = p.year - 1900;
    tm.tm_mon = p.month - 1;
    tm.tm_mday = p.day;
    tm.tm_hour = p.hour;
    tm.tm_min = p.minute;
    tm.tm_sec = p.second;
    // Lets mktime decide whether daylight saving time applies to this local time.
    tm.tm_isdst = -1;
    return mktime(&tm);
}

namespace {

// MonthOrMinute is provisional: tokenize settles each one as Month or Minute before it returns.
enum class Tok {
    Literal,
    Day,
    Month,
    MonthOrMinute,
    Year,
    Hour,
    Minute,
    Second,
    AmPm,
    Weekday,
    Quarter,
    General
};

struct Token {
    Tok kind;
    int count = 0;    // letters in the run
    std::string text; // literal text, or the AM/PM pattern as written
};

std::vector<Token> tokenize(std::string_view f) {
    std::vector<Token> out;
    auto literal = [&](std::string s) {
        if (!out.empty() && out.back().kind == Tok::Literal)
            out.back().text += s;
        else
            out.push_back({Tok::Literal, 0, std::move(s)});
    };
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '"') {
            size_t end = f.find('"', i + 1);
            if (end == std::string_view::npos) end = f.size();
            literal(std::string(f.substr(i + 1, end - i - 1)));
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < f.size()) literal(std::string(1, f[i + 1]));
            i += 2;
            continue;
        }
        // The AM/PM markers are looked for before the single letters, or the M in them would be
        // read as a month.
        if (starts_text(f, i, "AM/PM")) {
            out.push_back({Tok::AmPm, 5, std::string(f.substr(i, 5))});
            i += 5;
            continue;
        }
        if (starts_text(f, i, "A/P")) {
            out.push_back({Tok::AmPm, 3, std::string(f.substr(i, 3))});
            i += 3;
            continue;
        }
        if (starts_text(f, i, "AMPM")) {
            out.push_back({Tok::AmPm, 4, "AMPM"});
            i += 4;
            continue;
        }
        char lc = LowerChar(c);
        if (lc == 'd' || lc == 'm' || lc == 'y' || lc == 'h' || lc == 'n' || lc == 's' ||
            lc == 'w' || lc == 'q' || lc == 'c') {
            size_t j = i;
            while (j < f.size() && LowerChar(f[j]) == lc)
                ++j;
            int n = static_cast<int>(j - i);
            Tok k = lc == 'd'   ? Tok::Day
                    : lc == 'm' ? (n <= 2 ? Tok::MonthOrMinute : Tok::Month)
                    : lc == 'y' ? Tok::Year
                    : lc == 'h' ? Tok::Hour
                    : lc == 'n' ? Tok::Minute
                    : lc == 's' ? Tok::Second
                    : lc == 'w' ? Tok::Weekday
                    : lc == 'q' ? Tok::Quarter
                                : Tok::General;
            out.push_back({k, n, ""});
            i = j;
            continue;
        }
        literal(std::string(1, c));
        ++i;
    }
    // m and mm mean minutes right after an hour or right before a second.
    for (size_t t = 0; t < out.size(); ++t) {
        if (out[t].kind != Tok::MonthOrMinute) continue;
        bool minute = false;
        // Literals are stepped over, so in "hh:mm" the nearest token before mm is the hour. In
        // "mm:ss" nothing stands before it, and the second loop finds the seconds after it. With
        // neither neighbour, as in "d/m/yyyy", it is a month.
        for (size_t b = t; b-- > 0;) {
            if (out[b].kind == Tok::Literal) continue;
            minute = out[b].kind == Tok::Hour;
            break;
        }
        for (size_t a = t + 1; !minute && a < out.size(); ++a) {
            if (out[a].kind == Tok::Literal) continue;
            minute = out[a].kind == Tok::Second;
            break;
        }
        out[t].kind = minute ? Tok::Minute : Tok::Month;
    }
    return out;
}

// Returns an empty text when the pattern is not one of these names; Format then reads it letter by
// letter.
std::string named_pattern(std::string_view f) {
    struct Named {
        const char* name;
        const char* pattern;
    };
    static const Named names[] = {
        {"Short Date", "m/d/yyyy"},    {"Long Date", "dddd, mmmm d, yyyy"},
        {"Medium Date", "d-mmm-yy"},   {"Short Time", "hh:mm"},
        {"Medium Time", "hh:mm AMPM"}, {"Long Time", "h:mm:ss AMPM"},
    };
    for (const Named& n : names)
        if (EqualsText(f, n.name)) return n.pattern;
    return std::string();
}

} // namespace

std::string Format(double date, std::string_view pattern) {
    // DateText calls back into Format, but with fixed patterns that are neither empty nor a name,
    // so the recursion ends.
    if (pattern.empty() || EqualsText(pattern, "General Date")) return DateText(date);
    std::string named = named_pattern(pattern);
    if (!named.empty()) return Format(date, named);
    Parts p = split(date);
    std::vector<Token> tokens = tokenize(pattern);
    // Found before anything is written, because the hour can stand ahead of the AM/PM marker that
    // switches it to 12 hours.
    bool twelve = false;
    for (const Token& t : tokens)
        twelve = twelve || t.kind == Tok::AmPm;
    bool pm = p.hour >= 12;
    std::string out;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Tok::Literal:
            out += t.text;
            break;
        case Tok::Day:
            if (t.count == 1)
                out += num(p.day, 1);
            else if (t.count == 2)
                out += num(p.day, 2);
            else if (t.count == 3)
                out += std::string(kDays[p.weekday - 1], 3);
            else if (t.count == 4)
                out += kDays[p.weekday - 1];
            else if (t.count == 5)
                out += Format(date, "m/d/yyyy");
            else
                out += Format(date, "dddd, mmmm d, yyyy");
            break;
        case Tok::Month:
        case Tok::MonthOrMinute:
            if (t.count <= 2)
                out += num(p.month, t.count);
            else if (t.count == 3)
                out += std::string(kMonths[p.month - 1], 3);
            else
                out += kMonths[p.month - 1];
            break;
        case Tok::Year:
            if (t.count == 1)
                out += num(p.dayOfYear, 1);
            else if (t.count == 2)
                out += num(p.year % 100, 2);
            else
                out += num(p.year, 4);
            break;
        case Tok::Hour: {
            int h = twelve ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
            out += num(h, t.count >= 2 ? 2 : 1);
            break;
        }
        case Tok::Minute:
            out += num(p.minute, t.count >= 2 ? 2 : 1);
            break;
        case Tok::Second:
            out += num(p.second, t.count >= 2 ? 2 : 1);
            break;
        case Tok::AmPm:
            if (t.count == 4) {
                out += pm ? "PM" : "AM";
            } else if (t.count == 5) {
                // The case of the pattern's letters: "AM/PM" or "am/pm".
                out += pm ? t.text.substr(3, 2) : t.text.substr(0, 2);
            } else {
                out += pm ? t.text.substr(2, 1) : t.text.substr(0, 1);
            }
            break;
        case Tok::Weekday:
            if (t.count == 1) {
                out += num(p.weekday, 1);
            } else {
                // Weeks start on Sunday and week 1 holds 1 January. If that day is a Saturday, (1
                // + 7 - 2) / 7 + 1 is 1, and the day after gives 7 / 7 + 1 = 2.
                int32_t jan1 = split(DateSerial(p.year, 1, 1)).weekday;
                out += num((p.dayOfYear + jan1 - 2) / 7 + 1, 1);
            }
            break;
        case Tok::Quarter:
            out += num((p.month - 1) / 3 + 1, 1);
            break;
        case Tok::General:
            out += DateText(date);
            break;
        }
    }
    return out;
}

std::string DateText(double date) {
    double whole = std::trunc(date);
    // Rounds as split does, so a fraction under half a second counts as no time and no 12:00:00 AM
    // is added.
    bool hasTime = std::llround(std::fabs(date - whole) * 86400.0) != 0;
    // Day 0 stands for a time alone: 0.25 gives "6:00:00 AM".
    if (whole == 0) return Format(date, "h:mm:ss AM/PM");
    if (!hasTime) return Format(date, "m/d/yyyy");
    return Format(date, "m/d/yyyy h:mm:ss AM/PM");
}

namespace {

// Moves i past at most maxDigits digits and fails when there is none. The callers pass 2 or 4,
// which keeps v far from overflowing.
bool read_int(std::string_view s, size_t& i, int32_t& v, int maxDigits) {
    size_t start = i;
    v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && static_cast<int>(i - start) < maxDigits)
        v = v * 10 + (s[i++] - '0');
    return i > start;
}

void skip_blanks(std::string_view s, size_t& i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
}

bool valid_ymd(int32_t y, int32_t m, int32_t d) {
    // Years below 100 are refused because DateSerial would move them into 1930 to 2029.
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    int32_t yy, mm, dd;
    // A day past the month's end comes back as another date: 29 February 2023 returns as 1 March.
    civil_from_days(DaysFromCivil(y, m, d), yy, mm, dd);
    return yy == y && mm == m && dd == d;
}

// Parses the text into a date value; false when it is not a date.
bool parse_date(std::string_view text, double& out) {
    std::string s = Trim(text);
    std::string_view v(s);
    size_t i = 0;
    bool hasDate = false;
    double day = 0;
    int32_t a, b, c;
    size_t save = i;
    // m/d/y, y-m-d or "mmm d, yyyy"
    if (read_int(v, i, a, 4)) {
        if (i < v.size() && (v[i] == '/' || v[i] == '-')) {
            char sep = v[i++];
            if (!read_int(v, i, b, 2) || i >= v.size() || v[i] != sep) return false;
            ++i;
            if (!read_int(v, i, c, 4)) return false;
            int32_t y, m, d;
            // A dash with a first number of 100 or more means year first: 2024-03-05 is 5 March,
            // while 3-5-24 is month 3, day 5.
            if (sep == '-' && a >= 100) {
                y = a;
                m = b;
                d = c;
            } else {
                m = a;
                d = b;
                y = c;
            }
            if (y < 30)
                y += 2000;
            else if (y < 100)
                y += 1900;
            if (!valid_ymd(y, m, d)) return false;
            day = DateSerial(y, m, d);
            hasDate = true;
        } else {
            i = save; // a time
        }
    } else {
        for (int m = 0; m < 12 && !hasDate; ++m) {
            if (!starts_text(v, 0, std::string_view(kMonths[m], 3))) continue;
            i = 3;
            size_t full = std::strlen(kMonths[m]);
            if (starts_text(v, 0, kMonths[m])) i = full;
            skip_blanks(v, i);
            int32_t d, y;
            if (!read_int(v, i, d, 2)) return false;
            if (i < v.size() && v[i] == ',') ++i;
            skip_blanks(v, i);
            // Unlike in the numeric form, a two-digit year is not completed here, and valid_ymd
            // refuses it.
            if (!read_int(v, i, y, 4) || !valid_ymd(y, m + 1, d)) return false;
            day = DateSerial(y, m + 1, d);
            hasDate = true;
        }
        if (!hasDate) return false;
    }
    skip_blanks(v, i);
    double time = 0;
    bool hasTime = false;
    if (i < v.size()) {
        int32_t h, n, sec = 0;
        if (!read_int(v, i, h, 2) || i >= v.size() || v[i] != ':') return false;
        ++i;
        if (!read_int(v, i, n, 2)) return false;
        if (i < v.size() && v[i] == ':') {
            ++i;
            if (!read_int(v, i, sec, 2)) return false;
        }
        skip_blanks(v, i);
        if (i < v.size()) {
            bool pm;
            if (starts_text(v, i, "PM"))
                pm = true;
            else if (starts_text(v, i, "AM"))
                pm = false;
            else
                return false;
            i += 2;
            if (h < 1 || h > 12) return false;
            // 12 AM becomes 0 and 12 PM stays 12.
            h = h % 12 + (pm ? 12 : 0);
        }
        skip_blanks(v, i);
        if (i != v.size() || h > 23 || n > 59 || sec > 59) return false;
        time = TimeSerial(h, n, sec);
        hasTime = true;
    }
    if (!hasDate && !hasTime) return false;
    out = day + time;
    return true;
}

} // namespace

double CDate(std::string_view text) {
    double d;
    if (!parse_date(text, d)) Raise(kErrTypeMismatch, "", "Type mismatch");
    return d;
}

bool IsDate(std::string_view text) {
    double d;
    return parse_date(text, d);
}

// ---- random numbers ----

float Rnd() {
    Random& r = rnd();
    std::lock_guard<std::mutex> lock(r.mutex);
    return next_rnd(r);
}

// Zero repeats the last number without moving on. A negative x first sets the seed from its own
// bits, so the same x gives the same number again. A positive one just draws the next.
float Rnd(float x) {
    Random& r = rnd();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (x == 0) return r.last;
    if (x < 0) {
        uint32_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        // The mask drops the top 8 bits, which hold the sign and most of the exponent, so they are
        // first added in at the bottom: -1 has the bits BF800000 and gives the seed 8000BF.
        r.seed = (bits + (bits >> 24)) & 0xFFFFFFu;
    }
    return next_rnd(r);
}

void Randomize(double seed) {
    uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    uint32_t hi = static_cast<uint32_t>(bits >> 32);
    Random& r = rnd();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Replaces only the upper 16 of the 24 bits; the low byte stays from earlier calls. The same
    // argument therefore repeats a sequence only when that byte is the same, as it is right after
    // Rnd with the same negative number.
    r.seed = (r.seed & 0xFFu) | (((hi ^ (hi >> 16)) & 0xFFFFu) << 8);
}

void Randomize() {
    Randomize(static_cast<double>(Timer()));
}

// ---- texts ----

char UpperChar(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    // In Windows-1252 these accented letters lie 32 apart like the ASCII ones, and F7 is the
    // division sign. The pairs in the switch are the letters placed elsewhere.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    switch (b) {
    case 0x9A:
        return static_cast<char>(0x8A);
    case 0x9C:
        return static_cast<char>(0x8C);
    case 0x9E:
        return static_cast<char>(0x8E);
    case 0xFF:
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

char LowerChar(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    switch (b) {
    case 0x8A:
        return static_cast<char>(0x9A);
    case 0x8C:
        return static_cast<char>(0x9C);
    case 0x8E:
        return static_cast<char>(0x9E);
    case 0x9F:
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

namespace {

// The other case of a letter of Latin-1 or Latin Extended-A (the letters of the names in
// European game files); the letter itself when it has none.
char32_t latin_case(char32_t c, bool upper) {
    // In Latin Extended-A the two cases sit side by side, and whether the even or the odd code is
    // the capital depends on the range. For 0x101 the capital is the even 0x100, so upper gives c
    // - 1.
    auto pair = [&](bool evenIsUpper) -> char32_t {
        bool isUpper = (c % 2 == 0) == evenIsUpper;
        if (isUpper == upper) return c;
        return isUpper ? c + 1 : c - 1;
    };
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return upper ? c : c + 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return upper ? c - 0x20 : c;
    if (c == 0xFF) return upper ? 0x178 : c;
    if (c == 0x178) return upper ? c : 0xFF;
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return pair(true);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return pair(false);
    return c;
}

// A text in UTF-8 changes case a character at a time (a two-byte letter stays two bytes);
// any other text is Windows-1252 and changes a byte at a time.
std::string change_case(std::string_view s, bool upper) {
    std::string out(s);
    const bool utf8 = IsUtf8(s);
    for (size_t i = 0; i < out.size();) {
        size_t len = utf8 ? Utf8CharLength(out, i) : 1;
        if (len == 2) {
            auto b0 = static_cast<unsigned char>(out[i]),
                 b1 = static_cast<unsigned char>(out[i + 1]);
            // Joins the 5 and 6 payload bits: C3 A9 is E9, and its capital C9 is written back as
            // C3 89. The results stay between 0x80 and 0x7FF, so two bytes still fit.
            char32_t c = latin_case(char32_t((b0 & 0x1F) << 6 | (b1 & 0x3F)), upper);
            out[i] = static_cast<char>(0xC0 | (c >> 6));
            out[i + 1] = static_cast<char>(0x80 | (c & 0x3F));
        } else if (len <= 1) {
            out[i] = upper ? UpperChar(out[i]) : LowerChar(out[i]);
            len = 1;
        }
        i += len;
    }
    return out;
}

} // namespace

std::string UCase(std::string_view s) {
    return change_case(s, true);
}

std::string LCase(std::string_view s) {
    return change_case(s, false);
}

std::string LTrim(std::string_view s) {
    size_t a = s.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(s.substr(a));
}

std::string RTrim(std::string_view s) {
    size_t b = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(0, b + 1));
}

std::string Trim(std::string_view s) {
    return RTrim(LTrim(s));
}

namespace {
// The bytes of a text in upper case, one at a time, as UCase gives them.
class UpperBytes {
public:
    // Keeps a view, so the text must outlive this object. The encoding is judged for each text on
    // its own, not for the pair being compared.
    explicit UpperBytes(std::string_view s) : s_(s), utf8_(IsUtf8(s)) {}
    bool done() const { return at_ >= s_.size(); }
    unsigned char next() {
        // Once past the current character, finds the end of the next and, for a two-byte one, its
        // capital; the following call then hands out the second byte.
        if (at_ >= charEnd_) {
            size_t len = utf8_ ? Utf8CharLength(s_, at_) : 1;
            charEnd_ = at_ + (len == 0 ? 1 : len);
            upper_ = len == 2 ? UCase(s_.substr(at_, 2)) : std::string();
        }
        size_t k = at_++;
        if (upper_.empty()) return static_cast<unsigned char>(UpperChar(s_[k]));
        // The character starts at charEnd_ - 2, so the index is 0 for its first byte and 1 for its
        // second.
        return static_cast<unsigned char>(upper_[k + 2 - charEnd_]);
    }

private:
    std::string_view s_;
    bool utf8_;
    size_t at_ = 0, charEnd_ = 0;
    std::string upper_;
};
} // namespace

int StrCompText(std::string_view a, std::string_view b) {
    UpperBytes x(a), y(b);
    while (!x.done() && !y.done()) {
        unsigned char p = x.next(), q = y.next();
        if (p != q) return p < q ? -1 : 1;
    }
    // No byte differed up to the end of the shorter text, so the lengths decide and the shorter
    // one sorts first. This works on the original sizes because changing case here never changes a
    // length.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool EqualsText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StrCompText(a, b) == 0;
}

int32_t InStr(int32_t start, std::string_view s, std::string_view what, bool text) {
    if (start < 1) invalid_call();
    // Positions count bytes from 1. A start just past the end is allowed and finds only an empty
    // text.
    size_t from = static_cast<size_t>(start - 1);
    if (from > s.size()) return 0;
    if (what.empty()) return start;
    if (!text) {
        size_t at = s.find(what, from);
        return at == std::string_view::npos ? 0 : static_cast<int32_t>(at + 1);
    }
    for (size_t i = from; i + what.size() <= s.size(); ++i)
        if (EqualsText(s.substr(i, what.size()), what)) return static_cast<int32_t>(i + 1);
    return 0;
}

} // namespace kernel::vb
