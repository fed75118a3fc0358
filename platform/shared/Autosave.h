#pragma once

namespace engine {
class PrefStore;
}

namespace platform {

// Settings changed in play (the mission, the vitals, the inventory) are made durable every few
// seconds, so a crash, a killed process or a closed tab loses at most that much.
class Autosave {
public:
    static constexpr double kIntervalSeconds = 5;

    // Called often with a steady clock in seconds; saves when the interval has passed and
    // something changed.
    void tick(engine::PrefStore& prefs, double nowSeconds);

private:
    double next_ = kIntervalSeconds;
    bool started_ = false;
};

}  // namespace platform
