#pragma once

#include <array>
#include <cstdint>

#include "game/world/Gatherable.h"

// What gathering yields (item database ids) and what it completes.
namespace gathering {

inline constexpr std::int32_t kWood = 45;
inline constexpr std::int32_t kStone = 43;
inline constexpr std::int32_t kCoconut = 37;

// Overlays of "Button-Fire" that hold the axe's and the pick-axe's wear gauge.
inline constexpr std::size_t kAxeOverlay = 3;
inline constexpr std::size_t kPickAxeOverlay = 4;

// Notices stay up this long after a yielding hit.
inline constexpr double kNoticeSeconds = 0.7;
// A felled tree starts to fall this long after the hit.
inline constexpr double kFallDelay = 0.2;

// Trees and coconut trees felled since the scene was loaded.
inline constexpr std::array<GatheringGoal, 2> kTreeGoals = {{{5, 3}, {8, 5}}};
// Rocks broken since the scene was loaded.
inline constexpr std::array<GatheringGoal, 2> kRockGoals = {{{6, 3}, {10, 10}}};

}  // namespace gathering
