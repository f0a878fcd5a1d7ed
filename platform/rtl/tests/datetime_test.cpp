// Day-number dates and times and their texts.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/rtl/rtl.h"

using namespace rtl;

namespace {
// Puts the default date texts back after a test.
struct DateGuard {
    // This runs however the test ends, including the early return of a failed ASSERT, so the next
    // test in the process starts from these two settings. It does not restore changed month or day
    // names.
    ~DateGuard() {
        SetDateSeparator('-');
        SetShortDateFormat("yyyy-mm-dd");
    }
};
}  // namespace

// Day 0 is 1899-12-30 and earlier days are negative. Weekdays count from Sunday = 1 to Saturday =
// 7, so 2024-03-15, a Friday, gives 6.
TEST(DateTime, DayNumbers) {
    const struct {
        int y, m, d;
        double n;
        int dow;
    } cases[] = {
        {1899, 12, 30, 0, 7}, {1900, 1, 1, 2, 2},      {2000, 1, 1, 36526, 7},
        {2024, 3, 15, 45366, 6}, {1, 1, 1, -693593, 2}, {9999, 12, 31, 2958465, 6},
        {2024, 2, 29, 45351, 5},
    };
    for (const auto& c : cases) {
        // The start value matches no row, so a call that returned true without writing t would
        // fail the next check.
        TDateTime t = -1;
        ASSERT_TRUE(TryEncodeDate(c.y, c.m, c.d, t)) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t, c.n);
        int y, m, d;
        DecodeDate(t, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(DayOfWeek(t), c.dow) << c.n;
    }
}

TEST(DateTime, InvalidDates) {
    // A refused date must leave t alone; the check for 7 after the loop covers all the calls at
    // once.
    TDateTime t = 7;
    // The rows sit just outside the rules: 1900 divides by 100 but not by 400 and so has no 29
    // February, and the years 0 and 10000 border the accepted 1 to 9999.
    for (auto [y, m, d] : {std::tuple{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31},
                           {2024, 1, 0}, {0, 1, 1}, {10000, 1, 1}})
        EXPECT_FALSE(TryEncodeDate(y, m, d, t)) << y << "-" << m << "-" << d;
    EXPECT_EQ(t, 7);
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, t));
    EXPECT_THROW(EncodeDate(2023, 2, 29), std::invalid_argument);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2023));
}

TEST(DateTime, EveryDayRoundTrips) {
    // The bounds are the day numbers of 0001-01-01 and 9999-12-31. The step of 37 keeps the run to
    // about 98,700 days.
    for (int n = -693593; n <= 2958465; n += 37) {
        int y, m, d;
        // The fraction is added to the magnitude, so before day 0 it is subtracted: 18:00 of day
        // -2 is -2.75, while -2 + 0.75 = -1.25 would be 06:00 of day -1.
        DecodeDate(n >= 0 ? n + 0.75 : n - 0.75, y, m, d);  // 18:00 of that day
        TDateTime back = 0;
        ASSERT_TRUE(TryEncodeDate(y, m, d, back)) << n;
        ASSERT_EQ(back, n);
    }
}

TEST(DateTime, Times) {
    int h, m, s, ms;
    DecodeTime(0.5, h, m, s, ms);
    EXPECT_EQ(h * 10000 + m * 100 + s, 120000);
    TDateTime t = EncodeTime(13, 45, 30, 250);
    // The whole days in front must not disturb the time, down to the millisecond.
    DecodeTime(45366 + t, h, m, s, ms);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(m, 45);
    EXPECT_EQ(s, 30);
    EXPECT_EQ(ms, 250);
    // A time just short of midnight rounds into the next day as a whole.
    int y, mo, d;
    // Day 45366 is 15 March and the value lies about 9 microseconds before its end. Both decoders
    // have to round alike: if only the time rolled over, the pair would read 15 March 00:00, a
    // whole day early.
    DecodeDate(45366.9999999999, y, mo, d);
    DecodeTime(45366.9999999999, h, m, s, ms);
    EXPECT_EQ(d, 16);
    EXPECT_EQ(h + m + s + ms, 0);
    // Before 1899-12-30 the fraction is a time of day whatever the sign.
    DecodeDate(-1.25, y, mo, d);
    // -1.25 is day -1, 1899-12-29, plus a quarter of a day, hence 06:00 and not 18:00.
    DecodeTime(-1.25, h, m, s, ms);
    EXPECT_EQ(y * 10000 + mo * 100 + d, 18991229);
    EXPECT_EQ(h, 6);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), std::invalid_argument);
    EXPECT_FALSE(TryEncodeTime(1, 60, 0, 0, t));
    EXPECT_FALSE(TryEncodeTime(1, 0, 0, 1000, t));
    // Values far outside the calendar do not crash.
    DecodeDate(1e100, y, mo, d);
    EXPECT_EQ(y, 9999);
    // No result is expected for NaN; the call only has to return.
    DecodeDate(std::nan(""), y, mo, d);
}

TEST(DateTime, NowAndDate) {
    TDateTime now = Now(), today = Date();
    EXPECT_GT(now, 45000);  // after 2023
    // With the next two checks this pins today to the whole part of now: it is a whole number, not
    // above now and less than one day below it.
    EXPECT_LE(today, now);
    EXPECT_GT(today + 1, now);
    EXPECT_EQ(today, std::floor(today));
}

TEST(DateTime, Texts) {
    DateGuard guard;
    TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(13, 45, 7, 89);
    EXPECT_EQ(DateToStr(t), "2024-03-05");
    EXPECT_EQ(TimeToStr(t), "13:45:07");
    // A slash in a pattern stands for the current date separator, while the hyphens of "dd-mm-yy"
    // below are written as they are, even though the separator is then a point.
    SetShortDateFormat("d/m/yyyy");
    SetDateSeparator('.');
    EXPECT_EQ(DateToStr(t), "5.3.2024");
    SetShortDateFormat("dd-mm-yy");
    EXPECT_EQ(DateToStr(t), "05-03-24");
    const struct {
        const char* fmt;
        const char* text;
    } cases[] = {
        {"dddd d mmmm yyyy", "Tuesday 5 March 2024"},
        {"ddd d mmm", "Tue 5 Mar"},
        {"yyyy/mm/dd", "2024.03.05"},
        {"hh:mm", "13:45"},  // an m after an h is the minute
        {"h:nn:ss.zzz", "13:45:07.089"},
        {"h:nn am/pm", "1:45 pm"},
        {"h:nn AM/PM", "1:45 PM"},
        {"'day' d \"of\" m", "day 5 of 3"},
        {"ddddd", "05-03-24"},
        {"c", "05-03-24 13:45:07"},
        {"t", "13:45"},
        {"YYYY-MM-DD", "2024-03-05"},
    };
    // The rows depend on the settings made just above: "ddddd" and "c" use the short format
    // "dd-mm-yy", and "yyyy/mm/dd" shows points. Moving the loop changes the expected texts.
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.fmt, t), c.text) << c.fmt;
    // With a time of exactly midnight "c" writes the date alone.
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5)), "05-03-24");
    EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(0, 5, 0, 0)), "12 am");
    // The guard does not cover the names, so they are saved here and put back at the end. The
    // check in between is an EXPECT, which lets a failing test still reach that last call.
    DateNames names = GetDateNames();
    DateNames dutch = names;
    // The month array counts from 0, so index 2 is March.
    dutch.LongMonth[2] = "maart";
    SetDateNames(dutch);
    EXPECT_EQ(FormatDateTime("d mmmm", t), "5 maart");
    SetDateNames(names);
}

TEST(DateTime, ReadDates) {
    DateGuard guard;
    int thisYear, m0, d0;
    // A text without a year takes the current one, so the expected year must come from the clock.
    DecodeDate(Now(), thisYear, m0, d0);
    const struct {
        const char* text;
        bool ok;
        int y, m, d;
    } ymd[] = {
        {"2024-03-15", true, 2024, 3, 15},
        {" 2024-3-5 ", true, 2024, 3, 5},
        {"24-03-15", true, 2024, 3, 15},  // two digits: within 50 years of now
        {"99-01-01", true, 1999, 1, 1},
        {"0024-03-15", true, 24, 3, 15},  // four digits are taken as written
        {"03-15", true, thisYear, 3, 15},
        {"2024/03/15", false, 0, 0, 0},
        {"2024.03.15", false, 0, 0, 0},
        {"2024-02-30", false, 0, 0, 0},
        {"2024-03-15-", false, 0, 0, 0},
        {"2024-03-15 x", false, 0, 0, 0},
        {"20240315", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"abc", false, 0, 0, 0},
        {"2024--15", false, 0, 0, 0},
    };
    for (const auto& c : ymd) {
        TDateTime t = -5;
        EXPECT_EQ(TryStrToDate(c.text, t), c.ok) << c.text;
        // Rows that must fail hold 0, 0, 0, for which EncodeDate would throw and end the test.
        if (c.ok) {
            EXPECT_EQ(t, EncodeDate(c.y, c.m, c.d)) << c.text;
        }
    }
    SetShortDateFormat("dd.mm.yyyy");
    SetDateSeparator('.');
    TDateTime t = 0;
    EXPECT_TRUE(TryStrToDate("15.03.2024", t));
    EXPECT_EQ(t, EncodeDate(2024, 3, 15));
    // Only the separator in force is accepted, even when the order of the parts fits the format.
    EXPECT_FALSE(TryStrToDate("15-03-2024", t));
    EXPECT_TRUE(TryStrToDate("15.3", t));
    EXPECT_EQ(t, EncodeDate(thisYear, 3, 15));
    SetShortDateFormat("m/d/yyyy");
    SetDateSeparator('/');
    EXPECT_TRUE(TryStrToDate("3/15/2024", t));
    EXPECT_EQ(t, EncodeDate(2024, 3, 15));
    // The format fixes the order of the parts: 15 is read as a month and refused, not swapped with
    // the day.
    EXPECT_FALSE(TryStrToDate("15/3/2024", t));
}
