/*
 * Sets a clock to a given local date, moves it by a signed number of seconds and compares the date
 * it then shows.
 */
#include <gtest/gtest.h>

#include "engine/core/LocalClock.h"

using engine::LocalClock;
using engine::LocalDateTime;

TEST(LocalClockTest, SetClockAdvancesAcrossDayMonthAndYearEnds) {
    struct Case {
        LocalDateTime from;
        long long seconds;
        LocalDateTime to;
    };
    // 2028 is a leap year, so one day after 28 February is the 29th. In the last case, 60 seconds
    // back from 00:00:30 on 1 March 2026 crosses midnight into 28 February.
    const Case cases[] = {
        {{2026, 12, 23, 23, 59, 59}, 1, {2026, 12, 24, 0, 0, 0}},
        {{2026, 12, 31, 23, 0, 0}, 3600, {2027, 1, 1, 0, 0, 0}},
        {{2028, 2, 28, 12, 0, 0}, 86400, {2028, 2, 29, 12, 0, 0}},
        {{2026, 3, 1, 0, 0, 30}, -60, {2026, 2, 28, 23, 59, 30}},
    };
    for (const auto& c : cases) {
        LocalClock clock;
        clock.set(c.from);
        clock.advanceSeconds(c.seconds);
        EXPECT_EQ(clock.now(), c.to) << c.from.day << " +" << c.seconds;
    }
}
