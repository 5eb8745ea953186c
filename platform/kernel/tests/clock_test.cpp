/*
 * Checks the tick counter, broken-down times and zone offsets. The fixed instants come from utc,
 * which does not depend on the zone, while ScopedZone changes TZ for the whole process and so must
 * not overlap with another thread's use of local time.
 */
#include "kernel/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

using namespace kernel;

namespace {

// Sets TZ for one test and puts the old one back.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        // Copied before setenv, which may invalidate the pointer from getenv.
        if (had_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

time_t utc(int y, int m, int d, int h) {
    struct tm tm {};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    // timegm reads the fields as UTC whatever TZ says; mktime would apply the zone.
    return timegm(&tm);
}

} // namespace

TEST(Clock, TickCounterAdvancesInMilliseconds) {
    uint32_t a = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    uint32_t b = GetTickCount();
    // The unsigned difference survives a wrap of the counter: from 0xFFFFFFF0 to 4 is still 20.
    EXPECT_GE(static_cast<uint32_t>(b - a), 19u);
    EXPECT_LT(static_cast<uint32_t>(b - a), 2000u);
}

TEST(Clock, BrokenDownTimes) {
    time_t t = utc(2024, 2, 29, 13) + 5 * 60 + 7; // a Thursday
    SystemTime s = ToSystemTime(t, false);
    EXPECT_EQ(s.Year, 2024);
    EXPECT_EQ(s.Month, 2);
    EXPECT_EQ(s.Day, 29);
    EXPECT_EQ(s.DayOfWeek, 4);
    EXPECT_EQ(s.Hour, 13);
    EXPECT_EQ(s.Minute, 5);
    EXPECT_EQ(s.Second, 7);
    {
        // POSIX zone strings count west as positive, so "-5:30" lies east of UTC: 13:05 becomes
        // 18:35.
        ScopedZone zone("IST-5:30");
        SystemTime l = ToSystemTime(t, true);
        EXPECT_EQ(l.Hour, 18);
        EXPECT_EQ(l.Minute, 35);
    }
    SystemTime now = UtcTime();
    EXPECT_GE(now.Year, 2024);
    EXPECT_LT(now.Milliseconds, 1000);
}

TEST(Clock, ZoneDifferences) {
    struct Case {
        const char* zone;
        time_t at;
        // Minutes east of UTC. In the last two rows the standard offset is 0 although the zone
        // string gives its first name, at +60, as the standard time.
        int32_t local, standard;
    } cases[] = {
        {"UTC0", utc(2024, 7, 1, 12), 0, 0},
        {"EST5EDT,M3.2.0,M11.1.0", utc(2024, 1, 15, 12), -300, -300},
        {"EST5EDT,M3.2.0,M11.1.0", utc(2024, 7, 15, 12), -240, -300},
        {"IST-5:30", utc(2024, 7, 15, 12), 330, 330},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", utc(2024, 1, 15, 12), 660, 600}, // southern summer
        {"IST-1GMT0,M10.5.0,M3.5.0/1", utc(2024, 1, 15, 12), 0, 0},       // winter as "daylight"
        {"IST-1GMT0,M10.5.0,M3.5.0/1", utc(2024, 7, 15, 12), 60, 0},
    };
    for (const Case& c : cases) {
        ScopedZone zone(c.zone);
        EXPECT_EQ(LocalMinusUtcMinutes(c.at), c.local) << c.zone;
        // The standard offset does not depend on today's date.
        EXPECT_EQ(LocalStandardMinusUtcMinutes(), c.standard) << c.zone;
        SystemTime l = LocalTime(), u = UtcTime();
        int32_t diff = (l.Hour * 60 + l.Minute) - (u.Hour * 60 + u.Minute);
        // The clock difference jumps by a day when the two dates differ: local 00:10 against UTC
        // 18:40 gives -1110, and minus 330 that is -1440, which folds to 0. A difference of -1
        // folds to 1439.
        int32_t off = ((diff - LocalMinusUtcMinutes()) % 1440 + 1440) % 1440;
        EXPECT_TRUE(off <= 1 || off >= 1439) << c.zone; // a minute may tick between the reads
    }
}
