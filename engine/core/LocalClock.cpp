/*
 * Gives the local date and time, from the system or from a fixed moment. Both methods share
 * fixed_: once it holds a value, now() returns that and no longer reads the system clock.
 */
#include "engine/core/LocalClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

LocalDateTime fromTm(const std::tm& t) {
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

LocalDateTime LocalClock::now() const {
    if (fixed_)
        return *fixed_;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fromTm(local);
}

void LocalClock::advanceSeconds(long long seconds) {
    // On a clock that was not set, this starts from the system time and leaves the clock fixed.
    LocalDateTime at = now();
    // Calendar arithmetic on civil days, free of the device's time zone.
    using namespace std::chrono;
    const sys_days day = year_month_day{year{at.year}, month{static_cast<unsigned>(at.month)},
                                        std::chrono::day{static_cast<unsigned>(at.day)}};
    const auto moment = day + hours{at.hour} + minutes{at.minute} +
                        std::chrono::seconds{at.second} + std::chrono::seconds{seconds};
    // Rounding down keeps the time of day from going negative, even before 1970. For example, 31
    // December 23:59:50 plus 20 seconds gives 1 January 00:00:10.
    const sys_days newDay = floor<days>(moment);
    const year_month_day ymd{newDay};
    const hh_mm_ss time{moment - newDay};
    fixed_ = LocalDateTime{static_cast<int>(ymd.year()),
                           static_cast<int>(unsigned(ymd.month())),
                           static_cast<int>(unsigned(ymd.day())),
                           static_cast<int>(time.hours().count()),
                           static_cast<int>(time.minutes().count()),
                           static_cast<int>(time.seconds().count())};
}

}  // namespace engine
