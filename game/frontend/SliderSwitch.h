#pragma once

#include <array>
#include <optional>
#include <string_view>

// A slider used as a two-position switch, each position standing for a saved word.
using SwitchWords = std::array<std::string_view, 2>;

inline constexpr SwitchWords kGenderWords = {"Male", "Female"};
inline constexpr SwitchWords kControlModeWords = {"Second", "First"};
inline constexpr SwitchWords kPickUpModeWords = {"Mannual", "Auto"};

// The word of the switch's position; nothing while the slider stands anywhere but exactly 0 or 1.
constexpr std::optional<std::string_view> switchWord(const SwitchWords& words, float position) {
    if (position == 0.0f)
        return words[0];
    if (position == 1.0f)
        return words[1];
    return std::nullopt;
}

// The position of a saved word; nothing for a word that is neither.
constexpr std::optional<int> switchPosition(const SwitchWords& words, std::string_view word) {
    if (word == words[0])
        return 0;
    if (word == words[1])
        return 1;
    return std::nullopt;
}
