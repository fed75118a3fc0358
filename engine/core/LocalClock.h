#pragma once

#include <optional>

namespace engine {

// A moment of the device's local calendar.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The device's local date and time of day. Tests and scripts set it, so day changes and
// countdowns are tried without waiting; it then stays where it was set until advanced.
class LocalClock {
public:
    LocalDateTime now() const;
    void set(LocalDateTime moment) { fixed_ = moment; }
    // Moves a set clock on by whole seconds (across midnight, month and year ends).
    void advanceSeconds(long long seconds);
    bool isSet() const { return fixed_.has_value(); }

private:
    std::optional<LocalDateTime> fixed_;
};

}  // namespace engine
