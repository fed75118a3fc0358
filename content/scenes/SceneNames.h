#pragma once

#include <string_view>

// The scenes the content builds; the game starts at the first-run screen.
inline constexpr std::string_view kFirstRunScene = "FirstRun";
inline constexpr std::string_view kMainMenuScene = "MainMenu";
