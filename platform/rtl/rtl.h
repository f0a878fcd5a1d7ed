// The runtime meanings the suite's algorithms were written for: 80-bit reals, the number texts,
// rounding and integer division of that runtime, Windows-1252 case mapping, one process-wide
// random generator and day-number dates. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace rtl {

// 80-bit extended real (64-bit mantissa) on x86-64 Linux.
using extended = long double;

// ---------------------------------------------------------------- decimal separator
// The process-wide decimal separator used by every number text below (a point unless set).
char DecimalSeparator();
void SetDecimalSeparator(char c);
// The date separator and short date format used by the date texts (defaults "-" and "yyyy-mm-dd").
char DateSeparator();
void SetDateSeparator(char c);
const std::string& ShortDateFormat();
void SetShortDateFormat(const std::string& f);

// ---------------------------------------------------------------- reals to text
// The runtime's shortest text of a real: 15 significant digits, trailing zeros removed, fixed
// notation for 1e-5 <= |v| < 1e15, otherwise scientific as "1.5E20" / "-2E-7" (mantissa with
// trailing zeros removed, "E", sign only when negative, exponent without leading zeros).
// Infinities give "INF" / "-INF", not-a-number "NAN".
std::string FloatToStr(extended v);

// Fixed notation with the given decimals ("%.*f" of the runtime, rounding half away from zero on
// the decimal digits as the runtime does, with the process-wide separator).
std::string FloatToStrFixed(extended v, int decimals);

// ---------------------------------------------------------------- Format
// One argument of Format: an integer, a real or a text.
struct FormatArg {
    std::variant<int64_t, extended, std::string> v;
    FormatArg(int x) : v(int64_t(x)) {}
    FormatArg(long x) : v(int64_t(x)) {}
    FormatArg(long long x) : v(int64_t(x)) {}
    FormatArg(unsigned x) : v(int64_t(x)) {}
    FormatArg(unsigned long x) : v(int64_t(x)) {}
    FormatArg(double x) : v(extended(x)) {}
    FormatArg(long double x) : v(extended(x)) {}
    FormatArg(const char* s) : v(std::string(s)) {}
    FormatArg(std::string s) : v(std::move(s)) {}
    FormatArg(std::string_view s) : v(std::string(s)) {}
};

// The runtime's Format: "%[index:][-][width][.prec]type" with types d u x s f n e g m p and
// "*" for width or precision taken from the arguments; "%%" is a percent sign.
//   %d       integer, precision = minimum digits;     %x  hexadecimal in capitals
//   %s       text, precision = maximum characters
//   %f %n    fixed; without precision two decimals; %n groups thousands with the separator ","
//            (or "." when the decimal separator is ",")
//   %e       scientific, precision = significant digits (default 15), exponent with sign and at
//            least three digits: Format("%e", 1234.5) = "1.23450000000000E+003"
//   %g       general, precision = significant digits (default 15), shortest of fixed/scientific
//            as FloatToStr does with that precision
// Reals use the process-wide decimal separator. A missing or mistyped argument throws
// std::invalid_argument (a programming error, never bad user input).
std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args);

// ---------------------------------------------------------------- text to numbers
// The runtime's text-to-number readers: leading and trailing blanks are allowed; a real uses the
// process-wide decimal separator (only that one), optional sign, digits, optional exponent.
bool TryStrToFloat(std::string_view s, extended& out);
extended StrToFloatDef(std::string_view s, extended def);
// Integers: optional sign, decimal digits, or "$" / "0x" / "0X" followed by hexadecimal digits;
// must fit a signed 32-bit integer.
bool TryStrToInt(std::string_view s, int32_t& out);
int32_t StrToIntDef(std::string_view s, int32_t def);
bool TryStrToInt64(std::string_view s, int64_t& out);
std::string IntToStr(int64_t v);
std::string IntToHex(int64_t v, int digits);

// ---------------------------------------------------------------- rounding
// Round half to even, as the runtime's Round (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Values outside the
// 64-bit range saturate.
int64_t Round(extended v);
int64_t Trunc(extended v);  // toward zero
extended Int(extended v);   // integral part, toward zero, as a real
extended Frac(extended v);  // v - Int(v)
// Integer div and mod toward zero (-7 div 2 = -3, -7 mod 2 = -1). Division by zero throws
// std::domain_error.
int64_t Div(int64_t a, int64_t b);
int64_t Mod(int64_t a, int64_t b);

// ---------------------------------------------------------------- texts (Windows-1252 bytes)
std::string Trim(std::string_view s);       // removes characters <= ' ' at both ends
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string UpperCase(std::string_view s);  // a-z only
std::string LowerCase(std::string_view s);  // A-Z only
// Windows-1252 case mapping, accented letters too (e with acute <-> E with acute, y with
// diaeresis <-> Y with diaeresis, s caron <-> S caron, ...).
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
unsigned char AnsiUpperChar(unsigned char c);
unsigned char AnsiLowerChar(unsigned char c);
bool SameText(std::string_view a, std::string_view b);  // Windows-1252 case-insensitive equality
int CompareText(std::string_view a, std::string_view b); // <0, 0, >0 ignoring case

// ---------------------------------------------------------------- random numbers
// One process-wide generator (xoshiro256**). Randomize() seeds it from the clock; SetRandSeed
// gives a repeatable sequence (tests, replays).
void Randomize();
void SetRandSeed(uint64_t seed);
extended Random();               // uniform in [0, 1)
int32_t Random(int32_t n);       // uniform in 0 .. n-1; 0 when n <= 0
extended RandG(extended mean, extended sd);  // normal draw (polar method)
uint64_t RandomBits();           // 64 raw bits

// ---------------------------------------------------------------- dates and times
// Day numbers as the runtime counts them: days since 1899-12-30, fraction = time of day.
using TDateTime = double;
TDateTime Now();
TDateTime Date();
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& minute, int& second, int& msec);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
int DayOfWeek(TDateTime d);      // 1 = Sunday .. 7 = Saturday
bool IsLeapYear(int year);
// Date texts in the short date format (letters d, dd, m, mm, yy, yyyy and the date separator).
std::string DateToStr(TDateTime d);
std::string TimeToStr(TDateTime d);  // hh:nn:ss
// Reads a date in the order of the short date format; any of "-", "/", "." as separator is
// accepted only when it is the date separator. Two-digit years are taken within 50 years of now.
bool TryStrToDate(std::string_view s, TDateTime& out);
// FormatDateTime with the letters d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss and
// quoted literals.
std::string FormatDateTime(std::string_view fmt, TDateTime d);

}  // namespace rtl
