/*
 * Checks how DateTime moves between the host clock, its fields and its text form. A fake host
 * holds a clock in milliseconds since 1970, which get() reads and set() writes. str_print() and
 * str_scan() carry the fields to text and back, so one string comparison covers a whole record,
 * while same() compares the records byte by byte.
 */
#include "platform/date_time.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "tests/unit/fake_host.h"

namespace {
std::string printed(const DateTime &d)
{
    char buf[DateTime::str_size];
    d.str_print(buf);
    return buf;
}

DateTime make(q_ui16 y, q_ui8 mo, q_ui8 d, q_ui8 wd, q_ui8 h, q_ui8 mi, q_ui8 s, q_ui16 ms)
{
    DateTime t;
    t.year = y, t.month = mo, t.day = d, t.week_day = wd;
    t.hour = h, t.min = mi, t.sec = s, t.msec = ms;
    return t;
}

bool same(const DateTime &a, const DateTime &b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

TEST(DateTime, GetReadsTheHostClockInUtcWithSundayAsSeven)
{
    Fake_host_scope h;
    struct Case {
        std::int64_t ms;
        const char *text;
    } cases[] = {
        {1704462307123, "2024 jan 05 fr  13:45:07 123ms"}, {1704672000000, "2024 jan 08 mo  00:00:00 000ms"},
        {1704671999999, "2024 jan 07 su  23:59:59 999ms"},  // Sunday, last millisecond
        {951782400000, "2000 feb 29 tu  00:00:00 000ms"},  {0, "1970 jan 01 th  00:00:00 000ms"},
    };
    for (const Case &c : cases) {
        h.fake.clock_ms = c.ms;
        DateTime d;
        d.get();
        EXPECT_EQ(printed(d), c.text);
    }
    // The text shows only su; the field itself must be 7, as the days run from 1 for Monday.
    h.fake.clock_ms = 1704671999999;
    DateTime d;
    d.get();
    EXPECT_EQ(d.week_day, 7);
}

TEST(DateTime, SetWritesTheHostClock)
{
    Fake_host_scope h;
    make(2024, 1, 5, 5, 13, 45, 7, 123).set();
    EXPECT_EQ(h.fake.clock_ms, 1704462307123);
}

TEST(DateTime, PrintAndScanRoundTrip)
{
    // The week day is read from the text, not worked out: 31 December 1999 was a Friday, yet 7
    // must come back.
    for (const DateTime &d : {make(2024, 1, 5, 5, 13, 45, 7, 123), make(1999, 12, 31, 7, 23, 59, 59, 999),
                              make(65535, 6, 1, 1, 0, 0, 0, 0), make(7, 2, 9, 3, 1, 2, 3, 4)}) {
        std::string text = printed(d);
        DateTime back;
        back.str_scan(text.c_str());
        EXPECT_TRUE(same(back, d)) << text << " read back as " << printed(back);
    }
    EXPECT_EQ(printed(make(65535, 6, 1, 1, 0, 0, 0, 0)), "65535 jun 01 mo  00:00:00 000ms");
}

TEST(DateTime, ScanOfOddTexts)
{
    struct Case {
        const char *text, *expected;
    } cases[] = {
        {"2024 January 05 Fr  13:45:07 123ms", "2024 jan 05 mo  13:45:07 123ms"},  // capitals unknown
        {"2024 january 05 friday  13:45:07 123ms", "2024 jan 05 fr  13:45:07 123ms"},
        {"2024 decemberrrrrrrrrrr 05 sunnnnnnnnnnnnn  13:45:07 123ms",
         "2024 dec 05 su  13:45:07 123ms"},  // long names do not shift the numbers
        {"2024 xyz 05 qq  13:45:07 123ms", "2024 jan 05 mo  13:45:07 123ms"},
        {"2030 mar", "2030 mar 09 mo  08:07:06 005ms"},  // missing numbers stay as they were
    };
    for (const Case &c : cases) {
        // The start values differ from the texts, so a kept field shows. In the last case day and
        // time stay 09 and 08:07:06, but week day 2 becomes mo: a missing or unknown name gives
        // the first entry.
        DateTime d = make(2001, 4, 9, 2, 8, 7, 6, 5);
        d.str_scan(c.text);
        EXPECT_EQ(printed(d), c.expected) << c.text;
    }
}

TEST(DateTime, PrintOfAnEmptyRecordStaysInBounds)
{
    EXPECT_EQ(printed(DateTime()), "0000 ??? 00 ??  00:00:00 000ms");
    // The widest values print 37 characters, so str_size must be at least 38 to hold the
    // terminator too.
    EXPECT_EQ(printed(make(65535, 255, 255, 255, 255, 255, 255, 65535)), "65535 ??? 255 ??  255:255:255 65535ms");
}

TEST(DateTime, EveryMonthAndWeekdayByName)
{
    const char *months[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    const char *days[] = {"mo", "tu", "we", "th", "fr", "sa", "su"};
    for (q_ui8 m = 1; m <= 12; ++m) {
        // Runs 1 to 7 and starts again at month 8, so twelve months cover the seven days.
        const q_ui8 wd = q_ui8((m - 1) % 7 + 1);
        const DateTime d = make(2024, m, 1, wd, 0, 0, 0, 0);
        const std::string text = printed(d);
        // These columns hold for a four-digit year; a fifth digit would move them by one.
        EXPECT_EQ(text.substr(5, 3), months[m - 1]);
        EXPECT_EQ(text.substr(12, 2), days[wd - 1]);
        DateTime back = make(2001, 4, 9, 2, 8, 7, 6, 5);
        back.str_scan(text.c_str());
        EXPECT_TRUE(same(back, d)) << text;
    }
}
