// The millisecond tick counter, the local and UTC clocks and the time-zone difference.
// Local time follows the C library's time zone (TZ).
#pragma once

#include <cstdint>
#include <ctime>

namespace kernel {

// Milliseconds since an arbitrary start (the system's boot); wraps after 49.7 days.
uint32_t GetTickCount();

struct SystemTime {
    uint16_t Year = 0;
    uint16_t Month = 0;     // 1..12
    uint16_t DayOfWeek = 0; // Sunday = 0
    uint16_t Day = 0;       // 1..31
    uint16_t Hour = 0;
    uint16_t Minute = 0;
    uint16_t Second = 0;
    uint16_t Milliseconds = 0;
};

SystemTime LocalTime();
SystemTime UtcTime();

// Broken-down form of a time, local or UTC (milliseconds 0).
SystemTime ToSystemTime(time_t t, bool local);

// Local time minus UTC now, in minutes (positive east of Greenwich, daylight saving included).
int32_t LocalMinusUtcMinutes();
// The same for the time t.
int32_t LocalMinusUtcMinutes(time_t t);

// Local standard time (daylight saving left out) minus UTC, in minutes.
int32_t LocalStandardMinusUtcMinutes();

} // namespace kernel
