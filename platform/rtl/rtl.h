// The runtime meanings the suite's algorithms were written for: 80-bit reals, the number texts,
// rounding and integer division of that runtime, Windows-1252 case mapping, one process-wide
// random generator and day-number dates. Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rtl {

// 80-bit extended real (64-bit mantissa) on x86-64 Linux.
using extended = long double;

// A rectangle of pixels as the window system gives it: right and bottom lie just outside.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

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
// Digits are made as the runtime makes them: the value is first written with 18 significant
// digits (correctly rounded), and those digits are then rounded half away from zero to the digits
// asked for. So 2.675 gives 2.68 with two decimals, 0.125 gives 0.13, and 12345678901234.5 gives
// 12345678901235 with 15 digits. A value that rounds to zero is written without a minus sign.
//
// The runtime's shortest text of a real: 15 significant digits, trailing zeros removed, fixed
// notation for 1e-5 <= |v| < 1e15 (judged after rounding), otherwise scientific as "1.5E20" /
// "-2E-7" (mantissa with trailing zeros removed, "E", sign only when negative, exponent without
// leading zeros). Infinities give "INF" / "-INF", not-a-number "NAN".
std::string FloatToStr(extended v);

// Fixed notation with the given decimals (0 .. 18; "%.*f" of the runtime), with the process-wide
// separator. Large values are written in full (1e20 gives 100000000000000000000.00, digits past
// the eighteenth being zeros), never in scientific form, so that callers may strip zeros safely.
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
//            as FloatToStr does with that precision (fixed for 1e-5 <= |v| < 10^precision)
//   %u       unsigned; %u and %x show a negative value that fits 32 bits as its 32-bit pattern
//   %m       as %n (no currency symbol);  %p  an integer as at least 8 hexadecimal digits
// Types may be given in capitals. Precisions of reals are limited to 18.
// Reals use the process-wide decimal separator. A missing or mistyped argument throws
// std::invalid_argument (a programming error, never bad user input).
std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args);

// ---------------------------------------------------------------- text to numbers
// The runtime's text-to-number readers: leading and trailing blanks are allowed; a real uses the
// process-wide decimal separator (only that one), optional sign, digits, optional exponent.
bool TryStrToFloat(std::string_view s, extended& out);
// The same with the given decimal separator (for texts in a fixed layout, such as files).
bool TryStrToFloat(std::string_view s, extended& out, char separator);
extended StrToFloatDef(std::string_view s, extended def);
// Integers: optional sign, decimal digits, or "$" / "0x" / "0X" followed by hexadecimal digits;
// must fit a signed 32-bit integer (a hexadecimal text is a 32-bit pattern: "$FFFFFFFF" is -1;
// for TryStrToInt64 a 64-bit pattern).
bool TryStrToInt(std::string_view s, int32_t& out);
int32_t StrToIntDef(std::string_view s, int32_t def);
bool TryStrToInt64(std::string_view s, int64_t& out);
std::string IntToStr(int64_t v);
// Capital hexadecimal digits, at least `digits` of them; a negative value that fits 32 bits is
// shown as its 32-bit pattern (IntToHex(-1, 2) = "FFFFFFFF"), as for the runtime's Integer.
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
// Windows-1252 case mapping, accented letters too (0xC0-0xDE <-> 0xE0-0xFE except the
// multiplication and division signs; sharp s and the micro sign stay as they are) (e with acute <-> E with acute, y with
// diaeresis <-> Y with diaeresis, s caron <-> S caron, ...).
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
unsigned char AnsiUpperChar(unsigned char c);
unsigned char AnsiLowerChar(unsigned char c);
bool SameText(std::string_view a, std::string_view b);  // Windows-1252 case-insensitive equality
int CompareText(std::string_view a, std::string_view b); // <0, 0, >0 ignoring case

// ---------------------------------------------------------------- random numbers
// One process-wide generator (xoshiro256**, seeded through splitmix64). Randomize() seeds it from
// the clock; SetRandSeed gives a repeatable sequence (tests, replays). Until either is called the
// sequence is that of seed 0. Like the runtime's, it is for one thread (the program's main thread).
void Randomize();
void SetRandSeed(uint64_t seed);
// From now on Randomize() seeds with this value instead of the clock, so that a window whose Start
// reseeds gives the same run in every test; nullopt gives the clock back.
void SetRandomizeSeedForTests(std::optional<uint64_t> seed);
extended Random();               // uniform in [0, 1)
int32_t Random(int32_t n);       // uniform in 0 .. n-1 (unbiased); 0 when n <= 0
int32_t RandomRange(int32_t from, int32_t to);  // uniform in from .. to-1 (either order); from when equal
extended RandG(extended mean, extended sd);  // normal draw (polar method)
uint64_t RandomBits();           // 64 raw bits

// ---------------------------------------------------------------- dates and times
// Day numbers as the runtime counts them: days since 1899-12-30, fraction = time of day (before
// that day the fraction is a time of day whatever the sign: -1.25 is 1899-12-29 06:00). The
// decoders round to the millisecond.
using TDateTime = double;
TDateTime Now();
TDateTime Date();
bool TryEncodeDate(int year, int month, int day, TDateTime& out);  // years 1 .. 9999
TDateTime EncodeDate(int year, int month, int day);  // throws std::invalid_argument when invalid
// A time of day (0 .. 23, 0 .. 59, 0 .. 59, 0 .. 999); EncodeTime throws std::invalid_argument
// when invalid.
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& out);
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& minute, int& second, int& msec);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
int DayOfWeek(TDateTime d);      // 1 = Sunday .. 7 = Saturday
bool IsLeapYear(int year);
// Date texts in the short date format (letters d, dd, m, mm, yy, yyyy; "/" stands for the date
// separator, other characters are copied).
std::string DateToStr(TDateTime d);
std::string TimeToStr(TDateTime d);  // hh:nn:ss
// Reads a date in the order of the short date format; any of "-", "/", "." as separator is
// accepted only when it is the date separator. Two-digit years are taken within 50 years of now.
bool TryStrToDate(std::string_view s, TDateTime& out);
// FormatDateTime with the letters d dd ddd dddd ddddd (short date) dddddd (long date) m mm mmm
// mmmm yy yyyy h hh n nn s ss z zzz t tt c am/pm a/p, "/" for the date separator and quoted
// literals; letters in either case; an m right after an h (letters only counted) is the minute.
std::string FormatDateTime(std::string_view fmt, TDateTime d);
// Names of months and days for mmm mmmm ddd dddd (English unless set; day 0 is Sunday).
struct DateNames {
    std::array<std::string, 12> ShortMonth, LongMonth;
    std::array<std::string, 7> ShortDay, LongDay;
};
const DateNames& GetDateNames();
void SetDateNames(const DateNames& names);

}  // namespace rtl
