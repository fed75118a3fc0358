#pragma once

#include <algorithm>
#include <cmath>

// Floats read back from the game (sliders, stored floats) are close to, not always equal to, the
// value a script names: within this share of it (or of 1, for small values).
inline constexpr double kFloatTolerance = 1e-5;

inline bool closeTo(double value, double wanted, double tolerance) {
    return std::fabs(value - wanted) <= tolerance;
}

inline bool closeTo(double value, double wanted) {
    return closeTo(value, wanted, kFloatTolerance * std::max(1.0, std::fabs(wanted)));
}
