/*
 * Expands one seed into four state words and derives integers and floats from a single 64-bit
 * generator. Each draw advances the shared state, so the sequence depends on the order of calls.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    // The caller's x is advanced too, which is how repeated calls in reseed give different words.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    // k must be 1 to 63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
    for (auto& word : state_)
        word = splitMix(seed);
}

// xoshiro256**: small, fast and with no platform-dependent distribution code.
std::uint64_t Random::next() {
    // The result comes from the state before the update, and the order of the steps below is part
    // of the sequence.
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The 64-bit subtraction keeps wide ranges from overflowing int. For range(-2, 3) the span is
    // 5, and a remainder of 4 gives 2.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(next() % span));
}

float Random::value() {
    // The top 53 bits fill a double exactly and stay below 1, but rounding to float can reach 1.
    return static_cast<float>(static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53));
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
