#pragma once

#include <array>
#include <string_view>

// The hints of the loading screens; hint n is entry n - 1. Both loading screens draw 1 to 4 only;
// the gameplay scene can also be asked for the fifth.
inline constexpr std::array<std::string_view, 5> kLoadingHints = {{
    "Hint:- Apple! Eat apple if you feel hungry on island. You can find Apple under green Bushes "
    "on ground.",
    "Hint:- Coconut! quench your thirst by having yourself Coconut. You can get coconuts by "
    "cutting coconut trees.",
    "Hint:- Wood!  Wood helps in Campfire and Storage Box. You find wood on ground or by cutting "
    "trees.",
    "Hint:- Stone! With Stone you can make Wood-Axe, Pick-Axe, shelter and to make Box. Stone "
    "usually found near Big Rocks.",
    "Hint:- Fiber! It helps to make ropes. Good source to find fiber is on open ground.",
}};

// The main menu knows only the first four hints.
inline constexpr int kMenuLoadingHintCount = 4;
