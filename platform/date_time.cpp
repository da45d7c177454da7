#include "platform/date_time.h"
#include <chrono>
#include <cstdio>
#include <cctype>
#include <cstring>
#include "platform/host.h"

const char DateTime::moon[37] = "janfebmaraprmayjunjulaugsepoctnovdec";
const char DateTime::wday[15] = "motuwethfrsasu";

using namespace std::chrono;

void DateTime::get()
{
    sys_time<milliseconds> t{milliseconds(host().utc_millis())};
    sys_days d = floor<days>(t);
    year_month_day ymd{d};
    hh_mm_ss<milliseconds> tod{t - d};
    year = q_ui16(int(ymd.year()));
    month = q_ui8(unsigned(ymd.month()));
    day = q_ui8(unsigned(ymd.day()));
    week_day = q_ui8(weekday(d).iso_encoding());
    hour = q_ui8(tod.hours().count());
    min = q_ui8(tod.minutes().count());
    sec = q_ui8(tod.seconds().count());
    msec = q_ui16(tod.subseconds().count());
}

void DateTime::set()
{
    sys_days d{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    auto t = d + hours(hour) + minutes(min) + seconds(sec) + milliseconds(msec);
    host().set_utc_millis(t.time_since_epoch().count());
}

void DateTime::str_print(char *p) const
{
    const char *m = month >= 1 && month <= 12 ? moon + 3 * (month - 1) : "???";
    const char *w = week_day >= 1 && week_day <= 7 ? wday + 2 * (week_day - 1) : "??";
    std::snprintf(p, str_size, "%4.4d %3.3s %2.2d %2.2s  %2.2d:%2.2d:%2.2d %3.3dms", int(year), m, int(day), w,
                  int(hour), int(min), int(sec), int(msec));
}

namespace {
// Number of the first entry of table (count entries of len letters) equal
// to the first len letters of name; 1 when none is.
q_ui8 name_number(const char *table, int count, int len, const char *name)
{
    for (int i = 0; i < count; ++i)
        if (std::strncmp(table + len * i, name, std::size_t(len)) == 0) return q_ui8(i + 1);
    return 1;
}
}  // namespace

namespace {
// Reads "number name" from p into v and at most 9 letters of the name; the
// rest of a longer name is skipped so the fields after it still line up.
// Returns where the text goes on, or null when it ends early.
const char *scan_number_name(const char *p, int &v, char (&name)[10])
{
    int n = 0;
    if (std::sscanf(p, "%d %9s%n", &v, name, &n) < 2 || n == 0) return nullptr;
    p += n;
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
    return p;
}
}  // namespace

void DateTime::str_scan(const char *p)
{
    int y = year, d = day, h = hour, mi = min, s = sec, ms = msec;
    char mname[10] = {}, wname[10] = {};
    if ((p = scan_number_name(p, y, mname)) && (p = scan_number_name(p, d, wname)))
        std::sscanf(p, " %d:%d:%d %d", &h, &mi, &s, &ms);
    year = q_ui16(y);
    month = name_number(moon, 12, 3, mname);
    day = q_ui8(d);
    week_day = name_number(wday, 7, 2, wname);
    hour = q_ui8(h);
    min = q_ui8(mi);
    sec = q_ui8(s);
    msec = q_ui16(ms);
}
