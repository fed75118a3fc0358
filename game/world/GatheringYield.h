#pragma once

#include <cstddef>

// How gathering shows what it yields.
namespace gathering {

// Overlays of "Button-Fire" that hold the axe's and the pick-axe's wear gauge.
inline constexpr std::size_t kAxeOverlay = 3;
inline constexpr std::size_t kPickAxeOverlay = 4;

// Notices stay up this long after a yielding hit.
inline constexpr double kNoticeSeconds = 0.7;
// A felled tree starts to fall this long after the hit.
inline constexpr double kFallDelay = 0.2;

}  // namespace gathering
