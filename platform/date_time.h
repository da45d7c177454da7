// A calendar date and time of day in UTC, read from and written to the
// host's clock, printed as one line such as "2024 jan 05 fr  13:45:07 123ms".
#pragma once
#include "platform/types.h"

#pragma pack(push, 1)
class DateTime {
public:
    q_ui16 year = 0;     // e.g. 2024
    q_ui8 month = 0;     // 1 = January
    q_ui8 day = 0;       // of the month, from 1
    q_ui8 week_day = 0;  // 1 = Monday ... 7 = Sunday
    q_ui8 hour = 0;      // 0 to 23
    q_ui8 min = 0;       // 0 to 59
    q_ui8 sec = 0;       // 0 to 59
    q_ui16 msec = 0;     // 0 to 999

    static const char moon[37];  // "janfeb...dec"
    static const char wday[15];  // "motuwethfrsasu"
    // Room str_print needs for any field values (30 characters for a
    // valid four-digit-year record).
    static constexpr int str_size = 40;

    DateTime() = default;
    void get();  // from the host's UTC clock
    void set();  // to the host's UTC clock
    q_ui32 get_tiker() { return 0; }
    void set_tiker(q_ui32) {}
    void delay(q_ui32) {}
    // p: at least str_size bytes. A month or weekday out of range prints as
    // "???" or "??".
    void str_print(char *p) const;
    // Reads the str_print form back; an unknown month or weekday name gives
    // 1, a number the text does not supply leaves its field unchanged.
    void str_scan(const char *p);
};
#pragma pack(pop)
