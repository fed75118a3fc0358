#pragma once

#include <cstdint>

namespace engine {

// Seeded random numbers that give the same sequence on every platform and compiler, so a
// headless run under a seed replays exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t next();
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float value();

private:
    std::uint64_t state_[4]{};
};

}  // namespace engine
