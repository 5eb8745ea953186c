// The runtime semantics of the Basic the suite's procedures are written in: number parsing
// and conversion, rounding, number and date texts, day numbers, the random generator and
// case-blind text helpers. Texts are Windows-1252 bytes. Conversions that overflow raise
// RuntimeError 6 "Overflow"; a division by zero raises 11 "Division by zero".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kernel::vb {

inline constexpr int32_t kErrOverflow = 6;
inline constexpr int32_t kErrDivisionByZero = 11;
inline constexpr int32_t kErrTypeMismatch = 13;

// ---- numbers ----

// The leading number of the text: blanks, tabs and line feeds are skipped anywhere, an
// optional sign, digits with one ".", an exponent "E" or "D"; "&H" hexadecimal and "&O"
// octal (up to four digits an Integer, so "&HFFFF" is -1; up to eight, or with the suffix
// "&", a Long: "&HFFFF&" is 65535). Text without a number gives 0.
double Val(std::string_view text);

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double x);
int16_t CInt(double x);
int32_t CLng(double x);
uint8_t CByte(double x);
// Largest whole number not above x (Int(-2.5) = -3); Fix cuts toward zero.
double Int(double x);
double Fix(double x);
// a Mod b: both rounded to whole numbers first; the sign follows a.
int32_t Mod(int32_t a, int32_t b);
int32_t Mod(double a, double b);
// a \ b: both rounded first, the quotient cut toward zero.
int32_t IntDiv(double a, double b);

// Str: a leading blank for numbers that are not negative, no leading zero before the
// point (" .5", "-.5", " 12", " 1E+15"). Doubles show up to 15 significant digits.
std::string Str(double x);
std::string Str(float x);
// A Single as the runtime prints it: 7 significant digits, no leading blank, no leading
// zero (".5", "-.5", "1234567", "1.234568E+07").
std::string SingleToText(float x);
// The conversion to text of CStr and of concatenation: no leading blank, a leading zero
// ("0.5"); doubles 15 and singles 7 significant digits.
std::string CStr(double x);
std::string CStr(float x);
std::string CStr(int32_t x);

// ---- dates: day numbers from 1899-12-30, the time of day as the fraction ----

// DateSerial: months and days out of range carry over (month 13 is January of the next
// year, day 0 the last day of the month before).
// Days from 1970-01-01 of a proleptic Gregorian date (no two-digit-year rule, no range check).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day);
double DateSerial(int32_t year, int32_t month, int32_t day);
// TimeSerial as a fraction of a day (carries over in the same way).
double TimeSerial(int32_t hour, int32_t minute, int32_t second);
// The local date and time now, in whole seconds.
double Now();
// Today's date (whole day number).
double Date();
// Seconds since midnight, local time, with the hundredths.
float Timer();

int32_t Year(double date);
int32_t Month(double date);
int32_t Day(double date);
int32_t Hour(double date);
int32_t Minute(double date);
int32_t Second(double date);
// Sunday = 1 ... Saturday = 7.
int32_t Weekday(double date);

// Date values and time_t (local time).
double FromTimeT(time_t t);
time_t ToTimeT(double date);

// Formats a date with a pattern of d, dd, ddd, dddd, m, mm, mmm, mmmm (minutes after h
// or before s), y, yy, yyyy, h, hh, n, nn, s, ss, AM/PM, am/pm, A/P, a/p, AMPM, ":" and
// "/" and literal text in quotes or after "\". Named patterns: "General Date",
// "Short Date" (m/d/yyyy), "Long Date" (dddd, mmmm d, yyyy), "Medium Date" (d-mmm-yy),
// "Short Time" (hh:mm), "Medium Time" (hh:mm AMPM), "Long Time" (h:mm:ss AMPM).
std::string Format(double date, std::string_view pattern);

// The general date text of CStr: "m/d/yyyy h:mm:ss AM", the date alone when the time is
// midnight, the time alone for day 0 ("12:00:00 AM" for 0 itself).
std::string DateText(double date);
// Reads a date text of the forms DateText writes (and "yyyy-mm-dd[ hh:mm[:ss]]"). Raises
// 13 "Type mismatch" for text that is not a date.
double CDate(std::string_view text);
bool IsDate(std::string_view text);

// ---- random numbers ----

// The next number of the generator, 0 <= Rnd < 1.
float Rnd();
// Rnd(x): x < 0 reseeds from x and gives the first number; x = 0 repeats the last number.
float Rnd(float x);
// Seeds from the seconds since midnight. Randomize(x) sets the middle 16 bits of the seed
// from x and keeps its low byte, so Rnd(-1) before it makes a sequence repeatable.
void Randomize();
void Randomize(double seed);

// ---- texts (Windows-1252 or UTF-8) ----

// A text of either encoding in upper or lower case; a UTF-8 character keeps its length.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// One Windows-1252 character.
char UpperChar(char c);
char LowerChar(char c);
// Trims blanks (code 32) only.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// Compares without regard to letter case: -1, 0 or 1.
int StrCompText(std::string_view a, std::string_view b);
bool EqualsText(std::string_view a, std::string_view b);
// 1-based position of what in s at or after start, case-blind when text is set; 0 when
// not found.
int32_t InStr(int32_t start, std::string_view s, std::string_view what, bool text = false);

} // namespace kernel::vb
