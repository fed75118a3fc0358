#pragma once

#include <array>
#include <string_view>

// The graphics quality list's options, in level order: an option's position is its quality
// level, and a picked entry is known by its name ("Item 3: Good").
inline constexpr std::array<std::string_view, 6> kQualityNames = {
    "Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic",
};
