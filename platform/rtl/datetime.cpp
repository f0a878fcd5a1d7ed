// Day-number dates and times: days since 1899-12-30, the fraction is the time of day.
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/rtl/rtl.h"

namespace rtl {

namespace {

// Read by the '/' specifier in FormatImpl and by TryStrToDate, so a change here alters both what
// is printed and what is accepted.
char g_dateSeparator = '-';
std::string g_shortDateFormat = "yyyy-mm-dd";
DateNames g_names = {
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
     "November", "December"},
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
};

constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kFirstDay = -693593;  // 0001-01-01
constexpr int64_t kLastDay = 2958465;   // 9999-12-31

const int kMonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                               {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// Day number and milliseconds of the day. Before 1899-12-30 the fraction counts as a time of day
// whatever the sign, as the runtime reads it (-1.25 is 1899-12-29 06:00).
void Split(TDateTime d, int64_t& day, int64_t& ms) {
    day = 0;
    ms = 0;
    if (!std::isfinite(d)) return;
    if (d > double(kLastDay + 1)) {
        day = kLastDay;
        return;
    }
    if (d < double(kFirstDay - 1)) {
        day = kFirstDay;
        return;
    }
    if (d >= 0) {
        // Rounding the whole value at once lets a time just short of midnight carry into the next
        // day, as 1.999999999999 becomes day 2 at 0 ms.
        int64_t total = std::llround(static_cast<long double>(d) * kMsPerDay);
        day = total / kMsPerDay;
        ms = total % kMsPerDay;
    } else {
        double t = std::trunc(d);
        day = int64_t(t);
        ms = std::llround(std::fabs(static_cast<long double>(d) - t) * kMsPerDay);
        // No carry on this side: -1.9999999999 rounds to 86400000 ms and is held at 86399999,
        // still on 1899-12-29, which keeps ms below a full day for DecodeTime.
        if (ms >= kMsPerDay) ms = kMsPerDay - 1;
    }
}

// Works in 400-year eras of 146097 days, with years starting in March so that the leap day comes
// last. Day 0 gives z 693899, era 4, doe 109511, yoe 299, doy 304 and mp 9, hence 1899-12-30.
void CivilFromDays(int64_t dayNumber, int& year, int& month, int& day) {
    int64_t z = dayNumber - 25569 + 719468;  // 25569 is 1970-01-01; shift to 0000-03-01
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. The last term matters on the
    // final day of an era alone: 146096 would otherwise give year 400 instead of 399.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    year = int(yoe + era * 400 + (month <= 2));
}

// Widens but never cuts: Pad(7, 2) is "07" while Pad(2024, 2) stays "2024", which is why the year
// is reduced modulo 100 before a two-digit Pad.
std::string Pad(int v, int width) {
    std::string s = std::to_string(v);
    if (int(s.size()) < width) s.insert(0, size_t(width) - s.size(), '0');
    return s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

// Only s is lowered, so word must be given in lower case. i must not exceed s.size(), or the
// unsigned subtraction wraps.
bool StartsWithNoCase(std::string_view s, size_t i, std::string_view word) {
    if (s.size() - i < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (Lower(s[i + k]) != word[k]) return false;
    return true;
}

std::string FormatImpl(std::string_view fmt, TDateTime dt, int depth);

}  // namespace

char DateSeparator() { return g_dateSeparator; }
void SetDateSeparator(char c) { g_dateSeparator = c; }
// The reference is to the live setting, so a later SetShortDateFormat shows through it; copy the
// string to restore it afterwards.
const std::string& ShortDateFormat() { return g_shortDateFormat; }
void SetShortDateFormat(const std::string& f) { g_shortDateFormat = f; }
const DateNames& GetDateNames() { return g_names; }
void SetDateNames(const DateNames& names) { g_names = names; }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// On false, out is left untouched.
bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const int* days = kMonthDays[IsLeapYear(year)];
    if (day > days[month - 1]) return false;
    int64_t dayOfYear = day;
    for (int m = 1; m < month; ++m) dayOfYear += days[m - 1];
    int64_t y = year - 1;
    // Counts days from 0001-01-01 as day 1, then moves the origin. For 1899-12-30, 692770 + 474 -
    // 18 + 4 + 364 is 693594, which gives 0.
    out = double(y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - 693594);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime d;
    if (!TryEncodeDate(year, month, day, d)) throw std::invalid_argument("not a valid date");
    return d;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& out) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        return false;
    // Summed as whole milliseconds and divided once, so 06:00 is 21600000 / 86400000 = 0.25 and
    // the largest time stays below 1.
    out = double(((int64_t(hour) * 60 + minute) * 60 + second) * 1000 + msec) / double(kMsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    TDateTime t;
    if (!TryEncodeTime(hour, minute, second, msec, t)) throw std::invalid_argument("not a valid time");
    return t;
}

// Shares Split with DecodeTime, so when rounding carries a time to midnight the date moves on with
// it.
void DecodeDate(TDateTime d, int& year, int& month, int& day) {
    int64_t dn, ms;
    Split(d, dn, ms);
    CivilFromDays(dn, year, month, day);
}

void DecodeTime(TDateTime d, int& hour, int& minute, int& second, int& msec) {
    int64_t dn, ms;
    Split(d, dn, ms);
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    msec = int(ms % 1000);
}

// Returns 1 for Sunday to 7 for Saturday. Day 0 leaves remainder 6 and gives 7, a Saturday.
int DayOfWeek(TDateTime d) {
    int64_t dn, ms;
    Split(d, dn, ms);
    int64_t r = (dn + 693594) % 7;  // 0001-01-01 (day 1 of that count) was a Monday
    if (r < 0) r += 7;
    return int(r) + 1;
}

TDateTime Now() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm lt{};
    localtime_r(&t, &lt);
    int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    TDateTime date = 0, time = 0;
    TryEncodeDate(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, date);
    // tm_sec can be 60 in a leap second, which TryEncodeTime would refuse, leaving the time at 0.
    TryEncodeTime(lt.tm_hour, lt.tm_min, lt.tm_sec > 59 ? 59 : lt.tm_sec, ms < 0 ? 0 : ms, time);
    // Adding works because the date is positive. For a negative day number the time would have to
    // be subtracted, since Split reads the fraction by its size.
    return date + time;
}

TDateTime Date() { return std::floor(Now()); }

namespace {

// Walks fmt one run of equal letters at a time, ignoring case. depth limits the formats expanded
// inside formats: a short date format that itself holds c or ddddd would otherwise recurse without
// end, and at depth 2 such specifiers add nothing.
std::string FormatImpl(std::string_view fmt, TDateTime dt, int depth) {
    int year, month, day, hour, minute, second, msec;
    DecodeDate(dt, year, month, day);
    DecodeTime(dt, hour, minute, second, msec);
    const int dow = DayOfWeek(dt) - 1;
    // A 12-hour clock when the format holds an am/pm specifier anywhere.
    bool twelve = false;
    for (size_t k = 0; k < fmt.size(); ++k)
        if (StartsWithNoCase(fmt, k, "am/pm") || StartsWithNoCase(fmt, k, "a/p") ||
            StartsWithNoCase(fmt, k, "ampm"))
            twelve = true;
    std::string out;
    char lastLetter = 0;
    size_t i = 0, n = fmt.size();
    while (i < n) {
        char c = fmt[i];
        // Quoted text is copied unchanged without its quotes; an unclosed quote takes the rest of
        // the format.
        if (c == '"' || c == '\'') {
            size_t close = fmt.find(c, i + 1);
            if (close == std::string_view::npos) close = n;
            out.append(fmt.substr(i + 1, close - i - 1));
            i = close < n ? close + 1 : n;
            continue;
        }
        char lc = Lower(c);
        size_t run = 1;
        while (i + run < n && Lower(fmt[i + run]) == lc) ++run;
        if (lc >= 'a' && lc <= 'z') {
            // An m run right after hours means minutes, punctuation between them not counting.
            // lastLetter then holds n, so in "hh:mm mm" the second mm is the month again.
            if (lc == 'm' && lastLetter == 'h') lc = 'n';
            lastLetter = lc;
        }
        switch (lc) {
        case 'd':
            if (run == 1) out += std::to_string(day);
            else if (run == 2) out += Pad(day, 2);
            else if (run == 3) out += g_names.ShortDay[size_t(dow)];
            else if (run == 4) out += g_names.LongDay[size_t(dow)];
            else if (depth < 2) out += FormatImpl(run == 5 ? std::string_view(g_shortDateFormat) : "dddd d mmmm yyyy", dt, depth + 1);
            i += run;
            break;
        case 'm':
            if (run == 1) out += std::to_string(month);
            else if (run == 2) out += Pad(month, 2);
            else if (run == 3) out += g_names.ShortMonth[size_t(month - 1)];
            else out += g_names.LongMonth[size_t(month - 1)];
            i += run;
            break;
        case 'y':
            out += run <= 2 ? Pad(year % 100, 2) : Pad(year, 4);
            i += run;
            break;
        case 'h': {
            int h = hour;
            if (twelve) {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                h = hour % 12;
                if (h == 0) h = 12;
            }
            out += run == 1 ? std::to_string(h) : Pad(h, 2);
            i += run;
            break;
        }
        case 'n':
            out += run == 1 ? std::to_string(minute) : Pad(minute, 2);
            i += run;
            break;
        case 's':
            out += run == 1 ? std::to_string(second) : Pad(second, 2);
            i += run;
            break;
        case 'z':
            out += run < 3 ? std::to_string(msec) : Pad(msec, 3);
            i += run;
            break;
        case 't':
            if (depth < 2) out += FormatImpl(run == 1 ? "hh:nn" : "hh:nn:ss", dt, depth + 1);
            i += run;
            break;
        case 'c':
            if (depth < 2) {
                out += FormatImpl(g_shortDateFormat, dt, depth + 1);
                // At exactly midnight the date stands alone.
                if (hour || minute || second || msec) {
                    // Appended in two steps: " " + a temporary trips GCC 12's false -Wrestrict.
                    out += ' ';
                    out += FormatImpl("hh:nn:ss", dt, depth + 1);
                }
            }
            i += run;
            break;
        // Here i advances by the length of the matched specifier, not by run, which covers just
        // the leading a. The case of that first letter picks the case of am/pm and a/p; an a that
        // starts none of them is copied as it is.
        case 'a':
            if (StartsWithNoCase(fmt, i, "am/pm")) {
                bool upper = fmt[i] == 'A';
                out += hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
                i += 5;
            } else if (StartsWithNoCase(fmt, i, "a/p")) {
                bool upper = fmt[i] == 'A';
                out += hour < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p");
                i += 3;
            } else if (StartsWithNoCase(fmt, i, "ampm")) {
                out += hour < 12 ? "AM" : "PM";
                i += 4;
            } else {
                out.push_back(c);
                ++i;
            }
            break;
        case '/':
            out.push_back(g_dateSeparator);
            ++i;
            break;
        default:
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string FormatDateTime(std::string_view fmt, TDateTime d) { return FormatImpl(fmt, d, 0); }

// Starts at depth 1, the level at which c and ddddd expand this same format, so nested specifiers
// behave alike either way.
std::string DateToStr(TDateTime d) { return FormatImpl(g_shortDateFormat, d, 1); }

std::string TimeToStr(TDateTime d) { return FormatImpl("hh:nn:ss", d, 1); }

// Accepts two or three numbers of up to four digits, with blanks allowed around each. On false,
// out is left untouched.
bool TryStrToDate(std::string_view s, TDateTime& out) {
    // The order of day, month and year is that of the short date format's first letter.
    enum { DMY, MDY, YMD } order = YMD;
    for (char c : g_shortDateFormat) {
        char l = Lower(c);
        if (l == 'd') { order = DMY; break; }
        if (l == 'm') { order = MDY; break; }
        if (l == 'y') { order = YMD; break; }
    }
    size_t i = 0, n = s.size();
    auto skipBlanks = [&] {
        while (i < n && s[i] == ' ') ++i;
    };
    int value[3] = {0, 0, 0}, digits[3] = {0, 0, 0};
    int count = 0;
    skipBlanks();
    while (count < 3) {
        if (count > 0) {
            // Leaving the loop is not yet success: text that remains makes i differ from n below
            // and is refused there.
            if (i >= n || s[i] != g_dateSeparator) break;
            ++i;
            skipBlanks();
        }
        int v = 0, len = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9' && len < 4) {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++len;
        }
        if (len == 0) return false;
        if (i < n && s[i] >= '0' && s[i] <= '9') return false;  // more than four digits
        value[count] = v;
        digits[count] = len;
        ++count;
        skipBlanks();
    }
    if (i != n || count < 2) return false;

    int thisYear, m0, d0;
    DecodeDate(Now(), thisYear, m0, d0);
    int y, m, d, yearDigits;
    if (count == 2) {
        y = thisYear;
        // Marks the current year as complete, so the two-digit expansion below passes it by.
        yearDigits = 4;
        if (order == DMY) { d = value[0]; m = value[1]; }
        else { m = value[0]; d = value[1]; }
    } else if (order == DMY) {
        d = value[0]; m = value[1]; y = value[2]; yearDigits = digits[2];
    } else if (order == MDY) {
        m = value[0]; d = value[1]; y = value[2]; yearDigits = digits[2];
    } else {
        y = value[0]; m = value[1]; d = value[2]; yearDigits = digits[0];
    }
    if (yearDigits <= 2) {
        // Two-digit years lie within 50 years of now.
        int century = thisYear - 50;
        // With 2024 as the current year the window starts at 1974: 74 becomes 1974, while 73
        // becomes 1973 and then 2073.
        y += century / 100 * 100;
        if (y < century) y += 100;
    }
    return TryEncodeDate(y, m, d, out);
}

}  // namespace rtl
