/*
 * Reads the system clocks and turns them into SystemTime values, tick counts and minute offsets.
 * The offsets come from the tm_gmtoff that localtime_r fills in for a given moment, so they
 * include the daylight saving in force at that moment.
 */
#include "clock.h"

#include <initializer_list>
#include <time.h>

namespace kernel {
namespace {

SystemTime from_tm(const struct tm& tm, uint16_t ms) {
    SystemTime s;
    s.Year = static_cast<uint16_t>(tm.tm_year + 1900);
    s.Month = static_cast<uint16_t>(tm.tm_mon + 1);
    s.DayOfWeek = static_cast<uint16_t>(tm.tm_wday);
    s.Day = static_cast<uint16_t>(tm.tm_mday);
    s.Hour = static_cast<uint16_t>(tm.tm_hour);
    s.Minute = static_cast<uint16_t>(tm.tm_min);
    // A leap second can be reported as 60; it is held at 59.
    s.Second = static_cast<uint16_t>(tm.tm_sec > 59 ? 59 : tm.tm_sec);
    s.Milliseconds = ms;
    return s;
}

SystemTime now(bool local) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm tm {};
    if (local)
        localtime_r(&ts.tv_sec, &tm);
    else
        gmtime_r(&ts.tv_sec, &tm);
    return from_tm(tm, static_cast<uint16_t>(ts.tv_nsec / 1000000));
}

} // namespace

uint32_t GetTickCount() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms =
        static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    // Keeps the low 32 bits, so the count goes from 4294967295 to 0. The unsigned difference of
    // two ticks stays right across one such wrap.
    return static_cast<uint32_t>(ms);
}

SystemTime LocalTime() {
    return now(true);
}
SystemTime UtcTime() {
    return now(false);
}

SystemTime ToSystemTime(time_t t, bool local) {
    struct tm tm {};
    // A time that cannot be broken down gives all zeros, recognisable by Month 0.
    if (local ? !localtime_r(&t, &tm) : !gmtime_r(&t, &tm)) return SystemTime{};
    return from_tm(tm, 0);
}

int32_t LocalMinusUtcMinutes(time_t t) {
    struct tm tm {};
    if (!localtime_r(&t, &tm)) return 0;
    return static_cast<int32_t>(tm.tm_gmtoff / 60);
}

int32_t LocalMinusUtcMinutes() {
    return LocalMinusUtcMinutes(time(nullptr));
}

int32_t LocalStandardMinusUtcMinutes() {
    // The smallest offset of this year (now, January and July) is standard time on
    // either hemisphere, and also where the zone marks its winter time as daylight saving.
    time_t t = time(nullptr);
    struct tm tm {};
    if (!localtime_r(&t, &tm)) return 0;
    int32_t standard = static_cast<int32_t>(tm.tm_gmtoff / 60);
    // With a zone at 60 minutes in winter and 120 in summer, a call in summer starts from 120, and
    // the January probe lowers it to 60.
    for (int month : {0, 6}) {
        struct tm probe {};
        probe.tm_year = tm.tm_year;
        probe.tm_mon = month;
        probe.tm_mday = 1;
        probe.tm_hour = 12;
        // Lets mktime work out whether daylight saving applies on that day.
        probe.tm_isdst = -1;
        time_t at = mktime(&probe);
        if (at != static_cast<time_t>(-1)) {
            int32_t offset = LocalMinusUtcMinutes(at);
            if (offset < standard) standard = offset;
        }
    }
    return standard;
}

} // namespace kernel
